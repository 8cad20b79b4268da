// The virtual-buffer layer's tests run on a started raster library in
// either presentation mode, with the screen buffer made as the main window
// makes it.
#pragma once

#include "display/vb/vb.h"
#include "tests/display/raster_fixture.h"

namespace vbtest {

// Blit mode: a 640 x 480 system-memory screen buffer, active.
class BlitModeTest : public rastertest::RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    g_bBlitMode = 1;
    screen_ = MakeActiveBuffer(640, 480);
    SetScreenVB(screen_);
  }
  void TearDown() override {
    g_bBlitMode = 0;
    SetScreenVB(-1);
    RasterTest::TearDown();
  }
  int screen_ = -1;
};

// Flip mode: slot 0, the back buffer, is the screen buffer.
class FlipModeVbTest : public rastertest::FlipModeTest {
 protected:
  void SetUp() override {
    FlipModeTest::SetUp();
    g_bBlitMode = 0;
    SetScreenVB(0);
    rl_setactivebuffer(0);
    rastertest::FillSlot(0, 0);
  }
  void TearDown() override {
    SetScreenVB(-1);
    FlipModeTest::TearDown();
  }
};

inline uint16_t Pack(int r, int g, int b) { return static_cast<uint16_t>(rl_packrgb(r, g, b)); }

}  // namespace vbtest
