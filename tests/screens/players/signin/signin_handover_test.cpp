// The sign-in screen hands the child over to the next screen in the mixed
// test program: the hub's stand-in for a child, the curriculum menu for a
// parent. No error box: the next screen starts.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/games/test_games.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/screen_run.h"

namespace signintest {
namespace {

using testsupport::Script;

class SignInHandOver : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
  }
};

TEST_F(SignInHandOver, ANewChildGoesToTheHubAndAParentToTheCurriculumMenu) {
  struct Case {
    const char* name;
    Script openList;  // from the list the screen opens on
    int next;
  };
  const Case cases[] = {
      {"ANN", Script(), kGameIdHub},
      {"DAD", Script().Click(kCurriculumX, kCurriculumY).Wait(500).Click(kCurriculumX, kCurriculumY).Wait(500),
       kGameIdCurriculum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = Run(kSkipIntroToList + c.openList +
                         Script().Click(kBrushX, kBrushY).Text(c.name).Key("enter").Wait(300).Shot("next.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    const std::string next = std::to_string(c.next);
    // The hub's stand-in, or the curriculum screen's menu.
    const std::string started = c.next == kGameIdHub ? "TestGame 9045 Start" : "CURRICULUMGAME::ShowMenu";
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {std::string(c.name) + " goes on to " + next, started,
                                                       "now " + next + " after"}));
    EXPECT_NE(ReadRecord(c.name), nullptr);
    if (c.next == kGameIdCurriculum) continue;
    // The hub's stand-in is on the screen.
    const auto shot = ReadShot("next.png");
    ASSERT_TRUE(shot);
    const TestGameColour colour = TestGameColourOf(c.next);
    const testsupport::Rgb pixel = shot->At(320, 240);
    EXPECT_NEAR(pixel.r, colour.red, 12);
    EXPECT_NEAR(pixel.g, colour.green, 12);
    EXPECT_NEAR(pixel.b, colour.blue, 12);
  }
}

}  // namespace
}  // namespace signintest
