// Reading a PNG file back as 8-bit RGB, for tests that check shots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel

  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// The picture in `path`, any PNG colour type converted to RGB; none when the
// file is missing or not a PNG.
std::optional<PngImage> ReadPng(const std::string& path);

// How many pixels of the rectangle at (left, top), `width` by `height`,
// differ between the two pictures: pixels whose channel differences add up
// to more than `tolerance`, looking at every `step`-th pixel of each row and
// column. Both pictures must hold the rectangle.
int DifferingPixels(const PngImage& a, const PngImage& b, int left, int top, int width, int height, int tolerance = 0,
                    int step = 1);

// The pixels that differ between two pictures of one size, inside the
// rectangle at (left, top), `width` by `height`, and outside it: what
// changed between two shots of a screen, and whether only one thing did.
struct PictureChange {
  int inside = 0;
  int outside = 0;
};
PictureChange ChangeBetween(const PngImage& a, const PngImage& b, int left, int top, int width, int height);

}  // namespace testsupport
