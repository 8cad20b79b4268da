// Bitmap fonts: measuring and drawing text with justification and the
// colour and underline escapes.
#include <climits>

#include "display/raster/raster_font.h"

namespace raster {

namespace {

int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// The length without a trailing 0x7F that has lost its argument byte (the
// escape is always read as a pair).
int WithoutLoneEscape(const uint8_t* text, int length) {
  int i = 0;
  while (i < length) {
    if (text[i] != kFontEscape) {
      ++i;
    } else if (i + 1 < length) {
      i += 2;
    } else {
      return i;
    }
  }
  return length;
}

struct TextMeasure {
  int64_t width = 0;
  int tallest = 0;
};

// Sum of the glyph widths and the tallest glyph; escape pairs count nothing.
TextMeasure Measure(const BitmapFont& font, const uint8_t* text, int length) {
  TextMeasure m;
  for (int i = 0; i < length; ++i) {
    if (text[i] == kFontEscape) {
      ++i;
      continue;
    }
    const Glyph g = GlyphOf(font, text[i]);
    m.width += g.width;
    m.tallest = std::max(m.tallest, g.height);
  }
  return m;
}

// The current-colour value of palette entry n: the packed pixel at 16 bits;
// at 24 and 32 bits the table's dword (bytes 0, red, green, blue in memory)
// with its bytes reversed, which is 0x00RRGGBB; the index itself at 8 bits.
int PaletteColour(uint8_t n) {
  const RasterState& s = State();
  const uint32_t entry = s.paletteToPixel[n];
  switch (s.pixelClass) {
    case kClass8:
      return n;
    case kClass16:
      return static_cast<int>(entry & 0xFFFF);
    default:
      return static_cast<int>(((entry & 0xFF) << 24) | ((entry & 0xFF00) << 8) | ((entry >> 8) & 0xFF00) |
                              (entry >> 24));
  }
}

}  // namespace

}  // namespace raster

using namespace raster;

int rl_setfontjustify(int horizontal, int vertical) {
  FontState& fonts = State().fonts;
  fonts.justifyHorizontal = static_cast<int8_t>(horizontal);
  fonts.justifyVertical = static_cast<int8_t>(vertical);
  return 0;
}

int rl_fontstringwidth(const char* text, int length) {
  const BitmapFont* font = CurrentFont();
  if (!text || length <= 0 || !font) return 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  return ClampToInt(Measure(*font, bytes, WithoutLoneEscape(bytes, length)).width);
}

int rl_drawfontstring(const char* text, int length) {
  const BitmapFont* font = CurrentFont();
  if (!text || length <= 0 || !font) return 0;
  RasterState& s = State();
  FontState& fonts = s.fonts;

  // The text buffer holds 256 bytes: longer texts are cut, and an escape
  // cut from its argument goes with it.
  const int copied = std::min(length, kFontTextBytes);
  std::memcpy(fonts.text.data(), text, static_cast<size_t>(copied));
  const uint8_t* bytes = fonts.text.data();
  const int count = WithoutLoneEscape(bytes, copied);

  // The whole buffer is the clip rectangle while the text is drawn.
  int clipMinX, clipMaxX, clipMinY, clipMaxY;
  rl_getcliprect(clipMinX, clipMaxX, clipMinY, clipMaxY);
  rl_setcliprect(0, rl_getmaxx(), 0, rl_getmaxy());
  const int savedY = s.cursorY;
  LockFrame frame;  // one lock for every glyph of the text

  const int baseline = font->baseline;
  int64_t x = s.cursorX;
  int64_t y = int64_t{s.cursorY} + baseline;
  const TextMeasure m = Measure(*font, bytes, count);
  if (fonts.justifyHorizontal >= 0 && m.width > 0) {
    // The span from the first pixel to the last, moved left by none, half
    // or all of it.
    const int64_t total = m.width - 1;
    x -= ((fonts.justifyHorizontal + 1) * total) >> 1;
  }
  if (fonts.justifyVertical >= 0) {
    y += (fonts.justifyVertical + 1) * (int64_t{m.tallest} - 1 - baseline) / 2;
  }
  const int underlineRow = ClampToInt(y - baseline + fonts.underlineOffset);
  bool underlineOpen = false;
  int64_t underlineStart = 0;

  for (int i = 0; i < count; ++i) {
    if (bytes[i] == kFontEscape) {
      const uint8_t argument = bytes[++i];
      if (argument != kUnderlineEscape) {
        rl_setcurrentcolor(PaletteColour(argument));
      } else if (!underlineOpen) {
        underlineOpen = true;
        underlineStart = x;
      } else {
        underlineOpen = false;
        rl_fillrectclipped(ClampToInt(underlineStart), ClampToInt(x - 1), underlineRow, underlineRow);
      }
      continue;
    }
    const Glyph g = GlyphOf(*font, bytes[i]);
    if (g.mask) {
      s.cursorX = ClampToInt(x);
      s.cursorY = ClampToInt(y);
      rl_drawglyphmask(g.mask, (g.width + 7) / 8, g.height);
    }
    x += g.width;
  }

  rl_setcliprect(clipMinX, clipMaxX, clipMinY, clipMaxY);
  s.cursorX = ClampToInt(x);
  s.cursorY = savedY;
  return 0;
}

int rl_glyphwidth(int code) {
  const BitmapFont* font = CurrentFont();
  return font ? GlyphOf(*font, code & 0xFF).width : 0;
}

int rl_glyphsize(int code, int& width, int& height) {
  const BitmapFont* font = CurrentFont();
  const Glyph g = font ? GlyphOf(*font, code & 0xFF) : Glyph{};
  width = g.width;
  height = g.height;
  return 0;
}

const uint8_t* rl_glyphaddress(int code) {
  const BitmapFont* font = CurrentFont();
  return font ? GlyphOf(*font, code & 0xFF).mask : nullptr;
}
