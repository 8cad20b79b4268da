/*
 * Plots a thinned grid of a 16-bit picture onto a chosen buffer, or pastes it row by row at factor
 * 1.
 */
#include "words/wordmaker/fw_mosaic.h"

#include <algorithm>
#include <cstddef>

#include "display/raster/raster.h"
#include "display/vb/vb.h"

void PutPictureMosaic(int vb, const uint16_t* pixels, int width, int height, int rowLength, int factor) {
  if (pixels == nullptr || width <= 0 || height <= 0) return;
  factor = std::max(factor, 1);
  const int previous = rl_getactivebuffer();
  rl_setactivebuffer(vb);
  for (int y = 0; y < height; y += factor) {
    // Rows are stored bottom first, so y = 0 reads stored row height - 1.
    const uint16_t* row = pixels + static_cast<size_t>(height - 1 - y) * rowLength;
    if (factor == 1) {
      PasteImage(vb, row, 0, y, width, 0, 0, 1);
      continue;
    }
    for (int x = 0; x < width; x += factor) {
      rl_setcurrentcolor(row[x]);
      rl_plotpixel(x, y);
    }
  }
  rl_setactivebuffer(previous);
}
