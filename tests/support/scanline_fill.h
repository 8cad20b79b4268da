// A plain scanline flood fill with a seed stack that never runs out, the
// yardstick of the program's fill in its tests and its benchmark, and the
// pictures both fill: a line drawing and a field of one-pixel cells.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

// Fills the area around (x, y) of a 16-bit image stored top row first, span
// by span: each span runs between border pixels and takes the fill colour,
// and a seed goes to the rightmost pixel of every run of pixels with neither
// colour in the rows above and below the span's columns. Returns the most
// seeds it held at once (0 when the seed pixel is a border pixel).
inline size_t ScanlineFill(uint16_t* pixels, int width, int height, int x, int y, uint16_t fill, uint16_t border) {
  auto at = [pixels, width](int px, int py) -> uint16_t& {
    return pixels[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)];
  };
  if (at(x, y) == border) return 0;
  struct Seed {
    int x, y;
  };
  std::vector<Seed> stack{{x, y}};
  size_t most = 1;
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    int right = seed.x;
    while (right < width && at(right, seed.y) != border) at(right++, seed.y) = fill;
    int left = seed.x - 1;
    while (left >= 0 && at(left, seed.y) != border) at(left--, seed.y) = fill;
    ++left;
    --right;
    for (const int ny : {seed.y - 1, seed.y + 1}) {
      if (ny < 0 || ny >= height) continue;
      int i = right;
      while (i >= left) {
        while (i >= left && (at(i, ny) == fill || at(i, ny) == border)) --i;
        if (i < left) break;
        stack.push_back({i, ny});
        while (i >= left && at(i, ny) != fill && at(i, ny) != border) --i;
      }
    }
    most = std::max(most, stack.size());
  }
  return most;
}

// A line drawing of width x height (at least 602 x 362): an open field in a
// frame, with twelve outlined boxes in three rows.
inline std::vector<uint16_t> LineDrawingPicture(int width, int height, uint16_t open, uint16_t border) {
  std::vector<uint16_t> p(static_cast<size_t>(width) * static_cast<size_t>(height), open);
  auto frame = [&](int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x) p[y1 * width + x] = p[y2 * width + x] = border;
    for (int y = y1; y <= y2; ++y) p[y * width + x1] = p[y * width + x2] = border;
  };
  frame(0, 0, width - 1, height - 1);
  for (int i = 0; i < 12; ++i) frame(20 + i * 50, 40 + (i % 3) * 120, 50 + i * 50, 120 + (i % 3) * 120);
  return p;
}

// Every other row cut into one-pixel cells by border pixels: a fill leaves
// a seed in every cell of the rows next to an open row.
inline std::vector<uint16_t> OnePixelCellsPicture(int width, int height, uint16_t open, uint16_t border) {
  std::vector<uint16_t> p(static_cast<size_t>(width) * static_cast<size_t>(height), open);
  for (int y = 1; y < height; y += 2) {
    for (int x = 1; x < width; x += 2) p[y * width + x] = border;
  }
  return p;
}

}  // namespace testsupport
