#include "players/brain/brain_fill.h"

#include <algorithm>

#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"

namespace {

// Where row r counted from the top of a 16-bit picture starts, in pixels
// from its first; -1 past its rows.
long RowOffsetFromTop(const CDib& picture, int r) {
  if (r < 0 || r >= picture.GetHeight()) return -1;
  return static_cast<long>(picture.GetHeight() - 1 - r) * picture.GetAlignedWidth();
}

bool Has16BitPixels(const CDib& picture) {
  return picture.GetBits() != nullptr && picture.GetBytesPerPixel() == 2 && picture.GetWidth() > 0;
}

// The walk both operations share: `take` (x, line pixel, row r) for every
// line pixel whose mask value is in the range.
template <class Take>
void WalkRange(CDib& line, const CDib8& mask, int first, int last, Take take) {
  if (!Has16BitPixels(line)) return;
  if (last < 0) last = first;
  if (last < first) return;
  // Unsigned: one compare tells first <= value <= last.
  const unsigned span = static_cast<unsigned>(last - first);
  const auto inRange = [&](int value) { return static_cast<unsigned>(value - first) <= span; };
  const bool zeroInRange = inRange(0);
  const uint8_t* maskBits = mask.GetBits();
  const int maskWidth = maskBits ? mask.GetWidth() : 0;
  const int maskHeight = maskBits ? mask.GetHeight() : 0;
  const int width = line.GetWidth();
  for (int r = 0; r < line.GetHeight(); ++r) {
    uint16_t* lineRow = reinterpret_cast<uint16_t*>(line.GetBits()) + RowOffsetFromTop(line, r);
    const int covered = r < maskHeight ? std::min(width, maskWidth) : 0;
    if (covered > 0) {
      const uint8_t* maskRow = maskBits + static_cast<size_t>(r) * static_cast<size_t>(mask.GetAlignedWidth());
      for (int x = 0; x < covered; ++x) {
        if (inRange(maskRow[x])) take(x, lineRow[x], r);
      }
    }
    // Outside the mask the value is 0.
    if (zeroInRange) {
      for (int x = covered; x < width; ++x) take(x, lineRow[x], r);
    }
  }
}

}  // namespace

void FillMaskRange(CDib& line, const CDib8& mask, const CDib& colour, int first, int last) {
  if (!Has16BitPixels(colour)) return;
  const auto* colourBits = reinterpret_cast<const uint16_t*>(colour.GetBits());
  const int colourWidth = colour.GetWidth();
  WalkRange(line, mask, first, last, [&](int x, uint16_t& pixel, int r) {
    const long row = RowOffsetFromTop(colour, r);
    if (row >= 0 && x < colourWidth) pixel = colourBits[row + x];
  });
}

void PaintMaskRange(CDib& line, const CDib8& mask, uint16_t paint, int first, int last) {
  WalkRange(line, mask, first, last, [paint](int, uint16_t& pixel, int) { pixel = paint; });
}
