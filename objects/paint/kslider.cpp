/*
 * Slides a panel between a hidden place just past one screen edge and its open place. StartOpening
 * and StartClosing turn the edge into a move direction and install Opening or Closing as the
 * action, which then moves one step per call until it arrives and Stop removes it. Neither start
 * resets the position, which is what lets a panel turn back halfway. Setup has to come first, as
 * it supplies the edge, the open place and the sounds.
 */
#include "objects/paint/kslider.h"

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "objects/paint/animation_frame.h"

namespace {

// Moves `position` up (or down) by `step`; once it has reached or passed
// `stop` it is put exactly there. True when it stands there.
bool StepUpTo(int& position, int step, int stop) {
  // Overshoot is cut off: from 90 with step 15 and stop 100, the position becomes 105, is put to
  // 100, and the result is true. The step has to be positive, or a position short of the stop
  // never arrives.
  position += step;
  if (position < stop) return false;
  position = stop;
  return true;
}
bool StepDownTo(int& position, int step, int stop) {
  position -= step;
  if (position > stop) return false;
  position = stop;
  return true;
}

}  // namespace

CKSlider::CKSlider() { Initialize(); }

CKSlider::~CKSlider() { Release(); }

void CKSlider::Initialize() {
  CAnimationMT::SetAction(&CAnimationMT::EmptyFunction);
  m_nState = kClosed;
  m_nMoveDirection = kStill;
}

void CKSlider::Setup(int direction, int openX, int openY, int openSound, int closeSound) {
  m_nDirection = direction;
  m_nOpenX = openX;
  m_nOpenY = openY;
  m_nOpenSound = openSound;
  m_nCloseSound = closeSound;
  PutAtHiddenPlace();
}

// Sets only the axis the panel slides along; the other coordinate stays as the owner placed it.
// From the left or top the picture must already be there, because without a current frame the size
// is 0 and the panel would sit at 0, inside the screen. These places match the stops in Closing.
void CKSlider::PutAtHiddenPlace() {
  switch (m_nDirection) {
    case kFromLeft: m_nX = -CurrentFrameWidth(*this); break;
    case kFromTop: m_nY = -CurrentFrameHeight(*this); break;
    case kFromRight: m_nX = m_nScreenWidth; break;
    case kFromBottom: m_nY = m_nScreenHeight; break;
    default: break;
  }
}

void CKSlider::PlayIfAny(int sound) {
  if (sound > 0) PlaySoundOn(GetDirectSound(), sound);
}

void CKSlider::StopIfPlaying(int sound) {
  if (sound > 0 && IsSoundPlayingOn(GetDirectSound(), sound)) StopSoundOn(GetDirectSound(), sound);
}

void CKSlider::Stop(State state) {
  m_nState = state;
  m_nMoveDirection = kStill;
  // The visible flag is left alone, so a closed panel is out of sight only by its position.
  CAnimationMT::SetAction(&CAnimationMT::EmptyFunction);
}

void CKSlider::StartOpening() {
  m_bVisible = 1;
  m_nState = kMoving;
  switch (m_nDirection) {
    case kFromLeft: m_nMoveDirection = kRight; break;
    case kFromTop: m_nMoveDirection = kDown; break;
    case kFromRight: m_nMoveDirection = kLeft; break;
    case kFromBottom: m_nMoveDirection = kUp; break;
    default: m_nMoveDirection = kStill; break;
  }
  PlayIfAny(m_nOpenSound);
  SetAction(&CKSlider::Opening);
}

void CKSlider::Opening() {
  // Stays true for kStill, so a panel with an unknown edge ends on its first step without moving.
  bool arrived = true;
  switch (m_nMoveDirection) {
    case kRight: arrived = StepUpTo(m_nX, m_nDX, m_nOpenX); break;
    // The open place is measured from the right edge to the panel's right side: on a screen 640
    // wide, with m_nOpenX 20 and a picture 100 wide, x stops at 520.
    case kLeft: arrived = StepDownTo(m_nX, m_nDX, m_nScreenWidth - m_nOpenX - CurrentFrameWidth(*this)); break;
    case kDown: arrived = StepUpTo(m_nY, m_nDY, m_nOpenY); break;
    case kUp: arrived = StepDownTo(m_nY, m_nDY, m_nScreenHeight - m_nOpenY - CurrentFrameHeight(*this)); break;
    default: break;
  }
  if (!arrived) return;
  Stop(kOpen);
  StopIfPlaying(m_nOpenSound);
}

void CKSlider::StartClosing() {
  m_bVisible = 1;
  m_nState = kMoving;
  switch (m_nDirection) {
    case kFromLeft: m_nMoveDirection = kLeft; break;
    case kFromTop: m_nMoveDirection = kUp; break;
    case kFromRight: m_nMoveDirection = kRight; break;
    case kFromBottom: m_nMoveDirection = kDown; break;
    default: m_nMoveDirection = kStill; break;
  }
  PlayIfAny(m_nCloseSound);
  SetAction(&CKSlider::Closing);
}

void CKSlider::Closing() {
  bool arrived = true;
  switch (m_nMoveDirection) {
    case kRight: arrived = StepUpTo(m_nX, m_nDX, m_nScreenWidth); break;
    case kLeft: arrived = StepDownTo(m_nX, m_nDX, -CurrentFrameWidth(*this)); break;
    case kDown: arrived = StepUpTo(m_nY, m_nDY, m_nScreenHeight); break;
    case kUp: arrived = StepDownTo(m_nY, m_nDY, -CurrentFrameHeight(*this)); break;
    default: break;
  }
  if (!arrived) return;
  Stop(kClosed);
  StopIfPlaying(m_nCloseSound);
}

void CKSlider::Reset() {
  // Initialize leaves the edge from Setup in place, which PutAtHiddenPlace needs next.
  Initialize();
  PutAtHiddenPlace();
}

void CKSlider::Release() { LogLine("CKSlider::Release()"); }
