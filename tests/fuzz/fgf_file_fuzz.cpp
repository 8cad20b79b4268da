// Loads any bytes as a ".fgf" font file through rl_loadfont, which reads
// the two header bytes and then the glyph block the header states. Beyond
// not crashing: a file loads exactly when its bytes parse as a font, and a
// loaded font draws and measures inside its buffer.
#include <cstddef>
#include <cstdint>

#include "display/raster/raster.h"
#include "display/raster/raster_font.h"
#include "tests/fuzz/font_fuzz_screen.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzzsupport::StartFontScreen()) return 0;
  const fuzzsupport::ScratchFolder folder("fgf-fuzz");
  if (!folder.Ok() || !folder.Write("fonts/font.fgf", data, size)) return 0;
  const int handle = rl_loadfont("fonts\\font.fgf");
  raster::BitmapFont parsed;
  if ((handle != 0) != (raster::ParseFont(data, size, parsed) == raster::FontError::kNone)) __builtin_trap();
  if (handle != 0) fuzzsupport::DrawWithFontAndFree(handle, data, size);
  return 0;
}
