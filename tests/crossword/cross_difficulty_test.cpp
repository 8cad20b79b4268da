// How the crossword's difficulty and letter level move: diff.dat's sections,
// clamped levels, the runs of won and lost matches (a tie is a loss), and
// the letter level by the child's wrong answers.
#include "words/crossword/cross_difficulty.h"

#include <gtest/gtest.h>

#include <string>

#include "players/record/activity_sections.h"
#include "tests/crossword/cross_test_support.h"

namespace {

using crosstest::TextFile;

const std::string kDiff =
    "#NUMDIFFICULTIES 3\n"
    "#UPAFTERWININGTHISMANYCONSECUTIVETIMES 2\n"
    "#DOWNAFTERLOSINGTHISMANYCONSECUTIVETIMES 3\n"
    "#DIFF1\n#ASSIGN_LOWER_SCORE_TO_SHORTER_WORDS 1\n"
    "#DIFF2\n#ALWAYS_COMPLETE_IF_ONE_LETTER_MISSING 1\n#USE_LETTER_IF_PLAYER_CAN_COMPLETE 1\n"
    "#DIFF3\n#ASSIGN_LOWER_SCORE_TO_SHORTER_WORDS 0\n"
    "#IF_TWO_LETTERS_MISSING_THEN_DONT_USE_LETTER_IF_OPPONENT_CAN_COMPLETE 1\n";

TEST(CrossDifficultyFile, ASectionRunsToTheNextAndNamesOnlyItsOwnSwitches) {
  auto file = TextFile(kDiff + "#DIFF4\n#USE_LETTER_IF_PLAYER_CAN_COMPLETE 1\n");
  CrossDifficultyFile data;
  ReadCrossDifficultyFile(file.get(), data);
  EXPECT_EQ(data.header.count, 3);
  EXPECT_EQ(data.header.upAfterWins, 2);
  EXPECT_EQ(data.header.downAfterLosses, 3);
  // Sections above the count are not levels.
  ASSERT_EQ(data.sections.size(), 3U);
  CrossSwitches switches;
  data.sections[1].ApplyTo(switches);
  EXPECT_EQ(switches, (CrossSwitches{1, 0, 0, 0, 0}));
  // Level 2 names B and E; A keeps the value it had.
  data.sections[2].ApplyTo(switches);
  EXPECT_EQ(switches, (CrossSwitches{1, 1, 0, 0, 1}));
  data.sections[3].ApplyTo(switches);
  EXPECT_EQ(switches, (CrossSwitches{0, 1, 1, 0, 1}));
}

TEST(CrossDifficultyFile, AMissingFileLeavesNoLevels) {
  CCrossDifficulty difficulty;
  difficulty.Initialize(nullptr);
  EXPECT_EQ(difficulty.GetCount(), 0);
  EXPECT_EQ(difficulty.GetLevel(), 1);
  EXPECT_EQ(difficulty.Up(), 0);
  EXPECT_EQ(difficulty.GetLevel(), 1);
  EXPECT_EQ(difficulty.GetSwitches(), CrossSwitches{});
}

TEST(CrossDifficulty, AClampedLevelStillReadsTheSectionItLandsOn) {
  struct Case {
    int set, result, level;
    CrossSwitches switches;
  };
  // Each set starts from level 1's switches.
  const Case cases[] = {
      {2, 1, 2, {1, 1, 0, 0, 1}},
      {3, 1, 3, {0, 0, 1, 0, 0}},
      // A record's "#LASTDIFFICULTY" above the count plays with the top
      // level's switches, not with level 1's.
      {7, 0, 3, {0, 0, 1, 0, 0}},
      {0, 0, 1, {1, 0, 0, 0, 0}},
      {-4, 0, 1, {1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    auto file = TextFile(kDiff);
    CCrossDifficulty difficulty;
    difficulty.Initialize(file.get());
    EXPECT_EQ(difficulty.GetSwitches(), (CrossSwitches{1, 0, 0, 0, 0}));
    EXPECT_EQ(difficulty.SetLevel(c.set), c.result);
    EXPECT_EQ(difficulty.GetLevel(), c.level);
    EXPECT_EQ(difficulty.GetSwitches(), c.switches);
  }
}

TEST(CrossDifficulty, RunsOfWinsAndLossesMoveItAndStartTheCountersAgain) {
  auto file = TextFile(kDiff);
  CCrossDifficulty difficulty;
  difficulty.Initialize(file.get());
  CrossGameSection section;
  struct Step {
    bool childWon;
    int level, wins, losses, lostBefore;
  };
  // Up after 2 wins, down after 3 losses (kDiff); a tie is a loss.
  const Step steps[] = {
      {true, 1, 1, 0, 0},  {true, 2, 0, 0, 0},   // two wins: up
      {false, 2, 0, 1, 1}, {true, 2, 1, 0, 0},   // a loss breaks the run of wins
      {false, 2, 0, 1, 1}, {false, 2, 0, 2, 1}, {false, 1, 0, 0, 0},  // three losses: down
      {false, 1, 0, 1, 1}, {false, 1, 0, 2, 1}, {false, 1, 0, 0, 0},  // at level 1 the counters still restart
      {true, 1, 1, 0, 0},  {true, 2, 0, 0, 0}, {true, 2, 1, 0, 0}, {true, 3, 0, 0, 0},
      {true, 3, 1, 0, 0},  {true, 3, 0, 0, 0},   // at the top it stays
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const Step& s = steps[i];
    ApplyCrossMatchResult(section, difficulty, s.childWon);
    EXPECT_EQ(difficulty.GetLevel(), s.level);
    EXPECT_EQ(section.lastDifficulty, s.level);
    EXPECT_EQ(section.numConsecutiveWins, s.wins);
    EXPECT_EQ(section.numConsecutiveLoss, s.losses);
    EXPECT_EQ(section.hasLostPreviously, s.lostBefore);
  }
}

TEST(CrossLetterLevel, ImageSetsAndClampedMoves) {
  CCrossLetterLevel level;
  const int expected[3][2] = {{1, 3}, {0, 3}, {1, 4}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(level.SetLevel(k), 1);
    EXPECT_EQ(level.GetBoardImageSet(), expected[k - 1][0]);
    EXPECT_EQ(level.GetDeckImageSet(), expected[k - 1][1]);
  }
  EXPECT_EQ(level.Up(), 0);
  EXPECT_EQ(level.GetLevel(), 3);
  EXPECT_EQ(level.SetLevel(0), 0);
  EXPECT_EQ(level.GetLevel(), 1);
  EXPECT_EQ(level.Down(), 0);
  EXPECT_EQ(level.GetLevel(), 1);
}

TEST(CrossLetterLevel, MovesWithTheChildsWrongAnswers) {
  struct Case {
    const char* name;
    int from, incorrect;
    bool loweredBefore;
    int to;
    bool changed, loweredAfter;
  };
  // Down after more than 3 wrong answers, up below 2.
  const Case cases[] = {
      {"many errors: down", 2, 4, false, 1, true, true},
      {"down only once a visit", 2, 4, true, 2, false, true},
      {"a few errors: stays", 2, 3, false, 2, false, false},
      {"no errors: up", 2, 0, false, 3, true, false},
      {"up at the top: no change", 3, 1, false, 3, false, false},
      {"down at the bottom: no change, but the visit's chance is used", 1, 5, false, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCrossLetterLevel level;
    level.SetLevel(c.from);
    CrossGameSection section;
    bool lowered = c.loweredBefore;
    EXPECT_EQ(MoveCrossLetterLevel(level, c.incorrect, 3, 2, lowered, section), c.changed);
    EXPECT_EQ(level.GetLevel(), c.to);
    EXPECT_EQ(lowered, c.loweredAfter);
    EXPECT_EQ(section.justChangedLevel, c.changed ? 1 : 0);
  }
}

}  // namespace
