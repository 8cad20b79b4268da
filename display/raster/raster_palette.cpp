// Palettes: the built-in table, the GDI palette of the library's device
// context and the palette-to-pixel table.
#include "display/raster/raster_palette.h"

#include <cstring>

#include "display/raster/raster_state.h"

namespace raster {

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Black, dark red, dark green, dark yellow, dark blue, dark magenta, dark
// cyan, light grey, money green, sky blue.
constexpr Rgb kStaticLow[10] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                                {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {164, 200, 240}};
// Cream, medium grey, dark grey, red, green, yellow, blue, magenta, cyan, white.
constexpr Rgb kStaticHigh[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
                                 {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
// The EGA colours on the levels 0, 85, 170, 255, with brown as 170, 85, 0.
constexpr Rgb kEga[16] = {{0, 0, 0},      {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                          {170, 0, 0},    {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                          {85, 85, 85},   {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                          {255, 85, 85},  {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};

LogicalPalette MakeBuiltIn() {
  LogicalPalette p;
  auto set = [&p](int i, Rgb c) { p.entries[i] = {c.r, c.g, c.b, kPaletteReserved}; };
  for (int i = 0; i < 10; ++i) set(i, kStaticLow[i]);
  for (int i = 0; i < 16; ++i) set(10 + i, kEga[i]);
  // Entries 26..245 are free for the library to choose. They hold the 6x6x6
  // colour cube on the levels 0, 51, ..., 255 (entry 26 + 36 r + 6 g + b),
  // the spread web pages use, so any hue has a near entry on an 8-bit
  // display and a font's colour escape can name it; then four greys (32,
  // 96, 224, 240) between the cube's levels and the static greys.
  int i = 26;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        set(i++, {static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)});
  for (uint8_t grey : {32, 96, 224, 240}) set(i++, {grey, grey, grey});
  for (int k = 0; k < 10; ++k) set(246 + k, kStaticHigh[k]);
  return p;
}

}  // namespace

const LogicalPalette& BuiltInPalette() {
  static const LogicalPalette palette = MakeBuiltIn();
  return palette;
}

void RebuildPaletteToPixel() {
  RasterState& s = State();
  // Indices are used as they are at 8 bits: the table is not read there.
  if (s.pixelClass == kClass8) return;
  if (s.paletteToPixelBuilt && s.pixelClassOfTable == s.pixelClass && s.layoutOfTable == s.layout &&
      std::memcmp(&s.paletteOfTable, &s.palette, sizeof s.palette) == 0) {
    return;
  }
  s.paletteToPixelBuilt = true;
  s.pixelClassOfTable = s.pixelClass;
  s.layoutOfTable = s.layout;
  s.paletteOfTable = s.palette;
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& e = s.palette.entries[i];
    switch (s.pixelClass) {
      case kClass8:
        break;  // indices are used as they are
      case kClass16:
        s.paletteToPixel[i] = Pack16(s.layout, e.red, e.green, e.blue);
        break;
      case kClass24:
      case kClass32:
        s.paletteToPixel[i] = (uint32_t{e.red} << 8) | (uint32_t{e.green} << 16) | (uint32_t{e.blue} << 24);
        break;
    }
  }
}

}  // namespace raster

using namespace raster;

HPALETTE rl_getsystempalette() {
  // The emulated screen's system palette holds the same static colours as
  // the built-in table, so every entry can come from the table whatever the
  // screen depth.
  RasterState& s = State();
  s.palette = BuiltInPalette();
  return std::make_shared<const LogicalPalette>(s.palette);
}

int rl_setgdipalette(HPALETTE palette) {
  RasterState& s = State();
  if (!s.dc) return 0;
  if (!s.paletteKept) {
    s.keptPalette = s.dcSelectedPalette;
    s.paletteKept = true;
  }
  s.dcSelectedPalette = std::move(palette);
  return 0;
}

int rl_setcurrentcolor(int value) {
  RasterState& s = State();
  const uint32_t v = static_cast<uint32_t>(value);
  switch (s.pixelClass) {
    case kClass8:
      s.currentIndex = static_cast<uint8_t>(v);
      s.currentColor = s.indexMap[v & 0xFF] * 0x01010101u;
      break;
    case kClass16:
      s.currentColor = (v & 0xFFFF) * 0x00010001u;
      break;
    case kClass24:
    case kClass32:
      s.currentColor = v;
      break;
  }
  return 0;
}

int rl_packrgb(int red, int green, int blue) {
  RasterState& s = State();
  switch (s.pixelClass) {
    case kClass8:
      return 0;
    case kClass16:
      return Pack16(s.layout, red, green, blue);
    default:
      return static_cast<int>(((static_cast<uint32_t>(red) & 0xFF) << 16) |
                              ((static_cast<uint32_t>(green) & 0xFF) << 8) | (static_cast<uint32_t>(blue) & 0xFF));
  }
}

int rl_unpackrgb(int value, int& red, int& green, int& blue) {
  RasterState& s = State();
  const uint32_t v = static_cast<uint32_t>(value);
  switch (s.pixelClass) {
    case kClass8:
      break;
    case kClass16: {
      const uint32_t greenMask = LayoutGreenMask(s.layout);
      const int redShift = LayoutRedShift(s.layout) + 5;
      red = static_cast<int>(((v >> redShift) & 0x1F) * 255 / 31);
      green = static_cast<int>(((v >> 5) & greenMask) * 255 / greenMask);
      blue = static_cast<int>((v & 0x1F) * 255 / 31);
      break;
    }
    default:
      red = static_cast<int>((v >> 16) & 0xFF);
      green = static_cast<int>((v >> 8) & 0xFF);
      blue = static_cast<int>(v & 0xFF);
      break;
  }
  return 0;
}
