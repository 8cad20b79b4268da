// Display set-up and shutdown on the emulated DirectDraw display.
#include "display/raster/raster_state.h"
#include "platform/present.h"

namespace raster {

namespace {

// The format of the screen at a depth: 16-bit screens have the display's
// own format, 15-bit ones are 5-5-5.
platform::PixelFormat FormatForDepth(int bitsPerPixel) {
  const EmulatedDisplay& display = State().emulated;
  if (bitsPerPixel <= 8) return platform::PixelFormat::Indexed8();
  if (bitsPerPixel == 15) return platform::PixelFormat::Rgb555();
  if (bitsPerPixel == 16) return display.format16;
  return platform::PixelFormat::Rgb888(bitsPerPixel);
}

void ReadPrimaryFormat() {
  RasterState& s = State();
  const platform::PixelFormat& f = s.primary->Format();
  s.redMask = f.redMask;
  s.greenMask = f.greenMask;
  s.blueMask = f.blueMask;
  s.layout = LayoutFromRedMask(f.redMask);
}

void EmptySlots() {
  CatchUpPrimary();
  for (BufferSlot& slot : State().slots) slot = BufferSlot{};
}

// Makes the primary surface (and the back buffer when asked) in `format`;
// false with the result kept when the memory cannot be had.
bool CreatePrimary(int width, int height, const platform::PixelFormat& format, bool withBackBuffer) {
  RasterState& s = State();
  s.primary = platform::Surface::Create(width, height, format);
  if (!s.primary) {
    s.lastResult |= platform::kSurfaceOutOfMemory;
    return false;
  }
  if (withBackBuffer) {
    auto back = platform::Surface::Create(width, height, format);
    if (!back) {
      s.primary.reset();
      s.lastResult |= platform::kSurfaceOutOfMemory;
      return false;
    }
    s.primary->AttachBackBuffer(std::move(back));
  }
  return true;
}

void StartWindowed() {
  RasterState& s = State();
  s.device->fullScreen = false;
  const int depth = s.emulated.desktopBitsPerPixel;
  s.device->bitsPerPixel = depth;
  // The window shows the picture at the requested size; the emulated
  // primary surface is that picture.
  if (!CreatePrimary(s.request.width, s.request.height, FormatForDepth(depth), false)) return;
  s.clipper = std::make_unique<Clipper>();
  s.clipper->attached = true;
  if (rl_getscreendepth() == 16) ReadPrimaryFormat();
}

void StartFullScreen() {
  RasterState& s = State();
  const DisplayRequest& r = s.request;
  const std::vector<int>& depths = s.emulated.modeDepths;
  if (r.width <= 0 || r.height <= 0 || std::find(depths.begin(), depths.end(), r.bitsPerPixel) == depths.end()) {
    s.lastResult |= kResultUnsupportedMode;
    return;
  }
  s.device->fullScreen = true;
  s.device->width = r.width;
  s.device->height = r.height;
  s.device->bitsPerPixel = r.bitsPerPixel;
  // One back buffer whatever the count: a flip chain here has one.
  if (!CreatePrimary(r.width, r.height, FormatForDepth(r.bitsPerPixel), r.backBuffers != 0)) return;
  if (r.bitsPerPixel <= 8) {
    s.displayPalette = std::make_unique<DisplayPalette>();
    s.displayPalette->palette = s.palette;
  }
  rl_setdibformat(r.bitsPerPixel);
  if (r.bitsPerPixel == 16) ReadPrimaryFormat();
  if (platform::Surface* back = s.primary->AttachedBackBuffer()) {
    BufferSlot& slot = s.slots[0];
    slot.surface = back;
    slot.bitsPerPixel = r.bitsPerPixel;
    slot.width = back->Width();
    slot.height = back->Height();
    slot.pitch = back->Pitch();
    slot.clip = {0, slot.width - 1, 0, slot.height - 1};
  }
}

void ForgetActiveBuffer() {
  RasterState& s = State();
  s.activeSlot = -1;
  s.surface = nullptr;
}

}  // namespace

void SetEmulatedDisplay(const EmulatedDisplay& display) { State().emulated = display; }
const EmulatedDisplay& GetEmulatedDisplay() { return State().emulated; }

platform::Surface* PrimarySurface() {
  CatchUpPrimary();
  return State().primary.get();
}

FramePresenter SetFramePresenter(FramePresenter presenter) {
  FramePresenter old = State().presenter;
  State().presenter = presenter;
  return old ? old : &platform::PresentFrame;
}

}  // namespace raster

