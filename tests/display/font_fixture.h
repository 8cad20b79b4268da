// Hand-made bitmap fonts for the font tests: glyphs drawn as rows of '#'
// and '.', written with the demo tools' ".fgf" writer, and the pixels a
// text of them should ink.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "demo/tools/fgf_writer.h"
#include "tests/support/temp_dir.h"

namespace fonttest {

using Pixels = std::set<std::pair<int, int>>;

// A glyph from its rows, top row first; every row as wide as the first.
inline demotools::FgfGlyph GlyphFromRows(std::initializer_list<const char*> rows) {
  demotools::FgfGlyph g;
  g.height = static_cast<int>(rows.size());
  g.width = g.height ? static_cast<int>(std::string(*rows.begin()).size()) : 0;
  g.mask.assign(static_cast<size_t>(g.RowBytes()) * g.height, 0);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; x < g.width; ++x) {
      if (row[x] == '#') g.mask[static_cast<size_t>(y) * g.RowBytes() + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    ++y;
  }
  return g;
}

// A font of the given layout holding only the listed glyphs.
inline demotools::FgfFont MakeFont(bool wide, const std::map<int, demotools::FgfGlyph>& glyphs) {
  demotools::FgfFont font;
  font.wide = wide;
  font.glyphs.resize(font.GlyphCount());
  for (const auto& [code, glyph] : glyphs) {
    const int index = wide ? code : code - demotools::kFgfNarrowFirstCode;
    font.glyphs.at(index) = glyph;
  }
  return font;
}

// 'A' 5 wide with its two bottom rows blank (baseline offset 2), 'B' 4 wide
// filling the cell, 'g' with a descender, all 7 rows tall; '!' 1 x 3.
inline demotools::FgfFont SampleFont(bool wide = false) {
  return MakeFont(wide, {
      {'A', GlyphFromRows({".###.", "#...#", "#####", "#...#", "#...#", ".....", "....."})},
      {'B', GlyphFromRows({"###.", "#..#", "###.", "#..#", "#..#", "###.", "...."})},
      {'g', GlyphFromRows({"...", "...", "###", "#.#", "###", "..#", "##."})},
      {'!', GlyphFromRows({"#", "#", "."})},
      {' ', GlyphFromRows({"..", "..", "..", "..", "..", "..", ".."})},
  });
}

// The pixels that `text` (no escapes) inks with its first glyph's left edge
// at `left` and the bottom row of every glyph on `bottom`.
inline Pixels Ink(const demotools::FgfFont& font, const std::string& text, int left, int bottom) {
  Pixels p;
  int x = left;
  for (unsigned char c : text) {
    const demotools::FgfGlyph* g = font.Find(c);
    if (!g) continue;
    for (int r = 0; r < g->height; ++r)
      for (int col = 0; col < g->width; ++col)
        if (g->Ink(col, r)) p.insert({x + col, bottom - (g->height - 1 - r)});
    x += g->width;
  }
  return p;
}

// Writes a font into the folder; the file's path.
inline std::string WriteFont(const testsupport::TempDir& dir, const std::string& name, const demotools::FgfFont& font) {
  const std::string path = (dir.Path() / name).string();
  return demotools::WriteFgf(path, font) ? path : std::string();
}

}  // namespace fonttest
