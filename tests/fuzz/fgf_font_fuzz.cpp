// Fuzz target of the ".fgf" font reader: whatever the bytes, reading stays
// inside them, every glyph of a font it accepts fits its slot, and drawing
// and measuring texts of every code in every justification stays inside the
// buffer and the font.
#include <cstddef>
#include <cstdint>

#include "display/raster/raster_font.h"
#include "tests/fuzz/font_fuzz_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzzsupport::StartFontScreen()) return 0;
  raster::BitmapFont font;
  if (raster::ParseFont(data, size, font) != raster::FontError::kNone) return 0;
  for (int code = 0; code < 256; ++code) {
    const raster::Glyph g = raster::GlyphOf(font, code);
    if ((g.width + 7) / 8 * g.height > font.slotBytes) __builtin_trap();
  }
  const int handle = raster::InstallFont(std::move(font));
  if (handle == 0) __builtin_trap();
  fuzzsupport::DrawWithFontAndFree(handle, data, size);
  return 0;
}
