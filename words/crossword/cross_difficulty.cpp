/*
 * Turns the difficulty file into levels with switches, and match results into changes of level.
 * Reading fills a CrossDifficultyFile; SetLevel then lays one section over the current switches,
 * and Up, Down and First all go through it. ApplyCrossMatchResult works on the run counters in the
 * player's record and the limits from the file's header, so the file has to be read first. The
 * letter level is separate: it has a fixed range and moves by the number of wrong answers.
 */
#include "words/crossword/cross_difficulty.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/bad_file.h"
#include "common/debug_log.h"
#include "common/tagged_text.h"
#include "platform/files.h"
#include "players/record/activity_sections.h"

namespace {

constexpr const char* kSectionPrefix = "#DIFF";

struct SwitchTag {
  const char* tag;
  int CrossSwitches::*value;
};
// The position in this table is also the index into a section's `values`, both when reading and in
// ApplyTo. A new switch needs an entry here and a larger array there.
constexpr std::array<SwitchTag, 5> kSwitchTags = {{
    {"#ASSIGN_LOWER_SCORE_TO_SHORTER_WORDS", &CrossSwitches::lowerScoreForShorterWords},
    {"#ALWAYS_COMPLETE_IF_ONE_LETTER_MISSING", &CrossSwitches::alwaysCompleteOneMissing},
    {"#IF_TWO_LETTERS_MISSING_THEN_DONT_USE_LETTER_IF_OPPONENT_CAN_COMPLETE", &CrossSwitches::twoMissingAvoidOpponent},
    {"#IF_THREE_LETTERS_MISSING_THEN_DONT_USE_LETTER_IF_OPPONENT_CAN_COMPLETE",
     &CrossSwitches::threeMissingAvoidOpponent},
    {"#USE_LETTER_IF_PLAYER_CAN_COMPLETE", &CrossSwitches::useLetterIfPlayerCanComplete},
}};

}  // namespace

void CrossDifficultySection::ApplyTo(CrossSwitches& switches) const {
  for (size_t i = 0; i < kSwitchTags.size(); ++i) {
    // An empty value means that the section did not name the switch, which differs from a named 0:
    // the 0 turns the switch off, the empty value leaves it alone.
    if (values[i]) switches.*kSwitchTags[i].value = *values[i];
  }
}

void ReadCrossDifficultyFile(FILE* file, CrossDifficultyFile& data) {
  if (file == nullptr) return;
  CBadFileNotice notice(kCrossDifficultyFile);
  const auto readHeader = [file, &notice](const char* tag, int& value, int low, int high) {
    int read = 0;
    // Each search starts at the top of the file, so the header tags may stand in any order.
    if (SeekStringOnFile(file, tag, kSeekFromStart) < 0 || !ReadNextInt(file, &read)) {
      notice.MissingTag(tag);
      return;
    }
    // A number out of range is reported and still stored; only a missing one leaves `value` as it
    // was.
    if (read < low || read > high) notice.OutOfRange(tag, read, low, high);
    value = read;
  };
  readHeader("#NUMDIFFICULTIES", data.header.count, 1, kMaxCrossDifficulties);
  readHeader("#UPAFTERWININGTHISMANYCONSECUTIVETIMES", data.header.upAfterWins, 1, kMaxCrossRun);
  readHeader("#DOWNAFTERLOSINGTHISMANYCONSECUTIVETIMES", data.header.downAfterLosses, 1, kMaxCrossRun);

  // The header searches have moved the file position, so the pass over the sections starts again
  // from the top.
  std::rewind(file);
  const size_t prefix = std::strlen(kSectionPrefix);
  CrossDifficultySection* section = nullptr;
  char word[kTaggedWordBufferSize];
  while (ReadNextWord(file, word, sizeof word) > 0) {
    if (std::strncmp(word, kSectionPrefix, prefix) == 0) {
      // "#DIFF<level>" opens a section; any other "#DIFF..." word ends one.
      section = nullptr;
      char* end = nullptr;
      const long level = std::strtol(word + prefix, &end, 10);
      // The whole rest of the word must be a number within the count: "#DIFF2" opens level 2,
      // "#DIFF2x" opens nothing. The digit test also refuses a sign, which strtol would accept in
      // "#DIFF+2".
      if (end != word + prefix && *end == '\0' && level >= 1 && level <= data.header.count &&
          word[prefix] >= '0' && word[prefix] <= '9') {
        // A level that appears twice goes on filling the same entry, and the later value of a
        // switch wins. Adding entries to a std::map does not move the others, so the pointer stays
        // valid.
        section = &data.sections[static_cast<int>(level)];
      }
      continue;
    }
    if (section == nullptr) continue;
    for (size_t i = 0; i < kSwitchTags.size(); ++i) {
      int value = 0;
      if (std::strcmp(word, kSwitchTags[i].tag) == 0 && ReadNextInt(file, &value)) section->values[i] = value;
    }
  }
  // Every section names its five switches; one it lacks keeps the value it had.
  for (const auto& [level, section] : data.sections) {
    for (size_t i = 0; i < kSwitchTags.size(); ++i) {
      if (!section.values[i]) notice.MissingTag(("#DIFF" + std::to_string(level) + " " + kSwitchTags[i].tag).c_str());
    }
  }
  // Every level up to the count has its section; a cut or damaged file lacks some.
  if (data.header.count >= 1 && data.header.count <= kMaxCrossDifficulties &&
      static_cast<int>(data.sections.size()) < data.header.count) {
    notice.CountNotHeld("#NUMDIFFICULTIES", data.header.count, static_cast<long>(data.sections.size()));
  }
}

