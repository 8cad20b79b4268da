#include "display/jpeg/jpeg_strip.h"

#include <algorithm>
#include <cstring>

#include "display/jpeg/jpeg_idct.h"

namespace jpeg {
namespace {

int StripWidth(const Frame& frame) {
  const int mcuWidth = frame.McuWidth();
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
    plane.data = next;
    if (components_ > 1) {
      plane.columnRepeat = first->h / c->h;
      plane.rowRepeat = first->v / c->v;
    }
    next += static_cast<size_t>(stripWidth_) * static_cast<size_t>(mcuHeight_ / plane.rowRepeat);
  }
}

void StripLayout::StoreBlock(int id, int blockX, int blockY, int32_t* coef, bool hasAc) {
  const StripPlane& plane = planes_[id - 1];
  const int repeat = plane.columnRepeat;
  uint8_t* out = plane.data + static_cast<ptrdiff_t>(blockY) * kBlockSide * stripWidth_ +
                 static_cast<ptrdiff_t>(blockX) * kBlockSide * repeat;
  const int span = kBlockSide * repeat;
  if (!hasAc) {
    // A flat block: one value, no transform needed.
    const uint8_t value = DcOnlySample(coef[0]);
    coef[0] = 0;
    for (int row = 0; row < kBlockSide; ++row) std::memset(out + row * stripWidth_, value, static_cast<size_t>(span));
    return;
  }
  if (repeat == 1) {
    InverseDct(coef, out, stripWidth_);
  } else {
    uint8_t block[kBlockArea];
    InverseDct(coef, block, kBlockSide);
    for (int row = 0; row < kBlockSide; ++row) {
      uint8_t* o = out + row * stripWidth_;
      const uint8_t* in = block + row * kBlockSide;
      if (repeat == 2) {
        for (int i = 0; i < kBlockSide; ++i) o[2 * i] = o[2 * i + 1] = in[i];
      } else {
        for (int i = 0; i < kBlockSide; ++i) std::memset(o + i * repeat, in[i], static_cast<size_t>(repeat));
      }
    }
  }
  std::fill(coef, coef + kBlockArea, 0);
}

StripSamples StripLayout::Samples(int firstRow, int rows, int width) const {
  StripSamples s;
  s.firstRow = firstRow;
  s.rows = rows;
  s.width = width;
  s.components = components_;
  s.stride = stripWidth_;
  for (int i = 0; i < components_; ++i) {
    s.planes[i] = planes_[i].data;
    s.rowRepeat[i] = planes_[i].rowRepeat;
  }
  return s;
}

}  // namespace jpeg
