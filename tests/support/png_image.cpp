#include "tests/support/png_image.h"

#include <cstdlib>
#include <utility>

#include "demo/set/picture_read.h"

namespace testsupport {

// The demo set's reader is the one PNG reader of the tests: it expands any
// colour type to 8-bit RGB, as the shots are checked.
std::optional<PngImage> ReadPng(const std::string& path) {
  std::optional<demoset::RgbPicture> picture = demoset::ReadRgbPicture(path);
  if (!picture || picture->form.rfind("png", 0) != 0) return std::nullopt;
  PngImage out;
  out.width = picture->width;
  out.height = picture->height;
  out.rgb = std::move(picture->rgb);
  return out;
}

int DifferingPixels(const PngImage& a, const PngImage& b, int left, int top, int width, int height, int tolerance,
                    int step) {
  int differing = 0;
  for (int y = top; y < top + height; y += step) {
    for (int x = left; x < left + width; x += step) {
      const Rgb p = a.At(x, y), q = b.At(x, y);
      differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > tolerance;
    }
  }
  return differing;
}

PictureChange ChangeBetween(const PngImage& a, const PngImage& b, int left, int top, int width, int height) {
  PictureChange change;
  change.inside = DifferingPixels(a, b, left, top, width, height);
  change.outside = DifferingPixels(a, b, 0, 0, a.width, a.height) - change.inside;
  return change;
}

}  // namespace testsupport
