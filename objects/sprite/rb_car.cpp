/*
 * Keeps a car's square, its picture frame and its glide target in step. Every change of square
 * goes through SetSquare, which turns the car and then sets the target that Glide approaches;
 * JumpToSquare covers the distance at once.
 */
#include "objects/sprite/rb_car.h"

#include <algorithm>

int CRBCar::SetupOnRoad(void* owner, const CRBRoad* road, int car, const char* picture) {
  m_pOwner = owner;
  m_pRoad = road;
  m_nCar = car;
  const int loaded = SetMultipleSprites(picture, 2);
  SetFrameRange(kFacingRight, kFacingRight);
  SetCurrentFrame(kFacingRight);
  m_nDX = m_nDY = kGlideStep;
  m_nTargetSquare = kStartSquare;
  JumpToSquare(kStartSquare);
  return loaded;
}

void CRBCar::SetSquare(int square) {
  square = std::clamp(square, static_cast<int>(kStartSquare), static_cast<int>(kLastSquare));
  m_nPreviousSquare = m_nSquare;
  // Compares with the old square, so it must run before m_nSquare changes; staying put counts as
  // forward.
  FaceTowards(square, square >= m_nSquare ? 1 : -1);
  m_nSquare = square;
  if (m_pRoad != nullptr) {
    const platform::Point place = m_pRoad->CarPlace(square, m_nCar);
    SetTarget(place.x, place.y);
  }
}

void CRBCar::JumpToSquare(int square) {
  SetSquare(square);
  JumpToTarget();
}

void CRBCar::FaceTowards(int square, int direction) {
  const int beyond = square + direction;
  // Only squares of the road count: at either end the car keeps its frame.
  if (m_pRoad == nullptr || square < 0 || square > kLastSquare || beyond < 0 || beyond > kLastSquare) return;
  // Moving from 5 to 4 gives direction -1, so place 3 is compared with place 4.
  const int facing = m_pRoad->CarPlace(beyond, m_nCar).x < m_pRoad->CarPlace(square, m_nCar).x ? kFacingLeft
                                                                                                 : kFacingRight;
  SetFrameRange(facing, facing);
  SetCurrentFrame(facing);
}
