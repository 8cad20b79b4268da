// A screen that redraws only the area of the objects that changed shows,
// after every frame, exactly the picture a whole frame would show: a run of
// frames through CStillFrame beside the same objects drawn whole every frame
// into a buffer of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "display/vb/active_buffer.h"
#include "display/vb/vb.h"
#include "objects/anim/animation_mt.h"
#include "objects/anim/my_sprite_mt.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/present.h"
#include "platform/screen_size.h"
#include "shell/game/still_frame.h"
#include "tests/display/raster_fixture.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;

// The objects of one side of the comparison, over the same sprites.
struct StillFrameObjects {
  std::array<CGameObject, 6> objects;
};

// In blit mode (false) the screen buffer is a buffer of its own; in flip
// mode (true) it is the back page, slot 0.
class StillFrameTest : public rastertest::RasterTest, public ::testing::WithParamInterface<bool> {
 protected:
  rastertest::DisplaySetup DisplayToStart() const override {
    rastertest::DisplaySetup setup;
    setup.backBuffers = GetParam() ? 1 : 0;
    return setup;
  }
  void SetUp() override {
    RasterTest::SetUp();
    savedBlitMode_ = g_bBlitMode;
    g_bBlitMode = GetParam() ? 0 : 1;
    if (GetParam()) {
      screen_ = 0;
      ASSERT_EQ(rl_setactivebuffer(screen_), 0);
    } else {
      screen_ = MakeActiveBuffer(kScreenWidth, kScreenHeight);
    }
    reference_ = rl_createbuffer(kScreenWidth, kScreenHeight);
    ASSERT_GE(reference_, 0);
    CSprite::SetupStatics(screen_);
    // Every sprite pixel differs from its neighbours and from the
    // background's, and some are transparent (0), so a pixel left over or
    // drawn twice shows.
    const int sizes[][2] = {{40, 30}, {40, 30}, {20, 20}, {16, 16}, {24, 12}};
    for (size_t i = 0; i < sprites_.size(); ++i) {
      const int w = sizes[i][0], h = sizes[i][1];
      std::vector<uint16_t> pixels(static_cast<size_t>(w) * h);
      for (int p = 0; p < w * h; ++p) pixels[p] = (p % 7 == 3) ? 0 : static_cast<uint16_t>(0x8000 + i * 0x1000 + p);
      sprites_[i].FSetSprite(w, h, pixels.data(), 0, 0, w, h, 0, 2);
    }
  }
  void TearDown() override {
    ResetSpriteArray();
    g_bBlitMode = savedBlitMode_;
    RasterTest::TearDown();
  }

  // The picture under the objects: a pattern of its own, and a bar whose
  // colour is the background's variant, as a text or a hovered row would be.
  static void DrawBackground(int vb, int variant) {
    platform::Surface& s = rastertest::SlotSurface(vb);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const bool bar = x >= 90 && x < 320 && y >= 200 && y < 206;
        rastertest::SetPixel16(s, x, y, static_cast<uint16_t>(bar ? 0x1234 * variant : x * 3 + y * 641));
      }
    }
  }
  // What every screen does last: the bottom two rows black.
  static void BlackOutBottom(int vb) {
    platform::Surface& s = rastertest::SlotSurface(vb);
    for (int y = kScreenHeight - 2; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) rastertest::SetPixel16(s, x, y, 0);
  }

  // The objects' places and looks at the start: A blinks under B, C lies
  // over the bottom rows and the right edge, D starts hidden, E reaches
  // past the left edge, F lies over B beside A.
  void SetUpObjects(StillFrameObjects& side) {
    auto& o = side.objects;
    o[0].Setup(100, 185, 0, 0, 0, 1, sprites_);
    o[0].StartBlinking();
    o[1].Setup(125, 195, 0, 0, 2, 2, sprites_);
    o[2].Setup(630, 470, 0, 0, 3, 3, sprites_);
    o[3].Setup(300, 100, 0, 0, 4, 4, sprites_);
    o[3].Hide();
    o[4].Setup(-8, 60, 0, 0, 3, 3, sprites_);
    // Over B where B lies outside A.
    o[5].Setup(140, 205, 0, 0, 4, 4, sprites_);
  }

  // What happens before frame `frame` is drawn, on both sides alike.
  static void Change(int frame, StillFrameObjects& side, int& variant) {
    auto& o = side.objects;
    switch (frame) {
      case 9: o[2].SetPosition(600, 466); break;  // a move into the bottom rows
      case 13: o[3].Show(); break;
      case 17: o[1].SetPosition(110, 300); break;  // away from the blinking A
      case 21: variant = 2; break;                 // the background changes
      case 22: o[3].Hide(); break;
      case 25: o[0].SetCurrentFrame(1); break;
      case 30: o[4].SetPosition(-4, 62); break;
      case 33: o[2].SetPosition(100, 100); break;  // a long way: a wide area
      default: break;
    }
  }

  int screen_ = -1;
  int reference_ = -1;
  std::array<CSprite, 5> sprites_;
  int savedBlitMode_ = 0;
};

