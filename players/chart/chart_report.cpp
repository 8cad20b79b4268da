/*
 * Turns the record's totals and the layout into the texts, dot kinds and positions of the report,
 * without touching a picture. BuildChartReport first makes one column entry for each section of
 * the layout, then walks the rows and adds up the entries that have a dot in each. The box and dot
 * functions map columns and rows, both counted from 1, to pixels and keep no state, so the drawing
 * code can call them on their own.
 */
#include "players/chart/chart_report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "players/record/player_stat.h"

namespace {

double Percentage(long long correct, long long answers) {
  // Keeps the division away from zero; the clamp below holds odd totals, such as more correct than
  // answers, within 0 to 100.
  if (answers <= 0) return 0.0;
  return std::clamp(static_cast<double>(correct) * 100.0 / static_cast<double>(answers), 0.0, 100.0);
}

std::string PercentText(double percent) {
  char text[16];
  // The number is padded to three places, so 50 gives " 50%" and 100 gives "100%".
  std::snprintf(text, sizeof text, "%3.0f%s", percent, "%");
  return text;
}

bool Holds(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool HasNoGraph(int statIndex) {
  return std::find(std::begin(kNoGraphIndices), std::end(kNoGraphIndices), statIndex) != std::end(kNoGraphIndices);
}

}  // namespace

ChartTotalsTable ChartTotalsOf(const CPlayerStat& record) {
  ChartTotalsTable totals{};
  for (int game = 0; game < kNumStatGames; ++game) {
    totals[static_cast<size_t>(game)] = {record.GetTotalCorrect(game), record.GetTotalIncorrect(game)};
  }
  return totals;
}

std::string ActivityPercentText(long long correct, long long answers) {
  if (answers <= 0) return "0%";
  return PercentText(Percentage(correct, answers));
}

std::string RowPercentText(long long correct, long long answers) { return PercentText(Percentage(correct, answers)); }

ChartPoint DotPosition(const ChartLayout& layout, int column, int row, int dotWidth, int dotHeight) {
  // With leftX 100, width 40 and a dot 10 wide, column 2 gives 100 + 40 + 20 - 5 = 155, centred in
  // the cell. Down the page the dot starts half its own height below the row's top.
  return {layout.leftX + (column - 1) * layout.width + layout.width / 2 - dotWidth / 2,
          layout.topY + (row - 1) * layout.height + dotHeight / 2};
}

ChartBox PercentBox(const ChartLayout& layout, int column) {
  return {(column - 1) * layout.width + layout.leftX, layout.bottomSumTopY + 2 * layout.height, layout.width,
          2 * layout.height};
}

ChartBox RowSumBox(const ChartLayout& layout, int row) {
  return {layout.sumLeftX, layout.topY + (row - 1) * layout.height, layout.sumWidth, 100};
}

ChartBox RowPercentBox(const ChartLayout& layout, int row) {
  return {layout.percentLeftX, layout.topY + (row - 1) * layout.height, layout.percentWidth, 100};
}

ChartReport BuildChartReport(const ChartLayout& layout, const ChartTotalsTable& totals) {
  ChartReport report;
  // Only the activities in the layout get a new place below; the rest keep this one.
  for (ChartPoint& button : report.buttons) button = {kUnplacedButtonX, 0};
  int lastRow = 0;
  for (const ChartSection& section : layout.sections) {
    // The index goes straight into the totals and the buttons, so it must lie within 0 to
    // kNumStatGames - 1.
    const ChartTotals& total = totals[static_cast<size_t>(section.statIndex)];
    ChartColumnEntry entry;
    entry.statIndex = section.statIndex;
    entry.column = section.column;
    entry.rows = section.rows;
    entry.correct = total.correct;
    // Widened before adding, so two large int totals cannot overflow.
    entry.answers = static_cast<long long>(total.correct) + total.incorrect;
    entry.filled = entry.answers > 0;
    if (!Holds(layout.naPercentColumns, section.column)) entry.percent = ActivityPercentText(entry.correct, entry.answers);
    report.buttons[static_cast<size_t>(section.statIndex)] =
        HasNoGraph(section.statIndex)
            ? ChartPoint{kParkedButtonX, 0}
            : ChartPoint{(section.column - 1) * layout.width + layout.leftX, layout.buttonTopY};
    for (const int row : section.rows) lastRow = std::max(lastRow, row);
    report.columns.push_back(std::move(entry));
  }

  for (int row = 1; row <= lastRow; ++row) {
    if (Holds(layout.naRows, row)) continue;
    bool held = false;
    ChartRowSum sum;
    sum.row = row;
    for (const ChartColumnEntry& entry : report.columns) {
      if (!Holds(entry.rows, row)) continue;
      held = true;
      // The test stands after held is set, so a row with only this activity is still listed, with
      // the sum "0" and "  0%".
      if (std::strcmp(GetStatGameName(entry.statIndex), kUncountedActivity) == 0) continue;
      sum.correct += entry.correct;
      sum.answers += entry.answers;
    }
    if (!held) continue;
    // Only the written sum is limited; the percentage uses the full totals. Activities with 3 of 4
    // and 5 of 16 correct give "8" and 8 of 20, " 40%", not the mean of their percentages.
    sum.sum = std::to_string(std::clamp(sum.correct, 0LL, kLargestSum));
    sum.percent = RowPercentText(sum.correct, sum.answers);
    report.rows.push_back(std::move(sum));
  }
  return report;
}
