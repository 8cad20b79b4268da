// Sprites and letters are tested on a started raster library with a 16-bit
// default sprite buffer, and an empty sprite list.
#pragma once

#include "display/sprites/sprite.h"
#include "tests/display/raster_fixture.h"

namespace spritetest {

class SpriteTest : public rastertest::RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    buffer_ = MakeActiveBuffer(200, 100);
    CSprite::SetupStatics(buffer_);
  }
  void TearDown() override {
    ResetSpriteArray();
    RasterTest::TearDown();
  }
  int buffer_ = -1;
};

inline uint16_t Pack(int r, int g, int b) { return static_cast<uint16_t>(rl_packrgb(r, g, b)); }

// A width x height 16-bit picture, bottom row first, whose pixel tells its
// column and row from the bottom; never 0.
inline std::vector<uint16_t> Numbered(int width, int height) {
  std::vector<uint16_t> p(static_cast<size_t>(width) * height);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) p[r * width + c] = static_cast<uint16_t>(0x100 * (r + 1) + c + 1);
  return p;
}
inline uint16_t NumberAt(int column, int row) { return static_cast<uint16_t>(0x100 * (row + 1) + column + 1); }

}  // namespace spritetest
