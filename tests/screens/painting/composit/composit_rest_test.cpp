// The home at rest draws nothing new, yet the bird still speaks up after a
// while with nothing done, and moves while it talks.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/painting/composit/composit_screen.h"

namespace composittest {
namespace {

// Round the bird at home.
constexpr int kBirdLeft = kBird.x - 45, kBirdTop = kBird.y - 45, kBirdSize = 90;
// Shots while the summary may be said: from 38 s on, every 300 ms.
constexpr int kFirstLookMs = 38000, kLookEveryMs = 300, kLooks = 40;

TEST_F(CompositRun, AtRestTheHomeStaysAndTheBirdTalksWhenItSpeaksUp) {
  WriteRewards({3, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {"ELECTRONIC_COLORING_BOOK"});
  Script script = IntoTheGame() + Script().Wait(20000).Shot("resting.png");
  script.Wait(kFirstLookMs - static_cast<int>(script.Milliseconds()));
  for (int i = 0; i < kLooks; ++i) script.Shot("look" + std::to_string(i) + ".png").Wait(kLookEveryMs);
  script.Wait(8000).Shot("after.png").Key("esc").Wait(800);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The summary, said after 30 s at the home with nothing done.
  bool summary = false;
  for (const auto& sound : Sounds()) {
    summary = summary || (sound.time >= static_cast<unsigned>(kFirstLookMs) &&
                          sound.time < static_cast<unsigned>(kFirstLookMs + kLooks * kLookEveryMs));
  }
  ASSERT_TRUE(summary) << "no voice while the shots were taken";
  const auto resting = ReadShot("resting.png"), after = ReadShot("after.png");
  ASSERT_TRUE(resting && after);
  const auto looks =
      ChangeAlongShots("resting.png", NumberedShots("look", kLooks), false, kBirdLeft, kBirdTop, kBirdSize);
  ASSERT_TRUE(looks.allRead);
  EXPECT_EQ(looks.changedOutside, std::vector<std::string>{}) << "changed beside the bird";
  EXPECT_GE(looks.changedInside, 2) << "the bird's mouth moves while it speaks";
  EXPECT_EQ(testsupport::DifferingPixels(*resting, *after, 0, 0, 640, 480), 0) << "at rest again";
}

}  // namespace
}  // namespace composittest
