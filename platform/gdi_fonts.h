// Fonts for the device contexts: the program's face names mapped to the
// Liberation fonts, opened through SDL2_ttf, sized the Windows way, and kept
// open for the rest of the run. Text is laid out glyph by glyph on whole-pixel
// advances, as GDI places characters, so widths add up along a string.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi.h"

struct _TTF_Font;

namespace platform {

namespace gdi_detail {

// One character drawn once: its coverage (0..255) in a box whose left edge
// lies `left` pixels right of the pen position and whose top lies `top`
// rows below the cell's top.
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<uint8_t> alpha;
};

// The rows a font's characters need above and below the baseline: enough
// for every character of the Windows-1252 code page, as a Windows font's
// ascent and descent are made to hold its accented capitals and descenders.
struct CellMetrics {
  int ascent = 0;
  int descent = 0;
};
// Measures every character of the code page, or only `candidates` when given.
CellMetrics MeasureCell(_TTF_Font* ttf, const std::vector<uint32_t>* candidates = nullptr);
// The characters of the code page that come within reach of the cell's top
// or bottom in `ttf`: the only ones that can set the cell at another size,
// since glyphs scale alike and hinting moves them by a pixel at most.
std::vector<uint32_t> CellCandidates(_TTF_Font* ttf);

// One font file at one point size, shared by every font that uses it, with
// the glyphs drawn so far.
class FontFace {
 public:
  explicit FontFace(std::shared_ptr<_TTF_Font> ttf);

  _TTF_Font* Ttf() const { return ttf_.get(); }
  const CellMetrics& Cell() const { return cell_; }
  // The glyph of a Unicode code point, drawn on first use.
  const GlyphImage& Glyph(uint32_t codePoint);

 private:
  std::shared_ptr<_TTF_Font> ttf_;
  CellMetrics cell_;
  std::unordered_map<uint32_t, GlyphImage> glyphs_;
};

// The font file of a face, weight and slant, below the font folder.
std::string FontFileFor(const FontSpec& spec);

}  // namespace gdi_detail

// A font made by CreateFont: its face at the chosen size and the metrics the
// text code places glyphs by. `face` is null when the font file could not be
// opened; such a font measures and draws nothing.
class Font {
 public:
  FontSpec spec;
  std::string file;
  std::shared_ptr<gdi_detail::FontFace> face;
  int pointSize = 0;
  int cellHeight = 0;  // ascent + descent, as tmHeight
  int ascent = 0;
  int descent = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  // Underline row below the baseline and its thickness.
  int underlineOffset = 0;
  int underlineThickness = 0;
};

namespace gdi_detail {
// The width in pixels of Windows-1252 `text` in `font`: the sum of the
// characters' advances. Zero when the font has no face.
int MeasureText(const Font& font, const std::string& text);
}  // namespace gdi_detail

}  // namespace platform
