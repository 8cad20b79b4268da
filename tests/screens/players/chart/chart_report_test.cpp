// The report as the brain screen opens it, for brain 1 and for brain 3: the
// child's name, the dots in the layout's cells, the activities' percentages
// and the rows' sums, and the body scrolling between its limits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/screens/players/chart/chart_screen.h"
#include "tests/support/screen_run.h"

namespace charttest {
namespace {

using testsupport::Script;

struct DotCase {
  int column, row;
  Dot dot;
};

struct BrainCase {
  int brainId;
  std::function<void(CPlayerStat&)> record;
  std::vector<DotCase> dots;
  int naRow;              // the row of #NAROWS
  int countedRow;         // a row whose sum shows ("  0%" with only the colouring book in it)
  int uncountedRow;       // a row whose activities have no answers but the colouring book's
  int naPercentColumn;    // the column of #NAPERCENTCOLS
  int noAnswersColumn;    // an activity without answers: "0%"
  int colouringColumn;
  int scrollLimit;        // body height - (480 - header)
  int percentLineY;       // #BOTTOMSUMTOPY + 2 rows, on the body
};

class ChartReportScreen : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
  }

  void CheckReport(const BrainCase& c) {
    WriteRecord("ANN", c.record);
    // Open, then the cursor low in the middle scrolls down for 3 s and 2 s
    // more, then high up for 5 s.
    const auto run = Run(OpenReport(c.brainId) + Script().Shot("report.png") + Script().Move(320, 440).Wait(3000) +
                         Script().Shot("down.png").Wait(2000).Shot("down2.png") +
                         Script().Move(320, 50).Wait(5000).Shot("up.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    const auto report = ReadShot("report.png"), down = ReadShot("down.png"), down2 = ReadShot("down2.png"),
               up = ReadShot("up.png");
    ASSERT_TRUE(report && down && down2 && up);

    // The name on the header's panel.
    EXPECT_GT(InkIn(*report, 30, 56, 200, 20), 20);
    for (const DotCase& d : c.dots) {
      SCOPED_TRACE("column " + std::to_string(d.column) + " row " + std::to_string(d.row));
      EXPECT_EQ(DotAt(*report, DotCentre(d.column, d.row)), d.dot);
    }
    // No sum and no percentage on the #NAROWS row; both on the others.
    EXPECT_EQ(InkIn(*report, kSumLeftX, RowTextY(c.naRow), kSumWidth + kPercentWidth + 2, kGlyphHeight + 4), 0);
    EXPECT_GT(InkIn(*report, kSumLeftX, RowTextY(1), kSumWidth, kGlyphHeight), 10);
    EXPECT_GT(InkIn(*report, kPercentLeftX, RowTextY(1) + 3, kPercentWidth, kGlyphHeight), 10);
    // The colouring book's answers count in no sum: its row reads as a row
    // without answers ("0" and "  0%"), seen at the lower limit.
    for (const int left : {kSumLeftX, kPercentLeftX}) {
      EXPECT_EQ(InkIn(*down, left, RowTextY(c.uncountedRow) - c.scrollLimit, kSumWidth, kGlyphHeight + 4),
                InkIn(*down, left, RowTextY(c.countedRow) - c.scrollLimit, kSumWidth, kGlyphHeight + 4));
    }

    // At the lower limit the line of percentages shows: none under the
    // #NAPERCENTCOLS column, "0%" for an activity without answers, the
    // colouring book's own.
    const int lineTop = kHeaderHeight + c.percentLineY - c.scrollLimit;
    EXPECT_EQ(InkIn(*down, ColumnX(c.naPercentColumn), lineTop, kColumnWidth, 2 * kRowHeight), 0);
    EXPECT_GT(InkIn(*down, ColumnX(c.noAnswersColumn), lineTop, kColumnWidth, 2 * kRowHeight), 10);
    EXPECT_GT(InkIn(*down, ColumnX(c.colouringColumn), lineTop, kColumnWidth, 2 * kRowHeight), 10);
    // Scrolling stops at both limits: two more seconds move nothing, and
    // back up the body is where it started; the arrow went at the first
    // scroll down.
    // (The hand stands in the middle; the sides are compared.)
    for (const int left : {0, 360}) {
      EXPECT_EQ(testsupport::DifferingPixels(*down, *down2, left, kHeaderHeight, 280, 320, 30), 0);
      EXPECT_EQ(testsupport::DifferingPixels(*report, *up, left, kHeaderHeight, 280, 320, 30), 0);
    }
    EXPECT_GT(GreenIn(*report, kArrowTopLeft.x, kArrowTopLeft.y, 40, 38), 100);
    EXPECT_EQ(GreenIn(*up, kArrowTopLeft.x, kArrowTopLeft.y, 40, 38), 0);
  }
};

TEST_F(ChartReportScreen, BrainOne) {
  CheckReport({
      kGameIdBrain1,
      [](CPlayerStat& record) {
        record.AddProgress(7, 3, 1);  // rhyme builder, column 1
        record.AddProgress(6, 1, 1);  // mommies, column 2
        record.AddProgress(1, 0, 2);  // word maker, column 4: answers, none right
        record.AddProgress(0, 2, 2);  // rhyming road, column 6
        record.AddProgress(2, 5, 0);  // critters, column 8: no percentage
        record.AddProgress(9, 4, 0);  // colouring book, column 10
      },
      {{1, 1, Dot::kFilled}, {6, 1, Dot::kFilled}, {4, 8, Dot::kFilled}, {3, 6, Dot::kHollow},
       {5, 7, Dot::kHollow}, {10, 6, Dot::kFilled}, {10, 7, Dot::kFilled}, {8, 4, Dot::kFilled},
       {9, 4, Dot::kHollow}, {1, 2, Dot::kNone}, {2, 1, Dot::kNone}},
      4, 8, 7, 8, 3, 10, 180, 390,
  });
}

TEST_F(ChartReportScreen, BrainThree) {
  CheckReport({
      kGameIdBrain3,
      [](CPlayerStat& record) {
        record.AddProgress(10, 2, 2);  // talking heads, column 1
        record.AddProgress(11, 1, 0);  // crossword, column 2
        record.AddProgress(9, 2, 0);   // colouring book, column 8
      },
      // Show time (column 7) has no answers, and no "0%" either.
      {{1, 1, Dot::kFilled}, {2, 2, Dot::kFilled}, {3, 4, Dot::kHollow}, {7, 5, Dot::kHollow},
       {8, 6, Dot::kFilled}, {5, 6, Dot::kHollow}, {1, 2, Dot::kNone}},
      4, 5, 6, 7, 3, 8, 80, 310,
  });
}

}  // namespace
}  // namespace charttest
