// The movie maker's game object without its screens: the player folder it
// makes, the record's fields it starts from, the memory check, and the
// object catalogue: finding an entry by id, loading a category's pictures
// once, cutting strips, and the entries it refuses to make sprites of.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "movie/maker/maker_game.h"
#include "platform/files.h"
#include "platform/memory_status.h"
#include "players/record/player_stat.h"
#include "tests/objects/object_fixture.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class MakerFolders : public testing::Test {
 protected:
  void SetUp() override {
    before_ = platform::GetCurrentDirectory();
    ASSERT_TRUE(platform::SetCurrentDirectory(dir_.Path().string()));
  }
  void TearDown() override { platform::SetCurrentDirectory(before_); }

  testsupport::TempDir dir_{"maker-folders"};
  std::string before_;
};

TEST_F(MakerFolders, VerifyDirectoryMakesAMissingPlaydataAndKeepsOneThatIsThere) {
  MTSCENARIO5GAME game;
  game.VerifyDirectory();
  EXPECT_TRUE(fs::is_directory(dir_.Path() / "Playdata"));
  // The program's own spelling is found whatever its case: no second folder.
  fs::remove(dir_.Path() / "Playdata");
  fs::create_directory(dir_.Path() / "PLAYDATA");
  game.VerifyDirectory();
  EXPECT_FALSE(fs::exists(dir_.Path() / "Playdata"));
  EXPECT_TRUE(fs::is_directory(dir_.Path() / "PLAYDATA"));
}

TEST(MakerRecord, TheCompositionFieldsAreReadWithinTheirBounds) {
  struct Case {
    int numCompleted, currentPicture, firstTimePlayer, firstTimeRec;
    int movies, slot, firstTime, firstRecording;
  };
  const Case cases[] = {
      {0, -3, 1, 0, 1, 0, 1, 0},
      {-2, 2, 0, 1, 1, 2, 0, 1},
      // A slot past the six names no file and no scene button: the first.
      {3, 9, 2, -1, 3, 0, 1, 0},
      {6, 5, -4, 7, 6, 5, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currentPicture);
    CompositionSection composition;
    composition.numCompleted = c.numCompleted;
    composition.currentPicture = c.currentPicture;
    composition.firstTimePlayer = c.firstTimePlayer;
    composition.firstTimeRec = c.firstTimeRec;
    MTSCENARIO5GAME game;
    game.TakeRecordFields(composition);
    EXPECT_EQ(game.m_nNumberMovies, c.movies);
    EXPECT_EQ(game.m_nCurrentMovieID, c.slot);
    EXPECT_EQ(game.m_bFirstTimePlaying, c.firstTime);
    EXPECT_EQ(game.m_bFirstTimeRecording, c.firstRecording);
  }
}

TEST(MakerMemory, BelowTenMillionBytesNothingIsAddedAfterAWarning) {
  MTSCENARIO5GAME game;
  platform::SetAvailableMemoryForTests(10000000);
  testing::internal::CaptureStderr();
  EXPECT_EQ(game.MemoryWarning(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  platform::SetAvailableMemoryForTests(9999999);
  testing::internal::CaptureStderr();
  EXPECT_EQ(game.MemoryWarning(), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Available free disk space is very low"), std::string::npos);
  platform::SetAvailableMemoryForTests(std::nullopt);
}

// The catalogue on pictures written by the test: a category's icons and
// strips, each strip's columns coloured by their x.
class MakerCatalogue : public objecttest::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    game_.SetupTables();
  }

  // A picture under the test's picture folder ("bitmap\\x\\y.jpg").
  void Put(const std::string& name, int width, int height, const std::function<testsupport::Rgb8(int, int)>& rgb) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    ASSERT_TRUE(testsupport::WriteJpegFile(pictures_.Path() / path, testsupport::DrawRgb(width, height, rgb), width,
                                           height, testsupport::FullQualityJpeg()));
  }

  // The pictures of one category's objects: icons of 30 x 20, strips whose
  // frames are `frameWidth` wide plus `remainder` columns, column x in red
  // 4 x + 8 (the strip at most 60 wide).
  void PutCategory(int category, int frameWidth, int remainder = 0) {
    for (int i = 0; i < kMovieObjectsPerCategory[static_cast<size_t>(category)]; ++i) {
      const CCategoryObjectST& entry = game_.Entry(category, i);
      const std::string folder = "bitmap\\STMovie\\cat0" + std::to_string(category) + "\\";
      Put(folder + entry.szIconName, 30, 20, [](int, int) { return testsupport::Rgb8{40, 200, 40}; });
      Put(folder + entry.szStripName, frameWidth * entry.numFrames + remainder, 24,
                 [](int x, int) { return testsupport::Rgb8{static_cast<uint8_t>(x * 4 + 8), 100, 100}; });
    }
  }

  MTSCENARIO5GAME game_;
};

