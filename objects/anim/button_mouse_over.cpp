/*
 * Shows one of three button images by making the state number the whole frame range, and runs a
 * timed press through the action pointer. StartButtonDownUpAnim installs the step, which must then
 * be run repeatedly until the clock reaches the end time. Hits gather in a flag and a counter
 * until Init.
 */
#include "objects/anim/button_mouse_over.h"

#include "media/sound/sound_wrappers.h"

// The sound effect is left alone, so Reset keeps it.
void CButtonMouseOver::Init() {
  m_pAction = &CButtonMouseOver::EmptyFunction;
  m_nHitCount = 0;
  m_bHit = 0;
  m_bBlinking = 0;
  m_nState = kStateUp;
}

void CButtonMouseOver::ShowState(int state) {
  m_nState = state;
  SetFrameRange(state, state);
}

void CButtonMouseOver::ButtonUp() { ShowState(kStateUp); }

void CButtonMouseOver::ButtonOver() { ShowState(kStateOver); }

void CButtonMouseOver::ButtonDown(int playSound) {
  ShowState(kStateDown);
  if (playSound && m_nSoundFX >= 0) PlaySoundOn(GetDirectSound(), m_nSoundFX);
}

int CButtonMouseOver::IsHitBy(const platform::Point& point) {
  if (!CAnimationMT::IsHitBy(point)) return 0;
  m_bHit = 1;
  ++m_nHitCount;
  return 1;
}

int CButtonMouseOver::IsOpaqueAreaHitBy(const platform::Point& point) {
  if (!CAnimationMT::IsOpaqueAreaHitBy(point)) return 0;
  m_bHit = 1;
  ++m_nHitCount;
  return 1;
}

void CButtonMouseOver::StartButtonDownUpAnim(int duration) {
  m_nPressDuration = duration;
  m_nPressStep = 0;
  SetAction(&CButtonMouseOver::ButtonDownUpAnim);
}

void CButtonMouseOver::ButtonDownUpAnim() {
  // The end time is taken at the first step, not when the press is requested.
  if (m_nPressStep == 0) {
    ButtonDown(1);
    m_dwPressEnd = GetGameClock() + static_cast<uint32_t>(m_nPressDuration);
    m_nPressStep = 1;
    return;
  }
  if (GetGameClock() >= m_dwPressEnd) {
    ButtonUp();
    m_pAction = &CButtonMouseOver::EmptyFunction;
  }
}

void CButtonMouseOver::Draw(int) { CAnimationMT::Draw(0); }
