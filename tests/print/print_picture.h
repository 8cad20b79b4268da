// Test pictures for printing: 16-bit pictures stored bottom row first, made
// of square blocks of plain colours, so a printed page can be checked at
// the centre of each block.
#pragma once

#include <cstdint>
#include <vector>

#include "display/raster/raster.h"

namespace printtest {

struct Rgb {
  int red, green, blue;
};

// The colour a 16-bit pixel stands for (the raster library's layout).
inline Rgb Unpacked(uint16_t pixel) {
  Rgb c{};
  rl_unpackrgb(pixel, c.red, c.green, c.blue);
  return c;
}

class BlockPicture {
 public:
  // A width x height picture of `block`-pixel squares; the square at block
  // column i, row j (from the top) gets ColourOf(i, j).
  BlockPicture(int width, int height, int block) : width_(width), height_(height), block_(block) {
    pixels_.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) Set(x, y, ColourOf(x / block, y / block));
    }
  }

  // Distinct colours in every block; the block at (1, 1) is black.
  static uint16_t ColourOf(int i, int j) {
    if (i == 1 && j == 1) return 0;
    return rl_packrgb((i * 53 + 40) & 0xFF, (j * 71 + 90) & 0xFF, ((i + j) * 29 + 10) & 0xFF);
  }

  void Set(int x, int y, uint16_t pixel) { pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x] = pixel; }
  uint16_t Get(int x, int y) const { return pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x]; }
  const uint16_t* Pixels() const { return pixels_.data(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Block() const { return block_; }

 private:
  int width_, height_, block_;
  std::vector<uint16_t> pixels_;
};

}  // namespace printtest
