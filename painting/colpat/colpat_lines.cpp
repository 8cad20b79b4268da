/*
 * Snaps near-line pixels of a 16-bit picture to one exact colour, and tells which mask pixels take
 * the hand's tint.
 */
#include "painting/colpat/colpat_lines.h"

#include <cstdlib>

#include "objects/paint/paint_colours.h"

void CleanUpLines(uint16_t* pixels, size_t count, uint16_t lineColour) {
  if (pixels == nullptr) return;
  const PaintColour* unpack = UnpackTable16();
  for (size_t i = 0; i < count; ++i) {
    if (pixels[i] == 0) continue;
    const PaintColour& c = unpack[pixels[i]];
    const int distance = std::abs(c.red - kColPatLineLevel) + std::abs(c.green - kColPatLineLevel) +
                         std::abs(c.blue - kColPatLineLevel);
    // Grey 30 differs by 3 x 14 = 42 and becomes a line; grey 33 gives 51 and stays.
    if (distance < kColPatLineNearness) pixels[i] = lineColour;
  }
}

bool HandMaskTakes(int maskRed, int maskGreen, int maskBlue) { return maskRed >= 1 && maskGreen >= 1 && maskBlue >= 1; }
