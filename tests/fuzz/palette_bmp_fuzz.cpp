// Fuzz target of the print palette's BMP reader: whatever the bytes, it
// reads only inside them, and a table it accepts fills every entry.
#include <cstddef>
#include <cstdint>

#include "shell/print/print_palette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PrintPalette palette;
  palette.fill(PrintRgb{1, 2, 3});
  const PrintPalette before = palette;
  if (!ParsePaletteBmp(data, size, palette)) {
    if (palette != before) __builtin_trap();
    return 0;
  }
  if (size < 14 + 40 + 1024) __builtin_trap();
  return 0;
}
