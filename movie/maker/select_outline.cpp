/*
 * Draws a closed dotted rectangle as four joined lines, each starting where the last one ended.
 */
#include "movie/maker/select_outline.h"

void DrawMovieSelectOutline(platform::Dc& dc, int left, int top, int right, int bottom) {
  dc.SetPen(platform::PS_DOT, 1, platform::Rgb(kMovieSelectRed, kMovieSelectGreen, kMovieSelectBlue));
  dc.MoveTo(left, top);
  dc.LineTo(right, top);
  dc.LineTo(right, bottom);
  dc.LineTo(left, bottom);
  dc.LineTo(left, top);
}
