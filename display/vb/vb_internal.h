// Helpers shared by the virtual-buffer layer's files.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"

namespace vb {

inline int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// The lower-left row of something `height` rows tall whose top row is y.
inline int BottomRow(int y, int height) { return ClampToInt(int64_t{y} + height - 1); }

// Whether the active buffer holds 16-bit pixels, the only kind the layer's
// memory images have.
inline bool Active16() { return rl_getactivebuffer() >= 0 && rl_imagesize(1, 1) == 2; }

// Sum of the channels of a 16-bit pixel in the display's layout.
inline int ChannelSum(uint16_t pixel) {
  int r = 0, g = 0, b = 0;
  rl_unpackrgb(pixel, r, g, b);
  return r + g + b;
}

}  // namespace vb

#include "display/vb/vb.h"

namespace vb {

// The back surface's device context for one GDI drawing in flip mode,
// given back to its surface at the end. Empty (after GetBackSurfaceHDC's
// message) when it cannot be had.
class BackSurfaceDc {
 public:
  BackSurfaceDc() { GetBackSurfaceHDC(&dc_, &surface_); }
  ~BackSurfaceDc() {
    if (dc_ && surface_) surface_->ReleaseDc(dc_);
  }
  BackSurfaceDc(const BackSurfaceDc&) = delete;
  BackSurfaceDc& operator=(const BackSurfaceDc&) = delete;
  explicit operator bool() const { return dc_ != nullptr; }
  platform::Dc* operator->() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  platform::Surface* surface_ = nullptr;
};

}  // namespace vb
