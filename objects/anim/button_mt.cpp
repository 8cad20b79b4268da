/*
 * Runs a button's timed blinking, frame animation and press. The check methods, called repeatedly,
 * move m_nMode from waiting for the sound to running, and Reset ends the run. Blinking and
 * animating share that mode but have separate start times, so use the check that matches the
 * effect wanted.
 */
#include "objects/anim/button_mt.h"

#include "media/sound/sound_wrappers.h"

void CButtonMT::Setup(int mode, int timeLimit) {
  m_nMode = mode;
  m_nBlinkTimeLimit = m_nAnimateTimeLimit = m_nPressTime = timeLimit;
}

// The press time keeps its earlier value, unlike in the other form.
void CButtonMT::Setup(int mode, int timeLimit, int soundIndex) {
  m_nMode = mode;
  m_nBlinkTimeLimit = m_nAnimateTimeLimit = timeLimit;
  // The sound it had becomes the one a reset goes back to; a first sound is
  // both, so that a reset after the blink keeps it.
  SetSoundIndex(soundIndex);
}

int CButtonMT::IsHitBy(const platform::Point& point) {
  if (!CAnimationMT::IsHitBy(point)) return 0;
  m_bHit = 1;
  ++m_nHitCount;
  return 1;
}

void CButtonMT::StartBlinking() {
  CAnimationMT::StartBlinking();
  m_dwBlinkStart = GetGameClock();
  m_nMode = kModeRunning;
}

void CButtonMT::StartAnimating() {
  m_bAnimating = 1;
  m_dwAnimateStart = GetGameClock();
  m_nMode = kModeRunning;
}

bool CButtonMT::SoundPlays() const {
  return m_nSoundIndex >= 0 && IsSoundPlayingOn(GetDirectSound(), m_nSoundIndex);
}

void CButtonMT::CheckBlinkingMode() {
  if (m_nMode == kModeWaitForSound) {
    if (!SoundPlays()) StartBlinking();
  } else if (m_nMode == kModeRunning) {
    // The unsigned difference stays right when the clock wraps past zero.
    if (GetGameClock() - m_dwBlinkStart >= static_cast<uint32_t>(m_nBlinkTimeLimit)) {
      Reset();
      m_nSoundIndex = m_nPrevSoundIndex;
    }
  }
}

void CButtonMT::CheckAnimateMode() {
  if (m_nMode == kModeWaitForSound) {
    if (!SoundPlays()) StartAnimating();
  } else if (m_nMode == kModeRunning) {
    if (GetGameClock() - m_dwAnimateStart >= static_cast<uint32_t>(m_nAnimateTimeLimit)) StopAnimating();
  }
}

void CButtonMT::StartDownUpAnim() {
  m_nPressStep = 0;
  SetAction(&CButtonMT::DownUpAnim);
}

void CButtonMT::DownUpAnim() {
  if (m_nPressStep == 0) {
    SetCurrentFrame(m_nFirstFrame + 1);
    // The time starts at the first step: with a press time of 200 and the clock at 1000, the first
    // frame returns at 1200.
    m_dwPressEnd = GetGameClock() + static_cast<uint32_t>(m_nPressTime);
    m_nPressStep = 1;
    return;
  }
  if (GetGameClock() >= m_dwPressEnd) {
    SetCurrentFrame(m_nFirstFrame);
    m_pAction = &CButtonMT::EmptyFunction;
  }
}

// Time limits survive, but mode 0 makes both checks idle until a new Setup or start.
void CButtonMT::Reset() {
  m_pAction = &CButtonMT::EmptyFunction;
  m_bHit = 0;
  m_nHitCount = 0;
  m_bBlinking = 0;
  m_bAnimating = 0;
  m_dwBlinkStart = m_dwAnimateStart = m_dwPressEnd = 0;
  m_nMode = kModeNone;
  m_nPressStep = 0;
  m_nSoundIndex = m_nPrevSoundIndex;
  SetCurrentFrame(m_nFirstFrame);
}
