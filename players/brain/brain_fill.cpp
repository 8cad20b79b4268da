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

// The walk both operations share: for every line pixel whose mask value
// is in the range, the colour picture's pixel at the same place (when it
// has one there), or `paint` without a colour picture. Row by row, so the
// inner loops are plain selects the compiler can vectorise: the blink runs
// this over the whole brain every frame.
void WalkRange(CDib& line, const CDib8& mask, const CDib* colour, uint16_t paint, int first, int last) {
  if (!Has16BitPixels(line)) return;
  if (last < 0) last = first;
  if (last < first) return;
  // Unsigned: one compare tells first <= value <= last.
  const unsigned span = static_cast<unsigned>(last - first);
  const auto inRange = [first, span](int value) { return static_cast<unsigned>(value - first) <= span; };
  const bool zeroInRange = inRange(0);
  const uint8_t* maskBits = mask.GetBits();
  const int maskWidth = maskBits ? mask.GetWidth() : 0;
  const int maskHeight = maskBits ? mask.GetHeight() : 0;
  const int width = line.GetWidth();
  auto* lineBits = reinterpret_cast<uint16_t*>(line.GetBits());
  const auto* colourBits = colour ? reinterpret_cast<const uint16_t*>(colour->GetBits()) : nullptr;
  for (int r = 0; r < line.GetHeight(); ++r) {
    uint16_t* lineRow = lineBits + RowOffsetFromTop(line, r);
    // How far this row has a source pixel: all of it when painting.
    int sourced = width;
    const uint16_t* colourRow = nullptr;
    if (colour != nullptr) {
      const long offset = RowOffsetFromTop(*colour, r);
      sourced = offset < 0 ? 0 : std::min(width, colour->GetWidth());
      if (offset >= 0) colourRow = colourBits + offset;
    }
    const int covered = r < maskHeight ? std::min(sourced, maskWidth) : 0;
    if (covered > 0) {
      const uint8_t* maskRow = maskBits + static_cast<size_t>(r) * static_cast<size_t>(mask.GetAlignedWidth());
      if (colourRow != nullptr) {
        for (int x = 0; x < covered; ++x) lineRow[x] = inRange(maskRow[x]) ? colourRow[x] : lineRow[x];
      } else {
        for (int x = 0; x < covered; ++x) lineRow[x] = inRange(maskRow[x]) ? paint : lineRow[x];
      }
    }
    // Outside the mask the value is 0.
    if (zeroInRange) {
      for (int x = covered; x < sourced; ++x) lineRow[x] = colourRow != nullptr ? colourRow[x] : paint;
    }
  }
}

}  // namespace

void FillMaskRange(CDib& line, const CDib8& mask, const CDib& colour, int first, int last) {
  if (Has16BitPixels(colour)) WalkRange(line, mask, &colour, 0, first, last);
}

void PaintMaskRange(CDib& line, const CDib8& mask, uint16_t paint, int first, int last) {
  WalkRange(line, mask, nullptr, paint, first, last);
}
