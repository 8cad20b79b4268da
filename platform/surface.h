// In-memory drawing surfaces in place of DirectDraw: system-memory pixel
// buffers with lock, pitch, device contexts, blits and a flipping primary
// surface with one back buffer. The raster library is their only direct user.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Result codes keep the values the raster library reports.
enum SurfaceResult : int32_t {
  kSurfaceOk = 0,
  kSurfaceLost = static_cast<int32_t>(0x887601C2),      // DDERR_SURFACELOST
  kSurfaceInvalidParams = static_cast<int32_t>(0x80070057),
  kSurfaceOutOfMemory = static_cast<int32_t>(0x8007000E),
  kSurfaceBusy = static_cast<int32_t>(0x887601AE),      // DDERR_SURFACEBUSY
};

// Channel masks of a surface's pixel format.
struct PixelFormat {
  int bitsPerPixel = 16;
  uint32_t redMask = 0xF800;
  uint32_t greenMask = 0x07E0;
  uint32_t blueMask = 0x001F;

  static PixelFormat Rgb565() { return {16, 0xF800, 0x07E0, 0x001F}; }
  static PixelFormat Rgb555() { return {16, 0x7C00, 0x03E0, 0x001F}; }
  static PixelFormat Rgb888(int bits) { return {bits, 0xFF0000, 0x00FF00, 0x0000FF}; }
  static PixelFormat Indexed8() { return {8, 0, 0, 0}; }
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

class Dc;

// One surface: width x height pixels, rows top to bottom, `Pitch()` bytes apart.
class Surface {
 public:
  Surface(int width, int height, const PixelFormat& format);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return pitch_; }
  const PixelFormat& Format() const { return format_; }

  // Lock gives the pixel memory; fails with kSurfaceLost while lost and
  // with kSurfaceBusy while a device context is out.
  int32_t Lock(uint8_t** bits, int* pitch);
  int32_t Unlock();
  bool IsLocked() const { return lockCount_ > 0; }

  // A GDI-style drawing context on the surface; null while lost.
  // The surface cannot be locked until ReleaseDc.
  Dc* GetDc();
  int32_t ReleaseDc(Dc* dc);

  // Copies src rectangle of `source` onto dst rectangle of this surface.
  // Equal sizes copy; different sizes stretch by nearest pixel. Both
  // rectangles are clipped to their surfaces.
  int32_t Blt(const Rect& dst, Surface& source, const Rect& src);
  // Copies src rectangle of `source` with its top-left at (x, y).
  int32_t BltFast(int x, int y, Surface& source, const Rect& src);

  // Lost surfaces (tests provoke them): every call fails with kSurfaceLost
  // until Restore, which fails `failRestores` more times first.
  void SimulateLost(int failRestores = 0);
  bool IsLost() const { return lost_; }
  int32_t Restore();

  uint8_t* Pixels() { return pixels_.data(); }
  const uint8_t* Pixels() const { return pixels_.data(); }

  // Flip chains: a primary surface owns one back buffer.
  Surface* AttachedBackBuffer() { return back_.get(); }
  void AttachBackBuffer(std::unique_ptr<Surface> back) { back_ = std::move(back); }
  // Exchanges the pixels of this surface and its back buffer, so after a
  // flip the back buffer holds the frame shown before.
  int32_t Flip();

 private:
  int width_;
  int height_;
  int pitch_;
  PixelFormat format_;
  std::vector<uint8_t> pixels_;
  int lockCount_ = 0;
  std::unique_ptr<Dc> dc_;
  bool dcOut_ = false;
  bool lost_ = false;
  int failRestores_ = 0;
  std::unique_ptr<Surface> back_;
};

}  // namespace platform
