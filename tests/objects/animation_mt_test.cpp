// CAnimationMT and its frames CMySpriteMT: the blink that hides three of
// every six draws and sounds once, frame pacing, the sound indices, the
// one-value serialisation, hit tests, and frame indices outside the frames.
#include "objects/anim/animation_mt.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "objects/anim/archive.h"
#include "tests/objects/object_fixture.h"

namespace {

using objecttest::Pack;

constexpr int kFrames = 4;

class AnimationTest : public objecttest::ObjectSoundTest {
 protected:
  void SetUp() override {
    ObjectSoundTest::SetUp();
    // Frame n is a 20 x 20 square of its own colour.
    const uint16_t colours[kFrames] = {Pack(200, 0, 0), Pack(0, 200, 0), Pack(0, 0, 200), Pack(200, 200, 0)};
    for (int i = 0; i < kFrames; ++i) objecttest::MakeSolidSprite(frames_[i].m_Sprite, 20, 20, colours[i]);
    WriteWaveMs("audio\\blink.wav", 10);
    WriteWaveMs("audio\\long.wav", 500);
    sound_.LoadSounds(3, "audio\\blink.wav", 4, "audio\\long.wav", -1);
  }
  // The frame shown at (x + 10, y + 10), -1 when nothing is drawn there.
  int Shown(int x, int y) const {
    const uint16_t p = At(x + 10, y + 10);
    if (p == 0) return -1;
    const int r = objecttest::Red(p), g = objecttest::Green(p), b = objecttest::Blue(p);
    if (r > 150 && g > 150) return 3;
    if (r > 150) return 0;
    if (g > 150) return 1;
    if (b > 150) return 2;
    return -1;
  }
  std::array<CMySpriteMT, kFrames> frames_;
};

TEST_F(AnimationTest, BlinkHidesThreeOfSixDrawsAndSoundsOnTheSixth) {
  CAnimationMT object;
  object.Set(40, 50, 0, 0, 1, 1, frames_, &owner_, 640, 480);
  object.SetSoundIndex(3);
  object.StartBlinking();
  EXPECT_EQ(object.m_bVisible, 1);
  std::vector<int> shown;
  std::vector<size_t> soundsAfter;
  for (int draw = 1; draw <= 12; ++draw) {
    Clear();
    object.Draw(0);
    shown.push_back(Shown(40, 50));
    soundsAfter.push_back(SoundLogStarts().size());
    Pass(20);
  }
  EXPECT_EQ(shown, (std::vector<int>{-1, -1, 1, 1, 1, -1, -1, -1, 1, 1, 1, -1}));
  // The blink sound starts on draws 5 and 11.
  EXPECT_EQ(soundsAfter, (std::vector<size_t>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{"3 AUDIO\\BLINK.WAV", "3 AUDIO\\BLINK.WAV"}));
  EXPECT_EQ(object.m_nBlinkCount, 2);
  object.StopBlinking();
  Clear();
  object.Draw(0);
  EXPECT_EQ(Shown(40, 50), 1);

  // Without a sound the blink only counts.
  CAnimationMT silent;
  silent.Set(0, 0, 0, 0, 0, 0, frames_, &owner_, 640, 480);
  silent.StartBlinking();
  for (int draw = 0; draw < 6; ++draw) silent.Draw(0);
  EXPECT_EQ(silent.m_nBlinkCount, 1);
  EXPECT_EQ(SoundLogStarts().size(), 2u);
}

TEST_F(AnimationTest, FramesAdvanceEveryLimitTicksWhileAnimatingAndVisible) {
  struct Case {
    const char* what;
    int animating, visible, limit;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {"every tick", 1, 1, 0, {2, 3, 1, 2, 3, 1}},
      {"every second tick", 1, 1, 2, {1, 2, 2, 3, 3, 1}},
      {"not animating", 0, 1, 0, {1, 1, 1}},
      {"hidden", 1, 0, 0, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    CAnimationMT object;
    object.Set(0, 0, 0, 0, 1, 3, frames_, &owner_, 640, 480);
    object.m_bAnimating = c.animating;
    object.m_bVisible = c.visible;
    object.SetFrameTimeLimit(c.limit);
    std::vector<int> frames;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      object.AdvanceFrame();
      frames.push_back(object.m_nCurrentFrame);
    }
    EXPECT_EQ(frames, c.frames) << c.what;
  }
}

TEST_F(AnimationTest, RangesPositionsAndReset) {
  CAnimationMT object;
  object.Set(10, 20, 2, 3, 1, 2, frames_, &owner_, 640, 480);
  EXPECT_EQ(object.m_nMaxX, 639);
  EXPECT_EQ(object.m_nCurrentFrame, 1);
  object.SetFrameRange(3, 3);
  EXPECT_EQ(object.m_nCurrentFrame, 3);
  object.ResetOrigFrameRange();
  EXPECT_EQ(object.m_nFirstFrame, 1);
  EXPECT_EQ(object.m_nLastFrame, 2);
  EXPECT_EQ(object.m_nCurrentFrame, 1);
  object.SetXY(300, 301);
  object.ResetOrigXY();
  EXPECT_EQ(object.m_nX, 10);
  EXPECT_EQ(object.m_nY, 20);

  // The first sound set is also the one a reset goes back to; a later one
  // keeps the old one as the previous sound.
  object.SetSoundIndex(3);
  EXPECT_EQ(object.m_nPrevSoundIndex, 3);
  object.SetSoundIndex(4);
  EXPECT_EQ(object.m_nPrevSoundIndex, 3);
  object.m_bVisible = object.m_bAnimating = object.m_bHit = 1;
  object.StartBlinking();
  object.m_nCounter = 9;
  object.Reset();
  EXPECT_EQ(object.m_nSoundIndex, 3);
  EXPECT_EQ(object.m_bVisible, 0);
  EXPECT_EQ(object.m_bAnimating, 0);
  EXPECT_EQ(object.m_bHit, 0);
  EXPECT_EQ(object.m_bBlinking, 0);
  EXPECT_EQ(object.m_nCounter, 0);
}

TEST_F(AnimationTest, PlaySoundWaitsForSilence) {
  CAnimationMT object;
  object.Set(0, 0, 0, 0, 0, 0, frames_, &owner_, 640, 480);
  object.PlaySound();  // no sound set
  EXPECT_TRUE(SoundLogStarts().empty());
  object.SetSoundIndex(3);
  PlaySoundOn(&sound_, 4);
  object.PlaySound();
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{"4 AUDIO\\LONG.WAV"}));
  Pass(600);
  object.PlaySound();
  EXPECT_EQ(SoundLogStarts().back(), "3 AUDIO\\BLINK.WAV");

  // An object without an owner plays nothing.
  CAnimationMT orphan;
  orphan.Set(0, 0, 0, 0, 0, 0, frames_, nullptr, 640, 480);
  orphan.SetSoundIndex(3);
  Pass(100);
  orphan.PlaySound();
  EXPECT_EQ(SoundLogStarts().size(), 2u);
  EXPECT_EQ(orphan.GetGameClock(), 0u);
}

