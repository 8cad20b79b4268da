// The buffer the font targets draw on, and the drawing they do with a font
// they loaded: every code, escapes included, and the input's own bytes, in
// every justification, drawn and measured. Whatever the font, this stays
// inside the buffer and the font.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/raster/raster.h"

namespace fuzzsupport {

inline constexpr int kFontScreenWidth = 64;
inline constexpr int kFontScreenHeight = 32;

// The display and one buffer, made once for all inputs.
inline bool StartFontScreen() {
  static const bool started = [] {
    rl_setdisplaymode(640, 480, 16, 0);
    rl_initdirectdraw();
    rl_setdibformat(16);
    const int slot = rl_createbuffer(kFontScreenWidth, kFontScreenHeight);
    return slot >= 0 && rl_setactivebuffer(slot) == 0;
  }();
  return started;
}

// Draws and measures with the font `handle`, then frees it.
inline void DrawWithFontAndFree(int handle, const uint8_t* data, size_t size) {
  rl_selectfont(handle);
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  const std::string own(reinterpret_cast<const char*>(data), std::min<size_t>(size, 300));
  for (int h = -1; h <= 1; ++h) {
    for (int v = -1; v <= 1; ++v) {
      rl_setfontjustify(h, v);
      for (const std::string* text : {static_cast<const std::string*>(&all), &own}) {
        rl_setposition(kFontScreenWidth / 2, kFontScreenHeight / 2);
        rl_drawfontstring(text->data(), static_cast<int>(text->size()));
        rl_fontstringwidth(text->data(), static_cast<int>(text->size()));
      }
    }
  }
  rl_freefont(handle);
}

}  // namespace fuzzsupport
