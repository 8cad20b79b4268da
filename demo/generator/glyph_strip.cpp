#include "demo/generator/glyph_strip.h"

#include <algorithm>

#include "demo/generator/drawing_style.h"
#include "demo/set/media_text.h"
#include "display/sprites/letter.h"

namespace demogen {
namespace {

// The key-coloured run before each glyph's own (CLetter skips it).
constexpr int kLeadMarks = 2;
// After a run: the pixel that ends it and one more.
constexpr int kRunEnd = 2;
// Glyph coverage at least this much is ink; less is transparent black, so
// no dark blend shows around a letter.
constexpr int kInkCut = 128;
constexpr const char* kGlyphFace = "LiberationSans-Bold.ttf";

bool IsLetterSet(int glyphs) {
  return glyphs == kLetterSetLetters || glyphs == kLetterSetDigits || glyphs == kLetterSetPunctuation ||
         glyphs == kLetterSetUnderline;
}

// The rows a glyph's drawing takes: below the marker line, above the bottom row.
int InkRows(int height) { return height - 3; }
int GlyphPixelSize(int height) { return std::max(6, InkRows(height) * 4 / 5); }

// A colour every channel of which is far from the key's: the marker line's
// pixels that end a run.
Colour AwayFrom(const demoset::RgbColour& key) {
  auto away = [](int v) { return static_cast<uint8_t>(v < 128 ? 255 : 0); };
  return {away(key.red), away(key.green), away(key.blue)};
}

}  // namespace

char GlyphCharacter(int index) {
  for (int c = 32; c < 127; ++c) {
    if (CLetter::GetCharIndex(static_cast<char>(c)) == index) return static_cast<char>(c);
  }
  return ' ';
}

std::optional<GlyphStripLayout> LayOutGlyphStrip(const demoset::MediaFile& file) {
  if (!IsLetterSet(file.frames) || file.height < kMinGlyphStripHeight) return std::nullopt;
  GlyphStripLayout layout;
  std::string glyphs;
  for (int g = 0; g < file.frames; ++g) glyphs += GlyphCharacter(g);
  const std::vector<int> advances = Canvas::TextAdvances(glyphs, GlyphPixelSize(file.height), kGlyphFace);
  int x = 0;
  for (int g = 0; g < file.frames; ++g) {
    const int width = std::max(1, advances[static_cast<size_t>(g)]);
    x += kLeadMarks + kRunEnd;
    layout.lefts.push_back(x);
    layout.widths.push_back(width);
    x += width + kRunEnd;
  }
  layout.width = x;
  return layout;
}

std::optional<Canvas> DrawGlyphStrip(const demoset::MediaFile& file, std::string* error) {
  const std::optional<demoset::GlyphStripColours> colours = demoset::ParseGlyphStripColours(file.text);
  const std::optional<GlyphStripLayout> layout = LayOutGlyphStrip(file);
  if (!colours || !layout) {
    if (error) {
      *error = !colours ? std::string("the colours \"") + file.text + "\" are not \"R G B\" or \"R G B|R G B\""
                    : "a glyph strip holds 53, 63, 69 or 70 glyphs and is at least " +
                          std::to_string(kMinGlyphStripHeight) + " pixels high";
    }
    return std::nullopt;
  }
  const demoset::RgbColour* key = &colours->key;
  const Colour keyColour{static_cast<uint8_t>(key->red), static_cast<uint8_t>(key->green),
                         static_cast<uint8_t>(key->blue)};
  const Colour ink = colours->ink ? Colour{static_cast<uint8_t>(colours->ink->red),
                                           static_cast<uint8_t>(colours->ink->green),
                                           static_cast<uint8_t>(colours->ink->blue)}
                                  : kInk;
  Canvas canvas(layout->width, file.height, kBlack);
  // The marker line: every pixel ends a run until a run is laid over it.
  canvas.FillRect(0, 1, layout->width, 1, AwayFrom(*key));
  const int size = GlyphPixelSize(file.height), rows = InkRows(file.height);
  for (size_t g = 0; g < layout->lefts.size(); ++g) {
    const int left = layout->lefts[g], width = layout->widths[g];
    canvas.FillRect(left - kRunEnd - kLeadMarks, 1, kLeadMarks, 1, keyColour);
    canvas.FillRect(left, 1, width, 1, keyColour);
    // The glyph drawn on its own, so nothing of it reaches a neighbour or
    // the marker line, then cut hard into ink and black.
    Canvas glyph(width, rows, kBlack);
    glyph.Text(std::string(1, GlyphCharacter(static_cast<int>(g))), width / 2.0, rows / 2.0, size, kWhite, kGlyphFace);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < width; ++x) {
        if (glyph.At(x, y).r >= kInkCut) canvas.Set(left + x, 2 + y, ink);
      }
    }
  }
  return canvas;
}

}  // namespace demogen
