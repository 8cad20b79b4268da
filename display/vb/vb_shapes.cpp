// Outlines, lines and fills: through the raster library in blit mode, with
// GDI on the back surface in flip mode.
#include <algorithm>

#include "display/vb/vb.h"
#include "display/vb/vb_internal.h"

using vb::ActiveBuffer;
using vb::BackSurfaceDc;

namespace {

constexpr int kRoundCorner = 10;  // width and height of the rounding ellipse

// Blit mode's outline: the library's one-pixel rectangle of the sorted corners.
void LibraryOutline(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue) {
  ActiveBuffer active(vb);
  if (!active) return;
  rl_setcurrentcolor(rl_packrgb(red, green, blue));
  rl_drawrect(std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2));
}

// An outline of the pen's width: in blit mode always the library's
// rectangle; in flip mode `shape` drawn with GDI on the back surface.
template <class Shape>
int DrawOutline(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue, int penWidth, Shape shape) {
  if (g_bBlitMode) {
    LibraryOutline(vb, x1, y1, x2, y2, red, green, blue);
    return 0;
  }
  BackSurfaceDc dc;
  if (!dc) return 0;
  dc->SetPen(platform::PS_SOLID, penWidth, platform::Rgb(red, green, blue));
  // An outline: the inside is left as it is.
  dc->SetBrush(false, 0);
  shape(dc);
  return 0;
}

}  // namespace

int DrawRoundRect(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue, int penWidth) {
  return DrawOutline(vb, x1, y1, x2, y2, red, green, blue, penWidth,
                     [&](BackSurfaceDc& dc) { dc->RoundRect(x1, y1, x2, y2, kRoundCorner, kRoundCorner); });
}

int DrawRectangle(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue, int penWidth) {
  return DrawOutline(vb, x1, y1, x2, y2, red, green, blue, penWidth,
                     [&](BackSurfaceDc& dc) { dc->Rectangle(x1, y1, x2, y2); });
}

int DrawDashedRectangle(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue, int, int pattern) {
  ActiveBuffer active(vb);
  if (!active) return 0;
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int dashes = pattern & 0xFFFF;
  rl_setcurrentcolor(rl_packrgb(red, green, blue));
  rl_setposition(left, top);
  rl_dashedlineto(right, top, dashes);
  rl_dashedlineto(right, bottom, dashes);
  rl_dashedlineto(left, bottom, dashes);
  rl_dashedlineto(left, top, dashes);
  return 0;
}

int DrawLine(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue) {
  if (g_bBlitMode) {
    ActiveBuffer active(vb);
    if (!active) return 0;
    rl_setcurrentcolor(rl_packrgb(red, green, blue));
    rl_setposition(x1, y1);
    rl_lineto(x2, y2);
    return 0;
  }
  BackSurfaceDc dc;
  if (!dc) return 0;
  dc->SetPen(platform::PS_SOLID, 1, platform::Rgb(red, green, blue));
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
  return 0;
}

int FillRectangle(int vb, const platform::Rect& rect, int red, int green, int blue) {
  if (g_bBlitMode) {
    ActiveBuffer active(vb);
    if (!active) return 0;
    // Right and bottom are exclusive; the inclusive ends are then sorted.
    const int lastX = vb::ClampToInt(int64_t{rect.right} - 1);
    const int lastY = vb::ClampToInt(int64_t{rect.bottom} - 1);
    rl_setcurrentcolor(rl_packrgb(red, green, blue));
    rl_fillrect(std::min(rect.left, lastX), std::max(rect.left, lastX), std::min(rect.top, lastY),
                std::max(rect.top, lastY));
    return 0;
  }
  BackSurfaceDc dc;
  if (!dc) return 0;
  dc->FillSolidRect(rect.left, rect.top, rect.right, rect.bottom, platform::Rgb(red, green, blue));
  return 0;
}

int FillRectangleCoords(int vb, int left, int top, int right, int bottom, int red, int green, int blue) {
  return FillRectangle(vb, platform::Rect{left, top, right, bottom}, red, green, blue);
}

int ClearVirtualBuffer(int vb, int packedColour) {
  ActiveBuffer active(vb);
  if (!active) return 0;
  rl_setcurrentcolor(packedColour);
  rl_fillrect(0, rl_getmaxx(), 0, rl_getmaxy());
  return 0;
}
