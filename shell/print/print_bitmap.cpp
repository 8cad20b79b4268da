/*
 * Cuts a rectangle out of a 16-bit picture and matches its pixels to palette indices. The block is
 * first filled with one index, and only the rows and columns found on the picture are written over
 * it.
 */
#include "shell/print/print_bitmap.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "common/message_box.h"
#include "common/utilities.h"

PrintBitmapBlock MakeAlignedBitmap16BitTo8Bit(int pictureWidth, int pictureHeight, const void* pixels,
                                              int /*reserved*/, int alignedSource, const PrintPalette& palette, int x,
                                              int y, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  const size_t rowBytes = static_cast<size_t>(AlignedRowBytes(w));
  const size_t size = rowBytes * static_cast<size_t>(h);
  PrintBitmapBlock block;
  if (size <= kMaxAllocationSize) block.reset(new (std::nothrow) uint8_t[size]);
  if (!block) {
    ShowMessageBox("CDib:MakeAlignedBitmap() out of memory");
    return nullptr;
  }
  std::memset(block.get(), kBlackPrintIndex, size);
  if (!pixels || pictureWidth <= 0 || pictureHeight <= 0) return block;

  const int sourceRowLength = alignedSource ? AlignedRowBytes(pictureWidth) : pictureWidth;
  const auto* source = static_cast<const uint16_t*>(pixels);
  // The columns of the rectangle that lie on the picture.
  const int64_t firstColumn = std::max<int64_t>(x, 0);
  // With x = -2, w = 5 and a picture 10 wide, columns 0 to 2 are read and land in target places 2
  // to 4; places 0 and 1 keep the fill.
  const int64_t endColumn = std::min<int64_t>(int64_t{x} + w, pictureWidth);
  PaletteMatcher matcher(palette);
  for (int k = 0; k < h; ++k) {
    const int64_t pictureRow = int64_t{y} + k;  // from the top
    if (pictureRow < 0 || pictureRow >= pictureHeight) continue;
    // Both buffers hold the bottom row first, so a row counted from the top is mirrored against
    // each buffer's own height.
    const uint16_t* line = source + static_cast<size_t>(pictureHeight - 1 - pictureRow) * sourceRowLength;
    uint8_t* target = block.get() + static_cast<size_t>(h - 1 - k) * rowBytes;
    for (int64_t column = firstColumn; column < endColumn; ++column) {
      target[column - x] = matcher.IndexOf(line[column]);
    }
  }
  return block;
}
