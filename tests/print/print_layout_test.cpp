/*
 * Checks the arithmetic that places a picture on a printed page, using tables of inputs and
 * expected dots. The resolution first gives the size of the block of dots that one picture pixel
 * becomes. A centred placement multiplies the picture by that block, takes off the insets and
 * halves the space left over. A margin placement instead stretches the picture until it spans the
 * page between its margins.
 */
#include "shell/print/print_layout.h"

#include <gtest/gtest.h>

namespace {

using printing::CentredPlacement;
using printing::DotsPerPixel;
using printing::MarginPlacement;
using printing::PageMetrics;
using printing::Placement;

// The quotient is rounded to the nearest whole number and is at least 1: 200 / 75 = 2.67 gives 3,
// and 113 / 75 = 1.51 gives 2.
TEST(PrintLayoutTest, PicturePixelsPrintAsBlocksOfRoundedDpiOver75) {
  const struct {
    int dpi;
    int dots;
  } cases[] = {{75, 1}, {96, 1}, {150, 2}, {200, 3}, {300, 4}, {360, 5}, {600, 8}, {720, 10}, {1200, 16},
               // 1/75 is taken as 0.0133333: 37.5 dpi would round to 0.5.
               {112, 1}, {113, 2},
               // A resolution too low to print a pixel still prints one dot.
               {20, 1}, {0, 1}};
  for (const auto& c : cases) EXPECT_EQ(DotsPerPixel(c.dpi), c.dots) << c.dpi << " dpi";
}

TEST(PrintLayoutTest, CentredPlacementScalesCentresAndInsets) {
  const struct {
    const char* what;
    // The page is given as dots per inch across and down, then its width and height in dots.
    PageMetrics page;
    // An inset is taken off on both sides: 640 * 4 - 2 * 200 = 2160 wide, which leaves (2480 -
    // 2160) / 2 = 160 on the left.
    int w, h, insetX, insetY;
    Placement want;
  } cases[] = {
      {"a screen at 600 dpi is 8 x 640 = 5120 dots wide", {600, 600, 6600, 5100}, 640, 480, 0, 0,
       {740, 630, 5120, 3840}},
      {"a certificate on A4 landscape at 300 dpi", {300, 300, 3508, 2480}, 640, 480, 0, 0, {474, 280, 2560, 1920}},
      {"odd leftovers lose their half dot", {300, 300, 2481, 3507}, 100, 100, 0, 0, {1040, 1553, 400, 400}},
      {"the progress report with insets 200 and 300: 400 narrower, 600 shorter, still centred",
       {300, 300, 2480, 3508}, 640, 837, 200, 300, {160, 380, 2160, 2748}},
      {"wider than the page: the origin goes left of the page", {300, 300, 2480, 3508}, 640, 837, 0, 0,
       {-40, 80, 2560, 3348}},
      {"different resolutions across and down", {600, 300, 5100, 3300}, 100, 100, 0, 0, {2150, 1450, 800, 400}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CentredPlacement(c.page, c.w, c.h, c.insetX, c.insetY), c.want) << c.what;
  }
}

// The longer side of the picture decides which page side is filled, the other follows in
// proportion with its fraction dropped, and the result is centred: (2480 - 2018) / 2 = 231.
TEST(PrintLayoutTest, MarginPlacementFillsThePageInsideWholeInchMargins) {
  const struct {
    const char* what;
    PageMetrics page;
    int w, h;
    float margin;
    Placement want;
  } cases[] = {
      // 1792 x 1244 dots; 3508 - 600 = 2908 wide; 1244 * 2908 / 1792 = 2018.7.
      {"the art corner's drawing, landscape A4", {300, 300, 3508, 2480}, 448, 311, 1.0f, {300, 231, 2908, 2018}},
      // 1280 x 960 dots at 8; 6600 - 1200 = 5400; factor 4.21875.
      {"a wide drawing on landscape letter at 600 dpi", {600, 600, 6600, 5100}, 160, 120, 1.0f,
       {600, 525, 5400, 4050}},
      // 2400 x 3200; the margin 1.5 counts as 1 inch: 6600 - 1200 = 5400 high.
      {"a tall picture spans the height", {600, 600, 5100, 6600}, 300, 400, 1.5f, {525, 600, 4050, 5400}},
      {"square pictures count as wide; a margin under an inch is none", {300, 300, 2480, 3508}, 100, 100, 0.9f,
       {0, 514, 2480, 2480}},
      {"an empty picture has no placement", {300, 300, 2480, 3508}, 0, 100, 1.0f, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(MarginPlacement(c.page, c.w, c.h, c.margin), c.want) << c.what;
}

}  // namespace
