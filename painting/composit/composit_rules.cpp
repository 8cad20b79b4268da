/*
 * Does the arithmetic of placement on plain numbers and keeps no state. The scene passes in
 * positions, sizes and tolerances, and gets back a verdict or a new size that it applies itself.
 * Sizes all pass through one truncating conversion, so a step, a dragged corner and a height limit
 * round alike.
 */
#include "painting/composit/composit_rules.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Cuts and does not round: a side of 55 at 50 percent is 27.5 and becomes 27.
int SideAtScale(int side, double scale) { return static_cast<int>(side * scale * 0.01); }

// The shared test of too big and too small, with the differences turned
// the way the question asks.
bool IsOffBy(int dw, int dh, int sizeTolerance) {
  // With a tolerance of 10, differences of 12 and 6 are off, 6 and 3 are not, and 0 and 3 are.
  if (dw == 0 && dh == 0) return false;
  if (dw == 0 || dh == 0) return true;
  return dw >= sizeTolerance || dh >= sizeTolerance;
}

}  // namespace

bool IsPositionRightFor(int x, int y, int centreX, int centreY, int targetX, int targetY, int targetCentreX,
                        int targetCentreY, int tolerance) {
  const int reach = 2 * tolerance;
  // With a tolerance of 10, a difference of 19 passes and 20 does not. The centre test below helps
  // an object of the wrong size: 100 wide at 150, against a target 200 wide at 100, its corner is
  // 50 away but both centres are at 200.
  if (std::abs(x - targetX) < reach && std::abs(y - targetY) < reach) return true;
  return std::abs(centreX - targetCentreX) < reach && std::abs(centreY - targetCentreY) < reach;
}

bool IsTooBigBy(int dw, int dh, int sizeTolerance) { return IsOffBy(dw, dh, sizeTolerance); }

bool IsTooSmallBy(int dw, int dh, int sizeTolerance) { return IsOffBy(-dw, -dh, sizeTolerance); }

int HeightForWidth(int pictureWidth, int pictureHeight, int width) {
  if (pictureWidth <= 0) return 0;
  return SideAtScale(pictureHeight, width * 100.0 / pictureWidth);
}

SizeStep StepSize(int pictureWidth, int pictureHeight, int width, int height, double scale, int deltaPercent,
                  int direction) {
  SizeStep step;
  step.scale = scale + direction * deltaPercent;
  for (int points = 0; points < kMaxScaleSearch; ++points) {
    const int w = SideAtScale(pictureWidth, step.scale);
    const int h = SideAtScale(pictureHeight, step.scale);
    // Moved on before the test, so the result is one point ahead. A picture of 100 x 50 at 100
    // percent, growing by 5, becomes 105 x 52 and returns scale 106.
    step.scale += direction;
    // A size without a pixel on either side is no size: the object would vanish.
    if (w != width && h != height && w >= 1 && h >= 1) {
      step.possible = true;
      step.width = w;
      step.height = h;
      return step;
    }
  }
  return SizeStep{false, width, height, scale};
}

CornerSize SizeFromCorner(int pictureWidth, int pictureHeight, int askedWidth, int minWidth, int maxWidth,
                          int minHeight, int maxHeight) {
  CornerSize size;
  if (pictureWidth <= 0) return size;
  size.scale = askedWidth * 100.0 / pictureWidth;
  // std::clamp needs its lower bound not above its upper one, which the inner max ensures. The
  // scale keeps the width as asked: 300 asked of a picture 200 wide with a limit of 250 gives
  // scale 150 and width 250.
  size.width = std::max(1, std::clamp(askedWidth, minWidth, std::max(minWidth, maxWidth)));
  size.height = std::max(1, std::clamp(SideAtScale(pictureHeight, size.scale), minHeight, std::max(minHeight, maxHeight)));
  return size;
}
