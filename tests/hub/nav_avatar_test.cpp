// The hub avatar's rules as tables: steering (speeds, the 5-pixel fallback,
// the stuck count), perspective, the hot-spot box and the walk frames.
#include "players/hub/nav_avatar.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/objects/object_fixture.h"

namespace {

constexpr int kNaturalWidth = 48, kNaturalHeight = 96;
constexpr int kSceneWidth = 1280, kSceneHeight = 480;

class NavAvatarTest : public objecttest::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    for (CSprite& frame : avatar_.m_Frames) objecttest::MakeSolidSprite(frame, kNaturalWidth, kNaturalHeight, 0x7BEF);
    avatar_.UseFrames();
    Ground([](int, int y) { return y >= 200; });
  }
  void TearDown() override {
    avatar_.Release();
    ObjectTest::TearDown();
  }
  // The walk picture: ground where `ground` says.
  void Ground(const std::function<bool(int, int)>& ground) {
    walk_.assign(static_cast<size_t>(kSceneWidth) * kSceneHeight, 0);
    for (int y = 0; y < kSceneHeight; ++y)
      for (int x = 0; x < kSceneWidth; ++x) walk_[static_cast<size_t>(y) * kSceneWidth + x] = ground(x, y) ? 1 : 0;
    avatar_.SetScene(walk_.data(), hotSpots_.data(), kSceneWidth, kSceneHeight, 640, 480);
  }

  CNavAvatar avatar_;
  std::vector<uint8_t> walk_;
  std::vector<uint8_t> hotSpots_ = std::vector<uint8_t>(static_cast<size_t>(kSceneWidth) * kSceneHeight, 0);
};

TEST_F(NavAvatarTest, SpeedStartsAtFiveAndGrowsByThreeWhileTheDirectionIsKept) {
  struct Wish {
    int dx, dy;
    int speedX, speedY;
  };
  const Wish wishes[] = {
      {10, 0, 5, 0},  {10, 0, 8, 0},   {30, 0, 11, 0},  // kept: +3 a frame, whatever the offset
      {-1, 0, -5, 0}, {-4, 0, -8, 0},                    // turned: starts again at 5
      {0, 0, 0, 0},                                      // no wish: no speed
      {1, 1, 5, 5},   {1, 1, 8, 8},    {1, -1, 11, -5},  // each axis on its own
  };
  avatar_.PlaceAt(400, 300, 0, 0);
  int x = avatar_.m_nX, y = avatar_.m_nY;
  for (const Wish& w : wishes) {
    SCOPED_TRACE(testing::Message() << "wish " << w.dx << "," << w.dy);
    avatar_.Steer(w.dx, w.dy, false);
    EXPECT_EQ(avatar_.m_nSpeedX, w.speedX);
    EXPECT_EQ(avatar_.m_nSpeedY, w.speedY);
    EXPECT_EQ(avatar_.m_nX, x + w.speedX);
    EXPECT_EQ(avatar_.m_nY, y + w.speedY);
    EXPECT_EQ(avatar_.MovedThisFrame(), w.speedX != 0 || w.speedY != 0);
    x = avatar_.m_nX;
    y = avatar_.m_nY;
  }
}

