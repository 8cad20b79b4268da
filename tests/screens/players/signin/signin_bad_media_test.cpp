// The sign-in screen on a media set with a file missing or damaged: the
// program says which file failed, once, and the child can still sign in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace signintest {
namespace {

using testsupport::Script;

// A picture's name as its messages give it: with "/" separators.
std::string Slashed(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

class SignInBadMedia : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
  }

  // Signs ANN in. The script's waits pass inside a message box and the
  // next command closes it unanswered: each move closes a box open by then,
  // one from the screen's loading or one from its list.
  testsupport::ProgramRun SignIn() {
    return Run(Script().Move(1, 1) + kSkipIntroToList +
               Script().Move(1, 1).Wait(1500).Click(kBrushX, kBrushY).Text("ann").Key("enter").Wait(300));
  }
};

TEST_F(SignInBadMedia, AMissingPromptVoiceIsReportedAndTheListStillSignsIn) {
  UseMediaWithout("audio\\p38029.wav");
  const auto run = SignIn();
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(testsupport::MessageBoxTexts(run.standardError),
            std::vector<std::string>{"Wave - Error loading sound file: " + Slashed(MediaName("audio\\p38029.wav")) +
                                     "\nThe file could not be located."});
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
}

TEST_F(SignInBadMedia, ADamagedBackgroundIsReportedAndTheListStillSignsIn) {
  UseMediaDamaging("bitmap\\signin\\signin.jpg", "not a picture");
  const auto run = SignIn();
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(testsupport::MessageBoxTexts(run.standardError),
            std::vector<std::string>{"CDib:LoadJPGFile - The specified file is not a JPG file: " +
                                     Slashed(MediaName("bitmap\\signin\\signin.jpg"))});
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
}

// Nine pencils share one picture: without it each opening of the screen
// says so once, and the pencils still stand beside their rows.
TEST_F(SignInBadMedia, AMissingPencilIsReportedOncePerOpening) {
  UseMediaWithout("bitmap\\signin\\pencil.jpg");
  WriteRecord("ANN");
  const auto run = Run(Script().Move(1, 1) + kSkipIntroToList + Script().Move(1, 1).Wait(1500).Shot("list.png") +
                       Script().Click(kRowX, RowY(0)) + kBackToTheList + Script().Move(1, 1).Wait(300).Key("esc").Wait(200));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string missing =
      "CDib:LoadJPGFile - Oh no!!!  File not found:" + Slashed(MediaName("bitmap\\signin\\pencil.jpg"));
  EXPECT_EQ(testsupport::MessageBoxTexts(run.standardError), (std::vector<std::string>{missing, missing}));
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
  // The placeholder fills the gap left of the first row: light, with its
  // dark border.
  const auto shot = ReadShot("list.png");
  ASSERT_TRUE(shot);
  const testsupport::Rgb inside = shot->At(kPencilX - 8, PencilY(0) + 12);
  EXPECT_GT(inside.r, 180);
  EXPECT_LT(shot->At(237, PencilY(0)).r, 100);
}

// Without the brush's picture a box stands where the brush stands, and a
// click there still makes a new player.
TEST_F(SignInBadMedia, AMissingBrushStillMakesANewPlayer) {
  UseMediaWithout("bitmap\\signin\\pbrush.jpg");
  const auto run = Run(Script().Move(1, 1) + kSkipIntroToList +
                       Script().Move(1, 1).Wait(1500).Click(kBrushPlaceholderX, kBrushPlaceholderY).Text("ann").Key("enter").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(testsupport::MessageBoxTexts(run.standardError),
            std::vector<std::string>{"CDib:LoadJPGFile - Oh no!!!  File not found:" +
                                     Slashed(MediaName("bitmap\\signin\\pbrush.jpg"))});
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
  EXPECT_EQ(testsupport::ReadText(PlayData() / "players.dat"), " ANN#!");
}

}  // namespace
}  // namespace signintest
