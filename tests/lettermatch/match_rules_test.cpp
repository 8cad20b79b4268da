// Where the next game stands after a game, and the brain item's threshold.
#include <gtest/gtest.h>

#include <vector>

#include "words/lettermatch/match_tables.h"

namespace lettermatch {
namespace {

TEST(MatchNextSession, TheWrongClicksOfAGameMoveTheLevelAndTheCase) {
  struct Case {
    const char* name;
    Position before;
    int wrong;
    bool keep;
    Position after;
  };
  const std::vector<Case> cases = {
      // No wrong click: the level goes up, the cases start again.
      {"none wrong", {1, 1, 3, false}, 0, false, {2, 2, 0, true}},
      // At the top level the case goes on.
      {"none wrong at level 3", {1, 3, 2, false}, 0, false, {2, 3, 3, true}},
      {"one wrong", {1, 1, 3, false}, 1, false, {2, 1, 4, false}},
      {"three wrong", {1, 1, 3, false}, 3, false, {2, 1, 4, false}},
      {"four wrong", {1, 2, 3, false}, 4, false, {2, 1, 4, true}},
      {"many wrong at level 0", {1, 0, 3, false}, 9, false, {2, 0, 4, true}},
      // The case and the scene wrap.
      {"wraps", {4, 1, 4, false}, 2, false, {0, 1, 0, false}},
      {"top level wraps the case", {4, 3, 4, false}, 0, false, {0, 3, 0, true}},
      // Kept: scene and level stay, the case still moves on.
      {"kept", {2, 1, 3, false}, 0, true, {2, 1, 4, false}},
      // A visit's start: stored scene and case less one, three wrong: the stored place.
      {"a visit resumes", {1, 1, 2, false}, 3, false, {2, 1, 3, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(NextSession(c.before, c.wrong, c.keep), c.after) << c.name;
}

TEST(MatchBrainItem, HalfTheAnswersRightEarnIt) {
  EXPECT_TRUE(EarnsBrainItem(7, 7));
  EXPECT_TRUE(EarnsBrainItem(7, 0));
  EXPECT_FALSE(EarnsBrainItem(6, 7));
  EXPECT_FALSE(EarnsBrainItem(0, 0));
  EXPECT_FALSE(EarnsBrainItem(0, 3));
}

TEST(MatchTables, EveryLevelThreeItemHasItsShortFormAndEveryIndexIsChecked) {
  for (const auto& c : kItemSounds[3]) {
    for (const int id : c) EXPECT_TRUE(id >= 300 && id <= 324) << id;
  }
  EXPECT_EQ(CheckedIndex(5, kCases), 0);
  EXPECT_EQ(CheckedIndex(-1, kLevels), 0);
  EXPECT_EQ(CheckedIndex(3, kLevels), 3);
}

}  // namespace
}  // namespace lettermatch
