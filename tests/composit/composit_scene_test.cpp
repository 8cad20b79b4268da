// The scene with its pictures: an object left out when its picture cannot
// be had, the icon's drop at the picture's edge, a grow past the natural
// size while in place, and a size that is never accepted.
#include "painting/composit/composit_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "objects/sprite/game_object.h"
#include "tests/display/raster_fixture.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"

namespace {

// The picture at (100, 50), 400 x 300; icons wait at (10, 60).
CompositionSettings Settings() {
  CompositionSettings s;
  s.leftX = 100;
  s.topY = 50;
  s.iconLeftX = 10;
  s.iconTopY = 60;
  s.posTolerance = 10;
  s.sizeTolerance = 6;
  s.deltaPercent = 10;
  return s;
}

class CompositSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    rastertest::StartDisplay({});
    screen_ = rl_createbuffer(640, 480);
    rl_setactivebuffer(screen_);
    CSprite::SetupStatics(screen_);
    CGameObject::SetupStatics(640, 480);
    SetPictureFolderPrefix(pictures_.Path().string() + "/");
    Picture("scene.jpg", 400, 300);
    Picture("icon.jpg", 50, 20);
    Picture("object.jpg", 100, 40);
    Picture("thin.jpg", 200, 1);
    Picture("composit/anchor.jpg", 12, 12);
  }
  void TearDown() override {
    scene_.Release();
    ResetSpriteArray();
    SetPictureFolderPrefix("");
    rastertest::StopDisplay();
  }
  void Picture(const std::string& name, int w, int h) {
    ASSERT_TRUE(testsupport::WriteFlatJpeg(pictures_.Path() / "bitmap" / name, w, h, {200, 120, 60}));
  }
  static SceneObjectLine Line(const char* picture, int targetX, int targetY) {
    return SceneObjectLine{"bitmap\\icon.jpg", picture, targetX, targetY, 40, 220};
  }
  void Load(std::initializer_list<SceneObjectLine> lines) {
    SceneObjects data;
    data.objects = lines;
    data.background = "bitmap\\scene.jpg";
    messages_.clear();
    ASSERT_EQ(scene_.Load(1, Settings(), data, screen_, &cursor_, &messages_), 1);
  }
  // Carries the icon to `centre` and turns it into the object there.
  void IntoThePicture(int x, int y) {
    scene_.PickIcon();
    cursor_ = {x, y};
    scene_.DrawIcon();
    ASSERT_TRUE(scene_.IsIconInside());
    scene_.TurnIconIntoObject();
    scene_.DrawObjectWithHandles();
    scene_.DropObject();
  }

  int screen_ = -1;
  testsupport::TempDir pictures_{"composit-scene"};
  CCompositionScene scene_;
  CompositionMessages messages_;
  platform::Point cursor_{};
};

TEST_F(CompositSceneTest, AnObjectWithoutAPictureIsLeftOutWithAMessage) {
  Load({Line("bitmap\\missing.jpg", 0, 0), Line("bitmap\\object.jpg", 100, 100)});
  EXPECT_EQ(scene_.GetObjectCount(), 1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0][0], "Scene 1: the object bitmap\\missing.jpg (icon bitmap\\icon.jpg) cannot be shown;");
  EXPECT_EQ(scene_.GetNaturalWidth(), 100);
  // A scene with no object left is placed already.
  Load({Line("bitmap\\missing.jpg", 0, 0)});
  EXPECT_EQ(scene_.GetObjectCount(), 0);
  EXPECT_TRUE(scene_.AllPlaced());
  EXPECT_FALSE(scene_.Grow());
}

TEST_F(CompositSceneTest, AnIconOnePixelOutsideThePictureFliesBack) {
  Load({Line("bitmap\\object.jpg", 100, 100)});
  struct Case {
    int iconX, iconY;  // its top left; it is 50 x 20
    bool inside;
  };
  // The picture's edges are 100 and 500, 50 and 350; inside means strictly.
  const Case cases[] = {{101, 51, true}, {100, 51, false}, {449, 329, true}, {450, 200, false}, {300, 330, false}};
  for (const Case& c : cases) {
    scene_.PickIcon();
    cursor_ = {c.iconX + 25, c.iconY + 10};
    scene_.DrawIcon();
    ASSERT_EQ(scene_.CurrentIcon().m_nX, c.iconX);
    EXPECT_EQ(scene_.DropIcon(), c.inside) << c.iconX << "," << c.iconY;
    if (!c.inside) {
      // It goes back to the spot, 25 a frame on each axis.
      for (int frame = 0; frame < 20; ++frame) scene_.DrawIcon();
      EXPECT_EQ(scene_.CurrentIcon().m_nX, 10) << c.iconX << "," << c.iconY;
      EXPECT_EQ(scene_.CurrentIcon().m_nY, 60) << c.iconX << "," << c.iconY;
    }
    scene_.PrepareCurrentObject();
  }
}

