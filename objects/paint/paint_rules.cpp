/*
 * Converts screen points to a drawing's or mask's own coordinates and passes them to the flood
 * fill, the work copy or the mask sprite.
 */
#include "objects/paint/paint_rules.h"

#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "objects/paint/draw_buffer16.h"

void FillPictureArea(uint16_t* pixels, int rowLength, int height, int x, int y, int fillColour, int borderColour) {
  if (pixels == nullptr || rowLength <= 0 || height <= 0 || y < 0 || y >= height) return;
  // The stored rows run bottom first, so y is mirrored: in a picture 480 high, y 0 is row 479 and
  // y 479 is row 0.
  FloodFillBuffer16(pixels, x, height - 1 - y, rowLength, height, fillColour, borderColour);
}

void FillDrawingAt(CDrawBuffer16& drawing, int x, int y, int fillColour, int borderColour) {
  FillPictureArea(drawing.WorkPixels(), drawing.m_nWidth, drawing.m_nHeight, x - drawing.m_nX, y - drawing.m_nY,
                  fillColour, borderColour);
}

PaintColour ReadDrawingAt(const CDrawBuffer16& drawing, int x, int y) {
  PaintColour colour;
  drawing.GetRGB(x - drawing.m_nX, y - drawing.m_nY, colour.red, colour.green, colour.blue);
  return colour;
}

PaintColour ReadMaskColour(const CSprite& mask, int left, int top, int x, int y) {
  // The sprite counts its lines from 1 at the top.
  return UnpackPixel16(static_cast<uint16_t>(mask.GetBit(x - left, y - top + 1)));
}
