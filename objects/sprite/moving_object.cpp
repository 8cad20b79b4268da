#include "objects/sprite/moving_object.h"

#include <climits>
#include <cmath>

namespace {

// Sums of proportional steps gather rounding errors of a few units in the
// last place; a remainder this small counts as arrived, so that both axes
// land on the same call as their steps were chosen to.
constexpr double kArrivalSlack = 1e-9;

// One axis of Step.
double StepAxis(double position, double step, double target) {
  if (position + step < target - kArrivalSlack) return position + step;
  if (position - step > target + kArrivalSlack) return position - step;
  return target;
}

// Whole pixels of a double position, by truncation; a position beyond the
// range of int (from a wild speed) stops at its edge.
int Truncate(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace

void CMovingObject::SetPosition(double x, double y) {
  m_dX = x;
  m_dY = y;
  CGameObject::SetPosition(Truncate(x), Truncate(y));
}

void CMovingObject::SetTarget(double x, double y) {
  m_dTargetX = x;
  m_dTargetY = y;
  CGameObject::SetTarget(Truncate(x), Truncate(y));
  const double dx = std::fabs(x - m_dX);
  const double dy = std::fabs(y - m_dY);
  if (dy <= dx) {
    m_dStepX = m_dSpeedX;
    m_dStepY = dy == 0 ? 0 : dy / (dx / m_dSpeedX);
  } else {
    m_dStepY = m_dSpeedY;
    m_dStepX = dx == 0 ? 0 : dx / (dy / m_dSpeedY);
  }
  m_dStepX = std::fabs(m_dStepX);
  m_dStepY = std::fabs(m_dStepY);
}

void CMovingObject::Step() {
  m_dX = StepAxis(m_dX, m_dStepX, m_dTargetX);
  m_dY = StepAxis(m_dY, m_dStepY, m_dTargetY);
  CGameObject::SetPosition(Truncate(m_dX), Truncate(m_dY));
}
