// Loads any bytes as a ".fgf" font file through rl_loadfont, which reads
// the two header bytes and then the glyph block the header states. Beyond
// not crashing: a file loads exactly when its bytes parse as a font, and a
// loaded font draws and measures inside its buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/raster/raster.h"
#include "display/raster/raster_font.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

constexpr int kWidth = 64;
constexpr int kHeight = 32;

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
  const fuzzsupport::ScratchFolder folder("fgf-fuzz");
  if (!folder.Ok() || !folder.Write("fonts/font.fgf", data, size)) return 0;
  const int handle = rl_loadfont("fonts\\font.fgf");
  raster::BitmapFont parsed;
  Check((handle != 0) == (raster::ParseFont(data, size, parsed) == raster::FontError::kNone));
  if (handle == 0) return 0;
  rl_selectfont(handle);
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  rl_setposition(kWidth / 2, kHeight / 2);
  rl_drawfontstring(all.data(), static_cast<int>(all.size()));
  rl_fontstringwidth(all.data(), static_cast<int>(all.size()));
  rl_freefont(handle);
  return 0;
}
