// CLetterFly: the letter that flies in a straight line from a matched
// picture card to its cell in the word frame, at 0.9 pixels a millisecond
// of the owner's game clock. The longer axis sets the pace; the letter
// always moves toward smaller x (the frame lies left of every card) and
// arrives once it is within 5 pixels of its target on that axis, then
// stands exactly on the target, hidden (the frame shows the letter from
// then on).
#pragma once

#include <cstdint>

#include "objects/anim/my_sprite_mt.h"

class CObjectOwner;

class CLetterFly {
 public:
  using StepFunction = void (CLetterFly::*)();

  static constexpr double kVelocity = 0.9;
  static constexpr int kTolerance = 5;
  // The cell's screen point lies this far from the slot point the game
  // aims at.
  static constexpr int kTargetOffsetX = 3, kTargetOffsetY = 33;

  // Velocity and tolerance, no sprite, nothing flying; the owner gives the
  // clock and plays the flying sound.
  void Initialize(CObjectOwner* game, int flyingSound);
  // Takes the letter sprite (one of the game's letter frames, not owned),
  // hides it and puts it, and the start, at (x, y): the card's letter point.
  void Setup(int x, int y, CMySpriteMT* sprite);
  // Shows the letter and flies it to the slot point (tx, ty): its target
  // is the cell's screen point, (tx + 3, ty + 33). Plays the flying sound.
  void StartFlying(int tx, int ty);
  // One tick of the flight (the step function while flying).
  void Flying();
  // The step function: Flying while flying, else nothing.
  void Step() {
    if (m_pStep != nullptr) (this->*m_pStep)();
  }
  // The letter where it is, when shown.
  void Draw();
  // Hides and drops the sprite; nothing flying, not arrived.
  void Reset();
  void Release() {}

  int HasArrived() const { return m_bArrived; }
  int IsFlying() const { return m_bFlying; }
  CMySpriteMT* GetSprite() const { return m_pSprite; }
  int GetX() const { return m_pSprite != nullptr ? m_pSprite->m_nX : m_nStartX; }
  int GetY() const { return m_pSprite != nullptr ? m_pSprite->m_nY : m_nStartY; }
  int GetTargetX() const { return m_nTargetX; }
  int GetTargetY() const { return m_nTargetY; }
  int UsesMotionDX() const { return m_bUseMotionDX; }

 private:
  void Arrive();
  uint32_t Clock() const;

  CObjectOwner* m_pGame = nullptr;
  int m_nFlyingSound = -1;
  CMySpriteMT* m_pSprite = nullptr;
  int m_nStartX = 0, m_nStartY = 0;
  int m_nTargetX = 0, m_nTargetY = 0;
  uint32_t m_dwStartTime = 0;
  // |dy| / |dx|; 0 when the flight has no x to cover.
  double m_dSlope = 0;
  int m_nAbsDX = 0;
  // 1 when |dx| >= |dy|: x sets the pace.
  int m_bUseMotionDX = 1;
  // +1 when the target is not above the start, else -1.
  int m_nMoveUp = 1;
  int m_bArrived = 0;
  int m_bFlying = 0;
  StepFunction m_pStep = nullptr;
};
