// The critter strips' rules without a screen: which clicks make a full or a
// near match, where each strip is hit, which characters each syllable
// lights, and the wrap of a column's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/crit/crit_rules.h"

namespace {

TEST(CritRules, AFullMatchNeedsTheThreeStripsAndANearOneAPairTheClickMoved) {
  struct Case {
    const char* name;
    CritColumns shown;
    CritChanges changed;
    CritMatch expected;
  };
  const Case cases[] = {
      {"three of one, nothing changed", {4, 4, 4}, {}, CritMatch::kFull},
      {"three of one, the tail changed", {4, 4, 4}, {false, false, true}, CritMatch::kFull},
      {"head and body, the head changed", {2, 2, 5}, {true, false, false}, CritMatch::kNear},
      {"head and body, the body changed", {2, 2, 5}, {false, true, false}, CritMatch::kNear},
      {"head and body, only the tail changed", {2, 2, 5}, {false, false, true}, CritMatch::kNone},
      {"body and tail, the tail changed", {1, 3, 3}, {false, false, true}, CritMatch::kNear},
      {"body and tail, only the head changed", {1, 3, 3}, {true, false, false}, CritMatch::kNone},
      {"head and tail, the head changed", {6, 0, 6}, {true, false, false}, CritMatch::kNear},
      {"head and tail, only the body changed", {6, 0, 6}, {false, true, false}, CritMatch::kNone},
      {"a random throw moves all three", {6, 0, 6}, {true, true, true}, CritMatch::kNear},
      {"no pair", {1, 2, 3}, {true, true, true}, CritMatch::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClassifyCritMatch(c.shown, c.changed), c.expected);
  }
}

TEST(CritRules, AStripIsHitInsideItsRowsAcrossThePicturesWidth) {
  CritLayout layout;
  layout.leftX = 77;
  layout.topY = 80;
  layout.width = 300;
  layout.headTopY = 0;
  layout.headHeight = 100;
  layout.bodyTopY = 100;
  layout.bodyHeight = 90;
  layout.tailTopY = 190;
  layout.tailHeight = 110;
  struct Case {
    CritStrip strip;
    int x, y;
    bool hit;
  };
  const Case cases[] = {
      {CritStrip::kHead, 77, 80, true},    {CritStrip::kHead, 76, 80, false},  {CritStrip::kHead, 376, 179, true},
      {CritStrip::kHead, 377, 179, false}, {CritStrip::kHead, 200, 180, false}, {CritStrip::kBody, 200, 180, true},
      {CritStrip::kBody, 200, 269, true},  {CritStrip::kBody, 200, 270, false}, {CritStrip::kTail, 200, 270, true},
      {CritStrip::kTail, 200, 379, true},  {CritStrip::kTail, 200, 380, false}, {CritStrip::kHead, 200, 79, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.strip)) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(CritStripRect(layout, c.strip, 300).Contains(c.x, c.y), c.hit);
  }
  // A narrower picture is hit only where it is.
  EXPECT_FALSE(CritStripRect(layout, CritStrip::kBody, 100).Contains(200, 200));
  EXPECT_TRUE(CritStripRect(layout, CritStrip::kBody, 100).Contains(176, 200));
}

TEST(CritRules, EachSyllableLightsItsFirstOccurrenceAndOneNotInTheNameNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> syllables;
    std::vector<CritRange> expected;
  };
  const Case cases[] = {
      {"ZIPPO", {"ZIPPO", "ZIP", "PO"}, {{0, 4}, {0, 2}, {3, 4}}},
      {"WOBBLE DOT", {"WOB", "BLE", "DOT"}, {{0, 2}, {3, 5}, {7, 9}}},
      // The first occurrence: "BO" of "BOBO" lights the first pair twice.
      {"BOBO", {"BO", "BO"}, {{0, 1}, {0, 1}}},
      // Not in the name (another case, a space, a key's underline): empty.
      {"ZIPPO", {"ZIP", "po", "PO"}, {{0, 2}, {}, {3, 4}}},
      {"FUZZY BEAR", {"FUZZY_BEAR", "FUZ", "ZY", "BEAR"}, {{}, {0, 2}, {3, 4}, {6, 9}}},
      {"", {"A"}, {{}}},
      {"AB", {""}, {{}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CritRange> ranges = CritSyllableRanges(c.name, c.syllables);
    ASSERT_EQ(ranges.size(), c.expected.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
      EXPECT_EQ(ranges[i].first, c.expected[i].first) << i;
      EXPECT_EQ(ranges[i].last, c.expected[i].last) << i;
      EXPECT_EQ(ranges[i].Found(), c.expected[i].first >= 0) << i;
    }
  }
}

TEST(CritRules, APlaceWrapsIntoTheOrderingWhateverItsSign) {
  // The demonstration starts the body three places before the first
  // critter: with one or two critters that is still a place of theirs.
  struct Case {
    int index, count, expected;
  };
  const Case cases[] = {{-3, 1, 0}, {-3, 2, 1}, {-1, 2, 1}, {-3, 12, 9}, {12, 12, 0}, {5, 12, 5}, {-24, 12, 0}, {3, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(WrapCritIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;
  }
}

}  // namespace
