// Fuzz target of the ".fgf" font reader: whatever the bytes, reading stays
// inside them, every glyph of a font it accepts fits its slot, and drawing
// and measuring texts of every code in every justification stays inside the
// buffer and the font.
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/raster/raster.h"
#include "display/raster/raster_font.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;

// The display and one buffer, made once for all inputs.
bool StartOnce() {
  static const bool started = [] {
    rl_setdisplaymode(640, 480, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    const int slot = rl_createbuffer(kWidth, kHeight);
    return slot >= 0 && rl_setactivebuffer(slot) == 0;
  }();
  return started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!StartOnce()) return 0;
  raster::BitmapFont font;
  if (raster::ParseFont(data, size, font) != raster::FontError::kNone) return 0;
  for (int code = 0; code < 256; ++code) {
    const raster::Glyph g = raster::GlyphOf(font, code);
    if ((g.width + 7) / 8 * g.height > font.slotBytes) __builtin_trap();
  }
  const int handle = raster::InstallFont(std::move(font));
  if (handle == 0) __builtin_trap();

  // Every code, escapes included, and the input's own bytes as text.
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  const std::string own(reinterpret_cast<const char*>(data), std::min<size_t>(size, 300));
  for (int h = -1; h <= 1; ++h) {
    for (int v = -1; v <= 1; ++v) {
      rl_setfontjustify(h, v);
      for (const std::string* text : {static_cast<const std::string*>(&all), &own}) {
        rl_setposition(kWidth / 2, kHeight / 2);
        rl_drawfontstring(text->data(), static_cast<int>(text->size()));
        rl_fontstringwidth(text->data(), static_cast<int>(text->size()));
      }
    }
  }
  rl_freefont(handle);
  return 0;
}
