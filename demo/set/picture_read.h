// Reading the set's files back for the check: pictures with the reference
// libraries (libjpeg-turbo, libpng) and a plain BMP reader, and any file's
// bytes.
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
  // Palette pictures ("png-palette8", "bmp8"): each pixel's palette index
  // as stored, rows top first; empty for the other forms.
  std::vector<uint8_t> indices = {};
};

// The bytes of a file; empty when it cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

// The picture decoded by its contents (not its name); none when it cannot
// be read.
std::optional<RgbPicture> ReadRgbPicture(const std::filesystem::path& path);
// The same, of a file's bytes already read.
std::optional<RgbPicture> DecodeRgbPicture(const std::vector<uint8_t>& bytes);

}  // namespace demoset
