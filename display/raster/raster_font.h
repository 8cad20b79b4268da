// Bitmap fonts inside the raster library: reading the ".fgf" layout and
// looking glyphs up. Internal to the library (and its fuzz target).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "display/raster/raster_state.h"

namespace raster {

constexpr uint8_t kFgfWideLayout = 0x80;  // bit 7 of the first byte: 256 glyphs
constexpr int kNarrowGlyphs = 96;
constexpr int kWideGlyphs = 256;
constexpr int kNarrowFirstCode = 0x20;
constexpr int kWideGroupGlyphs = 64;
constexpr uint8_t kFontEscape = 0x7F;
constexpr uint8_t kUnderlineEscape = '_';

// Why a font file was refused.
enum class FontError { kNone, kShort, kGlyphTooLarge };

// Reads the bytes of a ".fgf" file (header included) into `font`: the block
// in memory order with every mask turned bottom row first, and the baseline.
// Bytes after the glyph data are ignored. On an error `font` is untouched
// and `badCode` names the offending glyph for kGlyphTooLarge.
FontError ParseFont(const uint8_t* data, size_t size, BitmapFont& font, int* badCode = nullptr);

// Enters a font in the lowest free entry of the table and makes it current;
// the handle, or 0 when every entry is taken.
int InstallFont(BitmapFont&& font);

// One glyph of a font: its size and mask (null when it has no bytes).
struct Glyph {
  int width = 0;
  int height = 0;
  const uint8_t* mask = nullptr;
};
// The glyph of a code; width and height 0 for a code the font lacks.
Glyph GlyphOf(const BitmapFont& font, int code);

// The current font, null when none is current.
const BitmapFont* CurrentFont();

}  // namespace raster
