// Printing a painted drawing, as the painting activities do on the second
// click of their print button: the printing picture is shown over the
// screen and presented, then the print area of the drawing's work copy is
// printed scaled to the page, in the drawing's own colours.
#pragma once

class CDrawBuffer16;

// The print area is the drawing's (CDrawBuffer16::SetPrintAreaRect), in
// screen pixels; it is printed as the rectangle of the drawing that lies
// under it, cut to the drawing. `voice` plays when there is no printer. The
// active raster buffer is the same afterwards. 1 when the page went to the
// printer.
int PrintDrawing(const CDrawBuffer16& drawing, const char* title, const char* voice);
