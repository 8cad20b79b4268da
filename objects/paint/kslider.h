// CKSlider: a picture panel (a drawer) that slides in from one edge of the
// screen to its open place and back out, with an opening and a closing
// sound. The owner calls DoAction once a frame; a panel sent to close while
// it opens (or to open while it closes) turns back from where it stands.
#pragma once

#include "objects/anim/animation_mt.h"

class CKSlider : public CAnimationMT {
 public:
  enum Edge { kFromLeft = 0, kFromTop = 1, kFromRight = 2, kFromBottom = 3 };
  enum State { kClosed = 0, kOpen = 1, kMoving = 2 };
  enum Move { kStill = 0, kRight = 1, kLeft = 2, kDown = 3, kUp = 4 };

  CKSlider();
  ~CKSlider() override;

  // No action, closed, still.
  void Initialize();
  // The edge, the open place measured from that edge, the two sounds (0 or
  // below: none), and the panel at its hidden place just past the edge.
  void Setup(int direction, int openX, int openY, int openSound, int closeSound);
  void SetAction(void (CKSlider::*action)()) { CAnimationMT::SetAction(AnimationAction(action)); }
  // Moving towards the open place, with the opening sound.
  void StartOpening();
  // One step; at the open place the panel stops exactly there, open, and
  // the opening sound stops.
  void Opening();
  // Moving back out, with the closing sound.
  void StartClosing();
  // One step; just past the edge the panel stops, closed, and the closing
  // sound stops.
  void Closing();
  // Closed at its hidden place at once, without a sound.
  void Reset() override;
  // Nothing to free.
  void Release();

  int m_nDirection = kFromLeft;
  int m_nState = kClosed;
  int m_nMoveDirection = kStill;
  int m_nOpenX = 0, m_nOpenY = 0;
  int m_nOpenSound = 0, m_nCloseSound = 0;

 private:
  void PutAtHiddenPlace();
  void PlayIfAny(int sound);
  void StopIfPlaying(int sound);
  void Stop(State state);
};
