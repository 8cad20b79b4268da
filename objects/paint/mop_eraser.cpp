/*
 * Steps a picture across the screen and back, one step per call of the current action. MoveRight
 * runs until the right edge reaches the screen width, MoveLeft until the picture has left on the
 * other side, and then the empty action takes over. Nothing moves until StartMoveRight sets the
 * first action.
 */
#include "objects/paint/mop_eraser.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "objects/paint/animation_frame.h"
#include "objects/paint/draw_buffer16.h"

CMopEraser::CMopEraser() { Initialize(); }

CMopEraser::~CMopEraser() { Release(); }

void CMopEraser::Initialize() {
  CAnimationMT::SetAction(&CAnimationMT::EmptyFunction);
  m_nState = kIdle;
  m_nRightX = 0;
  m_nWipeMargin = kWipeMargin;
  m_nWipeX = -m_nWipeMargin;
  m_bReachedEnd = 0;
  SetFrameRange(0, 0);
}

void CMopEraser::StartMoveRight() {
  m_nState = kSweepingRight;
  m_bVisible = 1;
  m_nRightX = 0;
  m_bReachedEnd = 0;
  m_nX = -CurrentFrameWidth(*this);
  m_nWipeX = -m_nWipeMargin;
  LogLine("SND_SQUEEGEE");
  if (m_nSoundIndex >= 0) PlaySoundOn(GetDirectSound(), m_nSoundIndex);
  SetAction(&CMopEraser::MoveRight);
}

void CMopEraser::MoveRight() {
  const int width = CurrentFrameWidth(*this);
  m_nX += m_nDX;
  m_nState = kSweepingRight;
  m_nRightX = m_nX + width;
  // A picture 100 wide at x -90 has its right edge at 10 and its wipe edge at -30, so nothing is
  // wiped yet.
  m_nWipeX = m_nRightX - m_nWipeMargin;
  if (m_nRightX < m_nScreenWidth) return;
  if (m_nSoundIndex >= 0) {
    CDirectSoundInterface* sound = GetDirectSound();
    if (IsSoundPlayingOn(sound, m_nSoundIndex)) StopSoundOn(sound, m_nSoundIndex);
    PlaySoundOn(sound, m_nSoundIndex);
  }
  m_bReachedEnd = 1;
  m_nX = 0;
  m_nRightX = width;
  m_nWipeX = width - m_nWipeMargin;
  SetAction(&CMopEraser::MoveLeft);
}

void CMopEraser::MoveLeft() {
  const int width = CurrentFrameWidth(*this);
  m_nX -= m_nDX;
  m_nState = kSweepingLeft;
  m_nRightX = m_nX + width;
  if (m_nRightX >= 1) return;
  m_nX = -width;
  m_bVisible = 0;
  m_nRightX = 0;
  m_nState = kIdle;
  CAnimationMT::SetAction(&CAnimationMT::EmptyFunction);
}

void CMopEraser::Reset() {
  Initialize();
  m_bVisible = 0;
}

void CMopEraser::Release() { LogLine("CMopEraser::Release()"); }

void WipeDrawingUpTo(CDrawBuffer16& drawing, int edgeX) {
  // The difference is taken in 64 bits so that extreme columns cannot overflow; the clamp brings
  // it back into int range.
  const int64_t columns = int64_t{edgeX} - drawing.m_nX;
  drawing.EraseColorsLeftToRight(static_cast<int>(std::clamp<int64_t>(columns, INT_MIN, INT_MAX)));
}
