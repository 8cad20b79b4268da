// The working palette of a printed page: 256 colours that the 16-bit
// picture is turned into, gathered from the picture itself or read from
// the colour table of a 256-colour BMP file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/printer.h"

using platform::PrintPalette;
using platform::PrintRgb;

constexpr int kPaletteSize = 256;
// Black pixels print with this entry; it is forced white in a palette taken
// from the picture, so empty (black) areas stay unprinted.
constexpr int kBlackPrintIndex = 255;
constexpr PrintRgb kPrintWhite{255, 255, 255};

void FillPaletteWhite(PrintPalette& palette);

// The distinct colours of the rectangle (x, y from the top-left; w x h) of
// a 16-bit picture stored bottom row first with rows `rowLength` pixels
// apart, in scan order (rows from the top down, each from left to right),
// up to 256; the rest of the palette is white, and entry 255 is white.
// The rectangle must lie inside the picture.
void MakePaletteFromPicture(const uint16_t* pixels, int rowLength, int pictureHeight, int x, int y, int w, int h,
                            PrintPalette& palette);

// Fills the palette from the colour table of a 256-colour BMP file (the
// picture `name` in the picture folder; each entry stored blue, green, red,
// reserved). A missing file
// shows "LoadPallete - File not found: " and the path, a file that is not a
// 256-colour BMP a message of its own; both leave the standard print
// palette (a colour cube and greys) in place of the table. 1 when read.
int LoadPaletteFrom8BitBmp(const char* name, PrintPalette& palette);

// The colour table of a 256-colour BMP file held in memory; false, with the
// palette untouched, when the bytes are not one.
bool ParsePaletteBmp(const uint8_t* data, size_t size, PrintPalette& palette);

// The colour cube and greys used when no palette file can be read.
void FillStandardPrintPalette(PrintPalette& palette);

// Finds palette entries for 16-bit pixels: the last entry equal to the
// pixel's colour, else the nearest by |dr| + |dg| + |db| (the first of equal
// distances); black always gets entry 255. Colours come from rl_unpackrgb,
// so the raster library's 16-bit layout applies. Results are remembered per
// pixel value.
class PaletteMatcher {
 public:
  explicit PaletteMatcher(const PrintPalette& palette);
  uint8_t IndexOf(uint16_t pixel);

 private:
  const PrintPalette& palette_;
  std::vector<int16_t> known_;  // per pixel value, -1 until found
};

// The uncached search behind PaletteMatcher, for one colour.
uint8_t NearestPaletteIndex(const PrintPalette& palette, int red, int green, int blue);
