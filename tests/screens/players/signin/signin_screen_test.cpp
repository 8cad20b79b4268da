// The sign-in screen around its list, in the program itself: the opening
// video and its play counter, the click block, Esc and the exit soldier,
// the parents' list behind the curriculum button, and the name under the
// mouse.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace signintest {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadText;
using testsupport::Script;

class SignInScreen : public testsupport::ScreenRun {
 protected:
  // How many runs must play the whole opening video, and whether the
  // debug keys act.
  void WriteIntroSetting(int allowedRuns, int debugKeys = 0) {
    SetSetting(testsupport::kSettingsFile, kIntroRunsSetting, allowedRuns);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, debugKeys);
  }
};

// The demo's opening video lasts five seconds; the sign-in prompt follows a
// second of silence after the list opens.
constexpr long kVideoMs = 5000;
constexpr const char* kPrompt = "audio\\p38029.wav";

TEST_F(SignInScreen, TheIntroCannotBeSkippedUntilTheAllowedRunsHavePassed) {
  WriteIntroSetting(1);
  // Runs 1 and 2 play the whole video despite the click; run 3 skips it.
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    const auto result = Run("wait 2500\nclick 320 240\nwait 5000\nkey esc\nwait 200\n");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(ReadText(PlayData() / "counter.dat"), std::to_string(run));
    const long prompt = FirstStart(kPrompt);
    ASSERT_GE(prompt, 0);
    if (run < 3) {
      EXPECT_GE(prompt, kVideoMs);
    } else {
      EXPECT_LT(prompt, kVideoMs);
    }
  }
}

TEST_F(SignInScreen, ClicksInTheFirstTwoSecondsAreIgnored) {
  WriteIntroSetting(-1);
  struct Case {
    int clickAt;
    bool skips;
  };
  for (const Case c : {Case{1500, false}, Case{2200, true}}) {
    SCOPED_TRACE(c.clickAt);
    const auto result = Run("wait " + std::to_string(c.clickAt) + "\nclick 320 240\nwait 6000\nkey esc\nwait 200\n");
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const long prompt = FirstStart(kPrompt);
    ASSERT_GE(prompt, 0);
    EXPECT_EQ(prompt < kVideoMs, c.skips) << prompt;
  }
}

TEST_F(SignInScreen, EscDuringAnUnskippableIntroEndsTheProgramOnlyAfterThreeSeconds) {
  WriteIntroSetting(5);
  // Esc at two seconds does nothing: the video plays on and the prompt comes.
  auto result = Run("wait 2000\nkey esc\nwait 7000\n");
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  EXPECT_GE(FirstStart(kPrompt), kVideoMs);
  // Esc at four seconds ends the program before the video does: the typed
  // name that follows never reaches the list.
  result = Run(Script().Wait(4000).Key("esc").Wait(4000).Click(kBrushX, kBrushY).Text("zed").Key("enter").Wait(500));
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  EXPECT_LT(FirstStart(kPrompt), 0);
  EXPECT_FALSE(fs::exists(PlayData() / "ZED.REC"));
}

TEST_F(SignInScreen, SendingTheSoldierOffEndsTheProgramWithTheRecordSaved) {
  WriteIntroSetting(-1);
  StandIns({kGameIdHub});
  const auto result =
      Run(kSkipIntroToList + Script().Click(kBrushX, kBrushY).Text("ann").Key("enter") + kBackToTheList +
          Script().Click(kSoldierX, kSoldierY).Wait(8000).Click(kBrushX, kBrushY).Text("zed").Key("enter").Wait(500));
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  // He said goodbye and marched off; the program ended before the last lines.
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
  EXPECT_FALSE(fs::exists(PlayData() / "ZED.REC"));
  EXPECT_NE(ReadRecord("ANN"), nullptr);
}