TEST_F(MakerCatalogue, EveryIdIsFoundInItsSlotAndAnUnknownOneChangesNothing) {
  for (int id = 0; id < kMovieCatalogueObjects; ++id) {
    game_.m_nCategory = 7;
    game_.m_nObjectIndex = 9;
    ASSERT_TRUE(game_.FindCategory(id)) << id;
    EXPECT_EQ(game_.m_nCategory * kMovieSlotsPerCategory + game_.m_nObjectIndex, kMovieCatalogue[static_cast<size_t>(id)].slot)
        << id;
  }
  for (const int id : {59, -1}) {
    game_.m_nCategory = 3;
    game_.m_nObjectIndex = 4;
    EXPECT_FALSE(game_.FindCategory(id)) << id;
    EXPECT_EQ(game_.m_nCategory, 3);
    EXPECT_EQ(game_.m_nObjectIndex, 4);
  }
  // Category 3 holds five objects: its sixth slot is never searched.
  game_.Entry(3, 5).ID = 77;
  EXPECT_FALSE(game_.FindCategory(77));
  EXPECT_EQ(game_.m_nCategory, 3);
}

TEST_F(MakerCatalogue, ACategorysPicturesLoadOnceAndAStripLosesItsRemainderColumns) {
  // Category 5's strips are one frame each: 40 wide with 3 columns over.
  PutCategory(5, 40, 3);
  game_.m_nCategory = 5;
  game_.LoadCritterBitmaps();
  const CCategoryObjectST& grass = game_.Entry(5, 1);
  EXPECT_EQ(grass.m_Icon.m_Sprite.mWidth, 30);
  EXPECT_EQ(grass.m_Icon.m_nX, 26);
  EXPECT_EQ(grass.m_Icon.m_nY, 112);
  EXPECT_EQ(grass.m_Frames[0].m_Sprite.mWidth, 43);
  // Gone from the disk, the pictures stay: the second visit loads nothing.
  fs::remove_all(pictures_.Path() / "bitmap");
  game_.LoadCritterBitmaps();
  EXPECT_EQ(grass.m_Icon.m_Sprite.mWidth, 30);
  EXPECT_TRUE(platform::ResolverMisses().empty());

  // The bunny's 5 frames from a strip of 5 x 10 + 2 columns: each frame 10
  // wide, its first column the strip's column 10 k; the last 2 are left out.
  PutCategory(1, 10, 2);
  game_.m_nCategory = 1;
  game_.LoadCritterBitmaps();
  const CCategoryObjectST& bunny = game_.Entry(1, 0);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const CSprite& frame = bunny.m_Frames[static_cast<size_t>(k)].m_Sprite;
    ASSERT_EQ(frame.mWidth, 10);
    EXPECT_NEAR(objecttest::Red(static_cast<uint16_t>(frame.GetBit(0, 12))), (10 * k) * 4 + 8, 8);
    EXPECT_NEAR(objecttest::Red(static_cast<uint16_t>(frame.GetBit(9, 12))), (10 * k + 9) * 4 + 8, 8);
  }
  EXPECT_EQ(bunny.m_Frames[5].m_Sprite.mWidth, 0);
}

TEST_F(MakerCatalogue, NoSpriteIsMadeOfAnIndexOutsideTheCategoryOrOfAStripThatDidNotLoad) {
  PutCategory(3, 20);
  // The jet's strip is damaged: its picture does not load.
  std::filesystem::resize_file(pictures_.Path() / "bitmap/STMovie/cat03/Jet.jpg", 10);
  game_.m_nCategory = 3;
  testing::internal::CaptureStderr();
  game_.LoadCritterBitmaps();
  EXPECT_EQ(game_.SetupMovieObject(0, 200, 200, 40, 1.0f, 0) != nullptr, true);
  EXPECT_EQ(game_.SetupMovieObject(1, 200, 200, 40, 1.0f, 0), nullptr);
  EXPECT_EQ(game_.SetupMovieObject(5, 200, 200, 40, 1.0f, 0), nullptr);
  EXPECT_EQ(game_.SetupMovieObject(-1, 200, 200, 40, 1.0f, 0), nullptr);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("Unknown object selected, nSel = 5"), std::string::npos) << told;
  EXPECT_NE(told.find("Unknown object selected, nSel = -1"), std::string::npos) << told;
  ASSERT_EQ(game_.m_MovieSpObjArray.GetSize(), 1);
  const CMovieSprite& boy = *game_.m_MovieSpObjArray.GetAt(0);
  EXPECT_EQ(boy.m_nID, 25);
  EXPECT_EQ(boy.m_nOrigLastFrame, 8);
  EXPECT_EQ(boy.m_nAdvFrame, 1);
  EXPECT_FLOAT_EQ(boy.m_fSizeFactorMin, 0.5f);
  EXPECT_EQ(boy.m_bVisible, 1);
  EXPECT_EQ(boy.m_ActInfo.m_bVisible, 1);
  platform::ClearResolverMisses();
}

