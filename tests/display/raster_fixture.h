// A started raster library for one test: the display as the program sets it
// up (640x480, 16 bits, blit or flip mode), presented frames recorded, and
// helpers to read and write buffer pixels directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "display/raster/raster.h"
#include "display/raster/raster_state.h"
#include "platform/present.h"

namespace rastertest {

// Frames handed to the presenter: their surface and a copy of their pixels.
struct PresentedFrames {
  std::vector<std::vector<uint8_t>> pixels;
  const platform::Surface* last = nullptr;
};
inline PresentedFrames& Presented() {
  static PresentedFrames frames;
  return frames;
}
// Recorded, then presented as the program presents them.
inline void RecordFrame(const platform::Surface& frame) {
  Presented().last = &frame;
  Presented().pixels.emplace_back(frame.Pixels(), frame.Pixels() + static_cast<size_t>(frame.Pitch()) * frame.Height());
  platform::PresentFrame(frame);
}

struct DisplaySetup {
  platform::PixelFormat format16 = platform::PixelFormat::Rgb565();
  int backBuffers = 0;  // 1: flip mode
  int bitsPerPixel = 16;
  int desktopBitsPerPixel = 16;
};

// Starts the library as the main window does.
inline void StartDisplay(const DisplaySetup& setup) {
  raster::EmulatedDisplay display;
  display.format16 = setup.format16;
  display.desktopBitsPerPixel = setup.desktopBitsPerPixel;
  raster::SetEmulatedDisplay(display);
  rl_setdisplaymode(640, 480, setup.bitsPerPixel, setup.backBuffers);
  rl_initdirectdraw();
  rl_setdibformat(setup.bitsPerPixel == 0 ? 16 : setup.bitsPerPixel);
}

inline void StopDisplay() {
  rl_deactivatebuffers();
  for (int slot = 0; slot < kBufferSlots; ++slot) rl_releasebuffer(slot);
  rl_shutdowndirectdraw();
  raster::SetEmulatedDisplay(raster::EmulatedDisplay{});
}

// Direct access to a slot's pixels (16-bit buffers).
inline platform::Surface& SlotSurface(int slot) { return *raster::State().slots[slot].surface; }

inline uint16_t Pixel16(const platform::Surface& s, int x, int y) {
  uint16_t v;
  std::memcpy(&v, s.Pixels() + static_cast<size_t>(y) * s.Pitch() + static_cast<size_t>(x) * 2, 2);
  return v;
}
inline void SetPixel16(platform::Surface& s, int x, int y, uint16_t v) {
  std::memcpy(s.Pixels() + static_cast<size_t>(y) * s.Pitch() + static_cast<size_t>(x) * 2, &v, 2);
}
inline void FillSlot(int slot, uint16_t value) {
  platform::Surface& s = SlotSurface(slot);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) SetPixel16(s, x, y, value);
}

inline uint16_t Pixel16(int slot, int x, int y) { return Pixel16(SlotSurface(slot), x, y); }

// Pixel positions (x, y).
using Pixels = std::set<std::pair<int, int>>;

// Every position of the rectangle x1..x2, y1..y2, ends included.
inline Pixels Block(int x1, int x2, int y1, int y2) {
  Pixels p;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) p.insert({x, y});
  return p;
}

// Positions in slot's buffer whose pixel is not `background`.
inline Pixels Painted(int slot, uint16_t background = 0) {
  Pixels painted;
  const platform::Surface& s = SlotSurface(slot);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (Pixel16(s, x, y) != background) painted.insert({x, y});
  return painted;
}

class RasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Presented() = {};
    oldPresenter_ = raster::SetFramePresenter(&RecordFrame);
    StartDisplay(DisplayToStart());
  }
  void TearDown() override {
    StopDisplay();
    raster::SetFramePresenter(oldPresenter_);
  }
  virtual DisplaySetup DisplayToStart() const { return {}; }

  // A buffer made active, filled with `fill`.
  int MakeActiveBuffer(int width, int height, uint16_t fill = 0) {
    int slot = rl_createbuffer(width, height);
    EXPECT_GE(slot, 0);
    EXPECT_EQ(rl_setactivebuffer(slot), 0);
    FillSlot(slot, fill);
    return slot;
  }

  raster::FramePresenter oldPresenter_ = nullptr;
};

class FlipModeTest : public RasterTest {
 protected:
  DisplaySetup DisplayToStart() const override {
    DisplaySetup setup;
    setup.backBuffers = 1;
    return setup;
  }
};

}  // namespace rastertest
