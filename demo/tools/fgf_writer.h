// Writing ".fgf" bitmap fonts, for the demo media set and the tests: one-bit
// glyph masks rendered from the Liberation fonts, in either layout (96
// glyphs for codes 0x20..0x7F, or 256 glyphs for every Windows-1252 code).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace demotools {

constexpr int kFgfNarrowGlyphs = 96;
constexpr int kFgfWideGlyphs = 256;
constexpr int kFgfNarrowFirstCode = 0x20;

// One glyph: width x height pixels, rows TOP first, (width + 7) / 8 bytes a
// row, the leftmost pixel in the top bit.
struct FgfGlyph {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> mask;

  int RowBytes() const { return (width + 7) / 8; }
  bool Ink(int x, int y) const { return (mask[static_cast<size_t>(y) * RowBytes() + x / 8] & (0x80 >> (x % 8))) != 0; }
};

struct FgfFont {
  bool wide = false;             // 256 glyphs, else 96
  std::vector<FgfGlyph> glyphs;  // in code order from code 0 (wide) or 0x20

  int GlyphCount() const { return wide ? kFgfWideGlyphs : kFgfNarrowGlyphs; }
  // The glyph of a code; null for a code outside the layout.
  const FgfGlyph* Find(int code) const;
};

// The bytes of a ".fgf" file. The mask slot is (largest height) x (widest
// row bytes), written as the header's two factors. Empty when the glyph
// count does not match the layout, a mask is not RowBytes() x height bytes,
// a size passes 255 or the slot cannot be written as 127 x 255 at most.
std::vector<uint8_t> EncodeFgf(const FgfFont& font);
// The reverse of EncodeFgf; none when the bytes are short.
std::optional<FgfFont> DecodeFgf(const std::vector<uint8_t>& bytes);
// EncodeFgf written to a file; false when it cannot be encoded or written.
bool WriteFgf(const std::string& path, const FgfFont& font);

// Renders a TrueType or OpenType face into one-bit glyphs: FreeType's
// monochrome rendering at `pixelSize` pixels a em. Every glyph the face has
// gets the full cell (ascent + descent) as its height and its advance as
// its width, so glyphs share a baseline; codes without a character (or that
// the face lacks) get width and height 0. None when the face cannot be read.
std::optional<FgfFont> RenderFgf(const std::string& fontFile, int pixelSize, bool wide);

// A file of the Liberation fonts' folder.
std::string LiberationFont(const std::string& fileName);

}  // namespace demotools
