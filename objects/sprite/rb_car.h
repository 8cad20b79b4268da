// CRBCar: a game object that runs its own action each frame on behalf of an
// owner. The rhyming road's cars are built on it, and other games embed one
// as a moving piece (the gold cart's cart) or call its action through it (the
// sorting machine's bee).
//
// On a road (CRBRoad) the car stands on a square, -1 (before the road) to
// 39; it faces right (frame 0) unless the square beyond its new one, in the
// direction it travelled, lies to the left (frame 1), and glides to its
// place on the square by 8 pixels a frame.
#pragma once

#include "objects/sprite/game_object.h"
#include "platform/input.h"

// Where a car stands on a square of the road: car 0 or 1, square -1..39.
class CRBRoad {
 public:
  virtual ~CRBRoad() = default;
  virtual platform::Point CarPlace(int square, int car) const = 0;
};

class CRBCar : public CGameObject {
 public:
  static constexpr int kStartSquare = -1, kLastSquare = 39;
  // A car on this square or beyond has reached the end of the road.
  static constexpr int kEndSquare = 36;
  static constexpr int kFacingRight = 0, kFacingLeft = 1;
  static constexpr int kGlideStep = 8;

  CRBCar() = default;

  // The car's two frames (facing right, facing left) cut from the picture;
  // it stands before the road. 1 when the picture loaded.
  int SetupOnRoad(void* owner, const CRBRoad* road, int car, const char* picture);

  // Clamped to -1..39; the facing is chosen and the car glides there.
  void SetSquare(int square);
  void Forward() { SetSquare(m_nSquare + 1); }
  void Back() { SetSquare(m_nSquare - 1); }
  // Straight to its place (after a slide, or a new game).
  void JumpToSquare(int square);
  int Square() const { return m_nSquare; }
  int PreviousSquare() const { return m_nPreviousSquare; }
  void AimAt(int square) { m_nTargetSquare = square; }
  int TargetSquare() const { return m_nTargetSquare; }
  bool IsOnTargetSquare() const { return m_nSquare == m_nTargetSquare; }
  bool IsAtEnd() const { return m_nSquare >= kEndSquare; }
  // One glide step towards the place on its square.
  void Glide() { MoveToTarget(); }
  int Facing() const { return m_nCurrentFrame == kFacingLeft ? kFacingLeft : kFacingRight; }

  // The object that set the car up; its action reads it back.
  void* m_pOwner = nullptr;

 private:
  void FaceTowards(int square, int direction);

  const CRBRoad* m_pRoad = nullptr;
  int m_nCar = 0;
  int m_nSquare = kStartSquare;
  int m_nPreviousSquare = kStartSquare;
  int m_nTargetSquare = kStartSquare;
};
