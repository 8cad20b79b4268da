// Exits and immediate scene changes arrive as their tables say: from the
// town the avatar walks to the store's door and rides the store's video in;
// from the store the way back to the town changes the scene at once.
#include <gtest/gtest.h>

#include "tests/screens/players/hub/hub_screen.h"

namespace hubtest {
namespace {

using testsupport::Script;

class HubExits : public HubRun {};

TEST_F(HubExits, TheStoreByItsVideoAndBackToTheTownAtOnce) {
  const auto run = Run(IntoHub(14) + Script()
                                         .Wait(1500)
                                         .Steer(-20, 0, 300)
                                         .Wait(100)
                                         .Click(320, 240)
                                         .Wait(5000)
                                         .Shot("store.png")
                                         .Steer(20, 0, 700)
                                         .Wait(100)
                                         .Click(320, 240)
                                         .Wait(800)
                                         .Shot("town.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"LoadScene - #TOWN at 320 320 scroll 0", "SpotClick - value 182",
                                                "LoadScene - #STORE at 289 338 scroll 0",
                                                "PlayTransition video\\store.bik", "SpotClick - value 64",
                                                "LoadScene - #TOWN at 1522 336 scroll 1280"}))
      << HubLog();
  // From where the ride arrived (x 282) the avatar walked on to the way
  // back (x 600 to 660).
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"SpotClick - value 64 place 6"})) << HubLog();
}

}  // namespace
}  // namespace hubtest
