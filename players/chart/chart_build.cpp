// Building the report once, as the screen opens: the layout file read, the
// name written into both headers, and the dots, percentages and row sums
// drawn into both bodies (the screen's and the print's).
#include <cstring>
#include <string>

#include "common/debug_log.h"
#include "common/settings.h"
#include "common/utilities.h"
#include "platform/files.h"
#include "players/chart/chart_game.h"
#include "players/record/player_stat.h"

namespace {

// The box layout's vertical codes: centred, and from the top.
constexpr int kCentred = 1;
constexpr int kFromTop = 4;

bool Has16BitPixels(const CDib& picture) { return picture.GetBits() != nullptr && picture.GetBytesPerPixel() == 2; }

}  // namespace

void CHARTGAME::BuildReport() {
  const auto& pictures = m_nBrain == 1 || m_nBrain == 2 ? kReportPictures : kReportPictures3;
  m_Header.LoadFile(pictures[0]);
  m_Body.LoadFile(pictures[1]);
  m_PrintHeader.LoadFile(pictures[2]);
  m_PrintBody.LoadFile(pictures[3]);

  const std::string fileName = ChartFileName(m_nBrain, GetLanguageFolder());
  platform::UniqueFile file(platform::OpenFile(fileName, "rt"));
  if (!file) {
    // The pictures stay as they are: no name, dots or numbers.
    LogLine("CHARTGAME::BuildReport - no layout file ", fileName);
    return;
  }
  const ChartLayout layout = ReadChartLayout(file.get());
  file.reset();
  if (gpPlayerStat == nullptr) return;
  const ChartReport report = BuildChartReport(layout, ChartTotalsOf(*gpPlayerStat));
  LogLine("CHARTGAME::BuildReport - brain ", m_nBrain, ", ", report.columns.size(), " activities, ",
          report.rows.size(), " row sums");

  m_ColumnButtonPlaces = report.buttons;
  WriteName(m_Header, layout);
  WriteName(m_PrintHeader, layout);
  DrawReportInto(m_Body, layout, report);
  DrawReportInto(m_PrintBody, layout, report);
}

void CHARTGAME::WriteName(CDib& header, const ChartLayout& layout) {
  std::string name = gpPlayerStat != nullptr ? gpPlayerStat->GetPlayerName() : "";
  UnderscoresToSpaces(name.data());
  // The layout's name line is at #NAMETOPY less 10.
  WriteText(m_NameFont, header, name, layout.nameLeftX, layout.nameTopY - 10);
}

void CHARTGAME::DrawReportInto(CDib& body, const ChartLayout& layout, const ChartReport& report) {
  if (!Has16BitPixels(body)) return;
  for (const ChartColumnEntry& entry : report.columns) {
    CDib& dot = entry.filled ? m_Dot : m_Hollow;
    for (const int row : entry.rows) {
      const ChartPoint at = DotPosition(layout, entry.column, row, dot.GetWidth(), dot.GetHeight());
      // The picture paste counts rows from 1.
      if (Has16BitPixels(dot)) body.PasteBitmap(dot, at.x, at.y + 1, 0);
    }
    if (!entry.percent.empty()) WriteInBox(body, entry.percent, PercentBox(layout, entry.column), kCentred, 0);
  }
  for (const ChartRowSum& sum : report.rows) {
    WriteInBox(body, sum.sum, RowSumBox(layout, sum.row), kFromTop, 0);
    WriteInBox(body, sum.percent, RowPercentBox(layout, sum.row), kFromTop, kRowPercentDrop);
  }
}

void CHARTGAME::WriteInBox(CDib& picture, const std::string& text, const ChartBox& box, int vertical, int drop) {
  int left = 0, right = 0, top = 0, bottom = 0;
  m_ReportFont.GetStringRect(text.c_str(), box.x, box.y, box.width, box.height, kCentred, vertical, left, right, top,
                             bottom);
  WriteText(m_ReportFont, picture, text, left, top + drop);
}

void CHARTGAME::WriteText(CLetter& font, CDib& picture, const std::string& text, int x, int y) {
  if (!Has16BitPixels(picture) || text.empty()) return;
  if (x < 0 || x + font.GetStringWidth(text.c_str()) > picture.GetWidth()) {
    LogLine("CHARTGAME - \"", text, "\" at x ", x, " does not fit across ", picture.GetName());
    return;
  }
  // The memory-image writer counts rows from 1.
  font.DrawToBitmap(text.c_str(), reinterpret_cast<uint16_t*>(picture.GetBits()), x, y + 1, picture.GetWidth(),
                    picture.GetHeight(), 0, 0, 0, 1);
}
