/*
 * Ties a mouth animation to one sound: the index StartTalking stores is what polling and
 * StopTalking act on, and a negative index means no sound is set.
 */
#include "objects/anim/talking_object_mt.h"

#include "media/sound/sound_wrappers.h"

void CTalkingObjectMT::Setup(int restFrame, int lastTalkFrame) {
  m_nRestFrame = restFrame;
  m_nLastTalkFrame = lastTalkFrame;
  SetCurrentFrame(restFrame);
}

void CTalkingObjectMT::StartTalking(int index) {
  m_bTalking = 1;
  m_bAnimating = 1;
  m_nSoundIndex = index;
  SetFrameRange(m_nRestFrame, m_nLastTalkFrame);
  PlaySoundOn(GetDirectSound(), index);
}

void CTalkingObjectMT::StopTalking() {
  // With no sound set, even the frame range is left as it is.
  if (m_nSoundIndex < 0) return;
  m_bTalking = 0;
  m_bAnimating = 0;
  SetFrameRange(m_nRestFrame, m_nRestFrame);
  if (IsSoundPlayingOn(GetDirectSound(), m_nSoundIndex)) StopSoundOn(GetDirectSound(), m_nSoundIndex);
  m_nSoundIndex = -1;
}

int CTalkingObjectMT::IsTalking() {
  if (m_nSoundIndex < 0) return 0;
  if (IsSoundPlayingOn(GetDirectSound(), m_nSoundIndex)) return 1;
  // The sound has ended: this object's own talk ends with it.
  m_bTalking = 0;
  // The index is kept, so polls after the sound's end repeat this reset for as long as it stays
  // set.
  m_bAnimating = 0;
  ResetOrigFrameRange();
  m_nFrameTimeLimit = 0;
  return 0;
}

int CTalkingObjectMT::IsTalking(int index) const {
  return index == m_nSoundIndex && index >= 0 && IsSoundPlayingOn(GetDirectSound(), index) ? 1 : 0;
}
