// The raster library's library-wide state, its locking frame and pixel
// addressing. Internal to the library: the display, buffer, drawing, JPEG
// and font files all work on this one block.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "display/raster/raster.h"
#include "platform/surface.h"

namespace raster {

static_assert(std::endian::native == std::endian::little,
              "memory images and 16-bit pixels are stored low byte first");

// Inclusive rectangle; empty when min > max.
struct ClipRect {
  int minX = 0;
  int maxX = -1;
  int minY = 0;
  int maxY = -1;

  bool Empty() const { return minX > maxX || minY > maxY; }
  ClipRect Intersect(const ClipRect& o) const {
    return {std::max(minX, o.minX), std::min(maxX, o.maxX), std::max(minY, o.minY), std::min(maxY, o.maxY)};
  }
};

// The depth-dependent branch of every pixel routine.
enum PixelClass : int { kClass8 = 0, kClass16 = 1, kClass24 = 2, kClass32 = 3 };
PixelClass PixelClassOf(int bitsPerPixel);
// Bytes of one memory-image pixel: 1 at 8 bits, 2 at 16, 3 at 24 and 32
// (a 32-bit buffer pixel is read and written as its low 3 bytes).
int ImageBytesPerPixel(PixelClass pixelClass);

// One of the 32 buffer slots.
struct BufferSlot {
  platform::Surface* surface = nullptr;  // null: the slot is free
  // Buffers the library made; the back buffer of slot 0 belongs to the
  // primary surface's chain and is not owned here.
  std::unique_ptr<platform::Surface> owned;
  int bitsPerPixel = 0;
  int width = 0;   // rounded up to a multiple of 4 for created buffers
  int height = 0;
  int pitch = 0;
  ClipRect clip;
};

// The 16-bit layout as a word of three byte fields: green right-shift (byte
// 0), red left-shift before the final shift by 5 (byte 1), green field mask
// (byte 2).
constexpr uint32_t kLayout565 = 0x3F0602;
constexpr uint32_t kLayout555 = 0x1F0503;
// Layout chosen from a red mask: a high byte of 0xF8 means 5-6-5.
uint32_t LayoutFromRedMask(uint32_t redMask);
inline int LayoutGreenShift(uint32_t layout) { return layout & 0xFF; }
inline int LayoutRedShift(uint32_t layout) { return (layout >> 8) & 0xFF; }
inline int LayoutGreenMask(uint32_t layout) { return (layout >> 16) & 0xFF; }
// Packs 8-bit channels into a 16-bit pixel of the layout.
inline uint16_t Pack16(uint32_t layout, int red, int green, int blue) {
  uint32_t r = (static_cast<uint32_t>(red) & 0xFF) >> 3;
  uint32_t g = (static_cast<uint32_t>(green) & 0xFF) >> LayoutGreenShift(layout);
  uint32_t b = (static_cast<uint32_t>(blue) & 0xFF) >> 3;
  return static_cast<uint16_t>((((r << LayoutRedShift(layout)) | g) << 5) | b);
}

// The DirectDraw objects of the emulated display.
struct DisplayDevice {
  bool fullScreen = false;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};
struct Clipper {
  bool attached = false;
};
struct DisplayPalette {
  LogicalPalette palette;
};

// The request recorded by `rl_setdisplaymode`.
struct DisplayRequest {
  int width = 640;
  int height = 480;
  int bitsPerPixel = 16;  // 0 = windowed
  int backBuffers = 0;
};

// Input and work areas of the JPEG decoder: the caller's memory or the
// library's own blocks.
constexpr size_t kJpegInputBytes = 4096;
constexpr size_t kJpegWorkBytes = 10240;
struct JpegAreas {
  std::array<uint8_t, kJpegInputBytes> ownInput{};
  std::array<uint8_t, kJpegWorkBytes> ownWork{};
  uint8_t* input = nullptr;
  size_t inputSize = 0;
  uint8_t* work = nullptr;
  size_t workSize = 0;

  void ResetInput() {
    input = ownInput.data();
    inputSize = ownInput.size();
  }
  void ResetWork() {
    work = ownWork.data();
    workSize = ownWork.size();
  }
};

// A bitmap font as it lies in memory: the glyph widths, then the glyph
// heights, then one mask slot per glyph (rows bottom first once loaded).
struct BitmapFont {
  std::vector<uint8_t> block;
  int glyphCount = 0;  // 96 (codes 0x20..0x7F) or 256; 0 = a free entry
  int slotBytes = 0;   // bytes of one mask slot
  int baseline = 0;    // blank rows at the bottom of 'A'

  bool Loaded() const { return glyphCount != 0; }
};

// The font table (handle = index + 1), the current font and the text
// settings of `rl_drawfontstring`.
struct FontState {
  std::array<BitmapFont, kFontSlots> table;
  int current = 0;  // handle; 0 = no font is current
  int8_t justifyHorizontal = -1;
  int8_t justifyVertical = -1;
  int underlineOffset = 2;  // rows below the baseline
  std::array<uint8_t, kFontTextBytes> text{};
};

struct RasterState {
  std::array<BufferSlot, kBufferSlots> slots;

