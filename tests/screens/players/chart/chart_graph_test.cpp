// The graph of one activity from the report's column buttons: the bars of
// its sessions, the no-data picture, the activity buttons, and the ways
// back to the report and on to the brain screen.
#include <gtest/gtest.h>

#include "tests/screens/players/chart/chart_screen.h"
#include "tests/support/screen_run.h"

namespace charttest {
namespace {

using testsupport::Script;

class ChartGraph : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
  }
  int Logged(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }
};

TEST_F(ChartGraph, ColumnsOpenTheGraphWhoseButtonsSwitchAndTheSoldierLeads) {
  WriteRecord("ANN", [](CPlayerStat& record) {
    // The rhyme builder's sessions, oldest first: 25 %, 50 %, 75 %.
    record.AddProgress(7, 1, 3);
    record.AddProgress(7, 1, 1);
    record.AddProgress(7, 3, 1);
    record.AddProgress(6, 1, 0);  // mommies: 100 %
    record.AddProgress(2, 4, 0);  // critters: answers, but no graph
  });
  const auto run = Run(OpenReport(kGameIdBrain1) + ScrollToTheBottom() +
                       // The critters', the picture puzzle's and the colouring book's
                       // columns have no button; the rhyme builder's has.
                       ClickColumnButton(8, kButtonY12, 180) + ClickColumnButton(9, kButtonY12, 180) +
                       ClickColumnButton(10, kButtonY12, 180) + Script().Shot("still.png") +
                       ClickColumnButton(1, kButtonY12, 180) + Script().Shot("rhymes.png") +
                       Script().Click(kMommiesButton.x, kMommiesButton.y).Wait(300).Shot("mommies.png") +
                       Script().Click(kArtButton.x, kArtButton.y).Wait(300).Shot("art.png") +
                       Script().Click(kSoldier.x, kSoldier.y).Wait(300).Shot("report.png") +
                       Script().Click(kSoldier.x, kSoldier.y).Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const auto still = ReadShot("still.png"), rhymes = ReadShot("rhymes.png"), mommies = ReadShot("mommies.png"),
             art = ReadShot("art.png"), report = ReadShot("report.png");
  ASSERT_TRUE(still && rhymes && mommies && art && report);

  EXPECT_EQ(GreenIn(*still, 0, 90, 640, 300), 0);
  EXPECT_EQ(Logged("CHARTGAME::EnterGraph"), 3);
  // The newest session at the right, each bar as high as its percentage.
  EXPECT_EQ(BarTop(*rhymes, 0), 392 - 225);
  EXPECT_EQ(BarTop(*rhymes, 1), 392 - 150);
  EXPECT_EQ(BarTop(*rhymes, 2), 392 - 75);
  EXPECT_EQ(BarTop(*rhymes, 3), -1);
  EXPECT_EQ(BarTop(*mommies, 0), 392 - 300);
  EXPECT_EQ(BarTop(*mommies, 1), -1);
  // The art corner has no answers: no bars, the no-data picture.
  EXPECT_EQ(GreenIn(*art, 0, 90, 640, 302), 0);
  EXPECT_GT(testsupport::DifferingPixels(*art, *mommies, kNoDataTopLeft.x, kNoDataTopLeft.y + 40, 100, 60, 30), 1500);
  // The soldier: back to the report, scrolled as it was (the mommies' dot
  // of row 5 where the lower limit puts it), then on to the brain screen,
  // which shows the same brain.
  EXPECT_EQ(DotAt(*report, {DotCentre(2, 5).x, DotCentre(2, 5).y - 180}), Dot::kFilled);
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"CHARTGAME::EnterReport", "CHARTGAME::LeaveToBrainScreen",
                                                     "CHARTGAME::Release", "BRAINGAME::Initialize - brain 1"}));
}

TEST_F(ChartGraph, EscLeadsFromTheGraphToTheReportAndFromTheReportToTheBrain) {
  WriteRecord("ANN", [](CPlayerStat& record) { record.AddProgress(11, 2, 2); });
  // Brain 3: the crossword's column (2) opens its graph.
  const auto run = Run(OpenReport(kGameIdBrain3) + ScrollToTheBottom() + ClickColumnButton(2, kButtonY3, 80) +
                       Script().Move(320, 250).Shot("crossword.png").Wait(600).Key("esc").Wait(600).Shot("report.png") +
                       Script().Key("esc").Wait(600));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto crossword = ReadShot("crossword.png"), report = ReadShot("report.png");
  ASSERT_TRUE(crossword && report);
  EXPECT_EQ(BarTop(*crossword, 0), 392 - 150);
  EXPECT_EQ(DotAt(*report, {DotCentre(2, 2).x, DotCentre(2, 2).y - 80}), Dot::kFilled);
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(),
                                   {"CHARTGAME::EnterGraph - 11", "CHARTGAME::EnterReport",
                                    "CHARTGAME::LeaveToBrainScreen", "BRAINGAME::Initialize - brain 3"}));
}

// Over each bar its percentage and, above that, its date: two lines of
// writing apart from each other and from the bar, whatever the height of
// the report's font.
TEST_F(ChartGraph, ABarsPercentageAndDateStandApartOverIt) {
  WriteRecord("ANN", [](CPlayerStat& record) {
    // The rhyme builder's sessions, oldest first: 100 %, 25 %, 75 %, 50 %.
    record.AddProgress(7, 2, 0);
    record.AddProgress(7, 1, 3);
    record.AddProgress(7, 3, 1);
    record.AddProgress(7, 1, 1);
  });
  const auto run = Run(OpenReport(kGameIdBrain1) + ScrollToTheBottom() + ClickColumnButton(1, kButtonY12, 180) +
                       Script().Move(320, 470).Wait(300).Shot("graph.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto graph = ReadShot("graph.png");
  ASSERT_TRUE(graph);
  // The newest bar's labels are moved in from the screen's edge; the
  // others start over their bars. Rows are read over the bar's right part,
  // which the labels of the bar before do not reach.
  for (const int session : {1, 2, 3}) {
    SCOPED_TRACE(session);
    const int top = BarTop(*graph, session);
    ASSERT_GT(top, 80);
    const int left = BarX(session) + 12, width = 18;
    EXPECT_EQ(InkIn(*graph, left, top, width, 6), 0) << "writing over the bar's top";
    int lines = 0;
    bool inLine = false;
    for (int y = top - 1; y >= top - 50; --y) {
      const bool ink = InkIn(*graph, left, y, width, 1) > 0;
      lines += ink && !inLine;
      inLine = ink;
    }
    EXPECT_EQ(lines, 2) << "the percentage and the date, a blank row between them";
  }
}

}  // namespace
}  // namespace charttest
