// The placement rules apart from any picture: when an object is in its
// place, when it is too big or too small, and the sizes a grow, a shrink
// or a pulled corner gives.
#include "painting/composit/composit_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(CompositRules, APositionIsRightWithinTwiceTheToleranceOfTheCornerOrTheCentre) {
  // The target at (200, 100), 160 x 48; the tolerance 10.
  constexpr int kTargetX = 200, kTargetY = 100, kTol = 10;
  struct Case {
    const char* name;
    int x, y, width, height;
    bool right;
  };
  const Case cases[] = {
      {"in place", 200, 100, 160, 48, true},
      {"19 left", 181, 100, 160, 48, true},
      {"20 left", 180, 100, 160, 48, false},
      {"19 below", 200, 119, 160, 48, true},
      {"20 above", 200, 80, 160, 48, false},
      // 20 left but 4 wider: its centre is 18 left of the target's.
      {"20 left, centre within", 180, 100, 164, 48, true},
      // 19 left but 4 narrower: the corner test accepts it anyway.
      {"19 left, centre without", 181, 100, 120, 48, true},
      {"both axes needed", 219, 120, 160, 48, false},
  };
  for (const Case& c : cases) {
    const int cx = c.x + c.width / 2, cy = c.y + c.height / 2;
    EXPECT_EQ(IsPositionRightFor(c.x, c.y, cx, cy, kTargetX, kTargetY, kTargetX + 80, kTargetY + 24, kTol), c.right)
        << c.name;
  }
}

TEST(CompositRules, TooBigAndTooSmall) {
  constexpr int kSize = 10;
  struct Case {
    int dw, dh;
    bool big, small;
  };
  const Case cases[] = {
      {0, 0, false, false},     // the natural size
      {9, 9, false, false},     // within the tolerance
      {10, 1, true, false},     // the width reaches it
      {1, -12, false, true},    // the height reaches it the other way
      {-10, -10, false, true},  //
      // Exactly one side off: both too big and too small, however little,
      // so such a size is never accepted.
      {0, 1, true, true},
      {-1, 0, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTooBigBy(c.dw, c.dh, kSize), c.big) << c.dw << "," << c.dh;
    EXPECT_EQ(IsTooSmallBy(c.dw, c.dh, kSize), c.small) << c.dw << "," << c.dh;
  }
}

TEST(CompositRules, AStepGoesOnToTheNextSizeAndEndsOnePointPast) {
  // 160 x 48 from 50 %, steps of 10: 60 gives 96 x 28.
  SizeStep step = StepSize(160, 48, 80, 24, 50, 10, +1);
  ASSERT_TRUE(step.possible);
  EXPECT_EQ(step.width, 96);
  EXPECT_EQ(step.height, 28);
  EXPECT_DOUBLE_EQ(step.scale, 61);
  // A step that keeps one side (1 % of 48 is no pixel) searches on: the
  // width and the height must both change.
  step = StepSize(160, 48, 96, 28, 61, 1, +1);
  ASSERT_TRUE(step.possible);
  EXPECT_NE(step.width, 96);
  EXPECT_NE(step.height, 28);
  EXPECT_EQ(step.height, 29);
  // Shrinking the same way.
  step = StepSize(160, 48, 96, 28, 61, 10, -1);
  ASSERT_TRUE(step.possible);
  EXPECT_EQ(step.width, 81);
  EXPECT_EQ(step.height, 24);
  EXPECT_DOUBLE_EQ(step.scale, 50);
}

TEST(CompositRules, APictureOnePixelHighGrowsByHundredsAndCannotShrinkAway) {
  // 200 x 1: its height changes only every hundred points.
  SizeStep grow = StepSize(200, 1, 200, 1, 100, 10, +1);
  ASSERT_TRUE(grow.possible);
  EXPECT_EQ(grow.width, 400);
  EXPECT_EQ(grow.height, 2);
  EXPECT_DOUBLE_EQ(grow.scale, 201);
  // Below 100 % it has no height: no shrink can be made, and the search
  // gives up instead of going on for ever.
  const SizeStep shrink = StepSize(200, 1, 200, 1, 100, 10, -1);
  EXPECT_FALSE(shrink.possible);
  EXPECT_EQ(shrink.width, 200);
  EXPECT_EQ(shrink.height, 1);
  // Nor can a size with the other side below a pixel be reached by growing
  // from one that lost it: the search stops after its points.
  EXPECT_FALSE(StepSize(1, 1, 1, 1, 100, -5000, +1).possible);
}

TEST(CompositRules, APulledCornerGivesTheWidthAndTheHeightOfItsScaleClamped) {
  // 160 x 48 between 60 and 200 wide (18 and 60 high).
  struct Case {
    int asked;
    int width, height;
  };
  const Case cases[] = {{160, 160, 48}, {100, 100, 30}, {20, 60, 18}, {-40, 60, 18}, {400, 200, 60}};
  for (const Case& c : cases) {
    const CornerSize size = SizeFromCorner(160, 48, c.asked, 60, 200, 18, 60);
    EXPECT_EQ(size.width, c.width) << c.asked;
    EXPECT_EQ(size.height, c.height) << c.asked;
    EXPECT_DOUBLE_EQ(size.scale, c.asked * 100.0 / 160) << c.asked;
  }
  EXPECT_EQ(HeightForWidth(160, 48, 60), 18);
  EXPECT_EQ(HeightForWidth(0, 48, 60), 0);
}

}  // namespace
