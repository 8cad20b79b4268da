// Guards that select a raster buffer (or change its clip rectangle) for one
// drawing call and put back what was there, as every drawing function of
// the virtual-buffer layer, the sprites and the fonts must.
#pragma once

#include "display/raster/raster.h"

namespace vb {

// Makes a buffer active for the guard's life and gives the buffer that was
// active before back at the end (none when none was). False when the vb
// names no buffer; the active buffer is then unchanged. A buffer that is
// active already is left as it is: activating rebuilds the palette table,
// which a draw into the active buffer need not pay for twice.
class ActiveBuffer {
 public:
  explicit ActiveBuffer(int vb)
      : saved_(rl_getactivebuffer()), same_(vb >= 0 && vb == saved_), ok_(same_ || rl_setactivebuffer(vb) == 0) {}
  ~ActiveBuffer() {
    if (same_) return;
    if (saved_ >= 0) {
      rl_setactivebuffer(saved_);
    } else {
      rl_deactivatebuffers();
    }
  }
  ActiveBuffer(const ActiveBuffer&) = delete;
  ActiveBuffer& operator=(const ActiveBuffer&) = delete;
  explicit operator bool() const { return ok_; }

 private:
  int saved_;
  bool same_;
  bool ok_;
};

// Keeps the active buffer's clip rectangle and puts it back at the end.
class ClipKeeper {
 public:
  ClipKeeper() { rl_getcliprect(minX_, maxX_, minY_, maxY_); }
  ~ClipKeeper() { rl_setcliprect(minX_, maxX_, minY_, maxY_); }
  ClipKeeper(const ClipKeeper&) = delete;
  ClipKeeper& operator=(const ClipKeeper&) = delete;

 private:
  int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace vb
