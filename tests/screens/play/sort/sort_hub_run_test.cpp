// The sorting machine in the real program: a child whose first brain is
// finished arrives on the ship, steers onto the machine's spot and clicks
// it, plays, and the soldier leads back onto the ship.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/play/sort/sort_screen.h"
#include "tests/support/screen_run.h"

namespace sorttest {
namespace {

class SortHubRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "3");
    UseProgram("Wimbel2");
    // The first brain finished: the hub opens on the ship, with its videos.
    WriteRecord("ANN", [](CPlayerStat& r) {
      r.SetHasFinishedBrain(0);
      r.m_SortGame.firstTime = 0;
    });
  }
};

TEST_F(SortHubRun, TheShipsSpotStartsTheMachineAndTheSoldierLeadsBackOntoTheShip) {
  // The ship's two videos skipped; right to the spot (the hub swallows the
  // first click, the second starts the machine); a wrong check; the soldier.
  const Script ontoTheShip = SignInAChild() + Script().Wait(600).Click(320, 240).Wait(100).Click(320, 240).Wait(8500);
  const Script toTheSpot = Script().Steer(20, 0, 600).Wait(100).Click(320, 240).Wait(1500).Click(320, 240).Wait(3000);
  const Script play = Script().Click(kDoneX, kDoneY).Wait(2000).Click(kSoldierX, kSoldierY).Wait(6000);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    WriteRecord("ANN", [](CPlayerStat& r) {
      r.SetHasFinishedBrain(0);
      r.m_SortGame.firstTime = 0;
    });
    const auto run = Run(ontoTheShip + toTheSpot + play);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    EXPECT_TRUE(testsupport::InOrder(
        DebugLogLines(), {"NAVGAME::LoadScene - #SHIP", "NAVGAME::SpotClick - value 215", "=== SORTGAME::Start()",
                          "SORTGAME::Check - not yet, 1 failed",
                          "=== SORTGAME::Release()", "NAVGAME::Start - location 10", "NAVGAME::LoadScene - #SHIP"}))
        << DebugLog();
    const auto record = ReadRecord("ANN");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetTotalIncorrect(kStatsIndex), 1);
    EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 0);
  }
}

}  // namespace
}  // namespace sorttest
