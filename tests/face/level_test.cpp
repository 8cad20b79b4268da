// The face game's levels: their help flags, SetLevel's bounds, and the
// adaptive rule between puzzles.
#include <gtest/gtest.h>

#include "play/face/face_level.h"

namespace {

// Tests how CFaceLevel moves between levels 1 and 5, how ApplyFaceAdaptiveRule moves it by the
// counts of right and wrong answers, and which sound file goes with a change. Init comes first,
// then SetLevel, which sets the four help flags only for a level that exists. The adaptive rule
// works on the same level object and changes the caller's counts in place.
TEST(FaceLevel, EachLevelGivesItsHelpAndLevelsBeyondKeepTheNearestWithItsFlags) {
  struct Case {
    int asked;
    int result;
    int level;
    int a, b, c, d;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1, 1, 1}, {2, 1, 2, 1, 1, 1, 0}, {3, 1, 3, 1, 1, 0, 0}, {4, 1, 4, 1, 0, 0, 0},
      {5, 1, 5, 0, 0, 0, 0}, {6, 0, 5, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 1}, {-7, 0, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    CFaceLevel level;
    level.Init();
    // From the other end of the table, so the flags must come from the ask.
    level.SetLevel(c.asked <= 1 ? 1 : 5);
    // An ask beyond the levels returns 0 and goes to the nearest one but leaves the flags alone; 6
    // ends with level 5's zeros because the level stood at 5 before.
    EXPECT_EQ(level.SetLevel(c.asked), c.result);
    EXPECT_EQ(level.m_nLevel, c.level);
    EXPECT_EQ(level.m_bA, c.a);
    EXPECT_EQ(level.m_bB, c.b);
    EXPECT_EQ(level.m_bC, c.c);
    EXPECT_EQ(level.m_bD, c.d);
  }
}

TEST(FaceLevel, AnAskBeyondTheLevelsLeavesTheFlagsAsTheyWere) {
  CFaceLevel level;
  level.Init();
  level.SetLevel(3);
  level.m_bA = 7;  // a mark: an ask beyond must not set the flags
  EXPECT_EQ(level.SetLevel(9), 0);
  EXPECT_EQ(level.m_nLevel, 5);
  EXPECT_EQ(level.m_bA, 7);
}

TEST(FaceAdaptiveRule, UpThenDownAndTheCountsClearedOnlyWhenTheLevelEndsElsewhere) {
  struct Case {
    const char* what;
    int level;
    FaceLevelCounts counts;
    int endLevel;
    FaceLevelCounts endCounts;
  };
  constexpr int kUp = 3, kDown = 2;
  // A count that reaches its limit moves the level. With 3 right and 2 wrong, level 3 goes up to 4
  // and back down to 3, so the counts stay; at level 5 the step up goes nowhere, the step down
  // ends at 4, and the counts are cleared.
  const Case cases[] = {
      {"below both limits", 3, {2, 1}, 3, {2, 1}},
      {"enough right", 3, {3, 0}, 4, {0, 0}},
      {"enough wrong", 3, {1, 2}, 2, {0, 0}},
      {"both at once in the middle: up and down, the counts stay", 3, {3, 2}, 3, {3, 2}},
      {"both at once at level 1: up and down, the counts stay", 1, {4, 5}, 1, {4, 5}},
      {"both at once at level 5: up stays, down goes to 4", 5, {3, 2}, 4, {0, 0}},
      {"enough right at level 5: nowhere to go, the counts stay", 5, {9, 0}, 5, {9, 0}},
      {"enough wrong at level 1: nowhere to go, the counts stay", 1, {0, 9}, 1, {0, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFaceLevel level;
    level.Init();
    level.SetLevel(c.level);
    FaceLevelCounts counts = c.counts;
    // The rule returns the level it started from, not the one it ends on.
    EXPECT_EQ(ApplyFaceAdaptiveRule(level, counts, kUp, kDown), c.level);
    EXPECT_EQ(level.m_nLevel, c.endLevel);
    EXPECT_EQ(counts.correct, c.endCounts.correct);
    EXPECT_EQ(counts.wrong, c.endCounts.wrong);
  }
}

TEST(FaceAdaptiveRule, ALimitOfNoneNeverMovesTheLevel) {
  CFaceLevel level;
  level.Init();
  level.SetLevel(3);
  FaceLevelCounts counts{0, 0};
  ApplyFaceAdaptiveRule(level, counts, 0, 0);
  EXPECT_EQ(level.m_nLevel, 3);
}

TEST(FaceLevelVoice, EachChangeHasItsVoice) {
  EXPECT_STREQ(FaceLevelVoice(1, 2), "audio\\l41012.wav");
  EXPECT_STREQ(FaceLevelVoice(4, 5), "audio\\l41017.wav");
  EXPECT_STREQ(FaceLevelVoice(2, 1), "audio\\l41011.wav");
  EXPECT_STREQ(FaceLevelVoice(4, 3), "audio\\l41015.wav");
  // 5 to 4 has no voice, nor has a level that stays, so a caller must expect a null pointer.
  EXPECT_EQ(FaceLevelVoice(5, 4), nullptr);
  EXPECT_EQ(FaceLevelVoice(3, 3), nullptr);
}

}  // namespace
