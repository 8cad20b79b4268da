// CAnimationST: its record in the movie file (the initial last frame, not
// the running range's), and the hit tests on the current frame's scaled
// copy: strict on all four sides, and opaque where the copy is drawn
// opaque, its rows counted from the bottom as the copy keeps them.
#include "objects/anim/animation_st.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "objects/anim/archive.h"
#include "tests/objects/object_fixture.h"

namespace {

using objecttest::Pack;

class AnimationSTTest : public objecttest::ObjectTest {
 protected:
  std::array<CMySpriteMT, 2> frames_;
};

TEST_F(AnimationSTTest, StoresAndLoadsTheInitialLastFrame) {
  CAnimationST object;
  object.Set(0, 0, 0, 0, 0, 5, frames_, nullptr, 640, 480);
  object.SetFrameRange(1, 2);
  std::vector<uint8_t> bytes;
  {
    CArchive ar(bytes);
    object.Serialize(ar);
  }
  EXPECT_EQ(bytes, (std::vector<uint8_t>{5, 0, 0, 0}));

  const std::vector<uint8_t> stored = {9, 0, 0, 0};
  CAnimationST loaded;
  CArchive ar{std::span<const uint8_t>(stored)};
  loaded.Serialize(ar);
  EXPECT_EQ(loaded.m_nOrigLastFrame, 9);
  EXPECT_EQ(loaded.m_nLastFrame, 0);
  EXPECT_STREQ(loaded.GetRuntimeClass()->m_lpszClassName, "CAnimationST");

  object.m_bAnimating = 0;
  object.StartAnimation();
  EXPECT_EQ(object.m_bAnimating, 1);
  object.StopAnimation();
  EXPECT_EQ(object.m_bAnimating, 0);
}

// A 20 x 10 frame, transparent colour 0: its top half opaque only on the
// left, its bottom half opaque all across; scaled to 40 x 20 at (100, 50).
TEST_F(AnimationSTTest, ScaledHitsAreStrictAndOpaqueWhereTheCopyIs) {
  const uint16_t green = Pack(0, 200, 0);
  objecttest::MakeSprite(
      frames_[1].m_Sprite, 20, 10, [green](int x, int y) { return y >= 5 || x < 10 ? green : uint16_t{0}; }, 0);
  CAnimationST object;
  object.Set(100, 50, 0, 0, 1, 1, frames_, nullptr, 640, 480);
  frames_[1].ScaleBmp(40, 20);

  struct Case {
    const char* what;
    int x, y;
    int mirrored;
    int inside, opaque;
  };
  const Case cases[] = {
      {"the left edge", 100, 60, 0, 0, 0},
      {"the right edge", 140, 60, 0, 0, 0},
      {"the top edge", 110, 50, 0, 0, 0},
      {"the bottom edge", 110, 70, 0, 0, 0},
      {"just inside the bottom right", 139, 69, 0, 1, 1},
      {"the top's opaque left", 105, 52, 0, 1, 1},
      {"the top's empty right", 135, 52, 0, 1, 0},
      {"the bottom's right", 135, 68, 0, 1, 1},
      {"mirrored: the top's empty left", 105, 52, 1, 1, 0},
      {"mirrored: the top's opaque right", 135, 52, 1, 1, 1},
  };
  for (const Case& c : cases) {
    frames_[1].m_bMirrored = c.mirrored;
    EXPECT_EQ(object.IsScaledSpriteHitBy({c.x, c.y}), c.inside) << c.what;
    EXPECT_EQ(object.IsOpaqueScaledAreaHitBy({c.x, c.y}), c.opaque) << c.what;
  }

  // Another current frame, without a scaled copy, is never hit.
  object.SetCurrentFrame(0);
  EXPECT_EQ(object.IsScaledSpriteHitBy({110, 60}), 0);
  object.SetCurrentFrame(7);
  EXPECT_EQ(object.IsOpaqueScaledAreaHitBy({110, 60}), 0);
}

}  // namespace
