// The Windows bitmap header records as they lie in BMP files and in the
// header blocks handed to printing: a 14-byte file header, a 40-byte
// information header and colour-table entries of blue, green, red, 0.
// Fields are little-endian on disk, as in memory here.
#pragma once

#include <cstdint>

struct BitmapFileHeader {
  uint16_t bfType = 0;  // "BM"
  uint32_t bfSize = 0;
  uint16_t bfReserved1 = 0;
  uint16_t bfReserved2 = 0;
  uint32_t bfOffBits = 0;  // from the file's start to the pixels
};
inline constexpr int kBitmapFileHeaderBytes = 14;
inline constexpr uint16_t kBitmapFileType = 0x4D42;  // "BM"

struct BitmapInfoHeader {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // positive: rows stored bottom row first
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40, "the header is read from and written to files as it lies");
inline constexpr uint32_t kBitmapInfoHeaderBytes = 40;
inline constexpr uint32_t BI_RGB = 0;

struct RgbQuad {
  uint8_t rgbBlue = 0;
  uint8_t rgbGreen = 0;
  uint8_t rgbRed = 0;
  uint8_t rgbReserved = 0;
};
static_assert(sizeof(RgbQuad) == 4);

inline constexpr int kPaletteColors = 256;
// An information header and a colour table of 256 entries.
inline constexpr int kBitmapInfo256Bytes = kBitmapInfoHeaderBytes + kPaletteColors * sizeof(RgbQuad);
