// Glyph strips: the pictures the program's colour font (CLetter) cuts its
// glyphs from. The marker line (the second row) holds, for each glyph, a
// short run of the key colour, two other pixels, a run of the key colour as
// wide as the glyph, and two other pixels; the glyphs stand below it on
// transparent black, drawn from a Liberation face in the order CLetter
// numbers them ('A'-'Z', ' ', 'a'-'z', '1'-'9', '0', then punctuation).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "demo/generator/canvas.h"
#include "demo/set/demo_media_table.h"

namespace demogen {

// Where each glyph of a strip lies: its left column and width, in glyph
// order, and the picture's width.
struct GlyphStripLayout {
  std::vector<int> lefts;
  std::vector<int> widths;
  int width = 0;
};

// The layout of a glyph strip's line; none when its glyph count is not a
// set CLetter loads (53, 63, 69 or 70) or its height leaves no room.
std::optional<GlyphStripLayout> LayOutGlyphStrip(const demoset::MediaFile& file);

// The strip, or none (with the reason in `error`) when its line cannot be
// drawn: an unknown glyph count, a height under kMinGlyphStripHeight, or a
// key colour that is not "R G B".
std::optional<Canvas> DrawGlyphStrip(const demoset::MediaFile& file, std::string* error);

// The character CLetter puts at glyph `index` (CLetter::GetCharIndex the
// other way round); ' ' for an index it does not use.
char GlyphCharacter(int index);

// The top row, the marker line, at least one row of glyph and the bottom row.
inline constexpr int kMinGlyphStripHeight = 6;

}  // namespace demogen
