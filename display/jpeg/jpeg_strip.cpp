/*
 * Lays out one plane per component in the work area and turns coefficient blocks into samples
 * there. The constructor places the planes one after another, StoreBlock writes each block at its
 * spot, and Samples hands out a view of the result. The frame must already satisfy CheckFrame,
 * since component lookups and divisions here are not checked again.
 */
#include "display/jpeg/jpeg_strip.h"

#include <algorithm>
#include <cstring>

#include "display/jpeg/jpeg_idct.h"
#include "display/jpeg/jpeg_tables.h"

namespace jpeg {
namespace {

// Zig-zag positions 0..kLastZigzagInCorner lie in the block's top-left 4x4.
constexpr bool CornerPositionsInCorner() {
  for (int k = 0; k <= kLastZigzagInCorner; ++k) {
    if (kZigzagToNatural[k] / kBlockSide >= 4 || kZigzagToNatural[k] % kBlockSide >= 4) return false;
  }
  return true;
}
static_assert(CornerPositionsInCorner());

int StripWidth(const Frame& frame) {
  const int mcuWidth = frame.McuWidth();
  // Rounds up to whole MCUs: width 100 with 16-wide MCUs gives 115 / 16 = 7, so 112.
  return (frame.width + mcuWidth - 1) / mcuWidth * mcuWidth;
}

}  // namespace

size_t StripLayout::BytesNeeded(const Frame& frame) {
  return static_cast<size_t>(StripWidth(frame)) * 3 * static_cast<size_t>(frame.McuHeight());
}

StripLayout::StripLayout(const Frame& frame, std::span<uint8_t> workArea)
    : components_(frame.componentCount),
      stripWidth_(StripWidth(frame)),
      mcuWidth_(frame.McuWidth()),
      mcuHeight_(frame.McuHeight()) {
  uint8_t* next = workArea.data();
  const FrameComponent* first = frame.ComponentWithId(1);
  for (int id = 1; id <= components_; ++id) {
    const FrameComponent* c = frame.ComponentWithId(id);
    StripPlane& plane = planes_[id - 1];
    if (components_ > 1) {
      plane.columnRepeat = first->h / c->h;
      plane.rowRepeat = first->v / c->v;
    }
    plane.data = next;
    // Divides evenly, as the strip width is a multiple of 8 x H1 and the repeat divides H1. For a
    // 112-wide strip 16 rows high with 2x2 repeats, the planes take 1792, 448 and 448 bytes.
    plane.stride = stripWidth_ / plane.columnRepeat;
    next += static_cast<size_t>(plane.stride) * static_cast<size_t>(mcuHeight_ / plane.rowRepeat);
  }
}

// The caller's block is reused, so only the part that `last` allows to be non-zero is cleared. A
// `last` that is too low would leave old coefficients behind for the next block.
void StripLayout::StoreBlock(int id, int blockX, int blockY, int32_t* coef, int last) {
  const StripPlane& plane = planes_[id - 1];
  uint8_t* out = plane.data + static_cast<ptrdiff_t>(blockY) * kBlockSide * plane.stride +
                 static_cast<ptrdiff_t>(blockX) * kBlockSide;
  if (last == 0) {
    // A flat block: one value, no transform needed.
    const uint8_t value = DcOnlySample(coef[0]);
    coef[0] = 0;
    for (int row = 0; row < kBlockSide; ++row) std::memset(out + row * plane.stride, value, kBlockSide);
    return;
  }
  if (last <= kLastZigzagInCorner) {
    // Only the top-left corner holds coefficients: clear just that.
    InverseDct(coef, out, plane.stride, true);
    for (int row = 0; row < 4; ++row) std::fill(coef + row * kBlockSide, coef + row * kBlockSide + 4, 0);
    return;
  }
  InverseDct(coef, out, plane.stride);
  std::fill(coef, coef + kBlockArea, 0);
}

// The view points into the work area without copying, so blocks stored later show through it.
StripSamples StripLayout::Samples(int firstRow, int rows, int width) const {
  StripSamples s;
  s.firstRow = firstRow;
  s.rows = rows;
  s.width = width;
  s.components = components_;
  for (int i = 0; i < components_; ++i) {
    s.planes[i] = planes_[i].data;
    s.strides[i] = planes_[i].stride;
    s.columnRepeat[i] = planes_[i].columnRepeat;
    s.rowRepeat[i] = planes_[i].rowRepeat;
  }
  return s;
}

}  // namespace jpeg
