// CMovingObject: a game object that moves in a straight line in floating
// point. SetTarget chooses steps so that both coordinates arrive on the same
// Step call: the axis with the longer way goes at its speed, the other in
// proportion. The integer position follows the doubles by truncation.
#pragma once

#include "objects/sprite/game_object.h"

class CMovingObject : public CGameObject {
 public:
  CMovingObject() = default;

  void SetPosition(double x, double y);
  // The target (also as the object's integer target) and the two steps.
  void SetTarget(double x, double y);
  // One step on each axis; an axis within a step of its target lands on it.
  void Step();
  // Both coordinates exactly on the target.
  int IsAtTarget() const { return m_dX == m_dTargetX && m_dY == m_dTargetY; }

  // Steps per call (made positive by SetTarget) and the speeds the owner
  // sets, in pixels per call.
  double m_dStepX = 0, m_dStepY = 0;
  double m_dSpeedX = 0, m_dSpeedY = 0;
  double m_dX = 0, m_dY = 0;
  double m_dTargetX = 0, m_dTargetY = 0;
};