using namespace raster;

int rl_setdisplaymode(int width, int height, int bitsPerPixel, int backBuffers) {
  State().request = {width, height, bitsPerPixel, backBuffers};
  return 0;
}

int rl_setdc(HDC dc) {
  RasterState& s = State();
  if (s.dc != dc) s.dcSelectedPalette.reset();
  s.dc = dc;
  return 0;
}

int rl_initdirectdraw() {
  RasterState& s = State();
  s.jpeg.ResetInput();
  rl_setstockfont(OEM_FIXED_FONT);

  EmptySlots();
  for (int i = 0; i < 256; ++i) s.indexMap[i] = static_cast<uint8_t>(i);
  s.cursorX = s.cursorY = 0;
  ForgetActiveBuffer();
  s.bufferBitsPerPixel = 8;
  s.lockCount = 0;
  s.lockedSurface = nullptr;
  s.lockedAddress = nullptr;
  s.lastResult = 0;
  // A second start-up replaces what the first one made.
  s.primaryBehind = nullptr;
  s.clipper.reset();
  s.displayPalette.reset();
  s.primary.reset();
  s.device.reset();

  if (!s.emulated.available) {
    s.lastResult |= kResultNoDirectDraw;
    return 0;
  }
  s.device = std::make_unique<DisplayDevice>();
  if (s.request.bitsPerPixel == 0) {
    StartWindowed();
  } else {
    StartFullScreen();
  }
  return 0;
}

int rl_setdibformat(int bitsPerPixel) {
  State().bufferBitsPerPixel = bitsPerPixel;
  return 0;
}

int rl_getddresult() { return State().lastResult; }

int rl_realizebufferpalette() {
  // Surfaces here carry no palette of their own: an 8-bit buffer reads its
  // indices through the display palette, which is all attaching it did.
  return 0;
}

int rl_getscreendepth() {
  const RasterState& s = State();
  int depth = (s.device && s.device->fullScreen) ? s.device->bitsPerPixel : s.emulated.desktopBitsPerPixel;
  return depth == 15 ? 16 : depth;
}

void* rl_getddobject(int n) {
  RasterState& s = State();
  switch (n) {
    case 0: return s.device.get();
    case 1: return PrimarySurface();
    case 2: return s.clipper.get();
    case 3: return s.displayPalette.get();
    default: return nullptr;
  }
}

int rl_setstockfont(int stockObject) {
  // Line height (tmHeight + tmExternalLeading), external leading and average
  // character width of the stock fonts on a 96-dpi screen.
  struct StockMetrics {
    int object, lineHeight, externalLeading, aveCharWidth;
  };
  static constexpr StockMetrics kStockFonts[] = {
      {OEM_FIXED_FONT, 12, 0, 8},   {ANSI_FIXED_FONT, 13, 0, 8},     {ANSI_VAR_FONT, 13, 0, 5},
      {SYSTEM_FONT, 16, 0, 7},      {DEVICE_DEFAULT_FONT, 16, 0, 7}, {SYSTEM_FIXED_FONT, 15, 0, 8},
      {DEFAULT_GUI_FONT, 13, 0, 5},
  };
  RasterState& s = State();
  for (const StockMetrics& m : kStockFonts) {
    if (m.object != stockObject) continue;
    s.stockFontLineHeight = m.lineHeight;
    s.stockFontExternalLeading = m.externalLeading;
    s.stockFontAveCharWidth = m.aveCharWidth;
  }
  return 0;
}

int rl_showcursor(int) { return 0; }

int rl_shutdowndirectdraw() {
  RasterState& s = State();
  ForgetActiveBuffer();
  if (s.dc && s.paletteKept) s.dcSelectedPalette = s.keptPalette;
  // The back buffer goes with the chain; a slot still naming it would point
  // at freed memory.
  if (s.primary) {
    for (BufferSlot& slot : s.slots) {
      if (slot.surface && slot.surface == s.primary->AttachedBackBuffer()) slot = BufferSlot{};
    }
  }
  s.primaryBehind = nullptr;
  s.displayPalette.reset();
  s.clipper.reset();
  s.primary.reset();
  s.device.reset();
  return 0;
}
