// Where the progress report's pieces are in the demo set (the layouts of
// data\chart\english\chart.dat and chart2.dat over the demo pictures), the
// way in through the real brain screen, and looks at what a shot shows.
#pragma once

#include <string>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/png_image.h"
#include "tests/support/run_script.h"

namespace charttest {

using braintest::Point;

// The demo layouts: columns 38 wide from x 140, rows 40 high from y 60 of
// the body, which starts under the 100-row header.
inline constexpr int kHeaderHeight = 100;
inline constexpr int kColumnWidth = 38, kLeftX = 140;
inline constexpr int kRowHeight = 40, kTopY = 60;
inline constexpr int kSumLeftX = 522, kSumWidth = 56;
inline constexpr int kPercentLeftX = 580, kPercentWidth = 56;
// The line of activity percentages (#BOTTOMSUMTOPY + 2 rows) and the
// column buttons, on the body, for brains 1-2 and brain 3.
inline constexpr int kPercentLineY12 = 390, kButtonY12 = 480;
inline constexpr int kPercentLineY3 = 310, kButtonY3 = 400;
inline constexpr int kBodyHeight12 = 560, kBodyHeight3 = 460;
inline constexpr int kDotSize = 16;

// The middle of a column's dot in a row, on the screen at scroll offset 0.
inline Point DotCentre(int column, int row) {
  return {kLeftX + (column - 1) * kColumnWidth + kColumnWidth / 2,
          kHeaderHeight + kTopY + (row - 1) * kRowHeight + kDotSize / 2 + kDotSize / 2};
}
// A row's sum and percentage boxes on the screen at offset 0 (the text
// stands at the row's top, one glyph high).
inline constexpr int kGlyphHeight = 16;
inline int RowTextY(int row) { return kHeaderHeight + kTopY + (row - 1) * kRowHeight; }
// A column's percentage box on the screen at scroll offset `offset`.
inline int ColumnX(int column) { return kLeftX + (column - 1) * kColumnWidth; }
// The arrow: centred at the bottom, 40 x 40.
inline constexpr Point kArrowTopLeft = {300, 440};

// The soldier, the print icon (48 x 40 at the bottom right) and the arrow.
inline constexpr Point kSoldier = {30, 430};
inline constexpr Point kPrintIcon = {616, 460};

// What the dots look like: the filled one red, the hollow one grey.
enum class Dot { kFilled, kHollow, kNone };
Dot DotAt(const testsupport::PngImage& shot, Point at);

// Dark (ink) pixels in a rectangle of a shot: text written there.
int InkIn(const testsupport::PngImage& shot, int left, int top, int width, int height);

// Green pixels in a rectangle (the arrow, the graph's bars).
int GreenIn(const testsupport::PngImage& shot, int left, int top, int width, int height);

// The graph: a bar every 40 pixels from x 50 (session 14) to x 610 (the
// newest), standing on y 392, 300 pixels for 100 %; the top of the green
// in a bar's middle column (-1 for none).
inline int BarX(int session) { return 50 + 40 * (14 - session); }
int BarTop(const testsupport::PngImage& shot, int session);
// The graph's activity buttons of brains 1 and 2 (66 x 28).
inline constexpr Point kRhymeBuilderButton = {43, 20};
inline constexpr Point kMommiesButton = {128, 19};
inline constexpr Point kArtButton = {556, 19};
// The no-data picture (300 x 120), centred at y 150.
inline constexpr Point kNoDataTopLeft = {170, 150};

// Scrolls the body to its lower limit and rests the cursor where it
// scrolls nothing: the column buttons stand at `buttonY` less the limit.
testsupport::Script ScrollToTheBottom();
// A click on a column's button once the body is at its lower limit.
testsupport::Script ClickColumnButton(int column, int buttonY, int scrollLimit);

// Signs ANN in, opens brain `brainId` (9048 or 9052) from the hub's
// stand-in and clicks the brain screen's character button: the report is
// up.
testsupport::Script OpenReport(int brainId);

}  // namespace charttest
