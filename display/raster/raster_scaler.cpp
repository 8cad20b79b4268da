// Scaling memory images by replicating and dropping pixels.
#include "display/raster/raster_scaler.h"

#include "display/raster/raster_state.h"

namespace raster {

std::vector<uint8_t> BuildStepMask(int source, int target) {
  if (source <= 0 || target <= 0) return {};
  const uint64_t small = static_cast<uint64_t>(std::min(source, target));
  const uint64_t large = static_cast<uint64_t>(std::max(source, target));
  // Sized for this call: one bit a position of the longer side.
  std::vector<uint8_t> mask((large + 7) / 8, 0);
  mask[0] = 0x80;
  uint64_t acc = small, limit = large;
  for (uint64_t k = 1; k < large; ++k) {
    acc += small;
    if (acc > limit) {
      mask[k >> 3] |= static_cast<uint8_t>(0x80 >> (k & 7));
      limit += large;
    }
  }
  return mask;
}

namespace {

// One row scaled across: walks the longer side, taking (enlarging) or
// keeping (shrinking) pixels where the mask is set.
void ScaleRow(const uint8_t* from, uint8_t* to, int sourceWidth, int targetWidth, const std::vector<uint8_t>& mask,
              int bytes) {
  if (targetWidth >= sourceWidth) {
    const uint8_t* pixel = from;
    for (int t = 0; t < targetWidth; ++t) {
      if (t > 0 && StepBit(mask, t)) pixel += bytes;
      std::memcpy(to + static_cast<size_t>(t) * bytes, pixel, bytes);
    }
  } else {
    uint8_t* out = to;
    for (int k = 0; k < sourceWidth; ++k) {
      if (!StepBit(mask, k)) continue;
      std::memcpy(out, from + static_cast<size_t>(k) * bytes, bytes);
      out += bytes;
    }
  }
}

}  // namespace

}  // namespace raster

using namespace raster;

int rl_scaleimage(const void* source, void* target, int sourceWidth, int sourceHeight, int targetWidth,
                  int targetHeight) {
  if (!source || !target || sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return 0;
  const int bytes = State().pixelClass >= kClass24 ? 3 : 2;
  const std::vector<uint8_t> across = BuildStepMask(sourceWidth, targetWidth);
  const std::vector<uint8_t> down = BuildStepMask(sourceHeight, targetHeight);
  const auto* from = static_cast<const uint8_t*>(source);
  auto* to = static_cast<uint8_t*>(target);
  const size_t sourceRow = static_cast<size_t>(sourceWidth) * bytes;
  const size_t targetRow = static_cast<size_t>(targetWidth) * bytes;

  if (targetHeight >= sourceHeight) {
    // Enlarging (or keeping) rows: a set bit scales the next source row, a
    // clear bit repeats the target row before it.
    int64_t sourceIndex = -1;
    for (int t = 0; t < targetHeight; ++t) {
      uint8_t* out = to + static_cast<size_t>(t) * targetRow;
      if (StepBit(down, t)) {
        ++sourceIndex;
        ScaleRow(from + static_cast<size_t>(sourceIndex) * sourceRow, out, sourceWidth, targetWidth, across, bytes);
      } else {
        std::memcpy(out, out - targetRow, targetRow);
      }
    }
  } else {
    // Shrinking rows: a set bit keeps the source row, a clear bit drops it.
    int t = 0;
    for (int k = 0; k < sourceHeight; ++k) {
      if (!StepBit(down, k)) continue;
      ScaleRow(from + static_cast<size_t>(k) * sourceRow, to + static_cast<size_t>(t) * targetRow, sourceWidth,
               targetWidth, across, bytes);
      ++t;
    }
  }
  return 0;
}