// The move is tried at the foot point; without ground there, 5 pixels lower
// at the foot's middle or 5 to either side; else the avatar is stuck, and a
// fifth stuck frame clears the direction.
TEST_F(NavAvatarTest, GroundFallbackAndStuckCount) {
  avatar_.PlaceAt(400, 300, 0, 0);
  const int feet = avatar_.m_nY + avatar_.m_nDrawnHeight;
  const int foot = avatar_.m_nX + avatar_.m_nDrawnWidth / 2;
  struct Case {
    const char* what;
    std::function<bool(int, int)> ground;
    int moveX, moveY;
    int mode;
  };
  const Case cases[] = {
      {"ground at the foot point", [](int, int) { return true; }, 5, 0, CNavAvatar::kModeWalk},
      {"ground 5 lower at the middle", [&](int, int y) { return y >= feet + 5; }, 5, 5, CNavAvatar::kModeWalk},
      {"ground 5 lower and 5 to the right",
       [&](int x, int y) { return y >= feet + 5 && x >= foot + 5 + 5; }, 5, 5, CNavAvatar::kModeWalk},
      {"ground 5 lower and 5 to the left", [&](int x, int y) { return y >= feet + 5 && x <= foot + 5 - 5; }, 5, 5,
       CNavAvatar::kModeWalk},
      {"ground only 6 lower", [&](int, int y) { return y >= feet + 6; }, 0, 0, CNavAvatar::kModeStuck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ground(c.ground);
    avatar_.PlaceAt(400, 300, 0, 0);
    avatar_.Steer(1, 0, false);
    EXPECT_EQ(avatar_.m_nX, 400 + c.moveX);
    EXPECT_EQ(avatar_.m_nY, 300 + c.moveY);
    EXPECT_EQ(avatar_.m_nMode, c.mode);
  }

  // Stuck frames count up; at the fifth the wish is dropped.
  Ground([](int x, int) { return x < 415; });
  avatar_.PlaceAt(400, 300, 0, 0);
  for (int frame = 1; frame <= 6; ++frame) {
    avatar_.Steer(10, 0, false);
    EXPECT_EQ(avatar_.m_nStuckCount, frame);
    EXPECT_EQ(avatar_.m_bRight, frame < CNavAvatar::kStuckClearsAt) << frame;
  }
  EXPECT_EQ(avatar_.m_nX, 400);
  // The other way there is ground: it walks again.
  avatar_.Steer(-10, 0, false);
  EXPECT_EQ(avatar_.m_nMode, CNavAvatar::kModeWalk);
  EXPECT_EQ(avatar_.m_nStuckCount, 0);
  EXPECT_EQ(avatar_.m_nX, 395);
}

TEST_F(NavAvatarTest, LimitsKeepTheFigureInTheScene) {
  Ground([](int, int) { return true; });
  avatar_.PlaceAt(2, 300, 0, 0);
  for (int i = 0; i < 5; ++i) avatar_.Steer(-10, 0, true);
  EXPECT_EQ(avatar_.m_nX, -avatar_.m_nDrawnWidth / 4) << "a quarter may leave at the left; no scroll at 0";
  avatar_.PlaceAt(300, 0, 0, 0);
  for (int i = 0; i < 20; ++i) avatar_.Steer(0, -10, false);
  EXPECT_EQ(avatar_.m_nY, avatar_.m_nDrawnHeight - avatar_.m_nNaturalHeight) << "the top stays on the picture";
  avatar_.PlaceAt(300, 380, 0, 0);
  for (int i = 0; i < 10; ++i) avatar_.Steer(0, 10, false);
  EXPECT_EQ(avatar_.m_nY + avatar_.m_nNaturalHeight, kSceneHeight + CNavAvatar::kFeetBelowScene);
}

TEST_F(NavAvatarTest, PageScrollIsAskedAtTheWindowEdges) {
  Ground([](int, int) { return true; });
  avatar_.PlaceAt(600, 300, 0, 0);
  EXPECT_EQ(avatar_.Steer(1, 0, false), CNavAvatar::Scroll::kNone);
  EXPECT_LT(avatar_.m_nX + avatar_.m_nDrawnWidth / 2, 640) << "held inside without a scroll";
  avatar_.PlaceAt(600, 300, 0, 0);
  avatar_.Steer(30, 0, false);
  avatar_.Steer(30, 0, false);
  EXPECT_EQ(avatar_.Steer(30, 0, true), CNavAvatar::Scroll::kRight);
  EXPECT_EQ(avatar_.m_nScrollTarget, 640);
  // At the scene's right end there is nothing more to scroll to.
  avatar_.PlaceAt(1240, 300, 640, 0);
  EXPECT_EQ(avatar_.Steer(30, 0, true), CNavAvatar::Scroll::kNone);
  // Left only when facing left, and not at scroll 0.
  avatar_.PlaceAt(640, 300, 640, 0);
  CNavAvatar::Scroll scroll = CNavAvatar::Scroll::kNone;
  for (int i = 0; i < 10 && scroll == CNavAvatar::Scroll::kNone; ++i) scroll = avatar_.Steer(-30, 0, true);
  EXPECT_EQ(scroll, CNavAvatar::Scroll::kLeft);
  EXPECT_TRUE(avatar_.FacesLeft());
  EXPECT_EQ(avatar_.m_nScrollTarget, 0);
}

TEST(NavAvatarPerspective, SizeFollowsTheHeightOfTheFeet) {
  struct Case {
    int y, width, height;
  };
  // d = 480 - y - 96; scale = 100 - (d + 20) x 0.2 percent.
  const Case cases[] = {
      {384, 46, 92},  // feet on the screen bottom: d = 0, 96 percent
      {320, 39, 79},  // d = 64: 83.2 percent
      {200, 28, 56},  // d = 184: 59.2 percent
      {0, 9, 18},     // d = 384: 19.2 percent
      {-200, 8, 8},   // far above: below 0 percent, the minimum size
  };
  for (const Case& c : cases) {
    int width = 0, height = 0;
    CNavAvatar::PerspectiveSize(480, c.y, kNaturalWidth, kNaturalHeight, 8, 8, &width, &height);
    EXPECT_EQ(width, c.width) << c.y;
    EXPECT_EQ(height, c.height) << c.y;
  }
}

// The value is searched over the drawn box: rows from y + natural height -
// drawn height to y + natural height, columns from x + drawn width / 4 over
// half the drawn width, the first byte neither 0 nor 1 row by row.
TEST_F(NavAvatarTest, HotSpotBoxFindsTheFirstValueRowByRow) {
  avatar_.PlaceAt(400, 320, 0, 0);  // drawn 39 x 79: rows 337..415, columns 409..427
  const auto put = [&](int x, int y, int value) { hotSpots_[static_cast<size_t>(y) * kSceneWidth + x] = value; };
  EXPECT_EQ(avatar_.HotSpotValue(), 0);
  put(409, 415, 1);
  EXPECT_EQ(avatar_.HotSpotValue(), 0) << "0 and 1 are no spot";
  put(427, 415, 90);
  put(409, 400, 80);
  EXPECT_EQ(avatar_.HotSpotValue(), 80) << "the upper row first";
  put(408, 337, 70);
  put(428, 337, 71);
  put(409, 336, 72);
  put(409, 416, 73);
  EXPECT_EQ(avatar_.HotSpotValue(), 80) << "outside the box";
  put(410, 337, 60);
  EXPECT_EQ(avatar_.HotSpotValue(), 60);

  // Rows and columns outside 1..size-1 of the picture are left out.
  std::fill(hotSpots_.begin(), hotSpots_.end(), 0);
  avatar_.PlaceAt(-30, 384, 0, 0);
  put(0, 400, 99);
  EXPECT_EQ(avatar_.HotSpotValue(), 0);
  put(1, 400, 98);
  EXPECT_EQ(avatar_.HotSpotValue(), 98);
}

TEST(NavAvatarFrames, DirectionsChooseTheirStrips) {
  struct Case {
    bool left, right, up, down;
    int walk, fly;
  };
  constexpr int kCurrent = CNavAvatar::kPoseFrame;
  const Case cases[] = {
      {true, false, true, false, CNavAvatar::kWalkUpLeft, CNavAvatar::kFlyLeft},
      {false, true, true, false, CNavAvatar::kWalkUpRight, CNavAvatar::kFlyRight},
      {true, false, false, true, CNavAvatar::kWalkDownLeft, CNavAvatar::kFlyLeft},
      {false, true, false, true, CNavAvatar::kWalkDownRight, CNavAvatar::kFlyRight},
      {false, false, true, false, CNavAvatar::kWalkUp, CNavAvatar::kFly},
      {false, false, false, true, CNavAvatar::kWalkDown, CNavAvatar::kFly},
      {true, false, false, false, CNavAvatar::kWalkLeft, CNavAvatar::kFlyLeft},
      {false, true, false, false, CNavAvatar::kWalkRight, CNavAvatar::kFlyRight},
      {false, false, false, false, kCurrent, kCurrent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << c.right << c.up << c.down);
    EXPECT_EQ(CNavAvatar::WalkRangeFor(c.left, c.right, c.up, c.down, kCurrent), c.walk);
    EXPECT_EQ(CNavAvatar::FlyRangeFor(c.left, c.right, c.up, c.down, kCurrent), c.fly);
  }
}

TEST_F(NavAvatarTest, TurningKeepsThePlaceInTheStripAndPosesSetTheMode) {
  Ground([](int, int) { return true; });
  avatar_.PlaceAt(400, 300, 0, 0);
  avatar_.Steer(10, 0, false);
  EXPECT_EQ(avatar_.m_nFirstFrame, CNavAvatar::kWalkRight);
  avatar_.m_nCurrentFrame = CNavAvatar::kWalkRight + 4;
  avatar_.ResetMotion();
  avatar_.Steer(0, 10, false);
  EXPECT_EQ(avatar_.m_nFirstFrame, CNavAvatar::kWalkDown);
  EXPECT_EQ(avatar_.m_nCurrentFrame, CNavAvatar::kWalkDown + 4);

  struct Pose {
    int direction, fly, first, mode;
  };
  const Pose poses[] = {
      {CNavAvatar::kLeft, 0, CNavAvatar::kWalkLeft, CNavAvatar::kModeWalk},
      {CNavAvatar::kDownRight, 0, CNavAvatar::kWalkDownRight, CNavAvatar::kModeWalk},
      {CNavAvatar::kLeft, 1, CNavAvatar::kFlyLeft, CNavAvatar::kModeFly},
      {CNavAvatar::kRight, 1, CNavAvatar::kFlyRight, CNavAvatar::kModeFly},
      {CNavAvatar::kUp, 1, CNavAvatar::kFly, CNavAvatar::kModeFly},
  };
  for (const Pose& p : poses) {
    avatar_.ApplyPose(p.direction, p.fly);
    EXPECT_EQ(avatar_.m_nFirstFrame, p.first);
    EXPECT_EQ(avatar_.m_nMode, p.mode);
    if (p.fly) {
      EXPECT_EQ(avatar_.m_nStuckCount, CNavAvatar::kFlyStuckCount);
    }
  }
  // Flying, the figure keeps its natural size and goes where it is steered.
  Ground([](int, int) { return false; });
  const int x = avatar_.m_nX;
  avatar_.Steer(10, 0, false);
  EXPECT_EQ(avatar_.m_nX, x + 5);
  EXPECT_EQ(avatar_.m_nDrawnWidth, kNaturalWidth);
}

TEST_F(NavAvatarTest, WalkingToATargetTakesFivePixelsAnAxis) {
  avatar_.PlaceAt(100, 300, 0, 0);
  int frames = 0;
  while (!avatar_.WalkTowards(130, 290) && frames < 100) ++frames;
  EXPECT_EQ(frames, 4) << "arrived within 6 pixels, at 5 a frame";
  EXPECT_EQ(avatar_.m_nX, 125);
  EXPECT_EQ(avatar_.m_nY, 290);
}

}  // namespace
