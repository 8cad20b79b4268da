// Pixels and lines in the current colour.
#include <cstdlib>

#include "display/raster/raster_state.h"

using namespace raster;

namespace {

bool Inside(const ClipRect& c, int64_t x, int64_t y) { return x >= c.minX && x <= c.maxX && y >= c.minY && y <= c.maxY; }

// Cohen-Sutherland outcodes, from the high bit down: below the clip, right
// of it, above it, left of it (y grows downward).
enum : int { kLeft = 1, kAbove = 2, kRight = 4, kBelow = 8 };

int OutCode(const ClipRect& c, int64_t x, int64_t y) {
  int code = 0;
  if (y > c.maxY) code |= kBelow;
  if (x > c.maxX) code |= kRight;
  if (y < c.minY) code |= kAbove;
  if (x < c.minX) code |= kLeft;
  return code;
}

// a x b / c truncated towards zero, without overflow for any int coordinates.
int64_t Scaled(int64_t a, int64_t b, int64_t c) { return static_cast<int64_t>(__int128{a} * b / c); }

// Cuts the line to the clip rectangle; false when nothing of it remains.
bool ClipLine(const ClipRect& c, int64_t& x1, int64_t& y1, int64_t& x2, int64_t& y2) {
  // Each pass puts one end on an edge, so a few passes always settle it.
  for (int pass = 0; pass < 8; ++pass) {
    int code1 = OutCode(c, x1, y1);
    int code2 = OutCode(c, x2, y2);
    if ((code1 | code2) == 0) return true;
    if (code1 & code2) return false;
    if (code1 == 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      std::swap(code1, code2);
    }
    // The other coordinate moves by the other axis's delta times the
    // distance to the edge over this axis's delta, truncated towards zero.
    if (code1 & kLeft) {
      y1 += Scaled(y2 - y1, c.minX - x1, x2 - x1);
      x1 = c.minX;
    } else if (code1 & kAbove) {
      x1 += Scaled(x2 - x1, c.minY - y1, y2 - y1);
      y1 = c.minY;
    } else if (code1 & kRight) {
      y1 += Scaled(y2 - y1, c.maxX - x1, x2 - x1);
      x1 = c.maxX;
    } else {
      x1 += Scaled(x2 - x1, c.maxY - y1, y2 - y1);
      y1 = c.maxY;
    }
  }
  return false;
}

// Bresenham over major + 1 pixels from (x1, y1) to (x2, y2): the error term
// starts at 2 x minor - major and the minor axis steps when it is 0 or more.
// Only steps first..last are walked; the walk starts there with the state
// it would have reached, which after k steps is a minor offset of
// floor((2 x minor x k + major) / (2 x major)).
template <typename Plot>
void Bresenham(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t first, int64_t last, Plot plot) {
  const int64_t adx = x2 > x1 ? x2 - x1 : x1 - x2;
  const int64_t ady = y2 > y1 ? y2 - y1 : y1 - y2;
  const int64_t sx = x2 >= x1 ? 1 : -1;
  const int64_t sy = y2 >= y1 ? 1 : -1;
  const bool xMajor = adx >= ady;
  const int64_t major = xMajor ? adx : ady;
  const int64_t minor = xMajor ? ady : adx;
  first = std::max<int64_t>(first, 0);
  last = std::min(last, major);
  if (first > last) return;
  const int64_t minorSteps =
      major == 0 ? 0 : static_cast<int64_t>((__int128{2} * minor * first + major) / (__int128{2} * major));
  int64_t error = static_cast<int64_t>(__int128{2} * minor * (first + 1) - major - __int128{2} * major * minorSteps);
  int64_t x = xMajor ? x1 + sx * first : x1 + sx * minorSteps;
  int64_t y = xMajor ? y1 + sy * minorSteps : y1 + sy * first;
  for (int64_t k = first; k <= last; ++k) {
    plot(k, x, y);
    if (error >= 0) {
      if (xMajor) {
        y += sy;
      } else {
        x += sx;
      }
      error -= 2 * major;
    }
    error += 2 * minor;
    if (xMajor) {
      x += sx;
    } else {
      y += sy;
    }
  }
}

// Steps of a walk from `from` (one step a pixel towards `to`) whose
// coordinate lies in lo..hi.
void StepsInside(int64_t from, int64_t to, int64_t lo, int64_t hi, int64_t& first, int64_t& last) {
  if (to >= from) {
    first = lo - from;
    last = hi - from;
  } else {
    first = from - hi;
    last = from - lo;
  }
}

void PutPixel(const LockFrame& frame, int x, int y) {
  const RasterState& s = State();
  FillPixels(frame.At(x, y), 1, s.pixelClass, s.currentColor);
}

}  // namespace

int rl_plotpixel(int x, int y) {
  LockFrame frame;
  if (!frame) return 0;
  if (Inside(EffectiveClip(), x, y)) PutPixel(frame, x, y);
  return 0;
}

int rl_lineto(int x, int y) {
  RasterState& s = State();
  int64_t x1 = s.cursorX, y1 = s.cursorY, x2 = x, y2 = y;
  s.cursorX = x;
  s.cursorY = y;
  LockFrame frame;
  if (!frame) return 0;
  const ClipRect clip = EffectiveClip();
  if (clip.Empty() || !ClipLine(clip, x1, y1, x2, y2)) return 0;
  // Drawn from the upper end down, so a line and its reverse set the same
  // pixels.
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  Bresenham(x1, y1, x2, y2, 0, INT64_MAX, [&](int64_t, int64_t px, int64_t py) {
    // The clipped ends lie on the rectangle and the pixels between them
    // inside it; the test only guards the rounding at the corners.
    if (Inside(clip, px, py)) PutPixel(frame, static_cast<int>(px), static_cast<int>(py));
  });
  return 0;
}

int rl_dashedlineto(int x, int y, int pattern) {
  RasterState& s = State();
  const int64_t x1 = s.cursorX, y1 = s.cursorY;
  s.cursorX = x;
  s.cursorY = y;
  LockFrame frame;
  if (!frame) return 0;
  const ClipRect clip = EffectiveClip();
  if (clip.Empty()) return 0;
  // Only the steps whose major coordinate lies within the clip can plot, so
  // a long line costs no more than one across the buffer. Step k uses
  // pattern bit 15 - k mod 16: the pattern rotated left once before each
  // pixel, its former top bit deciding.
  const bool xMajor = std::abs(int64_t{x} - x1) >= std::abs(int64_t{y} - y1);
  int64_t first = 0, last = 0;
  if (xMajor) {
    StepsInside(x1, x, clip.minX, clip.maxX, first, last);
  } else {
    StepsInside(y1, y, clip.minY, clip.maxY, first, last);
  }
  const uint16_t bits = static_cast<uint16_t>(pattern);
  Bresenham(x1, y1, x, y, first, last, [&](int64_t k, int64_t px, int64_t py) {
    const bool on = (bits >> (15 - k % 16)) & 1;
    if (on && Inside(clip, px, py)) PutPixel(frame, static_cast<int>(px), static_cast<int>(py));
  });
  return 0;
}
