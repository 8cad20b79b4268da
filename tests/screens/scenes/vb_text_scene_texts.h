// What the text scene draws, shared by the scene program and its test.
#pragma once

#include "platform/gdi.h"

namespace textscene {

struct SceneText {
  const char* text;
  int x, y;
  int height, weight;  // of the GDI font (flip mode)
  int red, green, blue;
  unsigned alignment;
  int boxWidth;
  int small, medium;  // the bitmap font (blit mode)
};

// Each size of font and each alignment once; x = -1 centres the text in its
// box in flip mode; the last line holds Windows-1252 letters, which the
// 256-glyph fonts have.
inline constexpr SceneText kTexts[] = {
    {"Small text from the left", 20, 30, 16, 400, 255, 255, 255, platform::TA_LEFT, 0, 1, 0},
    {"Medium text to the right", 620, 90, 20, 700, 255, 255, 0, platform::TA_RIGHT, 0, 0, 1},
    {"Large text in the centre", 320, 160, 28, 700, 255, 128, 0, platform::TA_CENTER, 0, 0, 0},
    {"Centred in its box", -1, 240, 24, 400, 120, 255, 160, platform::TA_LEFT, 618, 0, 1},
    {"\xC9t\xE9 \xE0 la plage", 320, 320, 22, 400, 255, 200, 220, platform::TA_CENTER, 0, 0, 0},
};

inline constexpr int kBackground[3] = {20, 40, 90};
inline constexpr int kBand[3] = {40, 120, 60};  // rows kBandTop..kBandBottom - 1
inline constexpr int kBandTop = 400;
inline constexpr int kBandBottom = 478;

}  // namespace textscene
