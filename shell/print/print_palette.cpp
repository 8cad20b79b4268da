/*
 * Builds a 256-entry palette and maps 16-bit pixels onto it. The palette comes from a picture's
 * own colours, from a BMP colour table, or from a computed cube with greys when that table can't
 * be read. Matching then searches the finished palette, and the matcher caches each answer by
 * pixel value. The builders that go through a picture or compute the cube leave the last entry
 * white, which is the entry that black pixels are sent to.
 */
#include "shell/print/print_palette.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "platform/files.h"
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

// BMP layout: a 14-byte file header ("BM", ...), then the information
// header whose first field is its own size (40 for the usual one) and
// whose bit count lies at byte 14 of it; the colour table follows it.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kBitCountOffset = 14;
constexpr int kColourTableBytes = kPaletteSize * 4;
// The largest information header read (version 5 is 124 bytes).
constexpr uint32_t kMaxInfoHeaderSize = 1024;

uint32_t ReadLe32(const unsigned char* bytes) {
  return uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[3]} << 24);
}

}  // namespace

void FillPaletteWhite(PrintPalette& palette) { palette.fill(kPrintWhite); }

void MakePaletteFromPicture(const uint16_t* pixels, int rowLength, int pictureHeight, int x, int y, int w, int h,
                            PrintPalette& palette) {
  FillPaletteWhite(palette);
  int count = 0;
  std::vector<bool> seen(65536, false);
  for (int row = 0; row < h && count < kPaletteSize; ++row) {
    // Rows are stored bottom up, so the top row of a 480-row picture is stored row 479.
    const uint16_t* line = pixels + static_cast<size_t>(pictureHeight - 1 - (y + row)) * rowLength + x;
    for (int column = 0; column < w && count < kPaletteSize; ++column) {
      const uint16_t pixel = line[column];
      // A repeated pixel value is skipped here, before the costlier unpacking and palette search.
      if (seen[pixel]) continue;
      seen[pixel] = true;
      int red = 0, green = 0, blue = 0;
      rl_unpackrgb(pixel, red, green, blue);
      const PrintRgb colour{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
      bool known = false;
      // Different pixel values may unpack to one colour, so colours are compared too and share an
      // entry.
      for (int i = 0; i < count && !known; ++i) known = palette[i] == colour;
      if (!known) palette[count++] = colour;
    }
  }
  // This overwrites the 256th colour when the picture had that many, leaving 255 of its colours
  // usable.
  palette[kBlackPrintIndex] = kPrintWhite;
}

void FillStandardPrintPalette(PrintPalette& palette) {
  int i = 0;
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        palette[i++] = {static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)};
      }
    }
  }
  // Greys between the cube's steps.
  for (int grey = 1; i < kBlackPrintIndex; ++grey) {
    // Entries 216 to 254 take 39 greys in steps of 255/40: the first is 6, the last 248.
    const auto level = static_cast<uint8_t>(grey * 255 / (kBlackPrintIndex - 216 + 1));
    palette[i++] = {level, level, level};
  }
  palette[kBlackPrintIndex] = kPrintWhite;
}

bool ParsePaletteBmp(const uint8_t* data, size_t size, PrintPalette& palette) {
  // The size is tested first because the fields read below lie within these 54 bytes.
  if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t infoSize = ReadLe32(data + kFileHeaderSize);
  const int bitCount = data[kFileHeaderSize + kBitCountOffset] | (data[kFileHeaderSize + kBitCountOffset + 1] << 8);
  if (infoSize < kInfoHeaderSize || infoSize > kMaxInfoHeaderSize || bitCount != 8) return false;
  // A 40-byte information header needs 1078 bytes in all. The palette is written only after this
  // last test, so a rejected file leaves it as it was.
  if (size < kFileHeaderSize + infoSize + kColourTableBytes) return false;
  const uint8_t* table = data + kFileHeaderSize + infoSize;
  for (int i = 0; i < kPaletteSize; ++i) {
    const uint8_t* entry = table + i * 4;  // blue, green, red, reserved
    palette[i] = {entry[2], entry[1], entry[0]};
  }
  return true;
}

int LoadPaletteFrom8BitBmp(const char* name, PrintPalette& palette) {
  const std::string path = PicturePath(name ? name : "");
  platform::UniqueFile file(platform::OpenFile(path, "rb"));
  if (!file) {
    ShowMessageBox(("LoadPallete - File not found: " + path).c_str());
    FillStandardPrintPalette(palette);
    return 0;
  }
  // The headers and the colour table are all that is read.
  std::vector<uint8_t> head(kFileHeaderSize + kMaxInfoHeaderSize + kColourTableBytes);
  // Cutting the buffer to the bytes actually read lets the parser's size tests catch a truncated
  // file.
  head.resize(std::fread(head.data(), 1, head.size(), file.get()));
  if (!ParsePaletteBmp(head.data(), head.size(), palette)) {
    ShowMessageBox(("LoadPallete - Not a 256-colour bitmap file: " + path).c_str());
    FillStandardPrintPalette(palette);
    return 0;
  }
  return 1;
}

uint8_t NearestPaletteIndex(const PrintPalette& palette, int red, int green, int blue) {
  // Black skips the search, so it gets this entry whatever colour the entry holds.
  if (red == 0 && green == 0 && blue == 0) return kBlackPrintIndex;
  // Searching downwards makes the last of equal entries win: white in the standard palette gives
  // 255, not 215.
  for (int i = kPaletteSize - 1; i >= 0; --i) {
    const PrintRgb& c = palette[i];
    if (c.red == red && c.green == green && c.blue == blue) return static_cast<uint8_t>(i);
  }
  int best = 0;
  int bestDistance = 1 << 30;
  for (int i = 0; i < kPaletteSize; ++i) {
    const PrintRgb& c = palette[i];
    const int distance = std::abs(c.red - red) + std::abs(c.green - green) + std::abs(c.blue - blue);
    // The strict comparison keeps the lowest index among equal distances.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

// Only a reference to the palette is kept, so it must outlive the matcher. Changing it after a
// lookup would leave remembered indices stale.
PaletteMatcher::PaletteMatcher(const PrintPalette& palette) : palette_(palette), known_(65536, -1) {}

uint8_t PaletteMatcher::IndexOf(uint16_t pixel) {
  int16_t& known = known_[pixel];
  if (known < 0) {
    int red = 0, green = 0, blue = 0;
    rl_unpackrgb(pixel, red, green, blue);
    known = NearestPaletteIndex(palette_, red, green, blue);
  }
  return static_cast<uint8_t>(known);
}
