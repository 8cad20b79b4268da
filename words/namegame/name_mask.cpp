// Lookups on the name game's map mask.
#include "words/namegame/name_mask.h"

// Takes the world's origin off a screen point to reach its mask pixel, and adds it going back:
// with origin (100, 50), point (130, 70) is pixel (30, 20).
int NameMaskValueAt(const CDib8& mask, int left, int top, const platform::Point& point) {
  return mask.GetPixel(point.x - left, point.y - top);
}

bool NameFirstPixelOf(const CDib8& mask, int left, int top, int value, platform::Point& at) {
  if (value == 0) return false;
  for (int row = 0; row < mask.GetHeight(); ++row) {
    for (int column = 0; column < mask.GetWidth(); ++column) {
      if (mask.GetPixel(column, row) != value) continue;
      at = platform::Point{left + column, top + row};
      return true;
    }
  }
  return false;
}
