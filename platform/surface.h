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
  kSurfaceNotFlippable = static_cast<int32_t>(0x88760246),  // DDERR_NOTFLIPPABLE
  kSurfaceNotLocked = static_cast<int32_t>(0x88760248),     // DDERR_NOTLOCKED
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

  // Bytes one pixel takes in memory: 1, 2, 3 or 4.
  int BytesPerPixel() const { return (bitsPerPixel + 7) / 8; }
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

class Dc;

// One surface: width x height pixels, rows top to bottom, `Pitch()` bytes apart.
class Surface {
 public:
  // Sizes below 1 give an empty surface; Create refuses them instead.
  Surface(int width, int height, const PixelFormat& format);
  // Null when a size is not positive, the pixels would pass kMaxBytes, or
  // the memory cannot be had.
  static std::unique_ptr<Surface> Create(int width, int height, const PixelFormat& format);
  static constexpr int64_t kMaxBytes = int64_t{1} << 30;

  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return pitch_; }
  const PixelFormat& Format() const { return format_; }

  // Lock gives the pixel memory; fails with kSurfaceLost while lost and
  // with kSurfaceBusy while a device context is out. Locks nest: each Lock
  // needs its Unlock; Unlock without a Lock gives kSurfaceNotLocked.
  int32_t Lock(uint8_t** bits, int* pitch);
  int32_t Unlock();
  bool IsLocked() const { return lockCount_ > 0; }

  // A GDI-style drawing context on the surface; null while lost, locked or
  // while another context is out. The surface cannot be locked until
  // ReleaseDc, which must get the context this surface gave.
  Dc* GetDc();
  int32_t ReleaseDc(Dc* dc);
  bool HasDcOut() const { return dcOut_; }

  // Copies src rectangle of `source` onto dst rectangle of this surface.
  // Equal sizes copy; different sizes stretch by nearest pixel. Both
  // rectangles are clipped to their surfaces. The pixel sizes must match
  // (kSurfaceInvalidParams otherwise, and for empty or inverted
  // rectangles); a lost surface gives kSurfaceLost, a locked one or one
  // with a device context out kSurfaceBusy. Source and target may be the
  // same surface, overlapping.
  int32_t Blt(const Rect& dst, Surface& source, const Rect& src);
  // Copies src rectangle of `source` with its top-left at (x, y).
  int32_t BltFast(int x, int y, Surface& source, const Rect& src);

  // Lost surfaces (tests provoke them): every call fails with kSurfaceLost
  // until Restore, which fails `failRestores` more times first. Losing a
  // primary surface loses its back buffer too, and restoring it restores
  // both, as a flip chain behaves. Pixels survive the loss.
  void SimulateLost(int failRestores = 0);
  bool IsLost() const { return lost_; }
  int32_t Restore();

  // Writing through the pointer is a change: the shown picture (below) is
  // kept aside first.
  uint8_t* Pixels() {
    if (shown_ && !shownKept_) KeepShownPicture(nullptr);
    return pixels_.data();
  }
  const uint8_t* Pixels() const { return pixels_.data(); }

  // The picture on the screen. The present path marks the surface it shows
  // (one at a time) instead of copying it; the surface then keeps that
  // picture for it: before the first change after the mark (a lock, a
  // device context, a blit onto it, a flip, a write through Pixels), the
  // picture is set aside, by taking over the pixel memory where the change
  // overwrites most of it and by a copy otherwise. ShownPixels gives the
  // picture shown, at Pitch() bytes a row.
  void MarkShown() const;
  void ClearShown() const;
  bool IsShown() const { return shown_; }
  const uint8_t* ShownPixels() const { return shown_ && shownKept_ ? shownPicture_.data() : pixels_.data(); }
  // Drawing code that is about to overwrite `area` with opaque pixels says
  // so before it locks the surface: setting the shown picture aside then
  // copies only what lies outside the area.
  void PrepareOverwrite(const Rect& area);

  // Flip chains: a primary surface owns one back buffer of its own size
  // and format.
  Surface* AttachedBackBuffer() { return back_.get(); }
  const Surface* AttachedBackBuffer() const { return back_.get(); }
  void AttachBackBuffer(std::unique_ptr<Surface> back) { back_ = std::move(back); }
  // Exchanges the pixels of this surface and its back buffer, so after a
  // flip the back buffer holds the frame shown before. Nothing is set aside
  // for the present path: the new front page is presented next.
  // kSurfaceNotFlippable
  // without a back buffer (or one that does not match), kSurfaceLost while
  // either is lost, kSurfaceBusy while either is locked or has a context out.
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

  void KeepShownPicture(const Rect* overwritten);
  void BeforeChange(const Rect* overwritten) {
    if (shown_ && !shownKept_) KeepShownPicture(overwritten);
  }
  // The present path's hold (see MarkShown): whether the surface is shown,
  // whether its picture has been set aside, and the memory set aside (kept
  // between frames, so that taking over the pixel memory costs nothing).
  mutable bool shown_ = false;
  mutable bool shownKept_ = false;
  std::vector<uint8_t> shownPicture_;
};

}  // namespace platform
