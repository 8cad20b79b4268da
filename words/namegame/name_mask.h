// The name game's map mask: an 8-bit picture whose pixel values name the
// areas (0 none), placed at the world's origin on the screen.
#pragma once

#include "display/pictures/dib8.h"
#include "platform/input.h"

// The value under a screen point: the mask's pixel at the point less the
// origin, rows counted from the top whatever the file's order; 0 outside.
int NameMaskValueAt(const CDib8& mask, int left, int top, const platform::Point& point);
// The first pixel of `value` scanning rows from the top, as a screen point
// (origin added). False when the mask holds no such pixel (or value is 0).
bool NameFirstPixelOf(const CDib8& mask, int left, int top, int value, platform::Point& at);
