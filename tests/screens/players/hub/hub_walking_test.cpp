// Steering the avatar in the hall: it walks on the ground, sticks where the
// ground ends and frees itself the other way, and pages the wide hall both
// ways.
#include <gtest/gtest.h>

#include "tests/screens/players/hub/hub_screen.h"

namespace hubtest {
namespace {

using testsupport::Script;

class HubWalking : public HubRun {};

TEST_F(HubWalking, WalksSticksAtTheEdgeOfTheGroundAndPagesBothWays) {
  const auto run = Run(IntoHub() + Script()
                                       .Wait(1500)
                                       .Steer(20, 0, 1500)
                                       .Wait(300)
                                       .Shot("right.png")
                                       .Steer(-20, 0, 2500)
                                       .Wait(300)
                                       .Steer(0, -20, 1500)
                                       .Steer(0, 20, 400)
                                       .Wait(200));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(
      HubLines(), {"NAVGAME::LoadScene - #HALL at 940 320 scroll 640", "page scroll right from 640 to 1280",
                   "page scrolled to 1280", "page scroll left from 1280 to 640", "page scrolled to 640",
                   "the avatar is stuck", "the avatar is free"}))
      << HubLog();
  EXPECT_GT(CountStarts("audio\\navstep.wav"), 0) << "steps sound while it walks";
}

}  // namespace
}  // namespace hubtest
