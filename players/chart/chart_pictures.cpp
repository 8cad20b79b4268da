/*
 * Writes the child's name and the report's figures straight into the pixels of 16-bit pictures, so
 * that later only the finished pictures need to be pasted or printed. DrawChartReport takes the
 * numbers from a ChartReport and the places from the layout, and sends its texts through
 * WriteInBox, which turns a box into a position for WriteChartText. The changes stay in the
 * picture, so drawing twice into the same one writes over the first result.
 */
#include "players/chart/chart_pictures.h"

#include <cstdint>

#include "common/debug_log.h"
#include "common/utilities.h"
#include "display/pictures/dib.h"
#include "display/sprites/letter.h"

namespace {

// The box layout's alignment codes: centred, and from the top.
constexpr int kCentred = 1;
constexpr int kFromTop = 4;
// The name stands this far above #NAMETOPY.
constexpr int kNameRaise = 10;

// The pixels are handed on as uint16_t, so a picture that is not loaded or has another depth must
// be turned away first.
bool Has16BitPixels(const CDib& picture) { return picture.GetBits() != nullptr && picture.GetBytesPerPixel() == 2; }

// The text centred across the box, placed down it by `vertical`, `drop`
// pixels lower.
void WriteInBox(CLetter& font, CDib& picture, const std::string& text, const ChartBox& box, int vertical, int drop) {
  // GetStringRect fills these in; only left and top are used, as the text's starting corner.
  int left = 0, right = 0, top = 0, bottom = 0;
  font.GetStringRect(text.c_str(), box.x, box.y, box.width, box.height, kCentred, vertical, left, right, top, bottom);
  WriteChartText(font, picture, text, left, top + drop);
}

}  // namespace

bool WriteChartText(CLetter& font, CDib& picture, const std::string& text, int x, int y) {
  if (!Has16BitPixels(picture) || text.empty()) return false;
  if (x < 0 || x + font.GetStringWidth(text.c_str()) > picture.GetWidth()) {
    LogLine("Chart - \"", text, "\" at x ", x, " does not fit across ", picture.GetName());
    return false;
  }
  // The memory-image writer counts rows from 1.
  return font.DrawToBitmap(text.c_str(), reinterpret_cast<uint16_t*>(picture.GetBits()), x, y + 1,
                           picture.GetWidth(), picture.GetHeight(), 0, 0, 0, 1) == 1;
}

void WriteChartName(CDib& header, const ChartLayout& layout, const char* playerName, CLetter& font) {
  // A copy is needed because the underscores are replaced in place. A null name becomes an empty
  // one, which WriteChartText refuses.
  std::string name = playerName != nullptr ? playerName : "";
  UnderscoresToSpaces(name.data());
  WriteChartText(font, header, name, layout.nameLeftX, layout.nameTopY - kNameRaise);
}

void DrawChartReport(CDib& body, const ChartLayout& layout, const ChartReport& report, const CDib& dot,
                     const CDib& hollow, CLetter& font) {
  if (!Has16BitPixels(body)) return;
  for (const ChartColumnEntry& entry : report.columns) {
    const CDib& mark = entry.filled ? dot : hollow;
    // Without a usable mark only the dots are left out; the column's percentage is still written.
    if (Has16BitPixels(mark)) {
      for (const int row : entry.rows) {
        const ChartPoint at = DotPosition(layout, entry.column, row, mark.GetWidth(), mark.GetHeight());
        // The picture paste counts rows from 1.
        body.PasteBitmap(mark, at.x, at.y + 1, 0);
      }
    }
    if (!entry.percent.empty()) WriteInBox(font, body, entry.percent, PercentBox(layout, entry.column), kCentred, 0);
  }
  for (const ChartRowSum& sum : report.rows) {
    WriteInBox(font, body, sum.sum, RowSumBox(layout, sum.row), kFromTop, 0);
    WriteInBox(font, body, sum.percent, RowPercentBox(layout, sum.row), kFromTop, kRowPercentDrop);
  }
}
