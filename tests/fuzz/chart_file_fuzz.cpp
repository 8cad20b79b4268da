// Reads any bytes as the progress report's layout file and works the report
// out from it. Beyond not crashing: every section kept names an activity of
// the catalogue in a column and rows of the grid, the lists hold no more
// numbers than the file has words, and the report's sums and percentages
// stay within what they may show.
#include <cstdint>
#include <cstdio>
#include <string>

#include "players/chart/chart_file.h"
#include "players/chart/chart_report.h"
#include "tests/fuzz/fuzz_bytes.h"

using fuzzbytes::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = fuzzbytes::OpenBytes(data, size);
  if (file == nullptr) return 0;
  const ChartLayout layout = ReadChartLayout(file);
  std::fclose(file);

  const size_t words = size / 2 + 1;
  Check(layout.naRows.size() <= words && layout.naSumColumns.size() <= words &&
        layout.naPercentColumns.size() <= words && layout.sections.size() <= words);
  for (const ChartSection& section : layout.sections) {
    Check(IsStatGameIndex(section.statIndex));
    Check(section.column >= 1 && section.column <= kChartColumns);
    Check(section.rows.size() <= words);
    for (const int row : section.rows) Check(row >= 1 && row <= kChartRows);
  }

  // Totals from the first bytes, corrupt ones included.
  ChartTotalsTable totals{};
  for (size_t i = 0; i < totals.size() && i < size; ++i) {
    totals[i] = {static_cast<int8_t>(data[i]) * 16000000, static_cast<int8_t>(data[size - 1 - i]) * 16000000};
  }
  const ChartReport report = BuildChartReport(layout, totals);
  Check(report.columns.size() == layout.sections.size());
  for (const ChartColumnEntry& entry : report.columns) {
    Check(entry.percent.size() <= 4);
    // The places stay computable (the sanitizers watch for overflow).
    for (const int row : entry.rows) {
      const ChartPoint dot = DotPosition(layout, entry.column, row, 16, 16);
      Check(dot.x > -100 * kChartCoordinateLimit && dot.y < 200 * kChartCoordinateLimit);
    }
    Check(PercentBox(layout, entry.column).height <= 2 * kChartCoordinateLimit);
  }
  for (const ChartRowSum& row : report.rows) {
    Check(row.row >= 1 && row.row <= kChartRows);
    Check(!row.sum.empty() && row.sum.size() <= 9 && row.sum[0] != '-');
    Check(row.percent.size() == 4);
    Check(RowSumBox(layout, row.row).y <= 101 * kChartCoordinateLimit);
    Check(RowPercentBox(layout, row.row).x <= kChartCoordinateLimit);
  }
  return 0;
}
