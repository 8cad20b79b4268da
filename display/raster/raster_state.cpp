// The library-wide state block, the locking frame and the pixel helpers.
#include "display/raster/raster_state.h"

#include "display/raster/raster_palette.h"

namespace raster {

// The JPEG area pointers are set to arrays inside this same object, so they stay right only while
// the state keeps its address.
RasterState::RasterState() {
  for (int i = 0; i < 256; ++i) indexMap[i] = static_cast<uint8_t>(i);
  palette = BuiltInPalette();
  jpeg.ResetInput();
  jpeg.ResetWork();
}

// The state is built on the first call, so code that runs during static initialisation can already
// use it.
RasterState& State() {
  static RasterState state;
  return state;
}

PixelClass PixelClassOf(int bitsPerPixel) {
  if (bitsPerPixel <= 8) return kClass8;
  if (bitsPerPixel <= 16) return kClass16;
  if (bitsPerPixel <= 24) return kClass24;
  return kClass32;
}

int ImageBytesPerPixel(PixelClass pixelClass) {
  switch (pixelClass) {
    case kClass8: return 1;
    case kClass16: return 2;
    default: return 3;
  }
}

// Only bits 8 to 15 of the mask count: 0xF800 gives 0xF8 and so 5-6-5, while 0x7C00 gives 0x7C and
// falls to 5-5-5, as does a mask of 0.
uint32_t LayoutFromRedMask(uint32_t redMask) {
  return ((redMask >> 8) & 0xFF) == 0xF8 ? kLayout565 : kLayout555;
}

ClipRect BufferRect() {
  const RasterState& s = State();
  // With no active size (width or height 0) the maximum becomes -1, which makes the rectangle
  // empty.
  return {0, s.width - 1, 0, s.height - 1};
}

ClipRect EffectiveClip() { return State().clip.Intersect(BufferRect()); }

LockFrame::LockFrame() {
  RasterState& s = State();
  if (!s.surface) return;
  bytesPerPixel_ = s.surface->Format().BytesPerPixel();
  // A held lock is reused only for the surface it belongs to. If another surface has become active
  // inside an outer frame, that one is locked too and the outer record is put aside.
  if (s.lockedSurface == s.surface && s.lockedAddress) {
    bits_ = s.lockedAddress;
    pitch_ = s.lockedPitch;
  } else {
    uint8_t* bits = nullptr;
    int pitch = 0;
    // Leaving here changes no shared state: `counted_` is still false and `lockedHere_` null, so
    // the destructor has nothing to undo.
    if (s.surface->Lock(&bits, &pitch) != platform::kSurfaceOk || !bits) return;
    lockedHere_ = s.surface;
    outerSurface_ = s.lockedSurface;
    outerAddress_ = s.lockedAddress;
    outerPitch_ = s.lockedPitch;
    s.lockedSurface = s.surface;
    s.lockedAddress = bits;
    s.lockedPitch = pitch;
    bits_ = bits;
    pitch_ = pitch;
  }
  ++s.lockCount;
  counted_ = true;
}

// Puts back the record saved by the constructor, so frames have to end in the reverse order of
// their start, as scoped objects do.
LockFrame::~LockFrame() {
  RasterState& s = State();
  if (counted_ && s.lockCount > 0) --s.lockCount;
  if (lockedHere_) {
    lockedHere_->Unlock();
    s.lockedSurface = outerSurface_;
    s.lockedAddress = outerAddress_;
    s.lockedPitch = outerPitch_;
  }
}

void FillPixels(uint8_t* row, int count, PixelClass pixelClass, uint32_t color) {
  // A negative count would turn into a huge size in the memset below.
  if (count <= 0) return;
  switch (pixelClass) {
    case kClass8:
      std::memset(row, static_cast<int>(color & 0xFF), static_cast<size_t>(count));
      break;
    case kClass16:
      std::fill_n(reinterpret_cast<AliasU16*>(row), count, static_cast<uint16_t>(color));
      break;
    // The bytes go out low first: colour 0x112233 is stored as 33 22 11.
    case kClass24:
      for (int i = 0; i < count; ++i, row += 3) {
        row[0] = static_cast<uint8_t>(color);
        row[1] = static_cast<uint8_t>(color >> 8);
        row[2] = static_cast<uint8_t>(color >> 16);
      }
      break;
    case kClass32:
      std::fill_n(reinterpret_cast<AliasU32*>(row), count, color);
      break;
  }
}

}  // namespace raster
