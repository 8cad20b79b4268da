// The report drawn into its pictures: the child's name into a header, and
// the dots, the activities' percentages and the rows' sums into a body, at
// the places the layout gives (pixels from the picture's top left). Text
// that would not fit across a picture is left out with a line in the debug
// log; rows outside it are cut off.
#pragma once

#include <string>

#include "players/chart/chart_file.h"
#include "players/chart/chart_report.h"

class CDib;
class CLetter;

// The name, underscores shown as blanks, at (#NAMELEFTX, #NAMETOPY - 10).
void WriteChartName(CDib& header, const ChartLayout& layout, const char* playerName, CLetter& font);

// Every section's dots (filled or hollow) and percentage, then every row's
// sum and percentage, in `font`.
void DrawChartReport(CDib& body, const ChartLayout& layout, const ChartReport& report, const CDib& dot,
                     const CDib& hollow, CLetter& font);

// `text` into the picture with its top-left at (x, y); false (and nothing
// drawn) when it would not fit across the picture or the picture has no
// 16-bit pixels.
bool WriteChartText(CLetter& font, CDib& picture, const std::string& text, int x, int y);
