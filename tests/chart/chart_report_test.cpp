// The report's layout file and numbers: which file a brain reads, how the
// file is bounded, and the columns, percentages and row sums a layout and
// the record's totals give.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "players/chart/chart_file.h"
#include "players/chart/chart_report.h"

namespace {

// The text is written and read back through one stream, so without the rewind the reader would
// start at its end and find nothing. The layout is returned by value and outlives the closed file.
ChartLayout Read(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  ChartLayout layout = ReadChartLayout(file);
  std::fclose(file);
  return layout;
}

// Columns are 40 wide from x 100 and rows 30 high from y 10, both numbered from 1, so column 3
// begins at 100 + 2 x 40 = 180 and row 2 at 10 + 30 = 40. Changing a number here shifts what
// ValuesListsAndSections and ButtonsAndPlaces expect.
constexpr const char* kHead =
    "#NAMELEFTX 20 #NAMETOPY 40 #WIDTH 40 #HEIGHT 30 #LEFTX 100 #TOPY 10 #SUMLEFTX 500 #SUMWIDTH 60 "
    "#PERCENTLEFTX 570 #PERCENTWIDTH 60 #BOTTOMSUMTOPY 300 #BUTTONTOPY 400\n";

// One line per column: "key col correct/answers percent [filled]".
std::string Columns(const ChartReport& report) {
  std::string text;
  for (const ChartColumnEntry& entry : report.columns) {
    // The quotes make the padding of the percentage visible: ' 75%', '0%' and an empty '' are
    // three different results.
    text += std::to_string(entry.statIndex) + "@" + std::to_string(entry.column) + " " +
            std::to_string(entry.correct) + "/" + std::to_string(entry.answers) + " '" + entry.percent + "'" +
            (entry.filled ? " filled" : " hollow") + "\n";
  }
  return text;
}

// One line per row with a sum: "row: sum 'percent'".
std::string Rows(const ChartReport& report) {
  std::string text;
  for (const ChartRowSum& row : report.rows) {
    text += std::to_string(row.row) + ": " + row.sum + " '" + row.percent + "'\n";
  }
  return text;
}

TEST(ChartFile, TheBrainChoosesTheFile) {
  for (const int brain : {1, 2}) EXPECT_EQ(ChartFileName(brain, "english"), "data\\chart\\english\\chart.dat");
  // A number that is no brain, such as 0, -1 or 4, gets the third brain's file rather than an
  // empty name.
  for (const int brain : {3, 0, -1, 4}) EXPECT_EQ(ChartFileName(brain, "english"), "data\\chart\\english\\chart2.dat");
}

TEST(ChartFile, ValuesListsAndSections) {
  // A list opens with its own count, so "#NAROWS 2 3 5" is two rows, 3 and 5, and "#NASUMCOLS 1 4"
  // is the single column 4. Section 2 stands before section 1 in the text to show that sections
  // are found by number.
  const ChartLayout layout =
      Read(std::string(kHead) +
           "#NUMGAMES 2 #NAROWS 2 3 5 #NASUMCOLS 1 4 #NAPERCENTCOLS 1 2\n"
           "#GAME2 #NAME CROSSWORD #COL 2 #ROWS 1 4\n"
           "#GAME1 #NAME RHYME_BUILDER #COL 1 #ROWS 3 1 2 3\n");
  EXPECT_EQ(layout.nameLeftX, 20);
  EXPECT_EQ(layout.nameTopY, 40);
  EXPECT_EQ(layout.width, 40);
  EXPECT_EQ(layout.height, 30);
  EXPECT_EQ(layout.leftX, 100);
  EXPECT_EQ(layout.topY, 10);
  EXPECT_EQ(layout.sumLeftX, 500);
  EXPECT_EQ(layout.sumWidth, 60);
  EXPECT_EQ(layout.percentLeftX, 570);
  EXPECT_EQ(layout.percentWidth, 60);
  EXPECT_EQ(layout.bottomSumTopY, 300);
  EXPECT_EQ(layout.buttonTopY, 400);
  EXPECT_EQ(layout.naRows, (std::vector<int>{3, 5}));
  EXPECT_EQ(layout.naSumColumns, (std::vector<int>{4}));
  EXPECT_EQ(layout.naPercentColumns, (std::vector<int>{2}));
  // In number order, whatever the order in the file.
  ASSERT_EQ(layout.sections.size(), 2u);
  // The key is turned into an index, 7 for RHYME_BUILDER and 11 for CROSSWORD; the same index
  // picks the activity's entry in ChartTotalsTable and its button in the report.
  EXPECT_EQ(layout.sections[0].statIndex, 7);
  EXPECT_EQ(layout.sections[0].rows, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(layout.sections[1].statIndex, 11);
  EXPECT_EQ(layout.sections[1].column, 2);
  EXPECT_EQ(layout.sections[1].rows, (std::vector<int>{4}));
}

TEST(ChartFile, CountsAreBoundedByWhatTheFileHolds) {
  struct Case {
    const char* label;
    const char* text;
    size_t sections;
    std::vector<int> firstRows;
    std::vector<int> naRows;
  };
  // A count is a claim the file may not bear out: 99999 rows with one number behind them give that
  // one row, and -3 gives none. A gap in the section numbers ends the reading, so #GAME3 is lost
  // when #GAME2 is absent. A section that is present but empty is merely dropped: #GAME1 must not
  // take the column and rows of #GAME2, which is still read as itself.
  const Case cases[] = {
      {"counts past the lists", "#NUMGAMES 2000000000 #NAROWS 99999 2 #NASUMCOLS -5 #NAPERCENTCOLS 7\n"
                                "#GAME1 #NAME CROSSWORD #COL 1 #ROWS 100000 1 2\n#GAME2 #NAME NAME_GAME #COL 2 #ROWS 1 1\n",
       2, {1, 2}, {2}},
      {"a missing section ends them", "#NUMGAMES 3 #GAME1 #NAME CROSSWORD #COL 1 #ROWS 1 1\n"
                                      "#GAME3 #NAME NAME_GAME #COL 3 #ROWS 1 1\n",
       1, {1}, {}},
      {"a section without values borrows none from the next", "#NUMGAMES 2 #GAME1 #GAME2 #NAME NAME_GAME #COL 2 #ROWS 1 3\n",
       1, {3}, {}},
      {"a negative count lists nothing", "#NUMGAMES 1 #GAME1 #NAME CROSSWORD #COL 1 #ROWS -3 1 2\n", 1, {}, {}},
      {"no file at all", "", 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ChartLayout layout = Read(c.text);
    ASSERT_EQ(layout.sections.size(), c.sections);
    // With no section expected there is no sections[0] to look at.
    if (c.sections > 0) {
      EXPECT_EQ(layout.sections[0].rows, c.firstRows);
    }
    EXPECT_EQ(layout.naRows, c.naRows);
  }
  EXPECT_TRUE(ReadChartLayout(nullptr).sections.empty());
  // Places and sizes far out are kept within the limit.
  const ChartLayout far = Read("#WIDTH 2147483647 #LEFTX -2147483648 #TOPY 1000001 #HEIGHT 999999");
  EXPECT_EQ(far.width, kChartCoordinateLimit);
  // The limit holds on the negative side too. With 1000001 cut down and 999999 left alone, the
  // cases close in on it from both sides.
  EXPECT_EQ(far.leftX, -kChartCoordinateLimit);
  EXPECT_EQ(far.topY, kChartCoordinateLimit);
  EXPECT_EQ(far.height, 999999);
}

TEST(ChartFile, KeysColumnsAndRowsOutsideTheGridAreLeftOut) {
  // A section that cannot be used is skipped without ending the reading, unlike a missing one:
  // #GAME5 and #GAME7 survive among five that are dropped.
  const ChartLayout layout = Read(
      "#NUMGAMES 7\n"
      "#GAME1 #NAME CAVE_GAME #COL 1 #ROWS 1 1\n"          // past the catalogue
      "#GAME2 #NAME crossword #COL 2 #ROWS 1 1\n"          // not a key (case counts)
      "#GAME3 #NAME CROSSWORD #COL 0 #ROWS 1 1\n"          // column before the grid
      "#GAME4 #NAME CROSSWORD #COL 21 #ROWS 1 1\n"         // column past it
      "#GAME5 #NAME SHOW_TIME #COL 20 #ROWS 4 0 1 100 101\n"  // two rows outside
      "#GAME6 #COL 3 #ROWS 1 1\n"                          // no key
      "#GAME7 #NAME WIMBEL'S_RHYMING_ROAD #COL 1 #ROWS 1 -2\n");
  ASSERT_EQ(layout.sections.size(), 2u);
  EXPECT_EQ(layout.sections[0].statIndex, 16);
  // Column 20 is the last of the grid, as #GAME4 with 21 is dropped. Rows run from 1 to 100, so 0
  // and 101 go while the rest of the list stays.
  EXPECT_EQ(layout.sections[0].column, 20);
  EXPECT_EQ(layout.sections[0].rows, (std::vector<int>{1, 100}));
  EXPECT_EQ(layout.sections[1].statIndex, 0);
  // Here the count is 1 and the row is -2. Losing its last row does not remove a section, and
  // index 0 is a real activity, not a sign for "none".
  EXPECT_TRUE(layout.sections[1].rows.empty());
}

TEST(ChartReport, SumsPercentagesAndTheRowsAndColumnsLeftOut) {
  struct Case {
    const char* label;
    std::string file;
    ChartTotalsTable totals;
    std::string columns;
    std::string rows;
  };
  ChartTotalsTable some{};
  // An entry holds the right answers, then the wrong ones: {3, 1} appears as 3/4. The braces on
  // the table's declaration zero the activities not set here.
  some[7] = {3, 1};    // rhyme builder: 75 %
  some[6] = {1, 2};    // mommies: 33 %
  some[9] = {5, 0};    // colouring book
  some[2] = {0, 4};    // critters: answers, none right
  ChartTotalsTable big{};
  // Right and wrong together make 4000000000, past a 32-bit int, so the answers must be added in a
  // wider type.
  big[7] = {2000000000, 2000000000};
  big[6] = {2000000000, 0};
  ChartTotalsTable corrupt{};
  // Negative counts give -5/5, held at 0 %, and 7/0, which must not be divided.
  corrupt[7] = {-5, 10};
  corrupt[6] = {7, -7};
  // Row 2 is left out by #NAROWS although the second activity lists it, and #NAPERCENTCOLS blanks
  // the percentage of column 3 while its dot stays.
  const std::string three =
      "#NUMGAMES 4 #NAROWS 1 2 #NAPERCENTCOLS 1 3\n"
      "#GAME1 #NAME RHYME_BUILDER #COL 1 #ROWS 2 1 3\n"
      "#GAME2 #NAME MOMMIES_AND_BABIES #COL 2 #ROWS 3 1 2 3\n"
      "#GAME3 #NAME WIMBEL'S_CRITTER_COLLECTION #COL 3 #ROWS 1 3\n"
      "#GAME4 #NAME ELECTRONIC_COLORING_BOOK #COL 4 #ROWS 2 3 5\n";
  // A row adds up its activities before dividing: row 1 has 3 + 1 = 4 right of 4 + 3 = 7 answers,
  // 57 %, and row 3 adds the critters' four wrong ones, 4 of 11, 36 %. With the big totals the sum
  // shown stops at 999999999, but the percentage still comes from 4000000000 of 6000000000, 67 %.
  // A column is filled when it has answers, even if none is right, and a column without answers
  // shows an unpadded '0%'.
  const Case cases[] = {
      {"answers of several activities", three, some,
       "7@1 3/4 ' 75%' filled\n6@2 1/3 ' 33%' filled\n2@3 0/4 '' filled\n9@4 5/5 '100%' filled\n",
       // Row 2 is left out; the colouring book never counts; row 4 is no one's;
       // row 5 holds only the colouring book.
       "1: 4 ' 57%'\n3: 4 ' 36%'\n5: 0 '  0%'\n"},
      {"no answers at all", three, ChartTotalsTable{},
       "7@1 0/0 '0%' hollow\n6@2 0/0 '0%' hollow\n2@3 0/0 '' hollow\n9@4 0/0 '0%' hollow\n",
       "1: 0 '  0%'\n3: 0 '  0%'\n5: 0 '  0%'\n"},
      {"totals past what a sum shows", three, big,
       "7@1 2000000000/4000000000 ' 50%' filled\n6@2 2000000000/2000000000 '100%' filled\n2@3 0/0 '' hollow\n"
       "9@4 0/0 '0%' hollow\n",
       "1: 999999999 ' 67%'\n3: 999999999 ' 67%'\n5: 0 '  0%'\n"},
      {"a corrupt record's totals stay within 0..100 %", three, corrupt,
       "7@1 -5/5 '  0%' filled\n6@2 7/0 '0%' hollow\n2@3 0/0 '' hollow\n9@4 0/0 '0%' hollow\n",
       "1: 2 ' 40%'\n3: 2 ' 40%'\n5: 0 '  0%'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ChartReport report = BuildChartReport(Read(std::string(kHead) + c.file), c.totals);
    EXPECT_EQ(Columns(report), c.columns);
    EXPECT_EQ(Rows(report), c.rows);
  }
  // Without a layout there is nothing to show.
  const ChartReport empty = BuildChartReport(ReadChartLayout(nullptr), some);
  // The totals passed in hold answers, so the empty report is due to the layout alone.
  EXPECT_TRUE(empty.columns.empty());
  EXPECT_TRUE(empty.rows.empty());
}

TEST(ChartReport, ButtonsAndPlaces) {
  const ChartLayout layout = Read(std::string(kHead) +
                                  "#NUMGAMES 4\n#GAME1 #NAME RHYME_BUILDER #COL 3 #ROWS 1 2\n"
                                  "#GAME2 #NAME PICTURE_PUZZLE #COL 1 #ROWS 1 1\n"
                                  "#GAME3 #NAME WIMBEL'S_CRITTER_COLLECTION #COL 2 #ROWS 1 1\n"
                                  "#GAME4 #NAME ELECTRONIC_COLORING_BOOK #COL 4 #ROWS 1 1\n");
  const ChartReport report = BuildChartReport(layout, ChartTotalsTable{});
  // The column's left edge on the button line; the activities without a
  // graph parked; the others where they were.
  EXPECT_EQ(report.buttons[7].x, 180);
  EXPECT_EQ(report.buttons[7].y, 400);
  // These three do have columns in the layout (2, 1 and 4), yet are parked all the same; having a
  // section is not enough to place a button.
  for (const int index : {2, 3, 9}) EXPECT_EQ(report.buttons[static_cast<size_t>(index)].x, kParkedButtonX);
  // Activity 0 has no section in this layout, and its button keeps a value distinct from the
  // parked one.
  EXPECT_EQ(report.buttons[0].x, kUnplacedButtonX);
  // A 16 x 16 dot in column 3, row 2: centred across, half its height into the row.
  const ChartPoint dot = DotPosition(layout, 3, 2, 16, 16);
  // The sum is 192: the grid's left edge, two columns, half a column, less half the dot's width.
  EXPECT_EQ(dot.x, 100 + 80 + 20 - 8);
  EXPECT_EQ(dot.y, 10 + 30 + 8);
  const ChartBox percent = PercentBox(layout, 3);
  EXPECT_EQ(percent.x, 180);
  // The box starts 60, its own height, below #BOTTOMSUMTOPY 300.
  EXPECT_EQ(percent.y, 360);
  EXPECT_EQ(percent.height, 60);
  EXPECT_EQ(RowSumBox(layout, 2).y, 40);
  EXPECT_EQ(RowPercentBox(layout, 2).x, 570);
}

}  // namespace
