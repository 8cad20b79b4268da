// Visits of the art corner in the whole program: the ways in (the hall's
// spot, the curriculum page) and back out by Esc; the record's picture
// choosing the picture played and its tune, a damaged value starting the
// first; a visit without a fill adding no progress; a picture without
// its opening animation: the loader's message, and the ways out still
// work and save the record; and a damaged tune, said by its file's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/screens/painting/art/art_screen.h"
#include "tests/screens/players/curriculum/curriculum_screen.h"
#include "tests/screens/players/hub/hub_screen.h"
#include "tests/support/media_files.h"

namespace arttest {
namespace {

using testsupport::Script;

TEST_F(ArtRun, TheHallsSpotStartsTheArtCornerAndEscComesBackBesideIt) {
  StandIns({kGameIdSignIn});
  WritePlayer();
  const auto run = Run(hubtest::IntoHub() + Script().Wait(1500) + hubtest::kToArtCorner +
                       Script().Click(320, 240).Wait(3000).Key("esc").Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(),
                                   {"SpotClick - value 251", "=== ARTGAME::Start()", "NAVGAME::Start - location 2"}));
}

TEST_F(ArtRun, TheCurriculumPagesButtonStartsItAndEscLeadsBackToThePage) {
  StandIns({});
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  const auto run = Run(curriculumtest::kParentSignsIn + curriculumtest::OpenCategory(3) +
                       Script().Click(135, 160).Wait(3000).Key("esc").Wait(2000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(),
                                   {"PageClick - start 9040", "=== ARTGAME::Start()", "=== CURRICULUMGAME::Start()",
                                    "OpenCategory - #FIRST_GRADE_VISUAL_ARTS", "now 9044 after 9040"}));
}

TEST_F(ArtRun, TheRecordsPictureIsPlayedWithItsTuneAndAVisitWithoutAFillAddsNoProgress) {
  struct Case {
    int recorded;
    int played;  // 1-4
    const char* music;
  };
  const Case cases[] = {{0, 1, "mus\\ArtHome.wav"}, {5, 4, "mus\\ArtHorse.wav"}, {-3, 1, "mus\\ArtHome.wav"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recorded);
    WritePlayer([&](ArtGameSection& art) { art.picture = c.recorded; });
    const auto run = Run(kIntoTheArtCorner + Script().Wait(2000).Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::InOrder(
        ArtLines(), {"ARTGAME::SetupNewGame - picture " + std::to_string(c.played), "TestGame 9045 Start"}));
    // The picture's tune is the last that started.
    std::string lastMusic;
    for (const std::string& name : SoundNames()) {
      if (name.rfind("mus\\", 0) == 0) lastMusic = name;
    }
    EXPECT_EQ(lastMusic, c.music);
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_ArtGame.picture, c.played - 1) << "the picture played is the one to play next";
    EXPECT_EQ(record->GetProgress(8), GameProgress{});
  }
}

TEST_F(ArtRun, WithoutThePicturesAnimationTheLoaderSaysSoAndTheWaysOutStillSaveTheRecord) {
  // The first animation a visit opens: the picture building up.
  UseMediaWithout("flic\\art\\p04\\fadeDay.flc");
  struct Case {
    const char* way;
    Script leave;
  };
  const Case cases[] = {
      {"Esc", Script().Key("esc").Wait(500)},
      {"the soldier", Script().Click(kSoldierX, kSoldierY).Wait(8000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    WritePlayer([](ArtGameSection& art) {
      art.picture = 7;
      art.showPic = {1, 1, 1, 1};
    });
    // The loader's message comes with the first frame; it is answered at
    // once (an open box would let the script's waits pass inside it).
    const auto run = Run(kIntoTheArtCorner + Script().Answer("OK").Wait(2000) + c.leave);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    std::vector<std::string> boxes;
    for (const std::string& line : DebugLogLines()) {
      if (line.rfind("message box: ", 0) == 0) boxes.push_back(line);
    }
    ASSERT_EQ(boxes.size(), 1u) << run.standardError;
    EXPECT_NE(boxes[0].find("Can't open flic"), std::string::npos) << boxes[0];
    EXPECT_TRUE(testsupport::InOrder(ArtLines(), {"=== ARTGAME::Start()", "TestGame 9045 Start"}));
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_ArtGame.picture, 3);
    EXPECT_EQ(record->m_ArtGame.showPic, (std::array<int, 4>{1, 1, 1, 1}));
  }
}

// A damaged tune is said as a damaged sound effect is, naming the file as
// it lies on the disk and what is wrong with it; the picture plays on
// without its music.
TEST_F(ArtRun, ADamagedTuneIsSaidByItsNameAndThePicturePlaysOnWithoutIt) {
  const std::string tune = DemoMedia("mus\\ArtHome.wav");
  ASSERT_GT(tune.size(), 100u);
  struct Case {
    const char* name;
    std::string bytes;
    const char* fault;
  };
  const Case cases[] = {
      {"empty", "", "not a RIFF file"},
      {"random", testsupport::RandomBytes(3000, 3), "not a RIFF file"},
      {"cut in its header", tune.substr(0, 30), "format chunk too short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseMediaDamaging("mus\\ArtHome.wav", c.bytes);
    WritePlayer();
    const auto run = Run(kIntoTheArtCorner + Script().Answer("OK").Wait(2000).Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    std::vector<std::string> boxes;
    const std::vector<std::string> lines = DebugLogLines();
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
      if (lines[i].rfind("message box: ", 0) == 0) boxes.push_back(lines[i] + "|" + lines[i + 1] + "|" + lines[i + 2]);
    }
    std::string shown = MediaName("mus\\ArtHome.wav");
    std::replace(shown.begin(), shown.end(), '\\', '/');
    EXPECT_EQ(boxes, std::vector<std::string>{"message box: Unable to create sound buffer|" + shown + "|" + c.fault});
    EXPECT_EQ(CountStarts("mus\\ArtHome.wav"), 0);
    EXPECT_TRUE(testsupport::InOrder(ArtLines(), {"ARTGAME::SetupNewGame - picture 1", "TestGame 9045 Start"}));
  }
}

}  // namespace
}  // namespace arttest
