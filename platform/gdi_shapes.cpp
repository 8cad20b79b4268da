// Device contexts: pens, brushes, lines, rectangles, rounded rectangles,
// solid fills and single pixels.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi_state.h"

namespace platform {
namespace gdi_detail {

Canvas CanvasOf(Surface* surface, const MemoryPixels& memory) {
  if (surface != nullptr) {
    // A lost surface keeps no pixels worth drawing on.
    uint8_t* pixels = surface->IsLost() ? nullptr : surface->Pixels();
    return Canvas(pixels, surface->Width(), surface->Height(), surface->Pitch(), surface->Format());
  }
  return Canvas(memory.pixels, memory.width, memory.height, memory.pitch, memory.format);
}

}  // namespace gdi_detail

namespace {

using gdi_detail::Canvas;

// Wider pens are bounded so that a wild width cannot make every point of a
// line cost millions of pixels.
constexpr int kMaxPenWidth = 64;
// Coordinates beyond this are brought back before line arithmetic, so that
// products of two coordinates stay within 64 bits. Windows itself keeps
// coordinates to 27 bits.
constexpr int64_t kCoordinateLimit = 1 << 24;

int PenWidthOf(int width) { return std::clamp(width, 1, kMaxPenWidth); }

bool IsBrokenStyle(int style) { return style >= PS_DASH && style <= PS_DASHDOTDOT; }

// Runs of the broken pen styles, on and off alternately, in pixels.
const std::vector<int>& PatternOf(int style) {
  static const std::vector<int> dash{18, 6};
  static const std::vector<int> dot{3, 3};
  static const std::vector<int> dashDot{9, 6, 3, 6};
  static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    default: return dashDotDot;
  }
}

// Whether pixel `index` along a line falls on an "on" run of the pattern.
bool PatternOn(const std::vector<int>& pattern, int64_t index) {
  int total = 0;
  for (int run : pattern) total += run;
  int64_t at = index % total;
  for (size_t k = 0; k < pattern.size(); ++k) {
    if (at < pattern[k]) return k % 2 == 0;
    at -= pattern[k];
  }
  return false;
}

// The offsets a round pen of `width` pixels covers around a point.
std::vector<std::pair<int, int>> PenDisc(int width) {
  std::vector<std::pair<int, int>> disc;
  const int lo = -(width / 2);
  const int hi = lo + width - 1;
  const double centre = (lo + hi) / 2.0;
  const double radius = width / 2.0;
  for (int dy = lo; dy <= hi; ++dy) {
    for (int dx = lo; dx <= hi; ++dx) {
      const double ex = dx - centre;
      const double ey = dy - centre;
      if (ex * ex + ey * ey <= radius * radius + 0.25) disc.emplace_back(dx, dy);
    }
  }
  return disc;
}

// The pixels of a rounded rectangle in one row: bounds (right and bottom
// exclusive) with corner radii; sets the columns [xl, xr) and tells whether
// the row has any. Radii 0 give a plain rectangle.
bool RowSpan(double left, double top, double right, double bottom, double rx, double ry, int y, int& xl,
             int& xr) {
  if (right <= left || bottom <= top) return false;
  const double yc = y + 0.5;
  if (yc < top || yc > bottom) return false;
  double inset = 0;
  if (rx > 0 && ry > 0) {
    double dy = 0;
    if (yc < top + ry) {
      dy = top + ry - yc;
    } else if (yc > bottom - ry) {
      dy = yc - (bottom - ry);
    }
    if (dy > 0) {
      const double q = dy / ry;
      inset = rx - rx * std::sqrt(std::max(0.0, 1.0 - q * q));
    }
  }
  const double from = std::clamp(std::ceil(left + inset - 0.5), -2e9, 2e9);
  const double to = std::clamp(std::floor(right - inset - 0.5) + 1, -2e9, 2e9);
  xl = static_cast<int>(from);
  xr = static_cast<int>(to);
  return xl < xr;
}

struct Shape {
  double left, top, right, bottom, rx, ry;
};

// How far a pen of `width` reaches outside and inside a figure's edge line.
void PenReach(int style, int width, int& outside, int& inside) {
  if (width <= 1) {
    outside = inside = 0;
  } else if (style == PS_INSIDEFRAME) {
    outside = 0;
    inside = width - 1;
  } else {
    outside = (width - 1) / 2;
    inside = width / 2;
  }
}

}  // namespace

