// The Rored Azurado reached from the real hub: the avatar steered onto the
// hall's spot, a click starts the game, and the soldier leads back to the
// hall, to the same place.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/words/curtain/curtain_screen.h"

namespace curtaintest {
namespace {

using testsupport::Script;

class CurtainHubRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "3");
    // The sign-in screen's stand-in signs "Tester" in and loads the record.
    StandIns({kGameIdSignIn});
    WriteRecord("Tester", [](CPlayerStat& record) { record.m_CurtainGame.firstTime = 0; });
  }
};

TEST_F(CurtainHubRun, TheHallsSpotStartsTheGameAndTheSoldierLeadsBack) {
  // Into the hall, then right past the art corner and the letter matching
  // to the next page, and on to the game's spot.
  const Script intoTheHall = Script().Wait(300).Key("l").Text(std::to_string(kGameIdHub)).Key("enter").Wait(1700);
  const Script toTheSpot = Script().Steer(20, 0, 700).Wait(1500).Steer(20, 0, 450).Wait(500);
  const auto run = Run(intoTheHall + toTheSpot + Script().Click(320, 240).Wait(4000).Shot("game.png") +
                       ClickAndRest(kSoldierX, kSoldierY) + Script().Wait(8000).Shot("back.png").Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SpotClick - value 246", "=== CURTAINGAME::Start()",
                                                     "=== CURTAINGAME::Release()", "NAVGAME::Start - location 6"}));
  // The game's screen, then the hall again.
  const auto game = ReadShot("game.png"), back = ReadShot("back.png");
  ASSERT_TRUE(game && back);
  EXPECT_GT(testsupport::DifferingPixels(*game, *back, 0, 0, 640, 480, 60), 640 * 480 / 2);
}

}  // namespace
}  // namespace curtaintest
