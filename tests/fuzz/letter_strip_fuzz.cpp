// Fuzz target of the glyph-strip cutter: whatever the strip's pixels, size
// and key colour, every glyph found lies on the marker line, and drawing the
// font's characters into a buffer and into memory images stays inside them.
//
// Input: byte 0 the strip's height (1..16), byte 1 the glyphs asked for,
// bytes 2..4 the key colour, then 16-bit pixels, bottom row first.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "display/raster/raster.h"
#include "display/sprites/letter.h"

namespace {

int StartOnce() {
  static const int buffer = [] {
    rl_setdisplaymode(640, 480, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    const int slot = rl_createbuffer(64, 32);
    rl_setactivebuffer(slot);
    return slot;
  }();
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int buffer = StartOnce();
  if (buffer < 0 || size < 5) return 0;
  const int height = 1 + data[0] % 16;
  const int count = data[1] % (kLetterGlyphs + 8);
  const size_t pixelCount = (size - 5) / 2;
  const int width = static_cast<int>(pixelCount / height);
  if (width == 0) return 0;
  // Exactly the strip's pixels, so a step outside is caught.
  std::vector<uint16_t> strip(static_cast<size_t>(width) * height);
  std::memcpy(strip.data(), data + 5, strip.size() * 2);

  const uint16_t* marker = height >= 2 ? strip.data() + static_cast<size_t>(height - 2) * width : strip.data();
  for (const GlyphSpan& s : FindGlyphSpans(marker, width, data[2], data[3], data[4], count)) {
    if (s.left < 0 || s.width < 0 || s.left + s.width > width) __builtin_trap();
  }

  CLetter font;
  const int found = font.CutGlyphs(strip.data(), width, width, height, data[2], data[3], data[4], count);
  if (found < 0 || found > kLetterGlyphs) __builtin_trap();
  for (int g = 0; g < kLetterGlyphs; ++g) {
    if (font.mGlyphs[g].size() != static_cast<size_t>(font.mWidths[g]) * font.mGlyphHeight) __builtin_trap();
  }
  const char* text = "Az 0%/_',:.Q";
  for (int align = 0; align < 4; ++align) {
    font.DrawString(text, 3 - align * 7, 5, 40, 20, align, align, buffer);
    font.DrawStringRange(text, 1, 5, -4, 30, 10, 10, align, align, buffer);
    font.DrawStringFading(text, 60, -3, 0, 0, align, align, buffer);
  }
  // Images large enough and too small: drawing stops or leaves rows out
  // (their messages go to standard error).
  for (int w : {1, 17, 300}) {
    std::vector<uint16_t> image(static_cast<size_t>((w + 3) & ~3) * 12);
    font.DrawToBitmap("zA", image.data(), 0, 1, w, 12, 1, 1, 1, 1);
    font.DrawToBitmapMultiColor("Az", image.data(), -2, 9, w, 12, 2, 3, 0, 1);
  }
  return 0;
}
