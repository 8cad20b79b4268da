// CMovingObject: steps chosen so that both coordinates arrive on the same
// call, the last step landing exactly on the target.
#include "objects/sprite/moving_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Flight {
  double x, y, tx, ty, speedX, speedY;
  int calls;  // Step calls until both coordinates are on the target
};

TEST(MovingObject, BothCoordinatesArriveOnTheSameCall) {
  const Flight flights[] = {
      {0, 0, 30, 10, 5, 5, 6},       {0, 0, 10, 30, 5, 5, 6},     {100, 50, 40, 20, 4, 4, 15},
      {0, 0, -7, 0, 2, 2, 4},        {0, 0, 0, 9, 3, 3, 3},       {5, 5, 5, 5, 3, 3, 0},
      {10.5, 3.25, 0, 0, 1.5, 1, 7}, {0, 0, 100, 99, 1, 1, 100},
  };
  for (const Flight& f : flights) {
    CMovingObject object;
    object.m_dSpeedX = f.speedX;
    object.m_dSpeedY = f.speedY;
    object.SetPosition(f.x, f.y);
    object.SetTarget(f.tx, f.ty);
    EXPECT_GE(object.m_dStepX, 0);
    EXPECT_GE(object.m_dStepY, 0);
    int calls = 0;
    bool xFirst = false, yFirst = false;
    while (!object.IsAtTarget() && calls < 1000) {
      object.Step();
      ++calls;
      const bool xThere = object.m_dX == f.tx;
      const bool yThere = object.m_dY == f.ty;
      if (xThere != yThere && f.tx != f.x && f.ty != f.y) (xThere ? xFirst : yFirst) = true;
    }
    EXPECT_EQ(calls, f.calls) << f.x << "," << f.y << " -> " << f.tx << "," << f.ty;
    EXPECT_FALSE(xFirst || yFirst) << "one axis arrived first: " << f.tx << "," << f.ty;
    EXPECT_EQ(object.m_dX, f.tx);
    EXPECT_EQ(object.m_dY, f.ty);
    EXPECT_EQ(object.m_nX, static_cast<int>(f.tx));
    EXPECT_EQ(object.m_nY, static_cast<int>(f.ty));
    EXPECT_TRUE(object.CGameObject::IsAtTarget());
  }
}

// From (0, 0) towards (30, 10) at speed 5: steps of 5 and 10 / 6, the two
// coordinates approaching together.
TEST(MovingObject, StepsAreProportional) {
  CMovingObject object;
  object.m_dSpeedX = 5;
  object.m_dSpeedY = 5;
  object.SetPosition(0, 0);
  object.SetTarget(30, 10);
  EXPECT_DOUBLE_EQ(object.m_dStepX, 5);
  EXPECT_DOUBLE_EQ(object.m_dStepY, 10.0 / 6);
  for (int call = 1; call <= 5; ++call) {
    object.Step();
    EXPECT_DOUBLE_EQ(object.m_dX, 5.0 * call);
    EXPECT_NEAR(object.m_dY, 10.0 / 6 * call, 1e-9);
    EXPECT_EQ(object.m_nY, static_cast<int>(object.m_dY));
  }
}

// A speed of 0 never moves the object and never leaves it with a step that
// is not a number.
TEST(MovingObject, ZeroSpeedStaysFinite) {
  CMovingObject object;
  object.SetPosition(1, 1);
  object.SetTarget(20, 3);
  EXPECT_TRUE(std::isfinite(object.m_dStepX));
  EXPECT_TRUE(std::isfinite(object.m_dStepY));
  object.Step();
  EXPECT_EQ(object.m_nX, 1);
}

}  // namespace
