// What the painting games do to a drawing at a point of the screen: fill
// the area there, read the paint there, and read a placed mask picture's
// colour there. The flood fill works on pictures stored top row first, so
// a bottom-first picture's row is turned here, once.
#pragma once

#include <cstdint>

#include "objects/paint/paint_colours.h"

class CDrawBuffer16;
class CSprite;

// Fills the area around (x, y), counted from the picture's top-left with y
// downward, of a 16-bit picture stored bottom row first (`rowLength`
// pixels a row, `height` rows) up to `borderColour`. Nothing when the point
// is outside the picture or on the border colour.
void FillPictureArea(uint16_t* pixels, int rowLength, int height, int x, int y, int fillColour, int borderColour);

// The same on the work copy of a drawing at the screen point (x, y).
void FillDrawingAt(CDrawBuffer16& drawing, int x, int y, int fillColour, int borderColour);

// The work copy's colour at the screen point (x, y); outside the drawing,
// or on an empty one, the line colour.
PaintColour ReadDrawingAt(const CDrawBuffer16& drawing, int x, int y);

// The colour of a 16-bit mask picture whose top-left pixel stands at (left, top)
// under the screen point (x, y); a point outside the mask reads black
// (a dark colour, which no rule takes).
PaintColour ReadMaskColour(const CSprite& mask, int left, int top, int x, int y);
