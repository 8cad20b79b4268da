#include "demo/generator/icon_pictures.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "demo/generator/drawing_style.h"

namespace demogen {
namespace {

using demoset::IconShape;
using Points = std::vector<std::pair<double, double>>;

constexpr Colour kMaskOn{255, 255, 255};
// Mask pixels at least this bright belong to the shape.
constexpr int kMaskCut = 128;
constexpr double kOutline = 1.1;

// The shapes of an icon, drawn in two passes: every part grown by the
// outline's width in navy, then every part in its colour, then details
// (shines, seams, writing) on top. Coordinates are those of the shape's
// reference box, mapped onto the picture by one scale and an offset that
// keeps the reference box centred.
class Sketch {
 public:
  Sketch(double refWidth, double refHeight, int width, int height)
      : scale_(std::min(width / refWidth, height / refHeight)),
        dx_((width - refWidth * scale_) / 2),
        dy_((height - refHeight * scale_) / 2) {}

  void Polygon(Points points, Colour c, bool detail = false) {
    for (auto& [x, y] : points) {
      x = X(x);
      y = Y(y);
    }
    parts_.push_back({Part::kPolygon, std::move(points), 0, c, detail, {}});
  }
  void Bar(double x0, double y0, double x1, double y1, double thickness, Colour c, bool detail = false) {
    parts_.push_back({Part::kBar, {{X(x0), Y(y0)}, {X(x1), Y(y1)}}, thickness * scale_, c, detail, {}});
  }
  void Ellipse(double cx, double cy, double rx, double ry, Colour c, bool detail = false) {
    parts_.push_back({Part::kEllipse, {{X(cx), Y(cy)}, {rx * scale_, ry * scale_}}, 0, c, detail, {}});
  }
  // Writing centred on (cx, cy), `size` pixels in the reference box.
  void Text(const std::string& text, double cx, double cy, double size, Colour c) {
    parts_.push_back({Part::kText, {{X(cx), Y(cy)}}, std::max(7.0, size * scale_), c, true, text});
  }

  // The colours and the mask of what the parts cover.
  void Render(Canvas& colour, Canvas& mask) const {
    const double grow = kOutline * std::max(scale_, 1.0);
    for (const Part& p : parts_) {
      if (p.detail) continue;
      Draw(colour, p, kInk, grow);
      Draw(mask, p, kMaskOn, grow);
    }
    for (const Part& p : parts_) {
      if (!p.detail) Draw(colour, p, p.colour, 0);
    }
    for (const Part& p : parts_) {
      if (p.detail) Draw(colour, p, p.colour, 0);
    }
  }

 private:
  struct Part {
    enum Kind { kPolygon, kBar, kEllipse, kText } kind;
    Points points;
    double size;
    Colour colour;
    bool detail;
    std::string text;
  };

  double X(double x) const { return dx_ + x * scale_; }
  double Y(double y) const { return dy_ + y * scale_; }

  static void Draw(Canvas& canvas, const Part& p, Colour c, double grow) {
    switch (p.kind) {
      case Part::kPolygon:
        canvas.FillPolygon(p.points, c);
        if (grow > 0) {
          for (size_t i = 0; i < p.points.size(); ++i) {
            const auto& [ax, ay] = p.points[i];
            const auto& [bx, by] = p.points[(i + 1) % p.points.size()];
            canvas.Line(ax, ay, bx, by, grow * 2, c);
          }
        }
        break;
      case Part::kBar:
        canvas.Line(p.points[0].first, p.points[0].second, p.points[1].first, p.points[1].second, p.size + grow * 2, c);
        break;
      case Part::kEllipse:
        canvas.FillEllipse(p.points[0].first, p.points[0].second, p.points[1].first + grow, p.points[1].second + grow, c);
        break;
      case Part::kText:
        canvas.Text(p.text, p.points[0].first, p.points[0].second, static_cast<int>(std::lround(p.size)), c);
        break;
    }
  }

