// The colours the painting rules read: 16-bit pixels unpacked once through
// a table of the display's layout, and the tests the rules share (dark,
// white, the art corner's drawn line).
#pragma once

#include <cstdint>

// A colour as components 0..255.
struct PaintColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const PaintColour&) const = default;
};

// The components of a 16-bit pixel in the layout of the active buffer's
// depth, as the raster library's unpack gives them (the table is built once
// per layout).
PaintColour UnpackPixel16(uint16_t pixel);
// The table itself, for loops over many pixels: entry v is pixel value v
// unpacked (65536 entries). Valid until the display's layout changes.
const PaintColour* UnpackTable16();

// Dark: all three components below 16 (no colour, or a pot not to be taken).
bool IsDarkColour(const PaintColour& colour);
// White: all three at 251 or above (an unpainted area of a white drawing).
bool IsWhiteColour(const PaintColour& colour);
// The drawn line of a fill map made with the line colour (50, 50, 50): all
// three components between 45 and 55.
bool IsLineColour(const PaintColour& colour);