void Dc::SetPen(int style, int width, ColorRef color) {
  state_->penStyle = (style >= PS_SOLID && style <= PS_INSIDEFRAME) ? style : PS_SOLID;
  state_->penWidth = width;
  state_->penColor = color & 0xFFFFFF;
}

void Dc::SetBrush(bool solid, ColorRef color) {
  state_->brushSolid = solid;
  state_->brushColor = color & 0xFFFFFF;
}

void Dc::MoveTo(int x, int y) {
  state_->currentX = x;
  state_->currentY = y;
}

void Dc::LineTo(int x, int y) {
  const int64_t x0 = std::clamp<int64_t>(state_->currentX, -kCoordinateLimit, kCoordinateLimit);
  const int64_t y0 = std::clamp<int64_t>(state_->currentY, -kCoordinateLimit, kCoordinateLimit);
  const int64_t x1 = std::clamp<int64_t>(x, -kCoordinateLimit, kCoordinateLimit);
  const int64_t y1 = std::clamp<int64_t>(y, -kCoordinateLimit, kCoordinateLimit);
  state_->currentX = x;
  state_->currentY = y;
  if (state_->penStyle == PS_NULL) return;
  Canvas canvas = gdi_detail::CanvasOf(surface_, state_->memory);
  if (!canvas.Usable()) return;

  const int width = PenWidthOf(state_->penWidth);
  const bool wide = width > 1;
  const bool broken = !wide && IsBrokenStyle(state_->penStyle);
  const uint32_t ink = canvas.Pack(state_->penColor);
  const uint32_t gap = canvas.Pack(state_->bkColor);
  const bool fillGaps = state_->bkMode == OPAQUE;
  const std::vector<std::pair<int, int>> disc = wide ? PenDisc(width) : std::vector<std::pair<int, int>>{};

  // Point i of the line (i = 0..n along the longer axis) rounds the shorter
  // coordinate to the nearest pixel, as Bresenham's walk does; computing it
  // directly lets the walk start and stop at the clip edges, so a line far
  // outside the surface costs nothing.
  const int64_t dx = x1 - x0;
  const int64_t dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const int64_t last = wide ? n : n - 1;  // a thin pen leaves out the end point
  if (last < 0) return;
  const int64_t majorStart = xMajor ? x0 : y0;
  const int64_t majorStep = (xMajor ? dx : dy) >= 0 ? 1 : -1;
  const int64_t minorStart = xMajor ? y0 : x0;
  const int64_t minorDelta = xMajor ? dy : dx;
  const Rect clip = canvas.Clip();
  const int64_t pad = width;
  const int64_t lo = (xMajor ? clip.left : clip.top) - pad;
  const int64_t hi = (xMajor ? clip.right : clip.bottom) + pad;  // exclusive
  int64_t iFrom;
  int64_t iTo;  // inclusive
  if (majorStep > 0) {
    iFrom = lo - majorStart;
    iTo = hi - 1 - majorStart;
  } else {
    iFrom = majorStart - (hi - 1);
    iTo = majorStart - lo;
  }
  iFrom = std::max<int64_t>(iFrom, 0);
  iTo = std::min<int64_t>(iTo, last);

  const std::vector<int>* pattern = broken ? &PatternOf(state_->penStyle) : nullptr;
  for (int64_t i = iFrom; i <= iTo; ++i) {
    const int64_t major = majorStart + i * majorStep;
    int64_t minor = minorStart;
    if (n > 0) {
      // floor((2 * i * |delta| + n) / (2n)) with the sign of delta.
      const int64_t offset = (2 * i * std::llabs(minorDelta) + n) / (2 * n);
      minor += minorDelta >= 0 ? offset : -offset;
    }
    const int px = static_cast<int>(xMajor ? major : minor);
    const int py = static_cast<int>(xMajor ? minor : major);
    if (wide) {
      for (const auto& [ox, oy] : disc) canvas.Put(px + ox, py + oy, ink);
    } else if (pattern != nullptr && !PatternOn(*pattern, i)) {
      if (fillGaps) canvas.Put(px, py, gap);
    } else {
      canvas.Put(px, py, ink);
    }
  }
}

