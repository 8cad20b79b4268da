/*
 * Reads a tagged text catalogue into a layout and a list of critter records. ReadCritCatalogue
 * looks up each tag from the start of the file, so the tags may stand in any order, and hands each
 * key to ReadCritRecord, which searches again from the start. All the readers share one file
 * position, so the words after a tag must be taken in sequence before the next search. Failures
 * come back as message text, and an empty string means success.
 */
#include "play/crit/crit_catalogue.h"

#include <algorithm>
#include <cstdio>

#include "common/tagged_text.h"

namespace {

std::string NextWord(FILE* file, std::size_t size) {
  // Zero-filled, so the text returned ends at the first byte the reader left untouched.
  std::vector<char> buffer(size, '\0');
  if (ReadNextWord(file, buffer.data(), size) == 0) return {};
  return buffer.data();
}

// A count followed by that many words: all of them are read, so what
// follows stays in place, and at most kMaxCritClips are kept.
std::vector<std::string> ReadCountedWords(FILE* file, std::size_t size) {
  std::vector<std::string> words;
  int count = 0;
  // A missing count gives an empty list and no error, so a critter without syllables or clips
  // still loads.
  if (!ReadNextInt(file, &count)) return words;
  // A count of 12 reads twelve words and returns the first ten; zero or a negative count reads
  // nothing.
  for (int i = 0; i < count; ++i) {
    std::string word = NextWord(file, size);
    if (word.empty()) break;  // the end of the file
    if (static_cast<int>(words.size()) < kMaxCritClips) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::string CritDisplayName(const std::string& key) {
  std::string name = key.substr(0, kCritWordSize - 1);
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

std::string CritAlbumButtonName(const std::string& picture) {
  const std::size_t slash = picture.rfind('\\');
  // Without a backslash the start is 0 and the "b" goes in front of the whole name: "zippo.jpg"
  // gives "bzippo.jpg".
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return picture.substr(0, start) + "b" + picture.substr(start);
}

std::string CritCatalogueName(const char* languageFolder) {
  char name[kCritWordSize];
  std::snprintf(name, sizeof name, kCritCatalogueFormat, languageFolder);
  return name;
}

std::string ReadCritRecord(FILE* file, const std::string& key, CritRecord* record) {
  *record = CritRecord{};
  record->key = key;
  record->displayName = CritDisplayName(key);
  // The key is sought first, so that the ALBUM found next, searching on from there, is this
  // critter's and not an earlier one's.
  if (key.empty() || SeekStringOnFile(file, key.c_str(), kSeekFromStart) < 0) return kCritNoItemMessage;
  if (SeekStringOnFile(file, "ALBUM", kSeekFromHere) < 0) return kCritNoItemMessage;
  if (!ReadNextInt(file, &record->albumX) || !ReadNextInt(file, &record->albumY)) return kCritNoItemMessage;
  record->picture = NextWord(file, kCritWordSize);
  if (record->picture.empty()) return kCritNoItemMessage;
  record->albumButton = CritAlbumButtonName(record->picture);
  // The syllables must be read before the clips, as only the file position tells the two lists
  // apart. The clips' buffer is 11 smaller, the length of "audio\crit\", which is put in front of
  // each.
  record->syllables = ReadCountedWords(file, kCritSyllableSize);
  // The second count is the clips'.
  for (std::string& clip : ReadCountedWords(file, kCritWordSize - 11)) record->clips.push_back(kCritClipFolder + clip);
  return {};
}

std::string ReadCritCatalogue(FILE* file, CritCatalogue* catalogue) {
  *catalogue = CritCatalogue{};
  CritLayout& layout = catalogue->layout;
  struct Tag {
    const char* name;
    int* value;
  };
  const Tag tags[] = {{"#WIDTH", &layout.width},           {"#LEFTX", &layout.leftX},
                      {"#TOPY", &layout.topY},             {"#HEADTOPY", &layout.headTopY},
                      {"#BODYTOPY", &layout.bodyTopY},     {"#TAILTOPY", &layout.tailTopY},
                      {"#HEADHEIGHT", &layout.headHeight}, {"#BODYHEIGHT", &layout.bodyHeight},
                      {"#TAILHEIGHT", &layout.tailHeight}};
  // These values are stored unchecked; only the count and the critters can make the catalogue
  // fail.
  for (const Tag& tag : tags) *tag.value = ReadIntOnFile(file, tag.name, kSeekFromStart);
  if (SeekStringOnFile(file, "#NUMCRITTERS", kSeekFromStart) < 0) return kCritNoCountMessage;
  int count = 0;
  if (!ReadNextInt(file, &count)) return kCritNoCountMessage;
  // None would leave nothing to shuffle, more than 30 nothing to hold them.
  if (count < 1 || count > kMaxCritters) return kCritBadCountMessage;
  // Set before the critters are read, so after an error it can exceed the size of the list.
  catalogue->count = count;
  for (int i = 1; i <= count; ++i) {
    const std::string tag = "#CRITTER" + std::to_string(i);
    if (SeekStringOnFile(file, tag.c_str(), kSeekFromStart) < 0) {
      return "ERROR: CRITGAME:CRITTER " + std::to_string(i) + "  tag not found";
    }
    const std::string key = NextWord(file, kCritWordSize);
    CritRecord record;
    const std::string error = ReadCritRecord(file, key, &record);
    if (!error.empty()) return error;
    catalogue->critters.push_back(std::move(record));
  }
  return {};
}
