// Where a picture lands on the printed page, in device dots of the
// printable area: pictures are made for a screen of 75 pixels per inch, so
// each pixel prints as a block of round(dpi / 75) dots.
#pragma once

namespace printing {

// The printer's resolution and printable area (LOGPIXELSX/Y, HORZRES,
// VERTRES) in the page's orientation.
struct PageMetrics {
  int dpiX = 300;
  int dpiY = 300;
  int pageWidth = 0;
  int pageHeight = 0;
};

struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Placement&) const = default;
};

constexpr int kScreenPixelsPerInch = 75;

// Dots per picture pixel at `dpi`: the resolution times 0.0133333, plus one
// half, truncated; at least 1.
int DotsPerPixel(int dpi);

// A w x h picture at the 75-pixels-per-inch scale, centred on the page
// (integer halves), then drawn `insetX` and `insetY` dots inside that box
// on every side.
Placement CentredPlacement(const PageMetrics& page, int w, int h, int insetX, int insetY);

// A w x h picture scaled to fill the page inside a margin of whole inches
// (`margin` truncated): a wide picture (scaled width >= scaled height) spans
// the width between the side margins and is centred vertically; a tall one
// spans the height between the top and bottom margins and is centred
// horizontally.
Placement MarginPlacement(const PageMetrics& page, int w, int h, float margin);

}  // namespace printing
