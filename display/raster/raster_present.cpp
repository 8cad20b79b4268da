// Copies between buffers and presentation on the screen.
#include "display/raster/raster_state.h"
#include "platform/present.h"

using namespace raster;

namespace {

// How often a copy or flip onto a lost screen is repeated after restoring
// it, before the call gives up with the lost result.
constexpr int kRestoreAttempts = 3;

void Present(const platform::Surface& frame) {
  FramePresenter presenter = State().presenter ? State().presenter : &platform::PresentFrame;
  presenter(frame);
}

// Whether a blit of `src` from `source` with its top-left at (x, y) covers
// the whole screen with the whole buffer, in the screen's own format: then
// the buffer itself is presented, and the copy onto the primary surface is
// left out until someone needs it there.
bool PresentsWholeBuffer(const platform::Surface& source, const platform::Rect& src, int64_t x, int64_t y) {
  const RasterState& s = State();
  const platform::Surface& primary = *s.primary;
  const platform::PixelFormat& a = source.Format();
  const platform::PixelFormat& b = primary.Format();
  return x == 0 && y == 0 && src.left == 0 && src.top == 0 && src.right == primary.Width() &&
         src.bottom == primary.Height() && source.Width() == primary.Width() &&
         source.Height() == primary.Height() && &source != &primary && primary.AttachedBackBuffer() == nullptr &&
         a.bitsPerPixel == b.bitsPerPixel && a.redMask == b.redMask && a.greenMask == b.greenMask &&
         a.blueMask == b.blueMask && !source.IsLost() && !primary.IsLost();
}

// Runs `operation` and, while it reports a lost surface, restores the
// primary surface (and `source` when it is lost too) and runs it again.
template <typename Operation>
int32_t RepeatWhileLost(platform::Surface* source, Operation operation) {
  RasterState& s = State();
  int32_t result = operation();
  for (int attempt = 0; result == platform::kSurfaceLost && attempt < kRestoreAttempts; ++attempt) {
    s.primary->Restore();
    if (source && source->IsLost()) source->Restore();
    result = operation();
  }
  return result;
}

// Source rectangle of an inclusive x1..x2, y1..y2 block.
platform::Rect SourceRect(int x1, int x2, int y1, int y2) {
  return {x1, y1, static_cast<int>(std::min<int64_t>(int64_t{x2} + 1, INT32_MAX)),
          static_cast<int>(std::min<int64_t>(int64_t{y2} + 1, INT32_MAX))};
}

}  // namespace

namespace raster {

void CatchUpPrimary() {
  RasterState& s = State();
  platform::Surface* source = s.primaryBehind;
  s.primaryBehind = nullptr;
  if (!source || !s.primary || s.primary->IsLost()) return;
  const platform::Surface& frame = *source;
  uint8_t* bits = nullptr;
  int pitch = 0;
  if (s.primary->Lock(&bits, &pitch) != platform::kSurfaceOk) return;
  const size_t rowBytes = static_cast<size_t>(frame.Width()) * frame.Format().BytesPerPixel();
  for (int y = 0; y < frame.Height(); ++y) {
    std::memcpy(bits + static_cast<size_t>(y) * pitch, frame.ShownPixels() + static_cast<size_t>(y) * frame.Pitch(),
                rowBytes);
  }
  s.primary->Unlock();
}

}  // namespace raster

int rl_copybufferrect(int x1, int x2, int y1, int y2, int dx, int dy, int sourceSlot, int targetSlot) {
  if (sourceSlot < 0 || targetSlot < 0) return 0;
  RasterState& s = State();
  platform::Surface* source = s.slots[sourceSlot % kBufferSlots].surface;
  platform::Surface* target = s.slots[targetSlot % kBufferSlots].surface;
  if (!source || !target) return 0;
  const int64_t top = int64_t{dy} - (int64_t{y2} - y1);
  const int64_t right = int64_t{dx} + (int64_t{x2} - x1) + 1;
  if (top < INT32_MIN || right > INT32_MAX || dy == INT32_MAX) return 0;
  platform::Rect dst{dx, static_cast<int>(top), static_cast<int>(right), dy + 1};
  target->Blt(dst, *source, SourceRect(x1, x2, y1, y2));
  return 0;
}

int rl_blittoscreen(int x1, int x2, int y1, int y2, int dx, int dy) {
  RasterState& s = State();
  if (!s.surface) return 0;
  if (!s.primary) return kResultInvalidObject;
  platform::Surface* source = s.surface;
  const platform::Rect src = SourceRect(x1, x2, y1, y2);
  const int64_t top = int64_t{dy} - (int64_t{y2} - y1);
  if (top < INT32_MIN || top > INT32_MAX) return platform::kSurfaceInvalidParams;
  if (PresentsWholeBuffer(*source, src, dx, top)) {
    // As the blit would be, a buffer that is locked or drawn on is busy.
    if (source->IsLocked() || source->HasDcOut()) return platform::kSurfaceBusy;
    s.primaryBehind = source;
    Present(*source);
    return platform::kSurfaceOk;
  }
  CatchUpPrimary();
  // The primary surface is presented right after the copy onto it, so the
  // picture it shows now need not be set aside first (a copy of the whole
  // screen for a blit of a small part).
  const bool primaryShown = s.primary->IsShown();
  if (primaryShown) s.primary->ClearShown();
  int32_t result;
  if (s.device && s.device->fullScreen) {
    result = RepeatWhileLost(source, [&] { return s.primary->BltFast(dx, static_cast<int>(top), *source, src); });
  } else {
    // Windowed: the primary surface is the window's picture, so the client
    // origin is (0, 0).
    const int64_t right = int64_t{dx} + src.right - src.left;
    if (right > INT32_MAX || dy == INT32_MAX) {
      result = platform::kSurfaceInvalidParams;
    } else {
      platform::Rect dst{dx, static_cast<int>(top), static_cast<int>(right), dy + 1};
      result = RepeatWhileLost(source, [&] { return s.primary->Blt(dst, *source, src); });
    }
  }
  if (result == platform::kSurfaceOk) {
    Present(*s.primary);
  } else if (primaryShown) {
    // Nothing was copied: the screen still shows the primary's picture.
    s.primary->MarkShown();
  }
  return result;
}

int rl_flippage() {
  RasterState& s = State();
  if (!s.primary) return kResultInvalidObject;
  CatchUpPrimary();
  int32_t result = RepeatWhileLost(nullptr, [&] { return s.primary->Flip(); });
  if (result == platform::kSurfaceOk) Present(*s.primary);
  return result;
}
