// CTalkingObjectMT: a character that moves its mouth while its sound plays:
// its talk frames run from the rest frame to the last talk frame while the
// sound plays, and it rests on the rest frame otherwise.
#pragma once

#include "objects/anim/animation_mt.h"

class CTalkingObjectMT : public CAnimationMT {
 public:
  CTalkingObjectMT() = default;

  // The rest frame (shown now) and the last talk frame.
  void Setup(int restFrame, int lastTalkFrame);
  // Plays sound `index` and animates the talk frames.
  void StartTalking(int index);
  // When a sound is set: rests, stops the sound if it plays, and forgets it.
  void StopTalking();
  // TRUE while its sound plays. Once the sound has ended it stops talking
  // (no animation, back on the range it was set up with) and answers FALSE;
  // the voice-clip queue is left alone.
  int IsTalking();
  // TRUE only while `index` is its own sound and plays.
  int IsTalking(int index) const;

  int m_bTalking = 0;
  int m_nRestFrame = 0;
  int m_nLastTalkFrame = 0;
};
