// Filled rectangles, rectangle outlines and filled ellipses.
#include "display/raster/raster_state.h"

using namespace raster;

namespace {

// Fills the inclusive rectangle cut to `area`.
void FillArea(int minX, int maxX, int minY, int maxY, const ClipRect& area) {
  const RasterState& s = State();
  const ClipRect r = ClipRect{minX, maxX, minY, maxY}.Intersect(area);
  if (!r.Empty() && s.surface) s.surface->PrepareOverwrite({r.minX, r.minY, r.maxX + 1, r.maxY + 1});
  LockFrame frame;
  if (!frame) return;
  if (r.Empty()) return;
  for (int y = r.minY; y <= r.maxY; ++y) {
    FillPixels(frame.At(r.minX, y), r.maxX - r.minX + 1, s.pixelClass, s.currentColor);
  }
}

}  // namespace

int rl_fillrect(int minX, int maxX, int minY, int maxY) {
  FillArea(minX, maxX, minY, maxY, BufferRect());
  return 0;
}

int rl_fillrectclipped(int minX, int maxX, int minY, int maxY) {
  FillArea(minX, maxX, minY, maxY, EffectiveClip());
  return 0;
}

int rl_drawrect(int minX, int maxX, int minY, int maxY) {
  // One frame around the four bands, so the buffer is locked once.
  LockFrame frame;
  if (!frame) return 0;
  const RasterState& s = State();
  const int64_t wx = s.rectLineWidthX, wy = s.rectLineWidthY;
  auto narrow = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  rl_fillrectclipped(minX, maxX, minY, narrow(std::min<int64_t>(minY + wy - 1, maxY)));
  rl_fillrectclipped(minX, maxX, narrow(std::max<int64_t>(maxY - wy + 1, minY)), maxY);
  rl_fillrectclipped(minX, narrow(std::min<int64_t>(minX + wx - 1, maxX)), minY, maxY);
  rl_fillrectclipped(narrow(std::max<int64_t>(maxX - wx + 1, minX)), maxX, minY, maxY);
  return 0;
}

int rl_fillellipse(int horizontalHalfAxis, int verticalHalfAxis) {
  const int64_t a = horizontalHalfAxis, b = verticalHalfAxis;
  if (a <= 0 || b <= 0 || a > kMaxEllipseHalfAxis || b > kMaxEllipseHalfAxis) return 0;
  LockFrame frame;
  if (!frame) return 0;
  const RasterState& s = State();
  const ClipRect clip = EffectiveClip();
  if (clip.Empty()) return 0;
  const int64_t cx = s.cursorX, cy = s.cursorY;

  // Spans cx - x .. cx + x in rows cy - y and cy + y, each dropped when its
  // row is outside the clip rows or it lies wholly beside the clip columns,
  // and otherwise cut to them.
  auto span = [&](int64_t x, int64_t y) {
    const int64_t left = std::max<int64_t>(cx - x, clip.minX);
    const int64_t right = std::min<int64_t>(cx + x, clip.maxX);
    if (left > right) return;
    for (int64_t row : {cy - y, cy + y}) {
      if (row < clip.minY || row > clip.maxY) continue;
      FillPixels(frame.At(static_cast<int>(left), static_cast<int>(row)), static_cast<int>(right - left + 1),
                 s.pixelClass, s.currentColor);
    }
  };

  // The midpoint method in integers (halvings as arithmetic shifts).
  const int64_t a2 = a * a, b2 = b * b;
  int64_t x = 0, y = b;
  int64_t d = b2 - a2 * b + (a2 >> 2);
  int64_t dx = 0;           // 2 b² x
  int64_t dy = 2 * a2 * y;  // 2 a² y
  while (dx < dy) {
    span(x, y);
    ++x;
    dx += 2 * b2;
    if (d < 0) {
      d += dx + b2;
    } else {
      --y;
      dy -= 2 * a2;
      d += dx - dy + b2;
    }
  }
  d += (((a2 - b2) * 3 >> 1) - (dx + dy)) >> 1;
  while (y >= 0) {
    span(x, y);
    --y;
    dy -= 2 * a2;
    if (d > 0) {
      d += a2 - dy;
    } else {
      ++x;
      dx += 2 * b2;
      d += a2 - dy + dx;
    }
  }
  return 0;
}