TEST_F(AnimationTest, HitTestsUseTheCurrentFrame) {
  // Frame 0 transparent in its left half (the transparent colour is 5).
  objecttest::MakeSprite(frames_[0].m_Sprite, 20, 20, [](int x, int) { return x < 10 ? 5 : Pack(0, 0, 255); }, 5);
  CAnimationMT object;
  object.Set(100, 100, 0, 0, 0, 0, frames_, &owner_, 640, 480);
  struct Case {
    int x, y, hit, opaque;
  };
  const Case cases[] = {{105, 110, 1, 0}, {115, 110, 1, 1}, {100, 110, 0, 0}, {119, 119, 1, 1}, {120, 110, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(object.IsHitBy({c.x, c.y}), c.hit) << c.x;
    EXPECT_EQ(object.IsOpaqueAreaHitBy({c.x, c.y}), c.opaque) << c.x;
  }
  frames_[0].m_nX = 100;
  frames_[0].m_nY = 100;
  EXPECT_EQ(frames_[0].IsHitBy({105, 110}), 1);
  EXPECT_EQ(frames_[0].IsOpaqueAreaHitBy({105, 110}), 0);
  EXPECT_EQ(frames_[0].IsOpaqueAreaHitBy({115, 110}), 1);
}

TEST_F(AnimationTest, SerialisesTheLastFrameOnly) {
  CAnimationMT object;
  object.Set(1, 2, 0, 0, 0, 3, frames_, &owner_, 640, 480);
  std::vector<uint8_t> bytes;
  {
    CArchive ar(bytes);
    object.Serialize(ar);
  }
  EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 0, 0, 0}));

  std::vector<uint8_t> stored = {2, 0, 0, 0};
  CAnimationMT loaded;
  loaded.Set(0, 0, 0, 0, 0, 3, frames_, &owner_, 640, 480);
  CArchive ar{std::span<const uint8_t>(stored)};
  loaded.Serialize(ar);
  EXPECT_EQ(loaded.m_nLastFrame, 2);
  EXPECT_EQ(loaded.m_nFirstFrame, 0);

  EXPECT_STREQ(object.GetRuntimeClass()->m_lpszClassName, "CAnimationMT");
  EXPECT_EQ(object.GetRuntimeClass()->m_wSchema, 1u);
  const CRuntimeClass* known = CRuntimeClass::FromName("CAnimationMT");
  ASSERT_NE(known, nullptr);
  EXPECT_NE(known->CreateObject(), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CNothing"), nullptr);
}

