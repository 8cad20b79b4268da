// The movie maker's screens clear only what the scene and the picture over
// it leave uncovered: over the last frame's pixels, the screen they draw is
// pixel for pixel the one drawn over a buffer cleared whole.
#include <gtest/gtest.h>

#include <functional>

#include "movie/maker/stage_cover.h"
#include "objects/anim/my_sprite_mt.h"
#include "tests/objects/object_fixture.h"

namespace {

using objecttest::kScreenHeight;
using objecttest::kScreenWidth;

// The stage: a scene 200 x 100 at (100, 50); a full-screen frame with a
// hole (0) over the scene.
constexpr int kSceneX = 100, kSceneY = 50, kSceneWidth = 200, kSceneHeight = 100;

bool InScene(int x, int y) {
  return x >= kSceneX && x < kSceneX + kSceneWidth && y >= kSceneY && y < kSceneY + kSceneHeight;
}

class StageCoverTest : public objecttest::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    reference_ = rl_createbuffer(kScreenWidth, kScreenHeight);
    ASSERT_GE(reference_, 0);
  }

  void MakeScene() {
    objecttest::MakeSprite(scene_.m_Sprite, kSceneWidth, kSceneHeight,
                           [](int x, int y) { return static_cast<uint16_t>(0x0800 + x * 7 + y * 3); });
    scene_.m_nX = kSceneX;
    scene_.m_nY = kSceneY;
  }
  void MakeFrame(int width, int height, const std::function<bool(int, int)>& transparent) {
    objecttest::MakeSprite(frame_.m_Sprite, width, height, [&](int x, int y) {
      return transparent(x, y) ? uint16_t{0} : static_cast<uint16_t>(0x4000 + x + y * 5);
    });
    frame_.m_szFileName = "bitmap\\frame.jpg";
  }

  // The screen as the movie maker draws it into `vb` (the default buffer of
  // the sprites made `vb` for the draw).
  void DrawScreen(int vb, bool wholeClear) {
    CSprite::SetupStatics(vb);
    rl_setactivebuffer(vb);
    if (wholeClear) {
      rastertest::FillSlot(vb, 0);
    } else {
      cover_.ClearUncovered(vb, scene_, frame_);
    }
    scene_.Draw(1);
    frame_.DrawXY(0, 0, 0);
  }

  // Draws over a buffer holding another picture and compares with the
  // reference drawn over a cleared one; the differing pixels.
  int DifferingFromWholeClear() {
    rastertest::FillSlot(screen_, 0x1234);
    DrawScreen(screen_, false);
    DrawScreen(reference_, true);
    int differing = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (rastertest::Pixel16(screen_, x, y) != rastertest::Pixel16(reference_, x, y)) ++differing;
    return differing;
  }

  CMySpriteMT scene_, frame_;
  CStageCover cover_;
  int reference_ = -1;
};

TEST_F(StageCoverTest, OnlyWhatNothingCoversIsCleared) {
  struct Case {
    const char* what;
    bool scene;
    int frameWidth, frameHeight;
    std::function<bool(int, int)> transparent;
    platform::Rect uncovered;
  };
  const auto hole = [](int x, int y) { return InScene(x, y); };
  const Case cases[] = {
      {"the frame covers all but the scene", true, kScreenWidth, kScreenHeight, hole, {}},
      {"a transparent spot beside the scene", true, kScreenWidth, kScreenHeight,
       [&](int x, int y) { return hole(x, y) || (x >= 400 && x < 410 && y >= 300 && y < 303); }, {400, 300, 410, 303}},
      {"no scene: its hole shows", false, kScreenWidth, kScreenHeight, hole,
       {kSceneX, kSceneY, kSceneX + kSceneWidth, kSceneY + kSceneHeight}},
      {"a frame short of the bottom", true, kScreenWidth, kScreenHeight - 20, hole,
       {0, kScreenHeight - 20, kScreenWidth, kScreenHeight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene_.m_Sprite.Release();
    if (c.scene) MakeScene();
    MakeFrame(c.frameWidth, c.frameHeight, c.transparent);
    const platform::Rect area = CStageCover::UncoveredArea(scene_, frame_);
    EXPECT_EQ(area.left, c.uncovered.left);
    EXPECT_EQ(area.top, c.uncovered.top);
    EXPECT_EQ(area.right, c.uncovered.right);
    EXPECT_EQ(area.bottom, c.uncovered.bottom);
    EXPECT_EQ(DifferingFromWholeClear(), 0);
  }
}

TEST_F(StageCoverTest, AnotherFrameOrAClipIsNotTakenForTheOneWorkedOut) {
  MakeScene();
  MakeFrame(kScreenWidth, kScreenHeight, [](int x, int y) { return InScene(x, y); });
  ASSERT_EQ(DifferingFromWholeClear(), 0);
  // A new picture over the scene leaves a corner uncovered.
  MakeFrame(kScreenWidth, kScreenHeight, [](int x, int y) { return InScene(x, y) || (x < 8 && y < 8); });
  EXPECT_EQ(DifferingFromWholeClear(), 0);
  // The scene moved away from the hole.
  scene_.m_nX = 300;
  EXPECT_EQ(DifferingFromWholeClear(), 0);
  // A clip rectangle keeps the frame off part of the screen.
  rl_setactivebuffer(screen_);
  rl_setcliprect(0, 319, 0, 479);
  rl_setactivebuffer(reference_);
  rl_setcliprect(0, 319, 0, 479);
  EXPECT_EQ(DifferingFromWholeClear(), 0);
}

}  // namespace
