// The road car: its facing by the square beyond its new one, kept at both
// ends of the road; its squares clamped to -1..39; and the plain car other
// games embed, whose action runs through DoAction.
#include <gtest/gtest.h>

#include "objects/sprite/rb_car.h"
#include "tests/objects/object_fixture.h"

namespace objecttest {
namespace {

// A road that runs right on squares 0..9, left on 10..29, right on 30..39.
class ZigZagRoad : public CRBRoad {
 public:
  platform::Point CarPlace(int square, int car) const override {
    if (square < 0) return {0, 400 + car};
    if (square < 10) return {10 * square, 0};
    if (square < 30) return {300 - 10 * square, 50};
    return {10 * square, 100};
  }
};

class RBCarTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    PutPicture("bitmap\\car.jpg", 40, 20, [](int x, int) { return Rgb8{static_cast<uint8_t>(x < 20 ? 200 : 50), 100, 100}; });
    ASSERT_EQ(car_.SetupOnRoad(this, &road_, 1, "bitmap\\car.jpg"), 1);
  }
  ZigZagRoad road_;
  CRBCar car_;
};

TEST_F(RBCarTest, TheCarFacesTheWayTheRoadGoesAndKeepsItsFrameAtTheEnds) {
  struct Step {
    int square;
    int facing;
    int placedSquare;
  };
  // Forward along the road, then back, past both ends.
  const Step steps[] = {
      {0, CRBCar::kFacingRight, 0},   {9, CRBCar::kFacingRight, 9},  {10, CRBCar::kFacingLeft, 10},
      {29, CRBCar::kFacingRight, 29}, {39, CRBCar::kFacingRight, 39}, {45, CRBCar::kFacingRight, 39},
      {38, CRBCar::kFacingLeft, 38},  {20, CRBCar::kFacingRight, 20}, {0, CRBCar::kFacingRight, 0},
      {-3, CRBCar::kFacingRight, -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.square);
    car_.JumpToSquare(step.square);
    EXPECT_EQ(car_.Square(), step.placedSquare);
    EXPECT_EQ(car_.Facing(), step.facing);
    const platform::Point place = road_.CarPlace(step.placedSquare, 1);
    EXPECT_EQ(car_.m_nX, place.x);
    EXPECT_EQ(car_.m_nY, place.y);
  }
}

TEST_F(RBCarTest, TheCarGlidesToItsPlaceAndKnowsItsAimAndTheEnd) {
  car_.JumpToSquare(35);
  car_.AimAt(36);
  EXPECT_FALSE(car_.IsOnTargetSquare());
  EXPECT_FALSE(car_.IsAtEnd());
  car_.Forward();
  EXPECT_TRUE(car_.IsOnTargetSquare());
  EXPECT_TRUE(car_.IsAtEnd());
  EXPECT_EQ(car_.PreviousSquare(), 35);
  // 10 pixels at 8 a frame: two glides.
  car_.Glide();
  EXPECT_EQ(car_.m_nX, 358);
  car_.Glide();
  EXPECT_EQ(car_.m_nX, 360);
  EXPECT_EQ(car_.m_pOwner, this);
}

TEST(RBCarPlain, APlainCarRunsItsActionForItsOwner) {
  CRBCar car;
  int owner = 0;
  car.m_pOwner = &owner;
  car.SetAction([](CGameObject* object) { ++*static_cast<int*>(static_cast<CRBCar*>(object)->m_pOwner); });
  car.DoAction();
  car.DoAction();
  EXPECT_EQ(owner, 2);
}

}  // namespace
}  // namespace objecttest