void CCrossDifficulty::Initialize() {
  platform::UniqueFile file(platform::OpenFile(kCrossDifficultyFile, "rt"));
  // If the file did not open, this passes null; the reader then returns at once and the counts
  // stay 0.
  Initialize(file.get());
}

void CCrossDifficulty::Initialize(FILE* file) {
  // The file's data starts empty, but m_Switches is not reset, so a switch that section 1 does not
  // name keeps its value from before.
  m_File = CrossDifficultyFile{};
  ReadCrossDifficultyFile(file, m_File);
  First();
}

int CCrossDifficulty::SetLevel(int level) {
  // The inner max keeps the upper bound at 1 when the count is 0, since std::clamp needs bounds in
  // order. With a count of 3, level 4 becomes 3, its switches are applied and the result is 0.
  const int clamped = std::clamp(level, 1, std::max(1, m_File.header.count));
  m_nLevel = clamped;
  const auto section = m_File.sections.find(clamped);
  if (section != m_File.sections.end()) section->second.ApplyTo(m_Switches);
  LogLine("CCrossDifficulty::SetLevel - ", level, " is ", clamped);
  return clamped == level && m_File.header.count >= 1 ? 1 : 0;
}

// A result clears the opposite counter, so only one run is open at a time. With upAfterWins at 2,
// the second win in a row clears the counters and calls Up. At the top level they are cleared too,
// and a new run begins.
void ApplyCrossMatchResult(CrossGameSection& section, CCrossDifficulty& difficulty, bool childWon) {
  if (childWon) {
    ++section.numConsecutiveWins;
    section.hasLostPreviously = 0;
    section.numConsecutiveLoss = 0;
  } else {
    ++section.numConsecutiveLoss;
    section.hasLostPreviously = 1;
    section.numConsecutiveWins = 0;
  }
  const CrossDifficultyHeader& header = difficulty.GetHeader();
  if (section.numConsecutiveLoss >= header.downAfterLosses) {
    section.numConsecutiveWins = section.numConsecutiveLoss = section.hasLostPreviously = 0;
    difficulty.Down();
  } else if (section.numConsecutiveWins >= header.upAfterWins) {
    section.numConsecutiveWins = section.numConsecutiveLoss = section.hasLostPreviously = 0;
    difficulty.Up();
  }
  // Stored after the move, so the record holds the level for the next match and not the one just
  // played.
  section.lastDifficulty = difficulty.GetLevel();
}

int CCrossLetterLevel::SetLevel(int level) {
  // The clamp keeps m_nLevel - 1 a valid index into the three-entry image set tables. Up from
  // level 3 asks for 4, stays at 3 and returns 0.
  m_nLevel = std::clamp(level, 1, kLevels);
  return m_nLevel == level ? 1 : 0;
}

bool MoveCrossLetterLevel(CCrossLetterLevel& level, int incorrect, int downAfterErrors, int upBelowErrors,
                          bool& loweredThisVisit, CrossGameSection& section) {
  const int before = level.GetLevel();
  // With limits 5 and 2, six errors lower the level, three leave it and one raises it. The flag is
  // set even when level 1 cannot go lower, and a second bad match in the visit then changes
  // nothing.
  if (incorrect > downAfterErrors && !loweredThisVisit) {
    loweredThisVisit = true;
    level.Down();
  } else if (incorrect < upBelowErrors) {
    level.Up();
  }
  const bool changed = level.GetLevel() != before;
  // Comparing with the level before means that a step held at a limit does not count as a change.
  // The record's flag is only set here, not cleared.
  if (changed) section.justChangedLevel = 1;
  return changed;
}