void Dc::Rectangle(int left, int top, int right, int bottom) {
  Canvas canvas = gdi_detail::CanvasOf(surface_, state_->memory);
  if (!canvas.Usable()) return;
  const int l = std::min(left, right);
  const int r = std::max(left, right);
  const int t = std::min(top, bottom);
  const int b = std::max(top, bottom);
  if (r - l < 1 || b - t < 1) return;
  const uint32_t brush = canvas.Pack(state_->brushColor);
  if (state_->penStyle == PS_NULL) {
    if (state_->brushSolid) canvas.Fill(l, t, r - 1, b - 1, brush);
    return;
  }
  const int width = PenWidthOf(state_->penWidth);
  int out = 0;
  int in = 0;
  PenReach(state_->penStyle, width, out, in);
  if (state_->brushSolid) canvas.Fill(l + in + 1, t + in + 1, r - 1 - in, b - 1 - in, brush);

  if (width <= 1 && IsBrokenStyle(state_->penStyle)) {
    // The outline as four lines, each leaving out its end, which the next
    // one starts from; the current position is kept.
    const int savedX = state_->currentX;
    const int savedY = state_->currentY;
    MoveTo(l, t);
    LineTo(r - 1, t);
    LineTo(r - 1, b - 1);
    LineTo(l, b - 1);
    LineTo(l, t);
    MoveTo(savedX, savedY);
    return;
  }
  const uint32_t ink = canvas.Pack(state_->penColor);
  canvas.Fill(l - out, t - out, r + out, t + in + 1, ink);          // top
  canvas.Fill(l - out, b - 1 - in, r + out, b + out, ink);          // bottom
  canvas.Fill(l - out, t - out, l + in + 1, b + out, ink);          // left
  canvas.Fill(r - 1 - in, t - out, r + out, b + out, ink);          // right
}

void Dc::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  Canvas canvas = gdi_detail::CanvasOf(surface_, state_->memory);
  if (!canvas.Usable()) return;
  const double l = std::min(left, right);
  const double r = std::max(left, right);
  const double t = std::min(top, bottom);
  const double b = std::max(top, bottom);
  if (r - l < 1 || b - t < 1) return;
  const double rx = std::clamp<double>(std::abs(static_cast<double>(ellipseWidth)), 0.0, r - l) / 2;
  const double ry = std::clamp<double>(std::abs(static_cast<double>(ellipseHeight)), 0.0, b - t) / 2;
  const uint32_t brush = canvas.Pack(state_->brushColor);
  const Rect clip = canvas.Clip();

  if (state_->penStyle == PS_NULL) {
    if (!state_->brushSolid) return;
    for (int y = clip.top; y < clip.bottom; ++y) {
      int xl;
      int xr;
      if (RowSpan(l, t, r - 1, b - 1, rx, ry, y, xl, xr)) canvas.Span(xl, xr, y, brush);
    }
    return;
  }
  const int width = PenWidthOf(state_->penWidth);
  int out = 0;
  int in = 0;
  PenReach(state_->penStyle, width, out, in);
  // The pen covers the figure grown by its outer reach minus the figure
  // shrunk past its inner reach; the brush fills what is left inside.
  const Shape outer{l - out, t - out, r + out, b + out, rx > 0 ? rx + out : 0, ry > 0 ? ry + out : 0};
  const Shape inner{l + in + 1, t + in + 1, r - in - 1, b - in - 1, std::max(0.0, rx - in - 1),
                    std::max(0.0, ry - in - 1)};
  const uint32_t ink = canvas.Pack(state_->penColor);
  for (int y = clip.top; y < clip.bottom; ++y) {
    int ol;
    int orr;
    if (!RowSpan(outer.left, outer.top, outer.right, outer.bottom, outer.rx, outer.ry, y, ol, orr)) continue;
    int il;
    int ir;
    if (RowSpan(inner.left, inner.top, inner.right, inner.bottom, inner.rx, inner.ry, y, il, ir) && il < ir) {
      if (state_->brushSolid) canvas.Span(il, ir, y, brush);
      canvas.Span(ol, std::min(il, orr), y, ink);
      canvas.Span(std::max(ir, ol), orr, y, ink);
    } else {
      canvas.Span(ol, orr, y, ink);
    }
  }
}

void Dc::FillSolidRect(int left, int top, int right, int bottom, ColorRef color) {
  Canvas canvas = gdi_detail::CanvasOf(surface_, state_->memory);
  if (!canvas.Usable()) return;
  canvas.Fill(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom),
              canvas.Pack(color & 0xFFFFFF));
}

void Dc::SetPixel(int x, int y, ColorRef color) {
  Canvas canvas = gdi_detail::CanvasOf(surface_, state_->memory);
  if (!canvas.Usable()) return;
  canvas.Put(x, y, canvas.Pack(color & 0xFFFFFF));
}

}  // namespace platform