TEST_F(MakerCatalogue, ANewSpriteShowsAsTallAsItsIconWhateverTheIconsDepth) {
  // The frog's strip is 56 high (its icons 20): the size factor makes up
  // for both the strip's height and the depth at the icon's y.
  PutCategory(0, 20);
  game_.m_nCategory = 0;
  game_.LoadCritterBitmaps();
  struct Case {
    int iconY;
    float depth;
  };
  const Case cases[] = {{25, 0.5f}, {10, 0.5f}, {196, 0.75f}, {367, 1.0f}, {410, 1.0f + 0.5f * 43 / 342}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iconY);
    EXPECT_FLOAT_EQ(MTSCENARIO5GAME::IconDepthFactor(c.iconY), c.depth);
    game_.Entry(0, 0).m_Icon.m_nY = c.iconY;
    float rf1 = 0, sf = 0;
    CMovieSprite* sprite = game_.MakeSpriteFromIcon(0, &rf1, &sf);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(rf1, c.depth);
    sprite->ScaleMovieSprite();
    EXPECT_EQ(sprite->m_nScaledHeight, 20);
  }
}

TEST_F(MakerCatalogue, EnlargeAndShrinkRefuseNearTheirLimitsAndStepUpToThem) {
  PutCategory(3, 20);
  game_.m_nCategory = 3;
  game_.LoadCritterBitmaps();
  // The boy (smallest size factor 0.5) in the middle of the stage.
  ASSERT_NE(game_.SetupMovieObject(0, 300, 200, 40, 1.0f, 0), nullptr);
  CMovieSprite& boy = *game_.m_MovieSpObjArray.GetAt(0);
  game_.m_nSelectedIndex = 0;
  game_.m_bButtonEnabled.fill(1);
  struct Press {
    bool enlarge;
    float size;
    bool accepted;
  };
  const Press presses[] = {
      {true, 2.85f, true}, {true, 2.9f, false}, {true, 2.95f, false},
      {false, 0.55f, true}, {false, 0.54f, false}, {false, 0.5f, false},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.size);
    boy.m_fSizeFactor = p.size;
    game_.m_nStatus = MTSCENARIO5GAME::kStatusIdle;
    p.enlarge ? game_.ClickEnlarge() : game_.ClickShrink();
    const int pressed = p.enlarge ? MTSCENARIO5GAME::kStatusEnlarging : MTSCENARIO5GAME::kStatusShrinking;
    EXPECT_EQ(game_.m_nStatus == pressed, p.accepted);
  }
  // Held, each step goes 0.04 on while the next size is within 3.0 or the
  // smallest factor: from 2.8 up to 3.0, from 0.6 down to 0.52 (each
  // resize takes the factor that gives its whole pixels).
  boy.m_fSizeFactor = 2.8f;
  for (int step = 0; step < 10; ++step) game_.MouseButtonClicksEnlarge();
  EXPECT_NEAR(boy.m_fSizeFactor, 3.0f, 0.01f);
  EXPECT_LE(boy.m_fSizeFactor, 3.0f);
  boy.m_fSizeFactor = 0.6f;
  boy.SetMovieSpriteSizeBot();
  for (int step = 0; step < 10; ++step) game_.MouseButtonClicksShrink();
  EXPECT_NEAR(boy.m_fSizeFactor, 0.52f, 0.01f);
  EXPECT_GE(boy.m_fSizeFactor, 0.5f);
  // At the top of the screen Enlarge stops at once.
  boy.m_nY = 1;
  const float before = boy.m_fSizeFactor;
  game_.MouseButtonClicksEnlarge();
  EXPECT_EQ(boy.m_fSizeFactor, before);
}

}  // namespace
