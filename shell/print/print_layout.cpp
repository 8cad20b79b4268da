/*
 * Converts picture sizes at 75 pixels per inch into device dots, then places the result either
 * centred at that scale or stretched to whole-inch margins. Both placements scale through the same
 * whole-number factor.
 */
#include "shell/print/print_layout.h"

#include <algorithm>

namespace printing {

int DotsPerPixel(int dpi) {
  // The factor as the printing code has always written 1/75.
  const int dots = static_cast<int>(dpi * 0.0133333 + 0.5);
  // A low resolution would truncate to 0 and make the picture vanish: 30 dpi gives 0.9, so 0,
  // raised to 1.
  return std::max(dots, 1);
}

Placement CentredPlacement(const PageMetrics& page, int w, int h, int insetX, int insetY) {
  const int width = DotsPerPixel(page.dpiX) * w;
  const int height = DotsPerPixel(page.dpiY) * h;
  return {(page.pageWidth - width) / 2 + insetX, (page.pageHeight - height) / 2 + insetY, width - 2 * insetX,
          height - 2 * insetY};
}

Placement MarginPlacement(const PageMetrics& page, int w, int h, float margin) {
  const int width = DotsPerPixel(page.dpiX) * w;
  const int height = DotsPerPixel(page.dpiY) * h;
  const int inches = static_cast<int>(margin);
  // An empty picture yields an all-zero placement and never reaches the divisions below.
  if (width <= 0 || height <= 0) return {};
  if (width >= height) {
    const int left = page.dpiX * inches;
    const int printedWidth = page.pageWidth - 2 * left;
    const float factor = static_cast<float>(printedWidth) / static_cast<float>(width);
    const int printedHeight = static_cast<int>(static_cast<float>(height) * factor);
    // At 300 dpi with a one-inch margin, 640 x 480 on a 2400 x 3150 page becomes 2560 x 1920, then
    // 1800 x 1350 at (300, 900).
    return {left, (page.pageHeight - printedHeight) / 2, printedWidth, printedHeight};
  }
  const int top = page.dpiY * inches;
  const int printedHeight = page.pageHeight - 2 * top;
  const float factor = static_cast<float>(printedHeight) / static_cast<float>(height);
  const int printedWidth = static_cast<int>(static_cast<float>(width) * factor);
  return {(page.pageWidth - printedWidth) / 2, top, printedWidth, printedHeight};
}

}  // namespace printing
