// The composition game's placement rules, apart from any picture: when an
// object stands in its place, when it is too big or too small, and how
// its size follows a grow or shrink step or a dragged corner.
//
// Sizes come from the object picture's own size W x H at a scale in
// percent: width = truncation of W x scale x 0.01, height likewise.
#pragma once

// Whether the object at (x, y) with its centre at (centreX, centreY) is
// where it belongs, the target at (targetX, targetY) with its centre at
// (targetCentreX, targetCentreY), with the position tolerance T: both
// corner differences below 2T, or else both centre differences below 2T
// (the squares of half-side T around the two centres overlap).
bool IsPositionRightFor(int x, int y, int centreX, int centreY, int targetX, int targetY, int targetCentreX,
                        int targetCentreY, int tolerance);

// With dw and dh the current size less the natural size and S the size
// tolerance: too big when both differ and either reaches S; when exactly
// one of them is 0, too big (and too small) whatever the other; never when
// both are 0. Too small is the same with -dw and -dh.
bool IsTooBigBy(int dw, int dh, int sizeTolerance);
bool IsTooSmallBy(int dw, int dh, int sizeTolerance);

// The height of a picture W x H shown `width` wide: truncation of
// H x (width x 100.0 / W) x 0.01. 0 for a picture without width.
int HeightForWidth(int pictureWidth, int pictureHeight, int width);

// A step of the scale as far as the next size: the scale first moves by
// `deltaPercent`, then one point at a time until both the width and the
// height differ from the current ones, and neither is below 1 pixel; it
// ends one point past the scale that gave the new size. A search that
// finds no such size within kMaxScaleSearch points gives up (a picture one
// pixel high keeps one height over a hundred points, and has none at all
// below 100 %).
inline constexpr int kMaxScaleSearch = 1000;

struct SizeStep {
  bool possible = false;  // false: the size stays
  int width = 0, height = 0;
  double scale = 0;
};
// `direction` +1 grows, -1 shrinks.
SizeStep StepSize(int pictureWidth, int pictureHeight, int width, int height, double scale, int deltaPercent,
                  int direction);

// The size a dragged corner gives: the width as asked (scale = width x
// 100.0 / W, height from that scale), then the width clamped to
// [minWidth, maxWidth] and the height to [minHeight, maxHeight] each on
// its own, and neither below 1 pixel.
struct CornerSize {
  int width = 0, height = 0;
  double scale = 0;
};
CornerSize SizeFromCorner(int pictureWidth, int pictureHeight, int askedWidth, int minWidth, int maxWidth,
                          int minHeight, int maxHeight);
