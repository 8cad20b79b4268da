/*
 * Turns one brain's block of a tagged text file into a list of sections, then measures a player's
 * record against that list. Reading first finds the block and its record count, then takes two
 * text lines for each record and keeps those with usable values and a known game. The later
 * functions hold no state: they join a section to the record through its statIndex, so they expect
 * a list built by the reader. A failed read gives an empty list, which counts as neither complete,
 * filled nor rewarded.
 */
#include "players/record/brain_sections.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/tagged_text.h"
#include "players/record/game_catalogue.h"
#include "players/record/player_stat.h"

namespace {

// A line longer than this is cut; the rest of it is read and dropped.
constexpr std::size_t kMaxLine = 1024;
constexpr const char* kBlanks = " \t\r\f\v";

// Both ends belong to the range: 20 to 24 is 5 items. The bounds are tested before the
// subtraction, so it works on numbers already known to be in order and not negative.
bool HasUsableValues(int first, int last) {
  return first >= 0 && last <= kMaxItemValue && last >= first && last - first + 1 <= kMaxSectionItems;
}

// The next line that holds more than white space, without its end; false
// at the end of the file.
bool ReadTextLine(FILE* file, std::string* line) {
  for (;;) {
    line->clear();
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
      if (line->size() < kMaxLine) line->push_back(static_cast<char>(c));
    }
    // Tested before the end of the file, so a last line without a newline still counts.
    if (line->find_first_not_of(kBlanks) != std::string::npos) return true;
    if (c == EOF) return false;
  }
}

// The first line of a record: key, first and last value, icon x and y, icon.
bool ParseSectionLine(const std::string& line, BrainSection* section) {
  std::istringstream in(line);
  return static_cast<bool>(in >> section->key >> section->first >> section->last >> section->iconX >>
                           section->iconY >> section->icon);
}

// The second line: the three voices.
bool ParseVoiceLine(const std::string& line, BrainSection* section) {
  std::istringstream in(line);
  return static_cast<bool>(in >> section->nameClip >> section->itemsLeftClip >> section->filledClip);
}

}  // namespace

// Returns the number of records to read, or -1 when a tag or the count is missing. On success the
// file is left at "#SECTIONS", where the caller goes on reading.
int FindBrainBlock(FILE* file, int brain, CBadFileNotice* notice) {
  char tag[32];
  std::snprintf(tag, sizeof tag, "#BRAIN%d", brain);
  if (SeekStringOnFile(file, tag, kSeekFromStart) < 0) {
    LogLine("FindBrainBlock - no ", tag);
    notice->MissingTag(tag);
    return -1;
  }
  const long blockAt = std::ftell(file);
  // The block ends where another brain's begins: its tags are not this one's.
  long nextBlock = -1;
  // Blocks may stand in any order, so the nearest later tag is the end: with this block at 500 and
  // others at 100, 900 and 700, it is 700. It stays -1 when no other block follows.
  for (int other = 1; other <= kNumBrains; ++other) {
    char otherTag[32];
    std::snprintf(otherTag, sizeof otherTag, "#BRAIN%d", other);
    const long at = other == brain ? -1 : SeekStringOnFile(file, otherTag, kSeekFromStart);
    if (at > blockAt && (nextBlock < 0 || at < nextBlock)) nextBlock = at;
  }
  const auto inBlock = [nextBlock](long at) { return at >= 0 && (nextBlock < 0 || at < nextBlock); };
  // The searches above started from the top of the file; the next one must start inside this
  // block.
  std::fseek(file, blockAt, SEEK_SET);
  const long numGamesAt = SeekStringOnFile(file, "#NUMGAMES", kSeekFromHere);
  int count = -1;
  if (!inBlock(numGamesAt) || !ReadNextInt(file, &count)) {
    notice->MissingTag((std::string(tag) + " #NUMGAMES").c_str());
    return -1;
  }
  if (count < 0 || count > kMaxBrainGames) {
    // Said; the records that are there are still read.
    notice->OutOfRange((std::string(tag) + " #NUMGAMES").c_str(), count, 0, kMaxBrainGames);
    // A negative count becomes 0, an empty block, and not the -1 that means failure.
    count = count < 0 ? 0 : kMaxBrainGames;
  }
  if (!inBlock(SeekStringOnFile(file, "#SECTIONS", kSeekFromHere))) {
    notice->MissingTag((std::string(tag) + " #SECTIONS").c_str());
    return -1;
  }
  return count;
}

