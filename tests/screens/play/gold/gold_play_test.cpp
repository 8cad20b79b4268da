// The train steered by relative mouse moves: the whole move in one frame,
// the cursor back at the centre after each, held back at the right edge
// and at the left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/screens/play/gold/gold_screen.h"
#include "tests/support/jpeg_files.h"

namespace goldtest {
namespace {

class GoldSteer : public GoldRun {
 protected:
  void SetUp() override {
    GoldRun::SetUp();
    // Nothing falls and no spider comes: the shots show only the train.
    UseCatalogue(6, {Level{.onScreen = 0}});
    WriteGoldRecord(1);
  }
};

// The carts' cards reach 65 + 3 x 70 right of the character.
int CartsEdgeFor(int trainX) { return trainX + kCartDX + 3 * kCartWidth - 1 - kCardInset; }
// Held back, the first cart ends at the screen's edge.
constexpr int kHeldBackEdge = 639 - kCardInset;

TEST_F(GoldSteer, EachMoveTakesTheTrainTheWholeWayAndTheCursorGoesBackToTheCentre) {
  Script script = IntoTheGame(500).Shot("start.png");
  // A fast move: 100 to the left, all of it in the next frame.
  script.MoveRelative(-100, 0).Wait(kFrame + 10).Shot("fast.png");
  script.MoveRelative(260, 0).Wait(kFrame + 10).Shot("right.png");
  // Four moves of 100 to the left, a frame apart: a cursor left where the
  // last move put it would reach the left edge before the fourth.
  for (int i = 0; i < 4; ++i) script.MoveRelative(-100, 0).Wait(kFrame + 10);
  script.Shot("back.png");
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  struct Expected {
    const char* shot;
    int trainX;
  };
  const Expected cases[] = {{"start.png", kTrainX}, {"fast.png", kTrainX - 100}, {"right.png", kTrainX + 160},
                            {"back.png", kTrainX + 160 - 400}};
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.shot);
    const auto shot = ReadShot(c.shot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(RightmostCartEdge(*shot), CartsEdgeFor(c.trainX));
  }
}

TEST_F(GoldSteer, TheTrainIsHeldBackWhereTheFirstCartMeetsTheRightEdgeAndAtTheLeft) {
  const auto run = Run(IntoTheGame(500) + Script().MoveRelative(350, 0).Wait(kFrame + 10).Shot("right.png") +
                       Script().MoveRelative(50, 0).Wait(kFrame + 10).Shot("further.png") +
                       Script().MoveRelative(-300, 0).Wait(kFrame + 10).MoveRelative(-300, 0).Wait(kFrame + 10).MoveRelative(-300, 0).Wait(kFrame + 10) +
                       Script().MoveRelative(90, 0).Wait(kFrame + 10).Shot("left.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto right = ReadShot("right.png");
  const auto further = ReadShot("further.png");
  const auto left = ReadShot("left.png");
  ASSERT_TRUE(right && further && left);
  // Only the first cart is still on the screen, its right edge at the edge.
  EXPECT_EQ(RightmostCartEdge(*right), kHeldBackEdge);
  EXPECT_EQ(RightmostCartEdge(*further), kHeldBackEdge);
  // Held on the way left where the character still touches the soldier
  // (at x 0), then 90 back.
  EXPECT_EQ(RightmostCartEdge(*left), CartsEdgeFor(-kCharacterWidth + 90));
}

TEST_F(GoldSteer, EachCartsCountStandsClearOfItsName) {
  // The same start with 1 and with 8 pieces in every cart: the pixels that
  // differ inside a cart are its count's digit. The cart's picture is plain
  // there: no name of its own under the digit.
  UseCatalogue(9, {Level{.onScreen = 0}});
  WriteGoldRecord(1, {1, 1, 1});
  Run(IntoTheGame(500).Shot("one.png"));
  WriteGoldRecord(1, {8, 8, 8});
  Run(IntoTheGame(500).Shot("eight.png"));
  const auto one = ReadShot("one.png");
  const auto eight = ReadShot("eight.png");
  ASSERT_TRUE(one && eight);
  // The heaped pieces show above the cart and through its top corners.
  constexpr int kHeapReach = 14;
  const char* const pictures[] = {"bitmap/gold/cartg.jpg", "bitmap/gold/cartr.jpg", "bitmap/gold/cartd.jpg"};
  for (int cart = 0; cart < 3; ++cart) {
    SCOPED_TRACE(pictures[cart]);
    const testsupport::DecodedJpeg picture = testsupport::ReadDemoJpeg(pictures[cart]);
    ASSERT_TRUE(picture.ok);
    const int left = kTrainX + kCartDX + cart * kCartWidth, top = kTrainY + kCartDY;
    int ink = 0, digit = 0;
    for (int y = top + kHeapReach; y < top + kCartHeight; ++y) {
      for (int x = left; x < left + kCartWidth; ++x) {
        const testsupport::Rgb a = one->At(x, y), b = eight->At(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 90) continue;
        ++digit;
        // The picture's first frame at that place.
        const size_t i = (static_cast<size_t>(y - top) * picture.width + (x - left)) * 3;
        ink += picture.samples[i] + picture.samples[i + 1] + picture.samples[i + 2] < 300 ? 1 : 0;
      }
    }
    EXPECT_GT(digit, 20) << "no count drawn";
    EXPECT_LT(ink, 3);
  }
}

}  // namespace
}  // namespace goldtest