// Where the presented picture and the reference buffer differ: the count
// and the first place, "" when they agree.
std::string Difference(const platform::FrameView& shown, const platform::Surface& expected) {
  int count = 0;
  std::string first;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      uint16_t a = 0;
      std::memcpy(&a, shown.pixels + static_cast<size_t>(y) * shown.pitch + static_cast<size_t>(x) * 2, 2);
      if (a == rastertest::Pixel16(expected, x, y)) continue;
      if (count++ == 0) first = " first at " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

TEST_P(StillFrameTest, AFrameDrawnInPartShowsWhatAWholeFrameWould) {
  StillFrameObjects tested, whole;
  SetUpObjects(tested);
  SetUpObjects(whole);
  int testedVariant = 1, wholeVariant = 1;
  CStillFrame frame;
  int drawnInPart = 0, leftOut = 0;
  for (int n = 0; n < 40; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    Change(n, tested, testedVariant);
    Change(n, whole, wholeVariant);

    frame.StartFrame();
    frame.Begin();
    frame.Add(testedVariant);
    for (CGameObject& object : tested.objects) frame.AddObject(object);
    if (!frame.LeaveOut()) {
      if (frame.DrawChangedArea(screen_)) {
        ++drawnInPart;
      } else {
        DrawBackground(screen_, testedVariant);
        frame.KeepBackground(screen_);
        for (CGameObject& object : tested.objects) object.DrawTo(screen_);
      }
    }
    if (frame.LeftOut()) {
      ++leftOut;
    } else {
      frame.PresentScreen(screen_);
    }

    DrawBackground(reference_, wholeVariant);
    for (CGameObject& object : whole.objects) object.DrawTo(reference_);
    BlackOutBottom(reference_);

    const platform::FrameView shown = platform::LastPresentedFrame();
    ASSERT_NE(shown.pixels, nullptr);
    const platform::Surface& expected = rastertest::SlotSurface(reference_);
    EXPECT_EQ(Difference(shown, expected), "") << "on the screen";
    // In blit mode the screen buffer holds the same picture, for whatever
    // reads it next (a back page holds an older one after a flip).
    const platform::Surface& buffer = rastertest::SlotSurface(screen_);
    if (!GetParam()) {
      EXPECT_EQ(Difference({buffer.Pixels(), kScreenWidth, kScreenHeight, buffer.Pitch(), buffer.Format()}, expected),
                "")
          << "in the screen buffer";
    }
    for (size_t i = 0; i < tested.objects.size(); ++i) {
      EXPECT_EQ(tested.objects[i].NextDrawIsBright(), whole.objects[i].NextDrawIsBright()) << "object " << i;
    }
  }
  // Both ways were taken: blinks between changes left out, blinks and
  // moves drawn in part.
  EXPECT_GT(drawnInPart, 5);
  EXPECT_GT(leftOut, 5);
}

// Whatever else reaches the screen in between (another present) makes the
// next frame whole, and a frame without a kept background is drawn whole.
TEST_P(StillFrameTest, AnotherPresentOrNoKeptBackgroundDrawsTheWholeFrame) {
  StillFrameObjects tested;
  SetUpObjects(tested);
  CStillFrame frame;
  // Each frame moves C, so none stands still.
  int x = 400;
  auto describe = [&] {
    tested.objects[2].SetPosition(x += 10, 300);
    frame.StartFrame();
    frame.Begin();
    frame.Add(1);
    for (CGameObject& object : tested.objects) frame.AddObject(object);
  };
  auto drawWhole = [&](bool keep) {
    DrawBackground(screen_, 1);
    if (keep) frame.KeepBackground(screen_);
    for (CGameObject& object : tested.objects) object.DrawTo(screen_);
    frame.PresentScreen(screen_);
  };
  // Drawn twice, but the screen never asked to keep the background.
  for (int n = 0; n < 2; ++n) {
    describe();
    ASSERT_FALSE(frame.LeaveOut());
    drawWhole(false);
  }
  describe();
  ASSERT_FALSE(frame.LeaveOut());
  EXPECT_FALSE(frame.DrawChangedArea(screen_));
  drawWhole(true);
  // Kept once drawn a second time in a row.
  describe();
  ASSERT_FALSE(frame.LeaveOut());
  EXPECT_FALSE(frame.DrawChangedArea(screen_));
  drawWhole(true);
  describe();
  ASSERT_FALSE(frame.LeaveOut());
  ASSERT_TRUE(frame.DrawChangedArea(screen_));
  frame.PresentScreen(screen_);
  // Another picture presented: the next change is drawn whole.
  {
    vb::ActiveBuffer active(reference_);
    rl_blittoscreen(0, kScreenWidth - 1, 0, kScreenHeight - 1, 0, kScreenHeight - 1);
  }
  describe();
  ASSERT_FALSE(frame.LeaveOut());
  EXPECT_FALSE(frame.DrawChangedArea(screen_));
}

// A screen that stands still but for its blinks foresees how many coming
// frames would be left out, sleeps through them and counts them left out:
// every frame it then draws shows what drawing every frame showed, the
// frames it slept through were ones left out, and the blinks keep step.
TEST_P(StillFrameTest, FramesForeseenStillCanBeSleptThrough) {
  constexpr int kFrames = 60;
  constexpr int kLongestSleep = 8;
  struct Seen {
    std::string picture;  // empty: slept through
    bool leftOut = false;
    std::vector<int> ticks;
  };
  auto run = [&](bool sleep) {
    StillFrameObjects side;
    SetUpObjects(side);
    // A second blink, limited, in another phase, beside A's endless one.
    side.objects[5].StartBlinkingFor(4);
    side.objects[5].CountDrawLeftOut();
    CStillFrame frame;
    std::vector<Seen> seen(kFrames);
    int slept = 0;
    for (int n = 0; n < kFrames;) {
      frame.StartFrame();
      frame.Begin();
      frame.Add(1);
      for (CGameObject& object : side.objects) frame.AddObject(object);
      if (!frame.LeaveOut() && !frame.DrawChangedArea(screen_)) {
        DrawBackground(screen_, 1);
        frame.KeepBackground(screen_);
        for (CGameObject& object : side.objects) object.DrawTo(screen_);
      }
      if (!frame.LeftOut()) frame.PresentScreen(screen_);
      const platform::FrameView shown = platform::LastPresentedFrame();
      seen[n].picture.assign(reinterpret_cast<const char*>(shown.pixels),
                             static_cast<size_t>(shown.pitch) * kScreenHeight);
      seen[n].leftOut = frame.LeftOut();
      for (CGameObject& object : side.objects) seen[n].ticks.push_back(object.m_nBlinkTick);
      const int ahead = sleep ? std::min(frame.FramesStillAhead(kLongestSleep), kFrames - 1 - n) : 0;
      frame.CountFramesLeftOut(static_cast<uint32_t>(ahead));
      slept += ahead;
      n += 1 + ahead;
      // The frames slept through show nothing of their own: they are
      // checked against drawing every frame.
      for (int k = n - ahead; k < n; ++k) seen[k].leftOut = true;
    }
    return std::pair{seen, slept};
  };
  const auto [every, none] = run(false);
  const auto [sleeping, slept] = run(true);
  EXPECT_EQ(none, 0);
  // Two frames of every six are slept through while both blink, four once
  // the limited blink has ended.
  EXPECT_GT(slept, kFrames / 2);
  for (int n = 0; n < kFrames; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    if (sleeping[n].picture.empty()) {
      EXPECT_TRUE(every[n].leftOut) << "slept through a frame that changes the picture";
      continue;
    }
    EXPECT_TRUE(sleeping[n].picture == every[n].picture) << "the picture differs";
    EXPECT_EQ(sleeping[n].ticks, every[n].ticks);
  }
}

// The painting screens' kinds of object: an animated object over the
// background, a button, an object drawn by a function of its own, and an
// animated object in the background; a sprite set up anew in its own
// record shows its new picture.
TEST_P(StillFrameTest, EveryKindOfObjectDrawnInPartShowsWhatAWholeFrameWould) {
  // One side's objects over the shared pictures.
  struct Drawn {
    CSprite* sprite = nullptr;
    int x = 0, y = 0;
  };
  struct Side {
    CAnimationMT bird, backgroundFlag;
    CGameButton button;
    Drawn brush;
  };
  std::array<CMySpriteMT, 3> frames;
  for (size_t i = 0; i < frames.size(); ++i) {
    const int w = 30 + static_cast<int>(i) * 4, h = 24;
    std::vector<uint16_t> pixels(static_cast<size_t>(w) * h);
    for (int p = 0; p < w * h; ++p) pixels[p] = (p % 5 == 2) ? 0 : static_cast<uint16_t>(0x4000 + i * 0x0800 + p);
    frames[i].m_Sprite.FSetSprite(w, h, pixels.data(), 0, 0, w, h, 0, 2);
  }
  auto setUp = [&](Side& side) {
    side.bird.Set(200, 150, 0, 0, 0, 1, frames, nullptr, kScreenWidth, kScreenHeight);
    side.bird.m_bVisible = 1;
    side.backgroundFlag.Set(40, 40, 0, 0, 2, 2, frames, nullptr, kScreenWidth, kScreenHeight);
    side.backgroundFlag.m_bVisible = 1;
    side.button.SetPosition(215, 160);
    side.button.Enable();
    side.button.m_bVisible = 1;
    side.brush = {&sprites_[2], 400, 300};
  };
  // The button's normal and "on" images.
  auto buttonImages = [&](Side& side) {
    for (const int image : {CGameButton::kImageNormal, CGameButton::kImageOn}) {
      std::vector<uint16_t> pixels(16 * 16);
      for (int p = 0; p < 16 * 16; ++p) pixels[p] = static_cast<uint16_t>(0x2000 * (image + 1) + p * 3);
      side.button.m_Images[image].FSetSprite(16, 16, pixels.data(), 0, 0, 16, 16, 0, 2);
    }
  };
  Side tested, whole;
  setUp(tested);
  setUp(whole);
  buttonImages(tested);
  buttonImages(whole);
  const auto drawBrush = [](void* drawn, int vb) {
    const auto& d = *static_cast<Drawn*>(drawn);
    d.sprite->Draw(d.x, d.y, vb);
  };
  auto drawObjects = [&](Side& side, int vb) {
    const int spriteBuffer = GSpriteVB;
    GSpriteVB = vb;
    side.bird.Draw(0);
    side.button.DrawTo(vb);
    drawBrush(&side.brush, vb);
    GSpriteVB = spriteBuffer;
  };
  auto drawBackground = [&](Side& side, int vb) {
    DrawBackground(vb, 1);
    const int spriteBuffer = GSpriteVB;
    GSpriteVB = vb;
    side.backgroundFlag.Draw(1);
    GSpriteVB = spriteBuffer;
  };
  auto change = [](int n, Side& side) {
    switch (n) {
      case 5: side.bird.SetCurrentFrame(1); break;
      case 9: side.bird.SetXY(230, 170); break;  // over the button
      case 13: side.button.SetOn(true); break;
      case 17: side.brush.x = 420; break;
      case 25: side.button.m_bVisible = 0; break;
      case 29: side.backgroundFlag.SetCurrentFrame(1); break;
      case 33: side.bird.m_bVisible = 0; break;
      default: break;
    }
  };
  CStillFrame frame;
  int drawnInPart = 0, leftOut = 0;
  for (int n = 0; n < 40; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    change(n, tested);
    change(n, whole);
    if (n == 21) {
      // The brush's sprite set up anew in its record at its size, as a
      // recoloured picture is: both sides draw the same record.
      std::vector<uint16_t> pixels(20 * 20, 0x1F);
      sprites_[2].FSetSprite(20, 20, pixels.data(), 0, 0, 20, 20, 0, 2);
    }
    frame.StartFrame();
    frame.Begin();
    frame.AddAnimationLook(tested.backgroundFlag);
    frame.AddAnimation(tested.bird, 0);
    frame.AddButton(tested.button);
    frame.AddDrawnObject(&tested.brush, drawBrush, tested.brush.sprite, tested.brush.sprite->mPixelsSerial,
                         {tested.brush.x, tested.brush.y, tested.brush.x + tested.brush.sprite->mWidth,
                          tested.brush.y + tested.brush.sprite->mHeight});
    if (!frame.LeaveOut()) {
      if (frame.DrawChangedArea(screen_)) {
        ++drawnInPart;
      } else {
        drawBackground(tested, screen_);
        frame.KeepBackground(screen_);
        drawObjects(tested, screen_);
      }
    }
    if (frame.LeftOut()) {
      ++leftOut;
    } else {
      frame.PresentScreen(screen_);
    }
    drawBackground(whole, reference_);
    drawObjects(whole, reference_);
    BlackOutBottom(reference_);
    const platform::FrameView shown = platform::LastPresentedFrame();
    ASSERT_NE(shown.pixels, nullptr);
    EXPECT_EQ(Difference(shown, rastertest::SlotSurface(reference_)), "") << "on the screen";
  }
  EXPECT_GE(drawnInPart, 5);
  EXPECT_GT(leftOut, 20);
}

INSTANTIATE_TEST_SUITE_P(BlitAndFlip, StillFrameTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Flip" : "Blit"; });

}  // namespace
