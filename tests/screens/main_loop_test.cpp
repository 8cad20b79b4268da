// The main loop on the real clock, in the program with its own sign-in
// screen: it sleeps until the list's next frame is due instead of passing
// once a millisecond, and the screen behaves as before.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/screen_run.h"

namespace {

using MainLoop = testsupport::ScreenRun;

// Esc pressed once the escape delay of the one before has run out (a third
// of a second, however few passes the sleeping loop made) ends the program
// from the list, long before the script would.
TEST_F(MainLoop, OnTheRealClockTheListTakesEscOnceTheEscapeDelayHasPassed) {
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetEnv("WIMBEL2_CLOCK", "real");
  const auto start = std::chrono::steady_clock::now();
  const auto run = Run("wait 600\nkey esc\nwait 2000\nshot list.png\nkey esc\nwait 30000\n");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_LT(took, std::chrono::seconds(20));
  EXPECT_EQ(DebugLog().find("Esc inside the escape delay"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(Shot("list.png")));
}

}  // namespace