// A last frame from a file far past the frames: the object animates over
// frames it does not have and draws only the ones it has.
TEST_F(AnimationTest, FramesOutsideTheArrayAreNeverUsed) {
  const std::vector<uint8_t> stored = {0x40, 0x42, 0x0F, 0x00};  // 1000000
  CAnimationMT object;
  object.Set(30, 30, 0, 0, 0, 3, frames_, &owner_, 640, 480);
  object.m_bVisible = object.m_bAnimating = 1;
  CArchive ar{std::span<const uint8_t>(stored)};
  object.Serialize(ar);
  for (int i = 0; i < 10; ++i) {
    object.AdvanceFrame();
    Clear();
    object.Draw(1);
    EXPECT_EQ(object.IsHitBy({35, 35}), i < 3 ? 1 : 0) << i;
    EXPECT_EQ(Shown(30, 30), i < 3 ? i + 1 : -1) << i;
  }
  object.SetCurrentFrame(-5);
  EXPECT_EQ(object.GetCurrentFrameSprite(), nullptr);
  EXPECT_EQ(object.IsOpaqueAreaHitBy({35, 35}), 0);
  CAnimationMT empty;
  empty.m_bVisible = 1;
  empty.Draw(0);
  EXPECT_EQ(empty.IsHitBy({0, 0}), 0);
}

TEST_F(AnimationTest, FrameBlinksOnItsOwnAndPutsInClip) {
  CMySpriteMT& frame = frames_[1];
  frame.m_nX = 10;
  frame.m_nY = 10;
  frame.StartBlinking();
  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) {
    Clear();
    frame.Draw(0);
    shown.push_back(Shown(10, 10));
  }
  EXPECT_EQ(shown, (std::vector<int>{-1, -1, 1, 1, 1, -1, -1}));
  frame.StopBlinking();

  // The full frame at (200, 200) seen through x 205..209, y 200..219.
  Clear();
  frame.DrawFullInClippedRect(platform::Rect{205, 200, 210, 220}, 200, 200, 0);
  EXPECT_EQ(At(204, 210), 0);
  EXPECT_NE(At(205, 210), 0);
  EXPECT_NE(At(209, 210), 0);
  EXPECT_EQ(At(210, 210), 0);
  // The clip the buffer had is back: a full draw is not cut.
  Clear();
  frame.DrawFull(200, 200, 0);
  EXPECT_NE(At(215, 210), 0);
  EXPECT_EQ(rl_getactivebuffer(), screen_);
}

TEST_F(AnimationTest, ScaledPixelsCountRowsFromTheBottomAndMirror) {
  // A 4 x 2 frame: top row 1..4, bottom row 5..8; scaled to itself.
  CMySpriteMT frame;
  objecttest::MakeSprite(frame.m_Sprite, 4, 2, [](int x, int y) { return static_cast<uint16_t>(1 + x + 4 * y); });
  frame.ScaleBmp(4, 2);
  struct Case {
    int x, y, mirrored, pixel;
  };
  const Case cases[] = {{0, 0, 0, 5}, {3, 0, 0, 8}, {0, 1, 0, 1}, {0, 0, 1, 8}, {3, 1, 1, 1},
                        {4, 0, 0, 0}, {0, 2, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    frame.m_bMirrored = c.mirrored;
    EXPECT_EQ(frame.GetBitScaled(c.x, c.y), c.pixel) << c.x << "," << c.y << " mirrored " << c.mirrored;
  }
  CMySpriteMT unscaled;
  EXPECT_EQ(unscaled.GetBitScaled(0, 0), 0);
}

// Frames often share a picture: a frame holding it already keeps it
// without reading the file again.
TEST_F(AnimationTest, FrameLoadsItsPictureOnce) {
  PutPicture("bitmap\\bee\\frame.jpg", 16, 12, [](int, int) { return objecttest::Rgb8{0, 250, 0}; });
  CMySpriteMT frame;
  EXPECT_EQ(frame.SetSprite1("bitmap\\bee\\frame.jpg", 5, 6, 100, 7, 0), 1);
  EXPECT_EQ(frame.m_Sprite.GetWidth(), 16);
  EXPECT_EQ(frame.m_nID, 7);
  std::filesystem::remove(pictures_.Path() / "bitmap" / "bee" / "frame.jpg");
  EXPECT_EQ(frame.SetSprite1("BITMAP\\BEE\\FRAME.JPG", 50, 60, 100, 8, 0), 1);
  EXPECT_EQ(frame.m_Sprite.GetWidth(), 16);
  EXPECT_EQ(frame.m_nOrigX, 50);
  EXPECT_EQ(frame.m_nY, 60);
  Clear();
  frame.Draw(0);
  EXPECT_GT(objecttest::Green(At(55, 65)), 200);
  frame.Release();
  EXPECT_TRUE(frame.m_szFileName.empty());
  EXPECT_EQ(frame.m_Sprite.GetWidth(), 0);
  // A picture that is not there leaves the frame empty.
  EXPECT_EQ(frame.SetSprite1("bitmap\\bee\\frame.jpg", 0, 0, 100, 1, 0), 0);
}

}  // namespace
