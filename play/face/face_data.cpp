/*
 * Turns the tagged catalogue text into a bounded layout and into word sections fit for puzzles.
 * The layout's tags are each searched from the file's start, so their order does not matter, and
 * numbers are clamped before they are kept. A section is read in order from its own tag: words
 * first, then pairs, then the tests that decide whether it can be used. The readers move the
 * shared file position, so no caller may count on where it stands afterwards.
 */
#include "play/face/face_data.h"

#include <algorithm>
#include <set>

#include "common/tagged_text.h"

namespace {

int Clamp(int value, int low, int high) { return std::clamp(value, low, high); }

// The number after `tag` anywhere in the file, or `fallback`.
int ReadTag(std::FILE* file, const char* tag, int fallback) {
  // Each search starts at the beginning, so one missing tag does not disturb the reading of the
  // next.
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) return fallback;
  int value = fallback;
  ReadNextInt(file, &value);
  return value;
}

// Out-of-range values are pulled to the nearest limit: 700 becomes 640 and -5 becomes 0.
int ReadExtent(std::FILE* file, const char* tag) { return Clamp(ReadTag(file, tag, 0), 0, kFaceMaxExtent); }

FaceBox ReadBox(std::FILE* file, const char* left, const char* top, const char* width, const char* height) {
  return FaceBox{ReadExtent(file, left), ReadExtent(file, top), ReadExtent(file, width), ReadExtent(file, height)};
}

// The next word cut to `length`; empty at the file's end or at a tag (a
// count larger than the list it heads stops there).
std::string ReadWord(std::FILE* file, int length) {
  char buffer[kTaggedWordBufferSize];
  // A word beginning with "#" is taken as the next tag, so a list shorter than its count does not
  // swallow the tag as a word.
  if (ReadNextWord(file, buffer, sizeof buffer) == 0 || buffer[0] == '#') return {};
  return std::string(buffer).substr(0, static_cast<std::size_t>(length));
}

}  // namespace

FaceLayout ReadFaceLayout(std::FILE* file) {
  FaceLayout layout;
  if (SeekStringOnFile(file, "#SCOREBOX", kSeekFromStart) >= 0) {
    layout.hasScoreBox = true;
    layout.scoreBox = ReadBox(file, "#SCOREBOXLEFTX", "#SCOREBOXTOPY", "#SCOREBOXWIDTH", "#SCOREBOXHEIGHT");
    // The adaptive limits are read only along with a score box; without one both stay 0.
    layout.mistakesToGoDown = Clamp(ReadTag(file, "#NUMMISTAKESTOGODOWN", 0), 0, 1000);
    layout.correctToGoUp = Clamp(ReadTag(file, "#NUMCORRECTTOGOUP", 0), 0, 1000);
  }
  layout.faceWidth = ReadExtent(file, "#WIDTH");
  layout.faceHeight = ReadExtent(file, "#HEIGHT");
  layout.leftMargin = ReadExtent(file, "#LEFTMARGIN");
  layout.rightMargin = ReadExtent(file, "#RIGHTMARGIN");
  layout.males = Clamp(ReadTag(file, "#MALE", 0), 0, kFaceMaxPictures);
  layout.females = Clamp(ReadTag(file, "#FEMALE", 0), 0, kFaceMaxPictures);
  layout.answerBox = ReadBox(file, "#ANSWERBOXLEFTX", "#ANSWERBOXTOPY", "#ANSWERBOXWIDTH", "#ANSWERBOXHEIGHT");
  if (SeekStringOnFile(file, "#ROWS", kSeekFromStart) >= 0) {
    // Reading stops at the first missing number, and the rows after it keep their 0.
    for (int& row : layout.rows) {
      if (!ReadNextInt(file, &row)) break;
      row = Clamp(row, 0, kFaceMaxExtent);
    }
  }
  layout.pictureLeft = ReadExtent(file, "#PICTURELEFTX");
  layout.pictureTop = ReadExtent(file, "#PICTURETOPY");
  layout.pictureRight = ReadExtent(file, "#PICTURERIGHTX");
  layout.pictureBottom = ReadExtent(file, "#PICTUREBOTTOMY");
  // The lowest value is 1, not 0, so a gallery page has room for at least one item.
  layout.galleryItemsPerPage = Clamp(ReadTag(file, "#GALLERYNUMITEMSPERPAGE", 1), 1, kFaceMaxItemsPerPage);
  layout.galleryLeft = ReadExtent(file, "#GALLERYLEFTX");
  layout.galleryTop = ReadExtent(file, "#GALLERYTOPY");
  layout.galleryRight = ReadExtent(file, "#GALLERYRIGHTX");
  layout.galleryBottom = ReadExtent(file, "#GALLERYBOTTOMY");
  layout.gallerySpacing = ReadExtent(file, "#GALLERYYSPACING");
  layout.numSections = Clamp(ReadTag(file, "#NUMSECTIONS", 0), 0, kFaceMaxSections);
  return layout;
}

std::string ReadFaceSection(std::FILE* file, int number, FaceSection* section) {
  *section = FaceSection{};
  section->number = number;
  const std::string tag = "#SECTION" + std::to_string(number);
  const long at = SeekStringOnFile(file, tag.c_str(), kSeekFromStart);
  if (at < 0) return tag + " is missing";
  int count = 0;
  // A missing tag or count is not reported here: the words stay empty and the spelling test below
  // refuses the section.
  if (SeekStringOnFile(file, "#PICTURES", kSeekFromHere) >= 0 && ReadNextInt(file, &count)) {
    count = Clamp(count, 0, kFaceMaxWords);
    for (int i = 0; i < count; ++i) {
      std::string word = ReadWord(file, kFaceWordLength);
      if (word.empty()) break;
      section->words.push_back(std::move(word));
    }
  }
  // The pairs' tag after the section's, wherever the words stopped.
  count = 0;
  std::fseek(file, at, SEEK_SET);
  if (SeekStringOnFile(file, "#CHOPPED", kSeekFromHere) >= 0 && ReadNextInt(file, &count)) {
    count = Clamp(count, 0, kFaceMaxPairs);
    for (int i = 0; i < count; ++i) {
      // The braces matter: they guarantee that the first ReadWord runs before the second, so the
      // start is read before the end.
      FacePair pair{ReadWord(file, kFacePartLength), ReadWord(file, kFacePartLength)};
      // A start without its end is dropped: "J AR C" keeps only J and AR.
      if (pair.start.empty() || pair.end.empty()) break;
      section->pairs.push_back(std::move(pair));
    }
  }
  // One word that a pair spells is enough; other words of the section may have no pair.
  const bool spelt = std::any_of(section->words.begin(), section->words.end(),
                                 [section](const std::string& word) { return FindSpellingPair(*section, word) >= 0; });
  if (!spelt) return tag + " has no picture word made of one of its parts";
  // Sets count different parts, not pairs. J AR, J UG and C AT are three pairs with three ends but
  // only two starts, so that section is refused.
  std::set<std::string> starts, ends;
  for (const FacePair& pair : section->pairs) {
    starts.insert(pair.start);
    ends.insert(pair.end);
  }
  if (starts.size() < kFaceRows || ends.size() < kFaceRows) {
    return tag + " needs three different starts and three different ends";
  }
  return {};
}

// The first matching pair wins when several spell the word, as J+AR and JA+R both do for JAR.
// Upper and lower case must match.
int FindSpellingPair(const FaceSection& section, const std::string& word) {
  for (std::size_t i = 0; i < section.pairs.size(); ++i) {
    if (section.pairs[i].start + section.pairs[i].end == word) return static_cast<int>(i);
  }
  return -1;
}
