// The report's numbers and where they go, worked out from the layout file
// and the record's totals before anything is drawn: for each section of the
// layout its activity's answers, dot kind, percentage and column button; for
// each row the sum of correct answers and the row's percentage. Positions
// are pixels from the top left of the body picture (the name's: of the
// header).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "players/chart/chart_file.h"
#include "players/record/game_catalogue.h"

class CPlayerStat;

struct ChartTotals {
  int correct = 0;
  int incorrect = 0;
};
using ChartTotalsTable = std::array<ChartTotals, kNumStatGames>;

// The record's totals for every stats index.
ChartTotalsTable ChartTotalsOf(const CPlayerStat& record);

// The activity that never counts in a row's sum (its answers are pictures
// coloured, not questions answered).
inline constexpr const char* kUncountedActivity = "ELECTRONIC_COLORING_BOOK";
// The column buttons of these stats indices are parked out of reach: the
// colouring book, the critters and the picture puzzle have no graph.
inline constexpr int kNoGraphIndices[] = {9, 2, 3};
inline constexpr int kParkedButtonX = -2000;
inline constexpr int kUnplacedButtonX = -1000;
// The largest row sum written.
inline constexpr long long kLargestSum = 999999999;

struct ChartPoint {
  int x = 0;
  int y = 0;
};

struct ChartBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ChartColumnEntry {
  int statIndex = 0;
  int column = 0;
  std::vector<int> rows;
  long long correct = 0;
  long long answers = 0;
  // A filled dot when the activity has answers, a hollow one when not.
  bool filled = false;
  // "50%", "0%" without answers; empty for a column without a percentage.
  std::string percent;
};

struct ChartRowSum {
  int row = 0;
  long long correct = 0;
  long long answers = 0;
  std::string sum;      // the correct answers, "12"
  std::string percent;  // " 50%"
};

struct ChartReport {
  std::vector<ChartColumnEntry> columns;
  // Only the rows that get a sum, in order.
  std::vector<ChartRowSum> rows;
  // Where each stats index's column button stands (x kUnplacedButtonX for
  // an activity the layout does not show, kParkedButtonX for one that has
  // no graph).
  std::array<ChartPoint, kNumStatGames> buttons{};
};

ChartReport BuildChartReport(const ChartLayout& layout, const ChartTotalsTable& totals);

// "%3.0f%" of correct out of answers, kept within 0..100; "0%" (the
// activity's) or "  0%" (a row's) without answers.
std::string ActivityPercentText(long long correct, long long answers);
std::string RowPercentText(long long correct, long long answers);

// Where things go: a dot of dotWidth x dotHeight in a cell; the box of a
// column's percentage; the boxes of a row's sum and percentage.
ChartPoint DotPosition(const ChartLayout& layout, int column, int row, int dotWidth, int dotHeight);
ChartBox PercentBox(const ChartLayout& layout, int column);
ChartBox RowSumBox(const ChartLayout& layout, int row);
ChartBox RowPercentBox(const ChartLayout& layout, int row);
// A row's percentage stands this much lower than its box says.
inline constexpr int kRowPercentDrop = 3;
