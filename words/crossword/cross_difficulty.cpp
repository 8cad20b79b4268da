#include "words/crossword/cross_difficulty.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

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
    if (values[i]) switches.*kSwitchTags[i].value = *values[i];
  }
}

void ReadCrossDifficultyFile(FILE* file, CrossDifficultyFile& data) {
  if (file == nullptr) return;
  const auto readHeader = [file](const char* tag, int& value) {
    if (SeekStringOnFile(file, tag, kSeekFromStart) >= 0) ReadNextInt(file, &value);
  };
  readHeader("#NUMDIFFICULTIES", data.header.count);
  readHeader("#UPAFTERWININGTHISMANYCONSECUTIVETIMES", data.header.upAfterWins);
  readHeader("#DOWNAFTERLOSINGTHISMANYCONSECUTIVETIMES", data.header.downAfterLosses);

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
      if (end != word + prefix && *end == '\0' && level >= 1 && level <= data.header.count &&
          word[prefix] >= '0' && word[prefix] <= '9') {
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
}

void CCrossDifficulty::Initialize() {
  platform::UniqueFile file(platform::OpenFile(kCrossDifficultyFile, "rt"));
  Initialize(file.get());
}

void CCrossDifficulty::Initialize(FILE* file) {
  m_File = CrossDifficultyFile{};
  ReadCrossDifficultyFile(file, m_File);
  First();
}

int CCrossDifficulty::SetLevel(int level) {
  const int clamped = std::clamp(level, 1, std::max(1, m_File.header.count));
  m_nLevel = clamped;
  const auto section = m_File.sections.find(clamped);
  if (section != m_File.sections.end()) section->second.ApplyTo(m_Switches);
  LogLine("CCrossDifficulty::SetLevel - ", level, " is ", clamped);
  return clamped == level && m_File.header.count >= 1 ? 1 : 0;
}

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
  section.lastDifficulty = difficulty.GetLevel();
}

int CCrossLetterLevel::SetLevel(int level) {
  m_nLevel = std::clamp(level, 1, kLevels);
  return m_nLevel == level ? 1 : 0;
}

bool MoveCrossLetterLevel(CCrossLetterLevel& level, int incorrect, int downAfterErrors, int upBelowErrors,
                          bool& loweredThisVisit, CrossGameSection& section) {
  const int before = level.GetLevel();
  if (incorrect > downAfterErrors && !loweredThisVisit) {
    loweredThisVisit = true;
    level.Down();
  } else if (incorrect < upBelowErrors) {
    level.Up();
  }
  const bool changed = level.GetLevel() != before;
  if (changed) section.justChangedLevel = 1;
  return changed;
}
