// The step masks of the image scaler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace raster {

// The step mask of one axis scaled from `source` to `target` positions:
// max(source, target) bits, eight to a byte with the first position in the
// top bit. Position 0 is set, and position k when the running sum of
// min(source, target) passes the next multiple of max(source, target). A
// set bit takes the next source pixel when enlarging and keeps the source
// pixel when shrinking; exactly min(source, target) bits are set. Empty for
// sizes below 1.
std::vector<uint8_t> BuildStepMask(int source, int target);

inline bool StepBit(const std::vector<uint8_t>& mask, int64_t position) {
  return (mask[static_cast<size_t>(position >> 3)] >> (7 - (position & 7))) & 1;
}

}  // namespace raster