std::vector<BrainSection> ReadBrainSections(FILE* file, int brain) {
  std::vector<BrainSection> sections;
  if (file == nullptr) return sections;
  CBadFileNotice notice(kBrainDataName);
  const int count = FindBrainBlock(file, brain, &notice);
  if (count < 0) return sections;
  char tag[32];
  std::snprintf(tag, sizeof tag, "#BRAIN%d", brain);
  std::string line;
  // The rest of the "#SECTIONS" line.
  for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) {
  }
  int found = 0;
  for (int record = 0; record < count; ++record) {
    // The end of the file, or the next brain's tag: the block is over.
    if (!ReadTextLine(file, &line) || line[line.find_first_not_of(kBlanks)] == '#') break;
    // Counted before the record is judged, so skipped records are not reported as absent below.
    ++found;
    BrainSection section;
    const bool scanned = ParseSectionLine(line, &section);
    std::string voices;
    // Read even when the first line was bad; otherwise the voices would be taken for the next
    // record's first line.
    const bool voiced = ReadTextLine(file, &voices) && ParseVoiceLine(voices, &section);
    section.statIndex = FindStatGameIndex(section.key.c_str());
    if (!scanned || !voiced || !HasUsableValues(section.first, section.last)) {
      notice.Fault(std::string(tag) + " has a record that cannot be used: \"" + line + "\"");
      continue;
    }
    if (!IsStatGameIndex(section.statIndex)) {
      // Keys without a row here (the cave's) are listed on purpose.
      LogLine("ReadBrainSections - skipped the record \"", line, "\" in ", tag);
      continue;
    }
    if (static_cast<int>(sections.size()) >= kMaxBrainSections) {
      LogLine("ReadBrainSections - more than ", kMaxBrainSections, " sections in ", tag, "; skipped ", section.key);
      continue;
    }
    sections.push_back(std::move(section));
  }
  if (found < count) notice.CountNotHeld((std::string(tag) + " #NUMGAMES").c_str(), count, found);
  return sections;
}

int FindSectionOfGame(const std::vector<BrainSection>& sections, int game) {
  for (size_t s = 0; s < sections.size(); ++s) {
    if (sections[s].statIndex == game) return static_cast<int>(s);
  }
  return -1;
}

int FindSectionOfValue(const std::vector<BrainSection>& sections, int value) {
  for (size_t s = 0; s < sections.size(); ++s) {
    if (sections[s].Holds(value)) return static_cast<int>(s);
  }
  return -1;
}

// New and seen items together, capped at the section's size: 3 new and 4 seen in a section of 5
// give 5, so ItemsLeft does not fall below 0.
int EarnedItems(const CPlayerStat& record, const BrainSection& section) {
  const int earned = record.CountNewItems(section.statIndex) + record.CountSeenItems(section.statIndex);
  return std::min(earned, section.ItemCount());
}

int ItemsLeft(const CPlayerStat& record, const BrainSection& section) {
  return section.ItemCount() - EarnedItems(record, section);
}

// One seen item in each section is enough. The test for an empty list is needed because all_of is
// true of nothing.
bool IsBrainComplete(const CPlayerStat& record, const std::vector<BrainSection>& sections) {
  return !sections.empty() && std::all_of(sections.begin(), sections.end(), [&](const BrainSection& s) {
    return record.CountSeenItems(s.statIndex) >= 1;
  });
}

// New items do not count here: a section of 5 with 2 new and 3 seen has none left, yet is not
// filled.
bool IsBrainFilled(const CPlayerStat& record, const std::vector<BrainSection>& sections) {
  return !sections.empty() && std::all_of(sections.begin(), sections.end(), [&](const BrainSection& s) {
    return record.CountSeenItems(s.statIndex) >= s.ItemCount();
  });
}

int CountRewardedSections(const CPlayerStat& record, const std::vector<BrainSection>& sections) {
  return static_cast<int>(std::count_if(sections.begin(), sections.end(), [&](const BrainSection& s) {
    return record.GetBrainRewardStatus(s.statIndex) != kRewardNone;
  }));
}

bool IsBrainRewarded(const CPlayerStat& record, const std::vector<BrainSection>& sections) {
  return !sections.empty() && CountRewardedSections(record, sections) == static_cast<int>(sections.size());
}
