// The way in and out through the real hub: a child walks from the ship into
// the cabin and onto its spot (152), clicks, the rhyming road starts, and the
// soldier leads back into the cabin where the child stood.
#include <gtest/gtest.h>

#include "tests/screens/players/hub/hub_screen.h"
#include "tests/screens/words/rb/rb_screen.h"

namespace rbtest {
namespace {

using testsupport::Script;

class RBHub : public hubtest::HubRun {
 protected:
  void SetUp() override {
    hubtest::HubRun::SetUp();
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  }
};

TEST_F(RBHub, TheCabinsSpotStartsTheGameAndTheSoldierLeadsBackIntoTheCabin) {
  // On the ship (its entry at 940), a page right and onto the cabin's door
  // (210, from 1450); through its video into the cabin (at 212) and right
  // onto the game's spot (152, from 300). The first click in a scene is
  // swallowed.
  const Script toTheCabin = hubtest::IntoHub(1) + Script()
                                                     .Wait(1500)
                                                     .Steer(20, 0, 1000)
                                                     .Wait(1500)
                                                     .Steer(20, 0, 520)
                                                     .Wait(300)
                                                     .Click(320, 240)
                                                     .Wait(500)
                                                     .Click(320, 240)
                                                     .Wait(8000);
  const Script toTheGame =
      toTheCabin + Script().Steer(20, 0, 350).Wait(300).Click(320, 240).Wait(500).Click(320, 240).Wait(2500);
  const auto run = Run(toTheGame + Script().Shot("game.png") + ClickAndRest(kSoldierX, kSoldierY) +
                       Script().Wait(6000).Shot("back.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"LoadScene - #CABIN", "SpotClick - value 152", "=== RBGAME::Start()",
                                                "NAVGAME::Start - location 11", "LoadScene - #CABIN at"}))
      << HubLog();
  // The game's screen differs from the cabin's all over.
  const auto game = ReadShot("game.png");
  const auto back = ReadShot("back.png");
  ASSERT_TRUE(game && back);
  EXPECT_GT(testsupport::DifferingPixels(*game, *back, 0, 0, 640, 480, 60, 4), 640 * 480 / 16 / 2);
}

}  // namespace
}  // namespace rbtest