  double scale_, dx_, dy_;
  std::vector<Part> parts_;
};

// A point along the axis from `from` towards `to`, `along` pixels from
// `from` and `across` pixels to its side.
std::pair<double, double> OnAxis(std::pair<double, double> from, std::pair<double, double> to, double along,
                                 double across) {
  const double dx = to.first - from.first, dy = to.second - from.second;
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  return {from.first + ux * along - uy * across, from.second + uy * along + ux * across};
}

// A yellow pencil lying from its point at the bottom left to its eraser at
// the top right. Reference box 24 x 22.
Sketch Pencil(int width, int height) {
  Sketch s(24, 22, width, height);
  const std::pair<double, double> tip{2.2, 19.8}, end{21.6, 2.4};
  const double length = std::hypot(end.first - tip.first, end.second - tip.second);
  const double half = 3.4;
  auto at = [&](double along, double across) { return OnAxis(tip, end, along, across); };
  const double coneEnd = 6.2, bandStart = length - 5.6, bandEnd = length - 4.0;
  s.Polygon({at(0, 0), at(coneEnd, -half), at(coneEnd, half)}, Colour{246, 214, 165});
  s.Polygon({at(coneEnd, -half), at(bandStart, -half), at(bandStart, half), at(coneEnd, half)}, Colour{255, 196, 40});
  s.Polygon({at(bandStart, -half), at(bandEnd, -half), at(bandEnd, half), at(bandStart, half)}, Colour{186, 190, 206});
  s.Polygon({at(bandEnd, -half), at(length - 1.2, -half), at(length, 0), at(length - 1.2, half), at(bandEnd, half)},
            Colour{240, 128, 150});
  // The lead, a light stripe and a shaded one along the body.
  s.Polygon({at(0, 0), at(2.4, -1.3), at(2.4, 1.3)}, Colour{86, 86, 104}, true);
  s.Polygon({at(coneEnd, -half), at(bandStart, -half), at(bandStart, -1.2), at(coneEnd, -1.2)}, Colour{255, 232, 140},
            true);
  s.Polygon({at(coneEnd, 1.3), at(bandStart, 1.3), at(bandStart, half), at(coneEnd, half)}, Colour{224, 150, 24}, true);
  return s;
}

// A fat arrow pointing up, down, left or right, green with a light shine.
// Reference box 30 x 40 (40 x 30 pointing left or right).
enum class ArrowWay { kUp, kDown, kLeft, kRight };
Sketch Arrow(int width, int height, ArrowWay way) {
  const bool lying = way == ArrowWay::kLeft || way == ArrowWay::kRight;
  Sketch s(lying ? 40 : 30, lying ? 30 : 40, width, height);
  // The points are those of the arrow pointing up.
  auto turn = [way](Points points) {
    for (auto& [x, y] : points) {
      if (way == ArrowWay::kDown) y = 40 - y;
      if (way == ArrowWay::kLeft) std::tie(x, y) = std::pair{y, x};
      if (way == ArrowWay::kRight) std::tie(x, y) = std::pair{40 - y, x};
    }
    return points;
  };
  s.Polygon(turn({{15, 2}, {28, 18}, {20.5, 18}, {20.5, 37.5}, {9.5, 37.5}, {9.5, 18}, {2, 18}}), Colour{88, 194, 96});
  s.Polygon(turn({{15, 5.5}, {7, 15.5}, {10, 15.5}}), Colour{186, 240, 176}, true);
  s.Polygon(turn({{11.5, 19.5}, {14, 19.5}, {14, 35.5}, {11.5, 35.5}}), Colour{186, 240, 176}, true);
  return s;
}

// A white-gloved hand pointing straight up, the outer edge of its finger's
// outline at the centre of the picture (the program's hot spot): the
// finger's rounded top lies one outline width below y 20. Reference box
// 40 x 40. Turned to point down and to the left, the tip of the finger is
// the lowest point of a box of 26 x 26, near its bottom-left corner, where
// the puzzle's hand cursor has its hot spot. Tilted a third of a right
// angle to the left, the tip is near the top-left corner of a box of 28 x
// 24, for a cursor drawn with its top-left at the point.
enum class HandWay { kUp, kDownLeft, kUpLeft };

Sketch Hand(int width, int height, HandWay way) {
  constexpr struct {
    int w, h;
  } kBoxes[] = {{40, 40}, {26, 26}, {28, 24}};
  const auto box = kBoxes[static_cast<int>(way)];
  Sketch s(box.w, box.h, width, height);
  // The hand is drawn pointing up; turned by 225 degrees about the tip
  // (20, 20), the tip goes to (6, 25); turned by 30 degrees the other way,
  // to (4, 2).
  constexpr double kHalfRoot2 = 0.70710678;
  constexpr double kCos30 = 0.8660254, kSin30 = 0.5;
  auto at = [way](double x, double y) {
    const double dx = x - 20, dy = y - 20;
    switch (way) {
      case HandWay::kDownLeft: return std::pair{6 + kHalfRoot2 * (dy - dx), 25 - kHalfRoot2 * (dx + dy)};
      case HandWay::kUpLeft: return std::pair{4 + kCos30 * dx + kSin30 * dy, 2 - kSin30 * dx + kCos30 * dy};
      case HandWay::kUp: break;
    }
    return std::pair{x, y};
  };
  auto bar = [&](double x0, double y0, double x1, double y1, double thickness, Colour c, bool detail = false) {
    const auto [ax, ay] = at(x0, y0);
    const auto [bx, by] = at(x1, y1);
    s.Bar(ax, ay, bx, by, thickness, c, detail);
  };
  auto ellipse = [&](double cx, double cy, double rx, double ry, Colour c) {
    const auto [x, y] = at(cx, cy);
    s.Ellipse(x, y, rx, ry, c);
  };
  constexpr Colour kGlove{252, 252, 246};
  constexpr Colour kSeam{150, 156, 196};
  // Finger, thumb, palm and the three folded fingers.
  bar(20, 20 + kOutline + 2.6, 20, 31, 5.2, kGlove);
  bar(17, 34, 13.6, 29.6, 4.6, kGlove);
  Points palm{{16.2, 28.5}, {33.5, 28.5}, {34.6, 31}, {33.4, 38.6}, {18.4, 38.6}, {15.6, 34}};
  for (auto& [x, y] : palm) std::tie(x, y) = at(x, y);
  s.Polygon(palm, kGlove);
  ellipse(25.2, 29.4, 2.7, 2.7, kGlove);
  ellipse(29.4, 30.0, 2.6, 2.6, kGlove);
  ellipse(33.0, 31.2, 2.2, 2.4, kGlove);
  // Seams between the folded fingers and a cuff.
  bar(22.8, 29.4, 22.8, 32.6, 0.9, kSeam, true);
  bar(27.3, 29.8, 27.3, 33, 0.9, kSeam, true);
  bar(31.3, 30.6, 31.3, 33.6, 0.9, kSeam, true);
  bar(19.6, 36.2, 32.6, 36.2, 1.0, kSeam, true);
  return s;
}

// A paintbrush painting a swash of orange, and the label written on the
// paint. Reference box 214 x 56.
Sketch Brush(int width, int height, const std::string& label) {
  Sketch s(214, 56, width, height);
  constexpr Colour kPaint{255, 168, 56};
  // The paint: a long rounded swash with a blob at each end.
  s.Bar(84, 28, 196, 28, 38, kPaint);
  s.Ellipse(80, 29, 13, 17, kPaint);
  s.Ellipse(203, 27, 8, 15, kPaint);
  // The brush: handle, metal band and bristles, lying from the bottom left
  // to the paint.
  const std::pair<double, double> handleEnd{5, 50}, bristleTip{78, 16};
  auto at = [&](double along, double across) { return OnAxis(handleEnd, bristleTip, along, across); };
  const double length = std::hypot(bristleTip.first - handleEnd.first, bristleTip.second - handleEnd.second);
  const double band = length - 34, bandEnd = length - 22;
  s.Ellipse(at(2, 0).first, at(2, 0).second, 3.6, 3.6, Colour{206, 58, 60});
  s.Polygon({at(2, -3.6), at(band, -5.4), at(band, 5.4), at(2, 3.6)}, Colour{206, 58, 60});
  s.Polygon({at(band, -6.4), at(bandEnd, -6.8), at(bandEnd, 6.8), at(band, 6.4)}, Colour{190, 196, 212});
  s.Polygon({at(bandEnd, -6.8), at(length - 8, -6.4), at(length, 0), at(length - 8, 6.4), at(bandEnd, 6.8)},
            Colour{150, 100, 60});
  s.Polygon({at(length - 11, -6.6), at(length - 8, -6.4), at(length, 0), at(length - 8, 6.4), at(length - 11, 6.6)},
            kPaint);
  // Shine on the handle and the band.
  s.Polygon({at(5, -2.6), at(band - 2, -4.2), at(band - 2, -2.2), at(5, -1.0)}, Colour{240, 130, 126}, true);
  s.Polygon({at(band + 1, -5.2), at(bandEnd - 1, -5.4), at(bandEnd - 1, -3.0), at(band + 1, -2.8)},
            Colour{236, 240, 248}, true);
  s.Bar(at(bandEnd + 2, 1.5).first, at(bandEnd + 2, 1.5).second, at(length - 12, 1).first, at(length - 12, 1).second,
        0.9, Colour{110, 70, 40}, true);
  if (!label.empty()) {
    const int size = FittingSize(label, 24, 116);
    s.Text(label, 142, 28, size, kInk);
  }
  return s;
}

Sketch ShapeSketch(std::string_view name, const std::string& label, int width, int height) {
  if (name == "pencil") return Pencil(width, height);
  if (name == "arrow-up") return Arrow(width, height, ArrowWay::kUp);
  if (name == "arrow-down") return Arrow(width, height, ArrowWay::kDown);
  if (name == "arrow-left") return Arrow(width, height, ArrowWay::kLeft);
  if (name == "arrow-right") return Arrow(width, height, ArrowWay::kRight);
  if (name == "hand") return Hand(width, height, HandWay::kUp);
  if (name == "hand-down") return Hand(width, height, HandWay::kDownLeft);
  if (name == "hand-up-left") return Hand(width, height, HandWay::kUpLeft);
  if (name == "brush") return Brush(width, height, label);
  // A shape without a drawing stays empty, and the tests of the icons fail.
  return Sketch(width, height, width, height);
}

// The caret: a bar of the names' dark grey, lighter than black so that it
// shows whether or not it is put with a transparent colour.
constexpr Colour kCaret{44, 44, 52};

}  // namespace

Canvas DrawIcon(const IconShape& shape, const std::string& label, int width, int height) {
  if (shape.opaque) return Canvas(width, height, kCaret);
  Canvas colour(width, height, kInk);
  Canvas mask(width, height, kBlack);
  ShapeSketch(shape.name, label, width, height).Render(colour, mask);
  Canvas out(width, height, kBlack);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (mask.At(x, y).r >= kMaskCut) out.Set(x, y, colour.At(x, y));
    }
  }
  // The writing lies on the shape's paint, inside the mask.
  out.AdoptTextMarks(colour);
  return out;
}

void DrawIconOver(Canvas& canvas, const IconShape& shape, const std::string& label, int x, int y, int w, int h) {
  if (shape.opaque) {
    canvas.FillRect(x, y, w, h, kCaret);
    return;
  }
  Canvas colour(w, h, kInk);
  Canvas mask(w, h, kBlack);
  ShapeSketch(shape.name, label, w, h).Render(colour, mask);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) canvas.Blend(x + xx, y + yy, colour.At(xx, yy), mask.At(xx, yy).r);
  }
}

}  // namespace demogen
