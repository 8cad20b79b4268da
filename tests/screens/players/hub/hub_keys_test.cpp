// The hub's keys: with the pause keys off in the settings, space reaches the
// hub, which pauses the program and puts its picture back on resuming; with
// the debug keys on, D shows the overlay.
#include <gtest/gtest.h>

#include "tests/screens/players/hub/hub_screen.h"

namespace hubtest {
namespace {

using testsupport::Script;

class HubKeys : public HubRun {};

TEST_F(HubKeys, SpacePausesAndResumesAndDShowsTheOverlay) {
  SetSetting(testsupport::kSettingsFile, "#PAUSEKEYS", 0);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  const auto run = Run(IntoHub() + Script()
                                       .Wait(2500)
                                       .Shot("playing.png")
                                       .Key("space")
                                       .Wait(500)
                                       .Shot("paused.png")
                                       .Key("space")
                                       .Wait(60)
                                       .Shot("resumed.png")
                                       .Key("d")
                                       .Wait(200)
                                       .Shot("overlay.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto playing = ReadShot("playing.png");
  const auto paused = ReadShot("paused.png");
  const auto resumed = ReadShot("resumed.png");
  const auto overlay = ReadShot("overlay.png");
  ASSERT_TRUE(playing && paused && resumed && overlay);
  // The pause picture stands in the middle; afterwards the hall is back.
  EXPECT_FALSE(paused->At(320, 240) == playing->At(320, 240));
  EXPECT_EQ(resumed->At(320, 120), playing->At(320, 120));
  EXPECT_EQ(resumed->At(600, 300), playing->At(600, 300));
  // The overlay's black band at the top left.
  EXPECT_EQ(overlay->At(300, 20), (testsupport::Rgb{0, 0, 0}));
  EXPECT_FALSE(playing->At(300, 20) == (testsupport::Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace hubtest
