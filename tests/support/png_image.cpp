#include "tests/support/png_image.h"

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

}  // namespace testsupport
