// The report with its layout file empty, missing or out of bounds, and with
// a picture missing: the pictures stay bare where nothing can be placed, a
// damaged layout and a missing picture each give their message, and the
// screen goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/screens/players/chart/chart_screen.h"
#include "tests/support/screen_run.h"

namespace charttest {
namespace {

using testsupport::Script;

constexpr const char* kLayoutFile = "data\\chart\\english\\chart.dat";

class ChartBadFiles : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
    WriteRecord("ANN", [](CPlayerStat& record) { record.AddProgress(7, 3, 1); });
  }
  // Opens the report, scrolls through it, opens the rhyme builder's graph
  // (where the layout puts its button) and leaves.
  // With `closeABox` a move first closes the brain screen's message box;
  // with `answerTheLayoutsBox` the message the report's layout gives as the
  // report opens is answered when it comes.
  testsupport::ProgramRun OpenAndLeave(bool closeABox = false, bool answerTheLayoutsBox = false) {
    const Script open =
        closeABox ? braintest::kSignIn + braintest::GoTo(kGameIdBrain1) + Script().Move(600, 20) +
                        Script().Wait(braintest::kOpeningVideoMs + 300) +
                        Script().Click(braintest::kCharacterButton.x, braintest::kCharacterButton.y).Wait(500)
        : answerTheLayoutsBox
            ? braintest::kSignIn + braintest::GoTo(kGameIdBrain1) + Script().Wait(braintest::kOpeningVideoMs + 300) +
                  Script().Answer("OK").Click(braintest::kCharacterButton.x, braintest::kCharacterButton.y).Move(320, 240).Wait(500)
            : OpenReport(kGameIdBrain1);
    return Run(open + Script().Move(600, 20).Shot("report.png") + ScrollToTheBottom() +
               ClickColumnButton(1, kButtonY12, 180) + Script().Click(kSoldier.x, kSoldier.y).Wait(300) +
               Script().Click(kSoldier.x, kSoldier.y).Wait(500));
  }
};

TEST_F(ChartBadFiles, AnEmptyOrMissingLayoutLeavesThePicturesBare) {
  struct Case {
    const char* label;
    bool missing;
  };
  for (const Case c : {Case{"empty", false}, Case{"missing", true}}) {
    SCOPED_TRACE(c.label);
    if (c.missing) {
      // No layout in the language folder the settings name (the brain
      // screen finds none of its own there either, and says so).
      std::filesystem::remove(ProgramFolder() / "data" / "chart" / "english" / "chart.dat");
      SetSetting(testsupport::kSettingsFile, "#LANGUAGEFOLDER", "french");
      ExpectMiss("data\\chart\\french\\chart.dat");
      ExpectMiss("data\\brain\\french\\brain.dat");
    } else {
      Overlay(kLayoutFile, "");
    }
    const auto run = OpenAndLeave(c.missing, !c.missing);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    // An empty layout is a damaged one and says so once; a missing one is
    // only the file the data search did not find.
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "message box: The data file chart.dat cannot be used"),
              c.missing ? 0 : 1)
        << run.standardError;
    const auto shot = ReadShot("report.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(InkIn(*shot, 30, 56, 200, 20), 0);
    for (const Point at : {DotCentre(1, 1), DotCentre(1, 3), DotCentre(3, 6)}) EXPECT_EQ(DotAt(*shot, at), Dot::kNone);
    // No sums under the body's column titles.
    EXPECT_EQ(InkIn(*shot, kSumLeftX, RowTextY(1), 640 - kSumLeftX, 7 * kRowHeight), 0);
    // No column button, so no graph; the soldier still leads out.
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "CHARTGAME::EnterGraph"), 0);
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "CHARTGAME::LeaveToBrainScreen"), 1);
  }
}

TEST_F(ChartBadFiles, PlacesOutsideThePicturesAndTheGridAreLeftOut) {
  // The name past the header's right edge, a column and rows outside the
  // grid, an unknown key, percentages and sums beyond the body, numbers far
  // past what the lists hold.
  Overlay(kLayoutFile,
          "#NAMELEFTX 630 #NAMETOPY 70 #WIDTH 38 #HEIGHT 40 #LEFTX 140 #TOPY 60 #SUMLEFTX 2000000000 #SUMWIDTH 56 "
          "#PERCENTLEFTX -700 #PERCENTWIDTH 56 #BOTTOMSUMTOPY 99999 #BUTTONTOPY 480 #NUMGAMES 2147483647 "
          "#NAROWS 99999999 1 #NASUMCOLS 5 #NAPERCENTCOLS -1\n"
          "#GAME1 #NAME RHYME_BUILDER #COL 1 #ROWS 4 1 0 101 -7\n"
          "#GAME2 #NAME CAVE_GAME #COL 2 #ROWS 1 1\n"
          "#GAME3 #NAME THE_WORD_MAKER #COL 40 #ROWS 1 2\n");
  const auto run = OpenAndLeave(false, true);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // One message for the file, its first fault; the others go to the log.
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "message box: "), 1) << run.standardError;
  EXPECT_EQ(testsupport::CountLinesHolding(
                DebugLogLines(), "message box: The data file chart.dat cannot be used as it stands: #SUMLEFTX is 2000000000"),
            1);
  const auto shot = ReadShot("report.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(DotAt(*shot, DotCentre(1, 1)), Dot::kFilled);
  EXPECT_EQ(DotAt(*shot, DotCentre(2, 1)), Dot::kNone);
  EXPECT_EQ(InkIn(*shot, 30, 56, 200, 20), 0);
  for (const char* logged : {"#GAME2 names no activity", "#GAME3 #COL is 40", "#GAME1 #ROWS is 101",
                             "#NUMGAMES is 2147483647", "does not fit across"}) {
    EXPECT_GT(testsupport::CountLinesHolding(DebugLogLines(), logged), 0) << logged;
  }
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"CHARTGAME::EnterGraph - 7", "CHARTGAME::LeaveToBrainScreen"}));
}

TEST_F(ChartBadFiles, AMissingBodyPictureGivesItsMessageAndTheReportGoesOn) {
  UseMediaWithout("bitmap\\chart\\body.jpg");
  const auto run = Run(OpenReport(kGameIdBrain1) + Script().Move(600, 20).Wait(300).Shot("report.png") +
                       Script().Move(320, 440).Wait(1000).Click(kSoldier.x, kSoldier.y).Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  bool named = false;
  for (const std::string& box : testsupport::MessageBoxTexts(run.standardError)) {
    named = named || box.find("body.jpg") != std::string::npos;
  }
  EXPECT_TRUE(named) << run.standardError;
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "CHARTGAME::LeaveToBrainScreen"), 1);
}

}  // namespace
}  // namespace charttest
