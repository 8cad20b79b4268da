// Icons: small named shapes (a pencil, arrows, a paintbrush, a pointing
// hand, a caret) for sprites that the program puts with black transparent.
#pragma once

#include <string>

#include "demo/generator/canvas.h"
#include "demo/set/media_text.h"

namespace demogen {

// The icon filling a `width` x `height` picture. A transparent shape stands
// on pure black and its edge is cut hard: a pixel is either the shape's or
// black, never a blend of the two, which would show as a dark speck around
// the sprite. The shape's outermost colour is a navy outline, never black.
// An opaque shape (the caret) covers the whole picture.
Canvas DrawIcon(const demoset::IconShape& shape, const std::string& label, int width, int height);

// The icon laid over a picture in the box (x, y, w, h), its edge smoothed
// into what is there: icons drawn into a backdrop.
void DrawIconOver(Canvas& canvas, const demoset::IconShape& shape, const std::string& label, int x, int y, int w,
                  int h);

}  // namespace demogen
