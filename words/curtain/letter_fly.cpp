/*
 * Works out the letter's position afresh at each step from the time elapsed since the start, so a
 * late frame costs no distance. Setup has to come before StartFlying, which turns start and target
 * into a slope, a leading axis and a vertical direction. StartFlying then installs Flying as the
 * step, and Step runs it until Arrive clears the pointer, hides the sprite and raises the flag
 * that HasArrived reports.
 */
#include "words/curtain/letter_fly.h"

#include <algorithm>
#include <cstdlib>

#include "media/sound/sound_wrappers.h"
#include "objects/sprite/object_owner.h"

namespace {

// Flights are a few hundred pixels; a clock that jumped far cannot push a
// coordinate out of range.
constexpr double kMaxFlightPixels = 1e6;

}  // namespace

void CLetterFly::Initialize(CObjectOwner* game, int flyingSound) {
  m_pGame = game;
  m_nFlyingSound = flyingSound;
  m_pSprite = nullptr;
  m_bArrived = m_bFlying = 0;
  m_pStep = nullptr;
}

uint32_t CLetterFly::Clock() const { return m_pGame != nullptr ? m_pGame->GetGameClock() : 0; }

void CLetterFly::Setup(int x, int y, CMySpriteMT* sprite) {
  m_pSprite = sprite;
  m_nStartX = x;
  m_nStartY = y;
  if (m_pSprite == nullptr) return;
  m_pSprite->m_bVisible = 0;
  m_pSprite->m_nX = x;
  m_pSprite->m_nY = y;
}

void CLetterFly::StartFlying(int tx, int ty) {
  m_bFlying = 1;
  m_bArrived = 0;
  if (m_pSprite != nullptr) {
    m_pSprite->m_bVisible = 1;
    m_pSprite->m_bBlinking = 0;
  }
  m_nTargetX = tx + kTargetOffsetX;
  m_nTargetY = ty + kTargetOffsetY;
  m_dwStartTime = Clock();
  m_nAbsDX = std::abs(m_nTargetX - m_nStartX);
  const int ady = std::abs(m_nTargetY - m_nStartY);
  // A flight straight up or down has no finite slope: x then stays, and a
  // letter that starts on its target arrives at its first step.
  m_dSlope = m_nAbsDX > 0 ? static_cast<double>(ady) / m_nAbsDX : 0;
  m_bUseMotionDX = m_nAbsDX >= ady;
  m_nMoveUp = m_nTargetY >= m_nStartY ? 1 : -1;
  m_pStep = &CLetterFly::Flying;
  if (m_nFlyingSound >= 0 && m_pGame != nullptr) PlaySoundOn(m_pGame->GetDirectSound(), m_nFlyingSound);
}

void CLetterFly::Flying() {
  // The unsigned difference stays right when the clock wraps past its maximum. The cap comes
  // before the cast, since converting a double beyond int's range is undefined. Example: 100 ms
  // give 90 pixels; with 400 to cover in x and 200 in y the slope is 0.5, so x falls by 90 and y
  // changes by 45.
  const double distance = std::min((Clock() - m_dwStartTime) * kVelocity, kMaxFlightPixels);
  const int d = static_cast<int>(distance);
  int x = 0, y = 0;
  bool arrived = false;
  if (m_bUseMotionDX) {
    x = m_nStartX - d;
    y = m_nStartY + m_nMoveUp * static_cast<int>(m_dSlope * d);
    arrived = x <= m_nTargetX + kTolerance;
  } else {
    y = m_nStartY + m_nMoveUp * d;
    // With y leading, the slope is above 1 or else 0, the vertical case, which must not be divided
    // by.
    x = m_dSlope > 0 ? m_nStartX - static_cast<int>(d / m_dSlope) : m_nStartX;
    arrived = (m_nMoveUp < 0 && y <= m_nTargetY + kTolerance) || (m_nMoveUp > 0 && y >= m_nTargetY - kTolerance);
  }
  if (m_pSprite != nullptr) {
    m_pSprite->m_nX = x;
    m_pSprite->m_nY = y;
  }
  if (arrived) Arrive();
}

void CLetterFly::Arrive() {
  m_pStep = nullptr;
  m_bFlying = 0;
  if (m_pSprite != nullptr) {
    m_pSprite->m_bVisible = 0;
    m_pSprite->m_nX = m_nTargetX;
    m_pSprite->m_nY = m_nTargetY;
  }
  if (m_nFlyingSound >= 0 && m_pGame != nullptr) StopSoundOn(m_pGame->GetDirectSound(), m_nFlyingSound);
  m_bArrived = 1;
}

void CLetterFly::Draw() {
  if (m_pSprite != nullptr && m_pSprite->m_bVisible) m_pSprite->Draw(0);
}

void CLetterFly::Reset() {
  if (m_pSprite != nullptr) m_pSprite->m_bVisible = 0;
  m_pSprite = nullptr;
  m_bFlying = m_bArrived = 0;
  m_pStep = nullptr;
}
