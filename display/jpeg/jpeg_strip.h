// One MCU row of the picture (a strip) in the work area, before colour
// conversion. Each component has a plane of its own there: component 1 at
// full size, a component with smaller sampling factors at its own size,
// upsampled by replication when it is read (each sample covers H1 / H
// columns and V1 / V rows). The planes together never need more than the
// strip's 3 bytes a pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "display/jpeg/jpeg_markers.h"

namespace jpeg {

// The samples of one strip as a caller sees them: component 0 = Y,
// 1 = Cb, 2 = Cr.
struct StripSamples {
  int firstRow = 0;    // picture row of the strip's top row
  int rows = 0;        // picture rows in this strip
  int width = 0;       // picture width
  int components = 0;  // 1 (greyscale) or 3
  const uint8_t* planes[kMaxComponents] = {};
  ptrdiff_t strides[kMaxComponents] = {};
  int columnRepeat[kMaxComponents] = {1, 1, 1};
  int rowRepeat[kMaxComponents] = {1, 1, 1};

  // The plane row that strip row `row` of a component reads.
  const uint8_t* Row(int component, int row) const {
    return planes[component] + (row / rowRepeat[component]) * strides[component];
  }
  uint8_t At(int component, int x, int row) const { return Row(component, row)[x / columnRepeat[component]]; }
};

struct StripPlane {
  uint8_t* data = nullptr;
  ptrdiff_t stride = 0;  // bytes from one plane row to the next
  int columnRepeat = 1;  // strip columns per sample
  int rowRepeat = 1;     // strip rows per plane row
};

class StripLayout {
 public:
  // Bytes of one strip of the frame's picture: 3 a pixel over the strip's
  // width (the picture's, rounded up to the MCU width) and the MCU height.
  static size_t BytesNeeded(const Frame& frame);

  // Carves the planes out of `workArea`, which holds at least BytesNeeded.
  StripLayout(const Frame& frame, std::span<uint8_t> workArea);

  int McuWidth() const { return mcuWidth_; }
  int McuHeight() const { return mcuHeight_; }
  int McusAcross() const { return stripWidth_ / mcuWidth_; }
  // The plane of the component with the given id.
  const StripPlane& PlaneOfId(int id) const { return planes_[id - 1]; }

  // Puts one decoded block of the component with id `id`: the block at
  // `blockX` blocks across (in the component's own blocks) and `blockY`
  // down within the strip. `last` is the zig-zag position of the last
  // coefficient coded (0: DC only). `coef` is cleared again afterwards.
  void StoreBlock(int id, int blockX, int blockY, int32_t* coef, int last);

  StripSamples Samples(int firstRow, int rows, int width) const;

 private:
  int components_ = 0;
  int stripWidth_ = 0;
  int mcuWidth_ = 0;
  int mcuHeight_ = 0;
  StripPlane planes_[kMaxComponents];
};

}  // namespace jpeg
