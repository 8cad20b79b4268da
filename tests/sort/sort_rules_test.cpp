// The sorting machine's rules: the shuffle never leaves a picture whole
// (one of a single strip excepted, which it leaves as it is), the drag step
// at both ends of the stage and in between, and the check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "play/sort/sort_rules.h"

namespace {

SortPositions Whole() { return SortPositions{0, 1, 2, 3, 4, 5}; }

bool IsPermutation(const SortPositions& positions, int cols) {
  std::set<int> seen;
  for (int i = 0; i < cols; ++i) {
    const int p = positions[static_cast<size_t>(i)];
    if (p < 0 || p >= cols) return false;
    seen.insert(p);
  }
  return static_cast<int>(seen.size()) == cols;
}

TEST(SortShuffle, NeverReturnsTheWholePictureForTwoToSixStrips) {
  for (int cols = 2; cols <= kMaxSortStrips; ++cols) {
    std::set<SortPositions> orders;
    for (unsigned seed = 1; seed <= 300; ++seed) {
      std::srand(seed);
      SortPositions positions = Whole();
      ShuffleSortPositions(positions, cols);
      ASSERT_TRUE(IsPermutation(positions, cols)) << cols << " strips, seed " << seed;
      ASSERT_FALSE(IsSortSolved(positions, cols)) << cols << " strips, seed " << seed;
      // The strips beyond the picture are not touched.
      for (int i = cols; i < kMaxSortStrips; ++i) EXPECT_EQ(positions[static_cast<size_t>(i)], i);
      orders.insert(positions);
    }
    // Two strips have one order that is not whole; more have many.
    if (cols == 2) {
      EXPECT_EQ(orders.size(), 1u);
    } else {
      EXPECT_GT(orders.size(), 1u) << cols << " strips";
    }
  }
}

TEST(SortShuffle, LeavesOneStripWhereItStands) {
  SortPositions positions = Whole();
  ShuffleSortPositions(positions, 1);
  EXPECT_EQ(positions, Whole());
  EXPECT_TRUE(IsSortSolved(positions, 1));
}

TEST(SortDrag, ThePointerPullsPastAnEdgeOnly) {
  struct Case {
    int pointerX;
    int direction;
  };
  // A strip from x 100 to 180.
  const Case cases[] = {{99, -1}, {100, 0}, {140, 0}, {180, 0}, {181, 1}, {-5, -1}, {900, 1}};
  for (const Case& c : cases) EXPECT_EQ(SortDragDirection(c.pointerX, 100, 80), c.direction) << c.pointerX;
}

TEST(SortDrag, OneStepChangesPlacesWithTheNeighbourAndNothingAtTheEnds) {
  struct Case {
    const char* name;
    SortPositions before;
    int cols;
    int held;
    int direction;
    bool moved;
    SortPositions after;
  };
  const Case cases[] = {
      {"right in the middle", {1, 0, 2, 3, 4, 5}, 3, 0, 1, true, {2, 0, 1, 3, 4, 5}},
      {"left in the middle", {1, 0, 2, 3, 4, 5}, 3, 0, -1, true, {0, 1, 2, 3, 4, 5}},
      {"left at the left end", {1, 0, 2, 3, 4, 5}, 3, 1, -1, false, {1, 0, 2, 3, 4, 5}},
      {"right at the right end", {2, 0, 1, 3, 4, 5}, 3, 0, 1, false, {2, 0, 1, 3, 4, 5}},
      {"no pull", {1, 0, 2, 3, 4, 5}, 3, 0, 0, false, {1, 0, 2, 3, 4, 5}},
      {"nothing held", {1, 0, 2, 3, 4, 5}, 3, -1, 1, false, {1, 0, 2, 3, 4, 5}},
      {"one strip", {0, 1, 2, 3, 4, 5}, 1, 0, 1, false, {0, 1, 2, 3, 4, 5}},
      {"six strips, the last left", {5, 4, 3, 2, 1, 0}, 6, 5, -1, false, {5, 4, 3, 2, 1, 0}},
      {"six strips, the last right", {5, 4, 3, 2, 1, 0}, 6, 5, 1, true, {5, 4, 3, 2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SortPositions positions = c.before;
    EXPECT_EQ(SortDragStep(positions, c.cols, c.held, c.direction), c.moved);
    EXPECT_EQ(positions, c.after);
  }
}

TEST(SortCheck, WholeOnlyWhenEveryStripStandsAtItsColumn) {
  EXPECT_TRUE(IsSortSolved(Whole(), 6));
  EXPECT_TRUE(IsSortSolved({0, 1, 9, 9, 9, 9}, 2));  // strips beyond the picture do not count
  EXPECT_FALSE(IsSortSolved({1, 0, 2, 3, 4, 5}, 6));
  EXPECT_FALSE(IsSortSolved({0, 1, 2, 3, 5, 4}, 6));
  EXPECT_EQ(SortStripAt({2, 0, 1, 3, 4, 5}, 3, 0), 1);
  EXPECT_EQ(SortStripAt({2, 0, 1, 3, 4, 5}, 3, 3), -1);
}

}  // namespace
