// CGameObject: hit tests at the frame's edges, frame ranges, loops and frame
// pacing, blinking counted in draws, moves towards a target, and frame
// indices that fall outside the frames in use.
#include "objects/sprite/game_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "display/pictures/dib.h"
#include "tests/objects/object_fixture.h"

namespace {

using objecttest::ObjectTest;
using objecttest::Pack;

class GameObjectTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    objecttest::MakeSolidSprite(frames_[0], 30, 40, Pack(120, 120, 120));
    objecttest::MakeSolidSprite(frames_[1], 10, 10, Pack(200, 0, 0));
    objecttest::MakeSolidSprite(frames_[2], 10, 10, Pack(0, 200, 0));
  }
  CSprite frames_[3];
};

TEST_F(GameObjectTest, HitTestsAreStrictlyInsideTheCurrentFrame) {
  CGameObject object;
  object.Setup(10, 20, 0, 0, 0, 2, frames_);
  struct Case {
    int x, y;
    int hit;
  };
  // The 30 x 40 frame covers x 10..39, y 20..59; its left and top edges and
  // the pixels just past its right and bottom edges do not hit.
  const Case cases[] = {
      {11, 21, 1}, {39, 59, 1}, {25, 40, 1}, {10, 40, 0}, {25, 20, 0},
      {40, 40, 0}, {25, 60, 0}, {9, 19, 0},  {11, 59, 1}, {39, 21, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(object.IsHitBy(c.x, c.y), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(object.IsHitBy(platform::Point{c.x, c.y}), c.hit) << c.x << "," << c.y;
  }
  // The current frame decides the size.
  object.SetCurrentFrame(1);
  EXPECT_EQ(object.IsHitBy(15, 25), 1);
  EXPECT_EQ(object.IsHitBy(25, 40), 0);
}

TEST_F(GameObjectTest, RectanglesThatShareAnEdgeIntersect) {
  CGameObject a, b;
  a.Setup(0, 0, 0, 0, 1, 1, frames_);  // 10 x 10 at (0, 0)
  b.Setup(0, 0, 0, 0, 2, 2, frames_);
  struct Case {
    int bx, by;
    int touch;
  };
  const Case cases[] = {{10, 0, 1}, {0, 10, 1}, {10, 10, 1}, {11, 0, 0}, {0, 11, 0},
                        {-10, 0, 1}, {-11, 0, 0}, {5, 5, 1},  {0, -11, 0}};
  for (const Case& c : cases) {
    b.SetPosition(c.bx, c.by);
    EXPECT_EQ(a.Intersects(b), c.touch) << c.bx << "," << c.by;
    EXPECT_EQ(b.Intersects(a), c.touch) << c.bx << "," << c.by;
  }
}

// A sprite whose top half is solid and bottom half empty: both pixel tests
// must find the solid half under a point in the top half, whatever the
// rows' order in memory.
TEST_F(GameObjectTest, PixelHitTestsReadTheFrameTheRightWayUp) {
  CSprite half;
  objecttest::MakeSprite(half, 20, 20, [](int, int row) { return row < 10 ? Pack(250, 250, 250) : 0; });
  CGameObject object;
  object.Setup(100, 100, 0, 0, 0, 0, std::span<CSprite>(&half, 1));
  struct Case {
    int x, y;
    int hit;
  };
  const Case cases[] = {
      {110, 103, 1}, {110, 108, 1}, {105, 112, 0}, {110, 118, 0}, {100, 105, 0}, {110, 120, 0},
  };
  for (const Case& c : cases) {
    const platform::Point point{c.x, c.y};
    EXPECT_EQ(object.IsOpaqueAreaHitBy(point), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(object.IsSolidPixelHitBy(point), c.hit) << c.x << "," << c.y;
  }
}

// A dark pixel (every channel 16 or less) does not count as opaque, though
// it is not transparent.
TEST_F(GameObjectTest, OpaqueAreaNeedsAChannelAbove16) {
  CSprite dark;
  objecttest::MakeSolidSprite(dark, 10, 10, Pack(16, 16, 16));
  CGameObject object;
  object.Setup(0, 0, 0, 0, 0, 0, std::span<CSprite>(&dark, 1));
  EXPECT_EQ(object.IsOpaqueAreaHitBy({5, 5}), 0);
  EXPECT_EQ(object.IsSolidPixelHitBy({5, 5}), 1);
}

TEST_F(GameObjectTest, FrameRangeKeepsACurrentFrameInside) {
  struct Case {
    int current, first, last;
    int expected;
  };
  const Case cases[] = {{5, 4, 7, 5}, {2, 4, 7, 4}, {7, 4, 7, 7}, {8, 4, 7, 4}, {4, 4, 4, 4}, {0, 1, 1, 1}};
  for (const Case& c : cases) {
    CGameObject object;
    object.SetCurrentFrame(c.current);
    EXPECT_EQ(object.SetFrameRange(c.first, c.last), c.current);
    EXPECT_EQ(object.m_nCurrentFrame, c.expected) << c.current << " in " << c.first << ".." << c.last;
    EXPECT_EQ(object.m_nFirstFrame, c.first);
    EXPECT_EQ(object.m_nLastFrame, c.last);
  }
}

// Frames shown by successive Animate calls.
std::vector<int> AnimateFrames(CGameObject& object, int calls) {
  std::vector<int> shown;
  for (int i = 0; i < calls; ++i) {
    object.Animate();
    shown.push_back(object.m_nCurrentFrame);
  }
  return shown;
}

TEST_F(GameObjectTest, AnimationLoopsAndPacing) {
  struct Case {
    const char* what;
    int loops;
    int tickLimit;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {"endless, every call", CGameObject::kEndlessLoops, 0, {1, 2, 0, 1, 2, 0, 1}},
      {"two loops then rest on the first", 2, 0, {1, 2, 0, 1, 2, 0, 0, 0}},
      {"one loop", 1, 0, {1, 2, 0, 0, 0}},
      {"no loops freezes on the first", 0, 0, {0, 0, 0}},
      {"every third call", CGameObject::kEndlessLoops, 3, {0, 0, 1, 1, 1, 2, 2, 2, 0}},
  };
  for (const Case& c : cases) {
    CGameObject object;
    object.Setup(0, 0, 0, 0, 0, 2, frames_);
    object.SetFrameTimeLimit(c.tickLimit);
    EXPECT_EQ(object.SetLoopCount(c.loops), c.loops);
    EXPECT_EQ(AnimateFrames(object, static_cast<int>(c.frames.size())), c.frames) << c.what;
  }
  // ForceNextFrame moves on at the next call whatever the limit.
  CGameObject object;
  object.Setup(0, 0, 0, 0, 0, 2, frames_);
  object.SetFrameTimeLimit(50);
  object.ForceNextFrame();
  object.Animate();
  EXPECT_EQ(object.m_nCurrentFrame, 1);
}

// Which draws of a blinking object come out brightened (grey 120 + 80).
std::vector<int> BrightDraws(CGameObject& object, int draws, const std::function<uint16_t(int, int)>& at) {
  std::vector<int> bright;
  for (int i = 0; i < draws; ++i) {
    object.Draw();
    bright.push_back(objecttest::Red(at(15, 15)) > 180 ? 1 : 0);
  }
  return bright;
}

TEST_F(GameObjectTest, BlinkingBrightensThreeOfEverySixDraws) {
  auto at = [this](int x, int y) { return At(x, y); };
  CGameObject endless;
  endless.Setup(0, 0, 0, 0, 0, 0, frames_);
  endless.StartBlinking();
  EXPECT_EQ(BrightDraws(endless, 14, at), (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(endless.m_bBlinking, 1);

  // Three bright draws, then blinking stops and the object is drawn plainly.
  CGameObject limited;
  limited.Setup(0, 0, 0, 0, 0, 0, frames_);
  limited.StartBlinkingFor(3);
  EXPECT_EQ(BrightDraws(limited, 10, at), (std::vector<int>{1, 1, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(limited.m_bBlinking, 0);
  EXPECT_LT(objecttest::Red(At(15, 15)), 130);

  // Starting again while blinking changes nothing; the tick wraps at 9000.
  endless.m_nBlinkTick = 8999;
  endless.StartBlinking();
  endless.Draw();
  EXPECT_EQ(endless.m_nBlinkTick, 0);
  EXPECT_GT(objecttest::Red(At(15, 15)), 180);
}

// A screen that stands still leaves some draws out: what it foresees of the
// next draw is what that draw shows, and a draw left out moves the blink on
// as a draw does, limited blinks included.
TEST_F(GameObjectTest, ADrawLeftOutKeepsTheBlinkInStep) {
  for (const int brightDraws : {-1, 4}) {
    SCOPED_TRACE(brightDraws);
    CGameObject drawn, skipped;
    for (CGameObject* object : {&drawn, &skipped}) {
      object->Setup(0, 0, 0, 0, 0, 0, frames_);
      if (brightDraws < 0) {
        object->StartBlinking();
      } else {
        object->StartBlinkingFor(brightDraws);
      }
    }
    for (int i = 0; i < 20; ++i) {
      const bool foreseen = skipped.NextDrawIsBright();
      drawn.Draw();
      EXPECT_EQ(foreseen, objecttest::Red(At(15, 15)) > 180) << "draw " << i;
      // Every other draw of the second object is left out.
      if (i % 2 == 0) {
        skipped.CountDrawLeftOut();
      } else {
        skipped.Draw();
        EXPECT_EQ(foreseen, objecttest::Red(At(15, 15)) > 180) << "draw " << i;
      }
      EXPECT_EQ(skipped.m_nBlinkTick, drawn.m_nBlinkTick);
      EXPECT_EQ(skipped.m_bBlinking, drawn.m_bBlinking);
    }
  }
}

// A screen sleeps through the draws its blinking objects leave alike: the
// run of coming draws that DrawsBrightAs foresees is the run the draws
// then show, up to the limit, for every phase of endless and limited
// blinks and for an object that does not blink.
TEST_F(GameObjectTest, TheDrawsForeseenAlikeAreTheOnesTheBlinkDrawsAlike) {
  for (const int brightDraws : {-1, 0, 2, 5}) {
    for (int phase = 0; phase < CGameObject::kBlinkCycle + 1; ++phase) {
      for (const int limit : {0, 2, 20}) {
        SCOPED_TRACE(testing::Message() << "blink " << brightDraws << " phase " << phase << " limit " << limit);
        const auto prepare = [&](CGameObject& object) {
          object.Setup(0, 0, 0, 0, 0, 0, frames_);
          if (brightDraws < 0) object.StartBlinking();
          if (brightDraws > 0) object.StartBlinkingFor(brightDraws);
          for (int i = 0; i < phase; ++i) object.CountDrawLeftOut();
        };
        CGameObject object;
        prepare(object);
        for (const bool bright : {false, true}) {
          const int foreseen = object.DrawsBrightAs(bright, limit);
          CGameObject drawn;
          prepare(drawn);
          int alike = 0;
          while (alike < limit) {
            drawn.Draw();
            if ((objecttest::Red(At(15, 15)) > 180) != bright) break;
            ++alike;
          }
          EXPECT_EQ(foreseen, alike) << (bright ? "bright" : "plain");
        }
      }
    }
  }
}

TEST_F(GameObjectTest, MoveToTargetStepsAndSnaps) {
  struct Case {
    int x, y, dx, dy, tx, ty;
    std::vector<std::pair<int, int>> path;
  };
  const Case cases[] = {
      {0, 0, 4, 4, 10, 3, {{4, 3}, {8, 3}, {10, 3}}},
      {10, 10, -5, 2, 0, 15, {{5, 12}, {0, 14}, {0, 15}}},
      {0, 0, 0, 0, 5, 5, {{0, 0}}},
      {7, 7, 3, 3, 7, 7, {{7, 7}}},
  };
  for (const Case& c : cases) {
    CGameObject object;
    object.Place(c.x, c.y, c.dx, c.dy);
    object.SetTarget(c.tx, c.ty);
    for (const auto& [px, py] : c.path) {
      object.MoveToTarget();
      EXPECT_EQ(object.m_nX, px);
      EXPECT_EQ(object.m_nY, py);
    }
  }
  CGameObject object;
  object.Place(3, 4, 2, -3);
  object.MoveUp();
  object.MoveDown();
  object.MoveDown();
  EXPECT_EQ(object.m_nY, 7);
  object.Move();
  EXPECT_EQ(object.m_nX, 5);
  EXPECT_EQ(object.m_nY, 4);
  EXPECT_EQ(object.SetPosition(20, 30), 20);
  EXPECT_EQ(object.m_nOrigX, 3);
  EXPECT_EQ(object.m_nOrigY, 4);
  object.SetTarget(20, 30);
  EXPECT_EQ(object.IsAtTarget(), 1);
}

// A frame index from a caller or a file that lies outside the frames in
// use: nothing drawn, no size, never hit, no sprite.
TEST_F(GameObjectTest, FramesOutsideTheArrayAreNeverUsed) {
  const int bad[] = {-1, 3, 100000};
  for (int frame : bad) {
    CGameObject object;
    object.Setup(50, 50, 0, 0, 0, 2, frames_);
    object.SetFrame(frame);
    Clear();
    object.Draw();
    object.DrawTo(screen_);
    object.DrawOpaque();
    object.DrawInScreen(screen_);
    object.DrawScaledTo(20, 20);
    EXPECT_TRUE(rastertest::Painted(screen_).empty()) << frame;
    EXPECT_EQ(object.GetWidth(), 0);
    EXPECT_EQ(object.GetHeight(), 0);
    EXPECT_EQ(object.GetFrameSprite(frame), nullptr);
    EXPECT_EQ(object.IsHitBy(55, 55), 0);
    EXPECT_EQ(object.IsOpaqueAreaHitBy({55, 55}), 0);
    EXPECT_EQ(object.IsSolidPixelHitBy({55, 55}), 0);
  }
  // An animation whose range runs past the frames shows the frames it has.
  CGameObject object;
  object.Setup(0, 0, 0, 0, 0, 5, frames_);
  for (int i = 0; i < 12; ++i) {
    object.Animate();
    object.Draw();
  }
  CGameObject empty;
  empty.Draw();
  EXPECT_EQ(empty.GetWidth(), 0);
}

TEST_F(GameObjectTest, DrawsNothingWhenHidden) {
  CGameObject object;
  object.Setup(5, 5, 0, 0, 0, 0, frames_);
  object.Hide();
  object.Draw();
  object.DrawTo(screen_);
  object.DrawDark();
  EXPECT_TRUE(rastertest::Painted(screen_).empty());
  object.Show();
  object.Draw();
  EXPECT_EQ(At(6, 6), Pack(120, 120, 120));
  EXPECT_EQ(At(4, 4), 0);
}

// DrawInScreen leaves out a frame that would reach past the screen bounds.
TEST_F(GameObjectTest, DrawInScreenNeedsTheWholeFrameInside) {
  struct Case {
    int x, y;
    bool drawn;
  };
  const Case cases[] = {{0, 0, true}, {610, 440, true}, {611, 440, false}, {610, 441, false}, {-1, 0, false}};
  for (const Case& c : cases) {
    CGameObject object;
    object.Setup(c.x, c.y, 0, 0, 0, 0, frames_);
    Clear();
    object.DrawInScreen(screen_);
    EXPECT_EQ(!rastertest::Painted(screen_).empty(), c.drawn) << c.x << "," << c.y;
  }
}

class GameObjectFileTest : public ObjectTest {};

TEST_F(GameObjectFileTest, StripsAreCutIntoEqualFrames) {
  PutPicture("bitmap\\strip.jpg", 100, 20, [](int x, int) {
    return x < 33 ? objecttest::Rgb8{255, 0, 0} : x < 66 ? objecttest::Rgb8{0, 255, 0} : objecttest::Rgb8{0, 0, 255};
  });
  CGameObject object;
  ASSERT_EQ(object.SetMultipleSprites("bitmap\\strip.jpg", 3, 40, 50), 1);
  EXPECT_EQ(object.m_nOwnedCount, 3);
  EXPECT_EQ(object.m_nFirstFrame, 0);
  EXPECT_EQ(object.m_nLastFrame, 2);
  EXPECT_EQ(object.m_nWidth, 33);
  EXPECT_EQ(object.m_nHeight, 20);
  EXPECT_EQ(object.m_nX, 40);
  EXPECT_EQ(object.m_nOrigY, 50);
  object.SetCurrentFrame(1);
  object.Draw();
  int r = 0, g = 0, b = 0;
  rl_unpackrgb(At(50, 60), r, g, b);
  EXPECT_GT(g, 200);
  EXPECT_LT(r, 40);

  // Counts that cannot be a strip are refused and leave no frames.
  EXPECT_EQ(object.SetMultipleSprites("bitmap\\strip.jpg", 0), 0);
  EXPECT_EQ(object.m_nOwnedCount, 0);
  EXPECT_EQ(object.GetWidth(), 0);
  EXPECT_EQ(object.SetMultipleSprites("bitmap\\strip.jpg", CGameObject::kMaxStripFrames + 1), 0);

  // LoadSprite takes the size of the picture it loads.
  CGameObject single;
  ASSERT_EQ(single.LoadSprite("bitmap\\strip.jpg", 0), 1);
  EXPECT_EQ(single.m_nWidth, 100);
  EXPECT_EQ(single.GetWidth(), 100);
  single.Release();
  EXPECT_EQ(single.m_pFrames, nullptr);
  EXPECT_EQ(single.GetWidth(), 0);
}

TEST_F(GameObjectFileTest, SetupFromFileTakesOneFrameAndTheScreenSize) {
  PutPicture("bitmap\\one.jpg", 24, 16, [](int, int) { return objecttest::Rgb8{200, 200, 0}; });
  CGameObject object;
  EXPECT_EQ(object.SetupFromFile(7, 9, "bitmap\\one.jpg", 800, 0), 1);
  EXPECT_EQ(object.GetWidth(), 24);
  EXPECT_EQ(object.GetHeight(), 16);
  EXPECT_EQ(CGameObject::sScreenWidth, 800);
  EXPECT_EQ(CGameObject::sScreenMaxX, 799);
  EXPECT_EQ(CGameObject::sScreenHeight, 480);
  CGameObject::SetupStatics(objecttest::kScreenWidth, objecttest::kScreenHeight);

}

// A missing picture leaves a labelled placeholder, 64 x 64 unless the
// owner gave a size, drawn and hit like the picture would be; the load
// answers 0.
TEST_F(GameObjectFileTest, AMissingPictureLeavesAPlaceholder) {
  CGameObject missing;
  EXPECT_EQ(missing.SetupFromFile(10, 20, "bitmap\\none.jpg"), 0);
  EXPECT_EQ(missing.GetWidth(), CDib::kPlaceholderSide);
  EXPECT_EQ(missing.GetHeight(), CDib::kPlaceholderSide);
  EXPECT_TRUE(missing.IsHitBy(platform::Point{40, 50}));
  EXPECT_FALSE(missing.IsHitBy(platform::Point{80, 50}));
  Clear();
  missing.Draw();
  // A light box with a dark border, and the name written in dark ink.
  EXPECT_GT(objecttest::Red(At(12, 22)), 180);
  EXPECT_LT(objecttest::Red(At(10, 40)), 100);
  int ink = 0;
  for (int y = 21; y < 83; ++y) {
    for (int x = 12; x < 72; ++x) ink += objecttest::Red(At(x, y)) < 100;
  }
  EXPECT_GT(ink, 20);

  CGameObject sized;
  sized.SetPlaceholderSize(28, 30);
  EXPECT_EQ(sized.SetMultipleSprites("bitmap\\none.jpg", 3), 0);
  EXPECT_EQ(sized.GetWidth(), 28);
  EXPECT_EQ(sized.GetHeight(), 30);
  sized.SetFrame(2);
  EXPECT_EQ(sized.GetWidth(), 28);
  CGameObject sprite;
  EXPECT_EQ(sprite.LoadSprite("bitmap\\none.jpg", 0), 0);
  EXPECT_EQ(sprite.GetWidth(), CDib::kPlaceholderSide);
}

}  // namespace
