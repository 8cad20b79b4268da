/*
 * Turns one category's section of the curriculum file into a CurriculumCategory, and maps activity
 * keys to button pictures. Reading seeks the category's tag, then goes word by word until the next
 * category tag, gathering buttons by number, and only at the end puts them into a list. The tag
 * lookup serves both to end that reading and to tell the screen which page to reopen. Nothing is
 * kept between calls, and the caller opens and closes the file.
 */
#include "players/curriculum/curriculum_file.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "common/tagged_text.h"

namespace {

struct ButtonPicture {
  const char* key;
  const char* picture;
};

// Keys are compared exactly, case included. An activity in the file whose key has no row here gets
// no button on its page.
constexpr ButtonPicture kButtonPictures[] = {
    {"RHYME_BUILDER", "bitmap\\cur\\b_cur.jpg"},
    {"THE_WORD_MAKER", "bitmap\\cur\\b_fs.jpg"},
    {"MOMMIES_AND_BABIES", "bitmap\\cur\\b_chi.jpg"},
    {"BLOCK_HUNT", "bitmap\\cur\\b_pyra.jpg"},
    {"WIMBEL'S_RHYMING_ROAD", "bitmap\\cur\\b_rb.jpg"},
    {"WIMBEL'S_CRITTER_COLLECTION", "bitmap\\cur\\b_crit.jpg"},
    {"ELECTRONIC_COLORING_BOOK", "bitmap\\cur\\b_cpat.jpg"},
    {"QUILLA'S_ART_CORNER", "bitmap\\cur\\b_art.jpg"},
    {"THE_SORTING_MACHINE", "bitmap\\cur\\b_sort.jpg"},
    {"PICTURE_PUZZLE", "bitmap\\cur\\b_pm.jpg"},
    {"CANDY_TIME", "bitmap\\cur\\b_candy.jpg"},
    {"CROSSWORD", "bitmap\\cur\\b_cross.jpg"},
    {"NAME_GAME", "bitmap\\cur\\b_name.jpg"},
    {"SEE_A_SOUND", "bitmap\\cur\\b_see.jpg"},
    {"TALKING_HEADS", "bitmap\\cur\\b_talk.jpg"},
    {"TALE_OF_FOUR_SEASONS", "bitmap\\cur\\b_season.jpg"},
    {"SHOW_TIME", "bitmap\\cur\\b_show.jpg"},
};

constexpr const char* kButtonTagPrefix = "#BUTTON";
// Button numbers past this are not a page's.
constexpr int kMaxButtonIndex = 1000;

// The number of a "#BUTTON<n>" word; -1 for any other word.
int ButtonIndexOf(const char* word) {
  const size_t prefix = std::strlen(kButtonTagPrefix);
  if (std::strncmp(word, kButtonTagPrefix, prefix) != 0) return -1;
  const char* digits = word + prefix;
  const size_t count = std::strlen(digits);
  // At most four digits keeps the sum at 9999 or less, so index cannot overflow. "#BUTTONS" also
  // passes the prefix test, but its "S" is turned away as a non-digit below.
  if (count == 0 || count > 4) return -1;
  int index = 0;
  for (size_t i = 0; i < count; ++i) {
    if (digits[i] < '0' || digits[i] > '9') return -1;
    index = index * 10 + (digits[i] - '0');
  }
  return index < kMaxButtonIndex ? index : -1;
}

}  // namespace

int FindCurriculumCategory(const std::string& tag) {
  for (size_t i = 0; i < kCurriculumCategoryTags.size(); ++i) {
    if (tag == kCurriculumCategoryTags[i]) return static_cast<int>(i);
  }
  return -1;
}

std::string CurriculumFileName(int partNumber, int brainNumber, const char* languageFolder) {
  const char* file = "curc.dat";
  if (partNumber == 1 || partNumber == 2) file = brainNumber == 3 ? "cur2.dat" : "cur.dat";
  // A null folder adds nothing, which leaves two backslashes in a row before the file name.
  return std::string("data\\cur\\") + (languageFolder != nullptr ? languageFolder : "") + "\\" + file;
}

CurriculumCategory ReadCurriculumCategory(std::FILE* file, const char* tag, int showErrorMessage) {
  CurriculumCategory category;
  if (file == nullptr || tag == nullptr) return category;
  if (SeekStringOnFile(file, tag, kSeekFromStart, showErrorMessage) < 0) return category;
  category.found = true;

  int count = 0;
  bool counted = false;
  // Keyed by button number, so the lines may stand in any order and #NUMBUTTONS may follow them.
  std::map<int, CurriculumEntry> buttons;
  char word[kTaggedWordBufferSize];
  while (ReadNextWord(file, word, sizeof word) > 0) {
    if (FindCurriculumCategory(word) >= 0) break;
    if (std::strcmp(word, "#HEAD") == 0 || std::strcmp(word, "#BODY") == 0) {
      std::string& target = word[1] == 'H' ? category.head : category.body;
      char name[kTaggedWordBufferSize];
      // The word after the tag is read even when the target is already filled: the first name
      // wins, and a repeated one is not mistaken for a tag.
      if (ReadNextWord(file, name, sizeof name) > 0 && target.empty()) target = name;
    } else if (std::strcmp(word, "#NUMBUTTONS") == 0) {
      int value = 0;
      // The first number read successfully is the one that counts.
      if (ReadNextInt(file, &value) && !counted) {
        count = value;
        counted = true;
      }
    } else if (const int index = ButtonIndexOf(word); index >= 0) {
      CurriculumEntry entry;
      char key[kTaggedWordBufferSize];
      if (ReadNextWord(file, key, sizeof key) == 0) break;
      entry.key = key;
      // A key of no characters (a word of zero bytes) names nothing.
      if (!ReadNextInt(file, &entry.x) || !ReadNextInt(file, &entry.y) || entry.key.empty()) continue;
      // emplace leaves an existing entry alone, so of two lines with the same number the first
      // complete one is kept.
      buttons.emplace(index, std::move(entry));
    }
  }
  // A gap ends the list: with a count of 3 and buttons 0 and 2, only button 0 is returned.
  for (int i = 0; i < count; ++i) {
    const auto found = buttons.find(i);
    if (found == buttons.end()) break;
    category.entries.push_back(found->second);
  }
  return category;
}

const char* CurriculumButtonPicture(const std::string& key) {
  const auto* found = std::find_if(std::begin(kButtonPictures), std::end(kButtonPictures),
                                   [&key](const ButtonPicture& entry) { return key == entry.key; });
  return found != std::end(kButtonPictures) ? found->picture : nullptr;
}
