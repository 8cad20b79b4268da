// The edit screen at rest draws nothing new, yet the bird still gives its
// prompt after 30 idle seconds, and moves while it talks.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/movie/maker/maker_screen.h"
#include "tests/support/run_results.h"

namespace makertest {
namespace {

// The bird's place in the button bar.
constexpr int kBirdLeft = 530, kBirdTop = 380, kBirdSize = 80;
// Shots while the prompt may be said: from 34 s on, every 300 ms.
constexpr int kFirstLookMs = 34000, kLookEveryMs = 300, kLooks = 40;
constexpr int kPromptVoice = 107;

TEST_F(MakerRun, AtRestTheEditScreenStaysAndTheBirdTalksWhenItPrompts) {
  WriteMakerRecord(0);
  Script script = IntoTheMovieMaker() + Script().Wait(8000).Shot("resting.png");
  script.Wait(kFirstLookMs - static_cast<int>(script.Milliseconds()));
  for (int i = 0; i < kLooks; ++i) script.Shot("look" + std::to_string(i) + ".png").Wait(kLookEveryMs);
  script.Key("esc").Wait(500);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const long prompt = testsupport::SoundIdStart(Sounds(), kPromptVoice);
  ASSERT_GE(prompt, kFirstLookMs) << MakerLog();
  ASSERT_LT(prompt, kFirstLookMs + kLooks * kLookEveryMs);
  const auto looks =
      ChangeAlongShots("resting.png", NumberedShots("look", kLooks), false, kBirdLeft, kBirdTop, kBirdSize);
  ASSERT_TRUE(looks.allRead);
  EXPECT_EQ(looks.changedOutside, std::vector<std::string>{}) << "changed beside the bird";
  EXPECT_GE(looks.changedInside, 2) << "the bird's mouth moves while it speaks";
}

}  // namespace
}  // namespace makertest