TEST_F(CompositSceneTest, AGrowPastTheNaturalSizeInPlaceLandsOnIt) {
  // In place at the icon's size (50 x 20, scale 50): the fifth step of 10
  // makes it 104 x 41, within the tolerance of 6; at a step of 20 the
  // third makes it 111 x 44, past it: it lands on 100 x 40.
  struct Case {
    int delta;
    int steps;
    int width, height;
  };
  const Case cases[] = {{10, 5, 104, 41}, {20, 3, 100, 40}};
  for (const Case& c : cases) {
    CompositionSettings settings = Settings();
    settings.deltaPercent = c.delta;
    SceneObjects data;
    data.objects = {Line("bitmap\\object.jpg", 100, 100)};
    data.background = "bitmap\\scene.jpg";
    ASSERT_EQ(scene_.Load(1, settings, data, screen_, &cursor_, &messages_), 1);
    IntoThePicture(100 + 100 + 50, 50 + 100 + 20);
    ASSERT_TRUE(scene_.IsPositionRight());
    for (int i = 0; i < c.steps; ++i) ASSERT_TRUE(scene_.Grow()) << c.delta << " step " << i;
    EXPECT_EQ(scene_.GetWidth(), c.width) << c.delta;
    EXPECT_EQ(scene_.GetHeight(), c.height) << c.delta;
    EXPECT_TRUE(scene_.IsPlacedRight()) << c.delta;
    EXPECT_EQ(scene_.CurrentObject().m_nX, 200);
    EXPECT_EQ(scene_.CurrentObject().m_nY, 150);
  }
}

TEST_F(CompositSceneTest, ANaturalWidthWithAHeightOnePixelOffIsNotAccepted) {
  Load({Line("bitmap\\object.jpg", 100, 100)});
  IntoThePicture(250, 170);
  for (const int height : {41, 39}) {
    scene_.SetCurrentSize(100, height, 100);
    EXPECT_TRUE(scene_.IsTooBig()) << height;
    EXPECT_TRUE(scene_.IsTooSmall()) << height;
    EXPECT_FALSE(scene_.IsPlacedRight()) << height;
  }
  scene_.SnapToNaturalSize();
  EXPECT_TRUE(scene_.IsPlacedRight());
}

TEST_F(CompositSceneTest, AThinPictureGrowsAndStopsShrinkingWithoutHanging) {
  // 200 x 1 from the 50 x 20 icon: a grow finds the picture's own
  // proportions; no shrink leads below a pixel.
  Load({Line("bitmap\\thin.jpg", 100, 100)});
  IntoThePicture(250, 170);
  ASSERT_TRUE(scene_.Grow());
  EXPECT_EQ(scene_.GetHeight(), 1);
  EXPECT_GE(scene_.GetWidth(), 200);
  while (scene_.Shrink()) {
    ASSERT_GE(scene_.GetHeight(), 1);
  }
  EXPECT_GE(scene_.GetHeight(), 1);
  EXPECT_GE(scene_.GetWidth(), 1);
}

TEST_F(CompositSceneTest, APulledCornerResizesAroundTheCentreAndTheLastObjectEndsTheScene) {
  Load({Line("bitmap\\object.jpg", 100, 100)});
  IntoThePicture(250, 170);
  const platform::Point centre = scene_.CurrentCentre();
  // The bottom right anchor stands on the corner (275, 180).
  cursor_ = {278, 183};
  ASSERT_TRUE(scene_.GrabCorner());
  EXPECT_EQ(scene_.GetGrabbedAnchor(), CCompositionScene::kBottomRight);
  cursor_ = {320, 183};
  for (int frame = 0; frame < 20; ++frame) scene_.DrawObjectWithHandles();
  EXPECT_GT(scene_.GetWidth(), 100);
  EXPECT_EQ(scene_.GetHeight(), scene_.GetWidth() * 40 / 100);
  EXPECT_EQ(scene_.CurrentCentre().x, centre.x);
  scene_.ReleaseCorner();
  // Far from every anchor nothing is grabbed.
  cursor_ = {600, 400};
  EXPECT_FALSE(scene_.GrabCorner());
  EXPECT_FALSE(scene_.NextObject());
  EXPECT_TRUE(scene_.AllPlaced());
  EXPECT_FALSE(scene_.IsPlacedRight());
}

}  // namespace
