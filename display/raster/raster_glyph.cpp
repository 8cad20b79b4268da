// Painting one-bit masks (the glyphs of the bitmap fonts) in the current
// colour.
#include "display/raster/raster_state.h"

using namespace raster;

int rl_drawglyphmask(const uint8_t* mask, int bytesPerRow, int rows) {
  if (!mask || bytesPerRow <= 0 || rows <= 0) return 0;
  LockFrame frame;
  if (!frame) return 0;
  const RasterState& s = State();
  const ClipRect clip = EffectiveClip();
  if (clip.Empty()) return 0;
  const int64_t x = s.cursorX, y = s.cursorY;
  const int64_t widthBits = int64_t{bytesPerRow} * 8;

  // Rows as in the clipped put: mask row 0 (the bottom row) on the cursor row.
  const int64_t firstRow = std::max<int64_t>(0, y - clip.maxY);
  const int64_t lastRow = std::min<int64_t>(rows - 1, y - clip.minY);
  // Columns by whole bytes, the first and last visible byte cut with edge
  // masks: 0xFF >> (pixels hidden on the left) and 0xFF << (pixels hidden
  // on the right), both when one byte remains.
  const int64_t hiddenLeft = std::max<int64_t>(0, clip.minX - x);
  const int64_t hiddenRight = std::max<int64_t>(0, x + widthBits - 1 - clip.maxX);
  if (firstRow > lastRow || hiddenLeft + hiddenRight >= widthBits) return 0;
  const int firstByte = static_cast<int>(hiddenLeft / 8);
  const int lastByte = static_cast<int>((widthBits - 1 - hiddenRight) / 8);
  const uint8_t leftMask = static_cast<uint8_t>(0xFF >> (hiddenLeft % 8));
  const uint8_t rightMask = static_cast<uint8_t>(0xFF << (hiddenRight % 8));

  for (int64_t r = firstRow; r <= lastRow; ++r) {
    const uint8_t* row = mask + r * bytesPerRow;
    const int ty = static_cast<int>(y - r);
    for (int byte = firstByte; byte <= lastByte; ++byte) {
      uint8_t bits = row[byte];
      if (byte == firstByte) bits &= leftMask;
      if (byte == lastByte) bits &= rightMask;
      for (int bit = 0; bits != 0; ++bit, bits = static_cast<uint8_t>(bits << 1)) {
        if (bits & 0x80) {
          FillPixels(frame.At(static_cast<int>(x + int64_t{byte} * 8 + bit), ty), 1, s.pixelClass, s.currentColor);
        }
      }
    }
  }
  return 0;
}
