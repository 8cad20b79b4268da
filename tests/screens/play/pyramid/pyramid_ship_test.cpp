// The block hunt in the program itself: the ship's spot opens it, and the
// soldier leads back onto the ship.
#include <gtest/gtest.h>

#include "tests/screens/play/pyramid/pyramid_screen.h"

namespace pyramidtest {
namespace {

class PyramidShip : public testsupport::ScreenRun {};

TEST_F(PyramidShip, TheShipsSpotOpensTheBlockHuntAndTheSoldierLeadsBackOntoTheShip) {
  UseProgram("Wimbel2");
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  // The first brain finished: the hub opens on the ship, after its videos.
  WriteRecord("ANN", [](CPlayerStat& r) { r.SetHasFinishedBrain(0); });
  const Script toTheSpot = signintest::kSkipIntroToList + Script().Key("s").Wait(9000).Steer(20, 0, 300).Wait(300);
  const auto run = Run(toTheSpot + Script()
                                       .Click(320, 240)
                                       .Wait(1500)
                                       .Click(320, 240)
                                       .Wait(2500)
                                       .Shot("start.png")
                                       .Click(kSoldierX, kSoldierY)
                                       .Wait(6000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"LoadScene - #SHIP", "SpotClick - value 224",
                                                     "=== PYRAMIDGAME::Start()", "PYRAMIDGAME::StartScreen",
                                                     "=== PYRAMIDGAME::Release()", "NAVGAME::Start - location 7",
                                                     "LoadScene - #SHIP"}));
  // The start screen: the panel colour and the first choice's card.
  const auto shot = ReadShot("start.png");
  ASSERT_TRUE(shot);
  EXPECT_NEAR(shot->At(320, 20).r, 161, 12);
  EXPECT_NEAR(shot->At(320, 20).b, 255, 12);
}

}  // namespace
}  // namespace pyramidtest
