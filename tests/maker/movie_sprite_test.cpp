// A movie sprite's size by its depth and size factor, the sprite array
// that owns the sprites, and what the selection outlines say when the
// screen gives them no device context.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "movie/maker/demo_walker.h"
#include "movie/maker/movie_sprite.h"
#include "movie/maker/movie_sprite_array.h"
#include "tests/display/raster_fixture.h"
#include "tests/maker/movie_owner.h"
#include "tests/objects/object_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using makertest::kStage;

// Gives each test a one-frame picture, 40 wide and 80 high, and an owner to place sprites with.
// Sizing a sprite writes the scaled width and height into this same frames_[0], where the tests
// read them back, so the frames must live at least as long as the sprites using them.
class MovieSpriteTest : public objecttest::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    objecttest::MakeSolidSprite(frames_[0].m_Sprite, 40, 80, objecttest::Pack(200, 100, 0));
  }
  // Only y and the size factor vary, since the depth is worked out from y alone.
  void Place(CMovieSprite& sprite, int y, float sizeFactor) {
    sprite.Set(300, y, 0, 0, 0, 0, 0, sizeFactor, 0.4f, frames_, kStage, &owner_, 640, 480, 0, 0);
  }
  std::array<CMySpriteMT, 1> frames_;
  makertest::MovieOwner owner_;
};

