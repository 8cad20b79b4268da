// Reading the set's pictures back for the check, with the reference
// libraries (libjpeg-turbo, libpng) and a plain BMP reader.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace demoset {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top first, 3 bytes a pixel
  // What the file is: "jpg-baseline", "jpg-progressive", "png-palette8",
  // "png-other", "bmp8", "bmp-other".
  std::string form;
};

// The picture decoded by its contents (not its name); none when it cannot
// be read.
std::optional<RgbPicture> ReadRgbPicture(const std::filesystem::path& path);

}  // namespace demoset
