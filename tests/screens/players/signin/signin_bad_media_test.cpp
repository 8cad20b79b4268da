// The sign-in screen on a media set with a file missing or damaged: the
// program says which file failed, once, and the child can still sign in.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/screen_run.h"

namespace signintest {
namespace {

using testsupport::Script;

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
            std::vector<std::string>{"Wave - Error loading sound file: " + MediaName("AUDIO\\P38029.WAV") +
                                     "\nThe file could not be located."});
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
}

TEST_F(SignInBadMedia, ADamagedBackgroundIsReportedAndTheListStillSignsIn) {
  UseMediaDamaging("bitmap\\signin\\signin.jpg", "not a picture");
  const auto run = SignIn();
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(testsupport::MessageBoxTexts(run.standardError),
            std::vector<std::string>{"CDib:LoadJPGFile - The specified file is not a JPG file: " +
                                     MediaName("bitmap\\signin\\signin.jpg")});
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
}

}  // namespace
}  // namespace signintest
