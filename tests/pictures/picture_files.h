// Picture files for the picture tests, written in the test: JPEG through
// libjpeg-turbo (and its decode to RGB as the reference), BMP byte by byte
// with every header field settable, and PNG through libpng.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace picturetest {

using Bytes = std::vector<uint8_t>;

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// ---- JPEG ---------------------------------------------------------------

struct JpegSpec {
  int width = 40;
  int height = 24;
  int components = 3;  // 1 = greyscale
  int h1 = 2;          // sampling of component 1 (the others 1 x 1)
  int v1 = 2;
  int quality = 90;
  bool progressive = false;
  // Flat colour instead of the default gradients with edges.
  bool flat = false;
  uint8_t flatRgb[3] = {0, 0, 0};
};
// The RGB (or grey) pixels a spec describes, top row first.
Bytes SourcePixels(const JpegSpec& spec);
Bytes EncodeJpeg(const JpegSpec& spec);

// libjpeg-turbo's decode to RGB (accurate integer IDCT, chroma upsampled by
// replication), top row first, 3 bytes a pixel. Empty on failure.
struct RgbPicture {
  int width = 0;
  int height = 0;
  Bytes rgb;
};
RgbPicture DecodeJpegRgb(const Bytes& jpeg);

// ---- BMP ----------------------------------------------------------------

struct BmpSpec {
  int width = 5;
  int height = 3;
  uint16_t magic = 0x4D42;
  uint32_t infoSize = 40;
  uint16_t planes = 1;
  uint16_t bitCount = 8;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  int paletteEntries = 256;  // entries written
  int gap = 0;               // bytes between the colour table and the pixels
  int64_t pixelOffsetDelta = 0;  // added to the true pixel offset
  int64_t truncateBy = 0;        // bytes cut from the end
};
// Pixel (x, y) (y from the top) holds index (x * 3 + y * 7 + 1) & 0xFF;
// palette entry i is red i, green 255 - i, blue i / 2.
uint8_t BmpIndex(int x, int y);
Bytes MakeBmp(const BmpSpec& spec);

// ---- PNG ----------------------------------------------------------------

enum class PngKind { kPalette, kGrey, kRgb, kRgbWithPalette };
struct PngSpec {
  int width = 7;
  int height = 5;
  PngKind kind = PngKind::kPalette;
  int bitDepth = 8;
  int paletteEntries = 256;
  bool interlaced = false;
};
// Index at (x, y) from the top: (x * 5 + y * 3) modulo the smaller of the
// palette size and 2 ^ bit depth. Palette entry i: red 255 - i, green i,
// blue (i * 7) & 0xFF.
int PngIndex(const PngSpec& spec, int x, int y);
Bytes MakePng(const PngSpec& spec);

}  // namespace picturetest