  // The active slot and copies of its entry.
  int activeSlot = -1;
  platform::Surface* surface = nullptr;
  int bitsPerPixel = 16;
  int width = 0;
  int height = 0;
  int pitch = 0;
  ClipRect clip;
  PixelClass pixelClass = kClass16;

  // Locking: the nesting count of drawing frames and buffer device contexts,
  // and the surface a frame holds locked with the address and pitch Lock gave.
  int lockCount = 0;
  platform::Surface* lockedSurface = nullptr;
  uint8_t* lockedAddress = nullptr;
  int lockedPitch = 0;

  int cursorX = 0;
  int cursorY = 0;
  uint32_t currentColor = 0;
  uint8_t currentIndex = 0;  // the raw index of the current colour at 8 bits
  int rectLineWidthX = 1;    // left and right bands of `rl_drawrect`
  int rectLineWidthY = 1;    // top and bottom bands

  std::array<uint8_t, 256> indexMap{};
  LogicalPalette palette;
  // The palette packed for the active depth: at 16 bits the pixel, at 24 and
  // 32 bits a dword whose bytes in memory are 0, red, green, blue.
  std::array<uint32_t, 256> paletteToPixel{};
  // What the table was built from: it is built again only when the palette,
  // the depth class or the 16-bit layout changed since (a buffer is made
  // active many times a frame).
  bool paletteToPixelBuilt = false;
  LogicalPalette paletteOfTable;
  PixelClass pixelClassOfTable = kClass8;
  uint32_t layoutOfTable = 0;

  DisplayRequest request;
  int bufferBitsPerPixel = 8;
  uint32_t layout = kLayout565;
  uint32_t redMask = 0xF800;
  uint32_t greenMask = 0x07E0;
  uint32_t blueMask = 0x001F;

  std::unique_ptr<DisplayDevice> device;
  std::unique_ptr<platform::Surface> primary;
  std::unique_ptr<Clipper> clipper;
  std::unique_ptr<DisplayPalette> displayPalette;
  int32_t lastResult = 0;

  HDC dc = nullptr;
  HPALETTE dcSelectedPalette;  // what the library last selected into `dc`
  HPALETTE keptPalette;        // selected before the first `rl_setgdipalette`
  bool paletteKept = false;

  int stockFontLineHeight = 0;
  int stockFontExternalLeading = 0;
  int stockFontAveCharWidth = 0;

  JpegAreas jpeg;
  FontState fonts;

  EmulatedDisplay emulated;
  FramePresenter presenter = nullptr;
  // The buffer presented straight to the screen by the last whole-screen
  // blit: the primary surface has not taken its picture yet (see
  // CatchUpPrimary). Null when the primary holds what the screen shows.
  platform::Surface* primaryBehind = nullptr;

  RasterState();
};

RasterState& State();

// Gives the primary surface the picture last presented from another buffer,
// before anything reads it or draws on part of it.
void CatchUpPrimary();

// Builds the palette-to-pixel table for the active depth, unless it was
// built from the same palette, depth class and layout.
void RebuildPaletteToPixel();

// The buffer's own rectangle, and the clip rectangle cut to it.
ClipRect BufferRect();
ClipRect EffectiveClip();

// The locking frame every routine that touches pixels of the active buffer
// works in. The outermost frame locks the active surface and the frames
// nested in it reuse that lock; the lock count goes up for the frame's life.
// When there is no active buffer or Lock fails (the surface is lost or a
// device context is out) the frame is not valid and the routine draws
// nothing.
class LockFrame {
 public:
  LockFrame();
  ~LockFrame();
  LockFrame(const LockFrame&) = delete;
  LockFrame& operator=(const LockFrame&) = delete;

  explicit operator bool() const { return bits_ != nullptr; }
  int Pitch() const { return pitch_; }
  uint8_t* Row(int y) const { return bits_ + static_cast<ptrdiff_t>(y) * pitch_; }
  uint8_t* At(int x, int y) const { return Row(y) + static_cast<ptrdiff_t>(x) * bytesPerPixel_; }

 private:
  uint8_t* bits_ = nullptr;
  int pitch_ = 0;
  int bytesPerPixel_ = 0;
  bool counted_ = false;
  platform::Surface* lockedHere_ = nullptr;  // unlocked when the frame ends
  platform::Surface* outerSurface_ = nullptr;
  uint8_t* outerAddress_ = nullptr;
  int outerPitch_ = 0;
};

// 16-bit loads and stores that may alias any pixel memory.
using AliasU16 = uint16_t __attribute__((__may_alias__));
using AliasU32 = uint32_t __attribute__((__may_alias__));

// Writes `count` pixels of `color` (the current-colour value) from `row` on.
void FillPixels(uint8_t* row, int count, PixelClass pixelClass, uint32_t color);

}  // namespace raster
