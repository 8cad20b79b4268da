// Steering the avatar in the hall: it walks on the ground, sticks where the
// ground ends and frees itself the other way, and pages the wide hall both
// ways. A steer walks as far whenever it starts between two frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/hub/hub_screen.h"
#include "tests/support/png_image.h"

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

// The hub reads the pointer's offset once a frame (every 50 ms). A steer of
// 250 ms is five frames' walk to the left whether it starts on a frame or
// between two: its offset ends with it and no later frame walks on it.
TEST_F(HubWalking, ASteerWalksAsFarWhateverTheFramesPhase) {
  std::string places[3];
  const int waits[] = {1500, 1520, 1549};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(waits[i]);
    const auto run =
        Run(IntoHub(14) + Script().Wait(waits[i]).Steer(-20, 0, 250).Wait(100).Click(320, 240).Wait(300));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    for (const std::string& line : HubLines()) {
      const size_t at = line.find("SpotClick - value 182 place ");
      if (at != std::string::npos) places[i] = line.substr(at + 28);
    }
  }
  // Left of the town's entry at x 320, onto the store's door.
  EXPECT_EQ(places[0].substr(0, 4), "265 ");
  EXPECT_EQ(places[1], places[0]);
  EXPECT_EQ(places[2], places[0]);
}

// The hall moves on every frame while the child stands (the host hovers),
// so each frame is drawn and shown; a steer onto the art corner's spot
// shows the avatar at its new place and the spot's highlight above it.
TEST_F(HubWalking, EachFrameShowsTheHallAsItIsThen) {
  const auto run = Run(IntoHub() + Script()
                                       .Wait(1500)
                                       .Shot("standing.png")
                                       .Wait(50)
                                       .Shot("next.png")
                                       .Steer(20, 0, 300)
                                       .Wait(100)
                                       .Shot("walked.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto standing = ReadShot("standing.png");
  const auto next = ReadShot("next.png");
  const auto walked = ReadShot("walked.png");
  ASSERT_TRUE(standing && next && walked);
  EXPECT_GT(testsupport::DifferingPixels(*standing, *next, 0, 0, 640, 480), 0);
  // The avatar stood at x 305 of the screen and walks to x 380; the
  // highlight shows above the spot's sign at (360, 110).
  EXPECT_GT(testsupport::DifferingPixels(*next, *walked, 380, 325, 30, 70), 1000);
  EXPECT_GT(testsupport::DifferingPixels(*next, *walked, 362, 112, 76, 36), 1000);
}

}  // namespace
}  // namespace hubtest
