/*
 * Judges screenshots by pixel colour and builds the input scripts that drive the report. Scripts
 * are joined in order: the report opens, the body scrolls to its end, and only then does a column
 * button's click land.
 */
#include "tests/screens/players/chart/chart_screen.h"

#include <algorithm>
#include <cstdlib>

namespace charttest {

Dot DotAt(const testsupport::PngImage& shot, Point at) {
  const auto p = shot.At(at.x, at.y);
  if (p.r > p.g + 40 && p.r > p.b + 40) return Dot::kFilled;
  const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
  // Near-equal channels mean grey; the bounds on red keep out white ground and dark ink, so 255,
  // 255, 255 gives kNone.
  if (spread < 25 && p.r > 150 && p.r < 240) return Dot::kHollow;
  return Dot::kNone;
}

int InkIn(const testsupport::PngImage& shot, int left, int top, int width, int height) {
  int ink = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const auto p = shot.At(x, y);
      ink += p.r + p.g + p.b < 200;
    }
  }
  return ink;
}

int GreenIn(const testsupport::PngImage& shot, int left, int top, int width, int height) {
  int green = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const auto p = shot.At(x, y);
      green += p.g > p.r + 80 && p.g > p.b + 80;
    }
  }
  return green;
}

int BarTop(const testsupport::PngImage& shot, int session) {
  const int x = BarX(session) + 10;
  // Scans downwards, so the first green pixel is the top: a 75 % bar gives 392 - 225 = 167.
  for (int y = 80; y < 392; ++y) {
    if (GreenIn(shot, x, y, 1, 1) > 0) return y;
  }
  return -1;
}

testsupport::Script ScrollToTheBottom() { return testsupport::Script().Move(320, 440).Wait(3000).Move(320, 250).Wait(100); }

testsupport::Script ClickColumnButton(int column, int buttonY, int scrollLimit) {
  // Column 1 with button y 480 and limit 180 is clicked at 159, 412.
  return testsupport::Script().Click(ColumnX(column) + kColumnWidth / 2, kHeaderHeight + buttonY - scrollLimit + 12).Wait(300);
}

testsupport::Script OpenReport(int brainId) {
  return braintest::kSignIn + braintest::GoTo(brainId) +
         testsupport::Script().Wait(braintest::kOpeningVideoMs + 300) +
         testsupport::Script()
             .Click(braintest::kCharacterButton.x, braintest::kCharacterButton.y)
             .Move(320, 240)
             .Wait(500);
}

}  // namespace charttest