TEST_F(MovieSpriteTest, TheDepthHalvesTheSizeAtTheStageTop) {
  struct Case {
    const char* what;
    int y;
    float sizeFactor;
    float depth;
    int width, height;
  };
  // The depth runs from 0.5 at the stage's top, 25, to 1 at its bottom, 367: 0.5 + 0.5 * (y - 25)
  // / 342. For y 196 that is 0.5 + 0.5 * 171 / 342 = 0.75, so 40 x 80 becomes 30 x 60. Above the
  // top it stays at 0.5, below the bottom it goes on growing, and only the resulting sides are
  // held to 2000.
  const Case cases[] = {
      {"at the top", 25, 1.0f, 0.5f, 20, 40},
      {"above the top", 0, 1.0f, 0.5f, 20, 40},
      {"half way", 196, 1.0f, 0.75f, 30, 60},
      {"at the bottom", 367, 1.0f, 1.0f, 40, 80},
      {"at the bottom, twice the size", 367, 2.0f, 1.0f, 80, 160},
      {"below the bottom, not capped", 538, 1.0f, 1.25f, 50, 100},
      {"damaged values stop at the largest side", 30000, 10.0f, 44.323f, 2000, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMovieSprite sprite;
    Place(sprite, c.y, c.sizeFactor);
    EXPECT_NEAR(sprite.DepthFactor(c.y), c.depth, 0.001);
    sprite.SetMovieSpriteSizeTop();
    EXPECT_EQ(sprite.m_nScaledWidth, c.width);
    EXPECT_EQ(sprite.m_nScaledHeight, c.height);
    EXPECT_EQ(frames_[0].m_Sprite.mScaledWidth, c.width);
    EXPECT_EQ(frames_[0].m_Sprite.mScaledHeight, c.height);
    EXPECT_EQ(sprite.m_nY, c.y);  // the top stays
    // The reduction factor is the plain product, not held back by the largest side: about 443 in
    // the last case. The tolerance grows with it, as a fixed one would be too strict for a float
    // that large.
    EXPECT_NEAR(sprite.m_fReductionFactor, c.depth * c.sizeFactor, 0.001 * c.depth * c.sizeFactor);
  }
}

TEST_F(MovieSpriteTest, GrowingFromTheBottomKeepsTheFeetWhereTheyStand) {
  CMovieSprite sprite;
  Place(sprite, 200, 1.0f);
  sprite.SetMovieSpriteSizeTop();
  // The bottom edge is the fixed point of the loop below; each pass starts from the top and height
  // the previous one left, so an error would add up.
  const int bottom = sprite.m_nY + sprite.m_nScaledHeight;
  for (const float factor : {1.3f, 2.0f, 0.6f}) {
    sprite.m_fSizeFactor = factor;
    // Moving the top changes the depth there, so the call also rewrites m_fSizeFactor. Without
    // that, sizing from the top afterwards would give another height.
    sprite.SetMovieSpriteSizeBot();
    EXPECT_EQ(sprite.m_nY + sprite.m_nScaledHeight, bottom) << factor;
    // The factor that gives that height where the top now is.
    EXPECT_NEAR(sprite.m_fSizeFactor * sprite.DepthFactor(sprite.m_nY) * 80, sprite.m_nScaledHeight, 0.01);
    EXPECT_EQ(frames_[0].m_Sprite.mScaledHeight, sprite.m_nScaledHeight);
  }
  EXPECT_LT(sprite.m_nScaledHeight, 80);
}

TEST_F(MovieSpriteTest, TheArrayOwnsItsSprites) {
  CMovieSpriteArray movie;
  CMovieSprite* only = movie.AddToArray(&owner_, 12, 150, 100, kStage, 1, 60, 1.5f, 0.7f, 3, 1, frames_);
  ASSERT_NE(only, nullptr);
  // m_pMovieObj points at the sprite just added; it is a second pointer to an object the array
  // owns, so it has to be cleared when that sprite goes.
  EXPECT_EQ(movie.m_pMovieObj, only);
  EXPECT_EQ(only->m_nID, 12);
  EXPECT_EQ(only->m_bVisible, 1);
  EXPECT_EQ(only->m_ActInfo.m_bVisible, 1);
  EXPECT_EQ(only->m_ActInfo.m_nX, 150);
  EXPECT_EQ(only->m_fSizeFactorOrig, 1.5f);
  EXPECT_EQ(only->m_nScaledHeightOrig, 60);
  EXPECT_EQ(only->m_nGroup, 3);
  EXPECT_EQ(only->m_nAdvFrame, 1);

  // The only sprite removed leaves nothing behind.
  movie.RemoveFromArray(0);
  EXPECT_EQ(movie.GetSize(), 0);
  EXPECT_EQ(movie.m_nNumElements, 0);
  EXPECT_EQ(movie.m_nAddIndex, 0);
  EXPECT_EQ(movie.m_pMovieObj, nullptr);
  // Removing from an empty array must leave the count at 0, not take it to -1.
  movie.RemoveFromArray(0);
  EXPECT_EQ(movie.m_nNumElements, 0);

  // Three, the middle one removed: the order stays, new ones go last.
  for (int id = 0; id < 3; ++id) movie.AddToArray(&owner_, id, 0, 0, kStage, 1, 60, 1.0f, 0.4f, 0, 0, frames_);
  // The selection is an index, so it has to follow its sprite: id 2 moves from place 2 to place 1
  // when the one before it is removed.
  movie.m_nSelectedIndex = 2;
  movie.RemoveFromArray(1);
  ASSERT_EQ(movie.GetSize(), 2);
  EXPECT_EQ(movie.GetAt(0)->m_nID, 0);
  EXPECT_EQ(movie.GetAt(1)->m_nID, 2);
  EXPECT_EQ(movie.m_nSelectedIndex, 1);
  EXPECT_EQ(movie.GetAt(2), nullptr);
  movie.AddToArray(&owner_, 9, 0, 0, kStage, 1, 60, 1.0f, 0.4f, 0, 0, frames_);
  EXPECT_EQ(movie.GetAt(2)->m_nID, 9);
  EXPECT_EQ(movie.m_nNumElements, 3);
  movie.Reset();
  EXPECT_EQ(movie.GetSize(), 0);
  EXPECT_EQ(movie.m_nSelectedIndex, -1);
}

class MovieSelectFlipTest : public rastertest::FlipModeTest {
 protected:
  void SetUp() override {
    FlipModeTest::SetUp();
    g_bBlitMode = 0;
    back_ = GetBackSurface();
    ASSERT_NE(back_, nullptr);
  }
  platform::Surface* back_ = nullptr;
};

// A back surface whose context is out already: each outline says so in its
// own words and draws nothing.
TEST_F(MovieSelectFlipTest, NoDeviceContextIsReported) {
  testsupport::TempDir dir("movie-select");
  const std::string log = (dir.Path() / "OutLog.dat").string();
  InitOutLog(log);
  // While this context is held the surface gives out no second one, which is what makes both
  // outlines fail.
  platform::Dc* held = back_->GetDc();
  ASSERT_NE(held, nullptr);
  rl_setactivebuffer(0);

  CMovieSprite sprite;
  sprite.m_rcSprite = {10, 10, 50, 50};
  // Each outline gets a capture of its own, so its message cannot be mistaken for the other's.
  testing::internal::CaptureStderr();
  sprite.DrawSelectedRectangle();
  const std::string spriteSaid = testing::internal::GetCapturedStderr();

  std::array<CMySpriteMT, 1> frames;
  CChildObjSTM walker;
  walker.Set(10, 10, 0, 0, 0, 0, frames, nullptr, 640, 480);
  testing::internal::CaptureStderr();
  walker.DrawSelectRect();
  const std::string walkerSaid = testing::internal::GetCapturedStderr();
  back_->ReleaseDc(held);
  // The log is closed before it is read back, so that all its text is in the file.
  CloseOutLog();

  EXPECT_NE(spriteSaid.find("CMovieSprite::DrawSelectedRectangle():                      \nFailed to get hDC"),
            std::string::npos)
      << spriteSaid;
  EXPECT_NE(walkerSaid.find("Error: CChildObjSTM::DrawSelectRect()"), std::string::npos) << walkerSaid;
  std::ifstream in(log);
  std::stringstream logged;
  logged << in.rdbuf();
  EXPECT_NE(logged.str().find("DrawSelectRect(): Error failed to get device context."), std::string::npos);
  EXPECT_TRUE(rastertest::Painted(0).empty());
}

}  // namespace
