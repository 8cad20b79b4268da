// The 32 buffer slots, the active buffer, the clip rectangle and the cursor.
#include <vector>

#include "display/raster/raster_state.h"

using namespace raster;

namespace {

bool IsSlotNumber(int slot) { return slot >= 0 && slot < kBufferSlots; }

platform::PixelFormat BufferFormat(int bitsPerPixel) {
  const RasterState& s = State();
  if (bitsPerPixel <= 8) return platform::PixelFormat::Indexed8();
  if (bitsPerPixel <= 16) return {16, s.redMask, s.greenMask, s.blueMask};
  return platform::PixelFormat::Rgb888(bitsPerPixel <= 24 ? 24 : 32);
}

}  // namespace

int rl_createbuffer(int width, int height) {
  RasterState& s = State();
  int slot = 0;
  while (slot < kBufferSlots && s.slots[slot].surface) ++slot;
  if (slot == kBufferSlots) return -1;

  // Widths are multiples of 4 so that rows copy as whole dwords.
  const int64_t rounded = (int64_t{width} + 3) & ~int64_t{3};
  const platform::PixelFormat format = BufferFormat(s.bufferBitsPerPixel);
  std::unique_ptr<platform::Surface> surface;
  if (rounded > 0 && rounded <= INT32_MAX && height > 0) {
    surface = platform::Surface::Create(static_cast<int>(rounded), height, format);
  }
  if (!surface) {
    s.lastResult = (rounded > 0 && height > 0) ? platform::kSurfaceOutOfMemory : platform::kSurfaceInvalidParams;
    return -2;
  }
  BufferSlot& entry = s.slots[slot];
  entry.surface = surface.get();
  entry.owned = std::move(surface);
  entry.bitsPerPixel = format.bitsPerPixel;
  entry.width = static_cast<int>(rounded);
  entry.height = height;
  entry.pitch = entry.width * format.BytesPerPixel();
  entry.clip = {0, entry.width - 1, 0, height - 1};
  return slot;
}

int rl_releasebuffer(int slot) {
  RasterState& s = State();
  if (!IsSlotNumber(slot) || slot == s.activeSlot) return 0;
  BufferSlot& entry = s.slots[slot];
  // A buffer still locked by a drawing frame or holding a device context
  // would be freed under its user: keep it.
  if (entry.surface && (entry.surface->IsLocked() || entry.surface->HasDcOut())) return 0;
  // The screen keeps the picture this buffer presented.
  if (entry.surface && entry.surface == s.primaryBehind) CatchUpPrimary();
  entry = BufferSlot{};
  return 0;
}

int rl_setactivebuffer(int slot) {
  RasterState& s = State();
  if (!IsSlotNumber(slot)) return -1;
  const BufferSlot& entry = s.slots[slot];
  if (!entry.surface) return -2;
  s.activeSlot = slot;
  s.surface = entry.surface;
  s.bitsPerPixel = entry.bitsPerPixel;
  s.width = entry.width;
  s.height = entry.height;
  s.pitch = entry.pitch;
  s.clip = entry.clip;
  s.pixelClass = PixelClassOf(entry.bitsPerPixel);
  if (s.pixelClass != kClass8) RebuildPaletteToPixel();
  return 0;
}

int rl_getactivebuffer() { return State().activeSlot; }

int rl_deactivatebuffers() {
  RasterState& s = State();
  s.activeSlot = -1;
  s.surface = nullptr;
  return 0;
}

int rl_setcliprect(int minX, int maxX, int minY, int maxY) {
  RasterState& s = State();
  ClipRect clip{minX, maxX, minY, maxY};
  if (s.surface) {
    // Kept inside the buffer, so that no clipped routine reaches past it; a
    // rectangle wholly outside stays empty.
    clip = clip.Intersect(BufferRect());
    s.slots[s.activeSlot].clip = clip;
  }
  s.clip = clip;
  return 0;
}

int rl_getcliprect(int& minX, int& maxX, int& minY, int& maxY) {
  const ClipRect& c = State().clip;
  minX = c.minX;
  maxX = c.maxX;
  minY = c.minY;
  maxY = c.maxY;
  return 0;
}

int rl_getmaxx() { return State().width - 1; }
int rl_getmaxy() { return State().height - 1; }

int rl_setposition(int x, int y) {
  State().cursorX = x;
  State().cursorY = y;
  return 0;
}

int rl_moverel(int dx, int dy) {
  State().cursorX += dx;
  State().cursorY += dy;
  return 0;
}

HDC rl_getbufferdc() {
  RasterState& s = State();
  if (!s.surface) return nullptr;
  HDC dc = s.surface->GetDc();
  if (dc) ++s.lockCount;
  return dc;
}

int rl_releasebufferdc(HDC dc) {
  RasterState& s = State();
  if (!dc) return 0;
  // The context goes back to the surface that gave it, even when another
  // buffer has been made active since. The surfaces are asked in turn, so
  // a context given back twice is refused without being touched.
  std::vector<platform::Surface*> surfaces;
  for (const BufferSlot& slot : s.slots) surfaces.push_back(slot.surface);
  if (s.primary) {
    surfaces.push_back(s.primary.get());
    surfaces.push_back(s.primary->AttachedBackBuffer());
  }
  for (platform::Surface* surface : surfaces) {
    if (surface && surface->HasDcOut() && surface->ReleaseDc(dc) == platform::kSurfaceOk) {
      if (s.lockCount > 0) --s.lockCount;
      break;
    }
  }
  return 0;
}
