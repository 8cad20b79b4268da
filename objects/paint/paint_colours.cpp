/*
 * Turns 16-bit pixels into components through one lookup table that is filled on first use, and
 * classifies colours by fixed component limits.
 */
#include "objects/paint/paint_colours.h"

#include <array>
#include <memory>

#include "display/raster/raster.h"

namespace {

constexpr int kDarkBelow = 16;
constexpr int kWhiteFrom = 251;
constexpr int kLineLow = 45;
constexpr int kLineHigh = 55;

// Every 16-bit value unpacked, for the layout whose white packs to `white`.
struct UnpackTable {
  int white = -1;
  std::array<PaintColour, 65536> colours{};
};

const UnpackTable& CurrentUnpackTable() {
  static std::unique_ptr<UnpackTable> table;
  const int white = rl_packrgb(255, 255, 255);
  // Packed white stands for the layout: 5-6-5 packs it to 65535, 5-5-5 to 32767. A change refills
  // the same allocation, so a pointer from UnpackTable16 then reads the new layout's colours.
  if (!table || table->white != white) {
    if (!table) table = std::make_unique<UnpackTable>();
    table->white = white;
    for (int value = 0; value < 65536; ++value) {
      PaintColour& c = table->colours[static_cast<size_t>(value)];
      c = {};
      rl_unpackrgb(value, c.red, c.green, c.blue);
    }
  }
  return *table;
}

}  // namespace

PaintColour UnpackPixel16(uint16_t pixel) { return CurrentUnpackTable().colours[pixel]; }

const PaintColour* UnpackTable16() { return CurrentUnpackTable().colours.data(); }

bool IsDarkColour(const PaintColour& c) { return c.red < kDarkBelow && c.green < kDarkBelow && c.blue < kDarkBelow; }

bool IsWhiteColour(const PaintColour& c) { return c.red >= kWhiteFrom && c.green >= kWhiteFrom && c.blue >= kWhiteFrom; }

bool IsLineColour(const PaintColour& c) {
  // Both ends count, so 45 and 55 are line colour while 44 and 56 are not.
  auto in = [](int v) { return v >= kLineLow && v <= kLineHigh; };
  return in(c.red) && in(c.green) && in(c.blue);
}
