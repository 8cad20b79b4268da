// Building the report once, as the screen opens: the layout file read, the
// name written into both headers, and the dots, percentages and row sums
// drawn into both bodies (the screen's and the print's).
#include <string>

#include "common/debug_log.h"
#include "common/settings.h"
#include "platform/files.h"
#include "players/chart/chart_game.h"
#include "players/chart/chart_pictures.h"
#include "players/record/player_stat.h"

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
  const ChartLayout layout = ReadChartLayout(file.get(), fileName.substr(fileName.find_last_of("\\") + 1).c_str());
  file.reset();
  if (gpPlayerStat == nullptr) return;
  const ChartReport report = BuildChartReport(layout, ChartTotalsOf(*gpPlayerStat));
  LogLine("CHARTGAME::BuildReport - brain ", m_nBrain, ", ", report.columns.size(), " activities, ",
          report.rows.size(), " row sums");

  m_ColumnButtonPlaces = report.buttons;
  for (CDib* header : {&m_Header, &m_PrintHeader}) {
    WriteChartName(*header, layout, gpPlayerStat->GetPlayerName(), m_NameFont);
  }
  for (CDib* body : {&m_Body, &m_PrintBody}) DrawChartReport(*body, layout, report, m_Dot, m_Hollow, m_ReportFont);
}
