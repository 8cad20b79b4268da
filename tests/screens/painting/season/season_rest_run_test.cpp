// The four seasons at rest, the seasons to choose from: the hovering bird is
// the only thing that changes from frame to frame, and the hand moved after
// a while leaves nothing of itself behind.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/painting/season/season_screen.h"

namespace seasontest {
namespace {

using testsupport::Script;

// The bird's frames are 80 pixels square.
constexpr int kBirdSide = 80;

TEST_F(SeasonRun, AtRestOnlyTheBirdChangesAndTheHandLeavesNothingBehind) {
  // Greeted, the seasons to choose from.
  WritePlayer([](SeasonGameSection& s) {
    s.firstTime = 0;
    s.levelFini = {1, 0, 0, 0};
  });
  Script script = kIntoTheSeasons + Script().Move(600, 60).Wait(15000).Shot("away.png").Move(320, 400).Wait(
                                        3000).Shot("resting.png");
  for (int i = 0; i < 6; ++i) script.Wait(55).Shot("frame" + std::to_string(i) + ".png");
  script.Move(600, 60).Wait(300).Shot("back.png").Key("esc").Wait(500);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto frames =
      ChangeAlongShots("resting.png", NumberedShots("frame", 6), true, season::kBirdX, season::kBirdY, kBirdSide);
  ASSERT_TRUE(frames.allRead);
  EXPECT_EQ(frames.changedOutside, std::vector<std::string>{}) << "changed outside the bird";
  EXPECT_GE(frames.changedInside, 4) << "the bird hovers";
  // Where the hand rested, the screen is as it was before it came.
  const auto away = ReadShot("away.png"), resting = ReadShot("resting.png"), back = ReadShot("back.png");
  ASSERT_TRUE(away && resting && back);
  EXPECT_GT(testsupport::DifferingPixels(*away, *resting, 300, 380, 80, 80), 20) << "the hand";
  EXPECT_EQ(testsupport::DifferingPixels(*away, *back, 300, 380, 80, 80), 0) << "nothing of the hand left";
}

}  // namespace
}  // namespace seasontest