TEST_F(SignInScreen, TheCurriculumButtonOpensTheParentsListWhichLeadsToTheCurriculum) {
  WriteIntroSetting(-1);
  // The parent lands in the curriculum menu, whose Esc leads back to the
  // sign-in screen; there the opening video is skipped and Esc ends the
  // program.
  const auto result = Run(kSkipIntroToList + Script()
                                                 .Shot("children.png")
                                                 .Click(kCurriculumX, kCurriculumY)
                                                 .Move(600, 300)
                                                 .Wait(55)
                                                 .Shot("armed1.png")
                                                 .Wait(165)
                                                 .Shot("armed2.png")
                                                 .Wait(280)
                                                 .Click(kCurriculumX, kCurriculumY)
                                                 .Wait(500)
                                                 .Shot("parents.png")
                                                 .Click(kBrushX, kBrushY)
                                                 .Text("dad")
                                                 .Key("enter")
                                                 .Wait(1000)
                                                 .Key("esc") +
                          kSkipIntroToList + Script().Key("esc").Wait(200));
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  EXPECT_GE(FirstStart("audio\\p38037.wav"), 0);
  EXPECT_EQ(ReadText(PlayData() / "parent.dat"), " DAD#!");
  EXPECT_EQ(ReadText(PlayData() / "players.dat"), "");
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"DAD goes on to 9044", "CURRICULUMGAME::ShowMenu",
                                                     "=== CURRICULUMGAME::Release()", "=== COMBINERGAME::Start()"}));

  // The parents' title shows over the list only while that list is open.
  const auto children = ReadShot("children.png");
  const auto parents = ReadShot("parents.png");
  ASSERT_TRUE(children && parents);
  int changed = 0;
  for (int y = 106; y < 134; ++y) {
    for (int x = 215; x < 425; ++x) changed += !(children->At(x, y) == parents->At(x, y));
  }
  EXPECT_GT(changed, 500);

  // Between the two clicks the button blinks, so the second is asked for
  // without the voice too: half a blink apart, it looks otherwise.
  const auto armed1 = ReadShot("armed1.png");
  const auto armed2 = ReadShot("armed2.png");
  ASSERT_TRUE(armed1 && armed2);
  EXPECT_GT(testsupport::DifferingPixels(*armed1, *armed2, 201, 64, 236, 32), 500);
}

TEST_F(SignInScreen, TheNameUnderTheMouseIsRed) {
  WriteIntroSetting(-1);
  testsupport::WriteText(PlayData() / "players.dat", testsupport::PlayerListText({"ANN", "BOB"}));
  // The hand's point at the row's right end keeps the hand off the name.
  const auto result =
      Run(kSkipIntroToList + Script().Move(436, RowY(1)).Wait(200).Shot("over.png").Key("esc").Wait(200));
  ASSERT_EQ(result.exitCode, 0) << result.standardError;
  const auto shot = ReadShot("over.png");
  ASSERT_TRUE(shot);
  auto redInk = [&](int row) {
    int red = 0;
    for (int y = RowY(row) - 10; y < RowY(row) + 8; ++y) {
      for (int x = 270; x < 440; ++x) {
        const testsupport::Rgb p = shot->At(x, y);
        red += p.r > 200 && p.g < 80 && p.b < 80;
      }
    }
    return red;
  };
  EXPECT_EQ(redInk(0), 0);
  EXPECT_GT(redInk(1), 20);
}

TEST_F(SignInScreen, TheDebugKeysShowTheOverlaySignInTheFirstRowAndQuit) {
  struct Case {
    int debugKeys;
    bool acts;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.debugKeys);
    WriteIntroSetting(-1, c.debugKeys);
    StandIns({kGameIdHub});
    fs::remove_all(PlayData());
    testsupport::WriteText(PlayData() / "players.dat", testsupport::PlayerListText({"ANN", "BOB"}));
    testsupport::WriteText(PlayData() / "ANN.REC" / "WINLIST.DAT", "");
    fs::remove(ProgramFolder() / "OutLog.dat");
    // D shows the overlay; S signs in the first row's name; on the next
    // screen X ends the program before the typed name is made.
    const auto result =
        Run(kSkipIntroToList + Script().Key("d").Wait(200).Shot("overlay.png").Key("s") + kBackToTheList +
            Script().Key("x").Wait(300).Click(kBrushX, kBrushY).Text("zed").Key("enter").Wait(300));
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    EXPECT_EQ(DebugLog().find("ANN goes on to 9045") != std::string::npos, c.acts);
    EXPECT_EQ(fs::exists(PlayData() / "ZED.REC"), !c.acts);
    // The overlay is a black band over the top left of the screen.
    const auto shot = ReadShot("overlay.png");
    ASSERT_TRUE(shot);
    int black = 0;
    for (int y = 5; y < 95; y += 5) {
      for (int x = 5; x < 595; x += 5) black += shot->At(x, y) == testsupport::Rgb{0, 0, 0};
    }
    EXPECT_EQ(black > 1500, c.acts) << black;
  }
}

}  // namespace
}  // namespace signintest
