// The paint tools are tested on a started 16-bit raster library with a
// 640 x 480 screen buffer, on small pictures drawn in the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "display/raster/raster.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/paint_colours.h"
#include "tests/display/raster_fixture.h"

namespace painttest {

inline uint16_t Pack(int r, int g, int b) { return static_cast<uint16_t>(rl_packrgb(r, g, b)); }
inline PaintColour Rgb(int r, int g, int b) { return PaintColour{r, g, b}; }

// A picture of width x height whose pixel (x, y from the top) is
// pixel(x, y), stored bottom row first.
inline std::vector<uint16_t> Picture(int width, int height, const std::function<uint16_t(int, int)>& pixel) {
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(height - 1 - y) * width + x] = pixel(x, y);
  return pixels;
}

// The work pixel at (x, y from the top).
inline uint16_t WorkAt(const CDrawBuffer16& b, int x, int y) {
  return b.WorkPixels()[static_cast<size_t>(b.m_nHeight - 1 - y) * b.m_nWidth + x];
}
inline uint16_t CleanAt(const CDrawBuffer16& b, int x, int y) {
  return b.CleanPixels()[static_cast<size_t>(b.m_nHeight - 1 - y) * b.m_nWidth + x];
}
inline std::vector<uint16_t> Work(const CDrawBuffer16& b) {
  return {b.WorkPixels(), b.WorkPixels() + static_cast<size_t>(b.m_nWidth) * b.m_nHeight};
}
inline std::vector<uint16_t> Clean(const CDrawBuffer16& b) {
  return {b.CleanPixels(), b.CleanPixels() + static_cast<size_t>(b.m_nWidth) * b.m_nHeight};
}

class PaintTest : public rastertest::RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    screen_ = MakeActiveBuffer(640, 480);
  }
  uint16_t ScreenAt(int x, int y) const { return rastertest::Pixel16(screen_, x, y); }

  int screen_ = -1;
};

}  // namespace painttest
