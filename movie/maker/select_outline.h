// The outline round a selected sprite or walker: a dotted one-pixel line in
// the selection colour from the top-left corner to the top-right, the
// bottom-right, the bottom-left and back, drawn with GDI.
#pragma once

#include "platform/gdi.h"

inline constexpr int kMovieSelectRed = 146, kMovieSelectGreen = 146, kMovieSelectBlue = 182;

void DrawMovieSelectOutline(platform::Dc& dc, int left, int top, int right, int bottom);
