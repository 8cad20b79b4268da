// The report in the program itself: a child signs in, walks the hall to the
// brain's door, and the brain screen's character opens the report; then the
// debug keys and the pause.
#include <gtest/gtest.h>

#include "tests/screens/players/chart/chart_screen.h"
#include "tests/support/screen_run.h"

namespace charttest {
namespace {

using testsupport::Script;

class ChartProgram : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    WriteRecord("ANN", [](CPlayerStat& record) { record.AddProgress(7, 3, 1); });
  }
  int Logged(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }
};

TEST_F(ChartProgram, TheHallsBrainDoorLeadsToTheReport) {
  UseProgram("Wimbel2");
  // Two pages to the right of the hall's start, the brain's door.
  const Script toTheBrain =
      Script().Wait(1500).Steer(20, 0, 1500).Wait(1200).Steer(20, 0, 1100).Wait(1200).Steer(20, 0, 400).Wait(100);
  const auto run = Run(braintest::kSignIn + toTheBrain + Script().Click(320, 240).Wait(1500) +
                       Script().Wait(braintest::kOpeningVideoMs + 500) +
                       Script().Click(braintest::kCharacterButton.x, braintest::kCharacterButton.y) +
                       Script().Wait(1500).Shot("report.png").Click(kSoldier.x, kSoldier.y).Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SpotClick - value 244", "BRAINGAME::Initialize - brain 1",
                                                     "CHARTGAME::BuildReport - brain 1", "CHARTGAME::LeaveToBrainScreen",
                                                     "BRAINGAME::Initialize - brain 1"}));
  const auto shot = ReadShot("report.png");
  ASSERT_TRUE(shot);
  // The hand that opened the report rests where it clicked, outside the
  // band that scrolls: the report stays at its top.
  EXPECT_EQ(DotAt(*shot, DotCentre(1, 1)), Dot::kFilled);
  EXPECT_EQ(DotAt(*shot, DotCentre(3, 6)), Dot::kHollow);
}

TEST_F(ChartProgram, DebugKeysAndThePause) {
  StandIns({kGameIdHub});
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  // D shows the overlay; Ctrl+N loads the screen again (once more the
  // report at its top); the space bar pauses and resumes.
  const auto run = Run(OpenReport(kGameIdBrain1) + Script().Key("D").Wait(200).Shot("overlay.png") +
                       Script().Key("D").Move(320, 440).Wait(1000).Key("ctrl-N").Move(320, 250).Wait(300) +
                       Script().Shot("reloaded.png").Key("space").Wait(500).Key("space").Wait(300) +
                       Script().Click(kSoldier.x, kSoldier.y).Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto overlay = ReadShot("overlay.png"), reloaded = ReadShot("reloaded.png");
  ASSERT_TRUE(overlay && reloaded);
  // The overlay's black band over the top left.
  const auto band = overlay->At(5, 5);
  EXPECT_LT(band.r + band.g + band.b, 30);
  EXPECT_EQ(Logged("=== CHARTGAME::Initialize()"), 2);
  EXPECT_EQ(DotAt(*reloaded, DotCentre(1, 1)), Dot::kFilled);
  EXPECT_EQ(Logged("CHARTGAME::LeaveToBrainScreen"), 1);
}

}  // namespace
}  // namespace charttest
