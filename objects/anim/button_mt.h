// CButtonMT: an animated button that blinks or animates once its sound has
// ended and stops after a time on the owner's clock, and that can play a
// press animation (the frame after the first for a moment).
#pragma once

#include <cstdint>

#include "objects/anim/animation_mt.h"

class CButtonMT : public CAnimationMT {
 public:
  using ButtonAction = void (CButtonMT::*)();

  enum Mode { kModeNone = 0, kModeWaitForSound = 1, kModeRunning = 2 };

  CButtonMT() = default;

  // The mode and one time (ms) for blinking, animating and the press.
  void Setup(int mode, int timeLimit);
  // The mode, the time for blinking and animating, and the button's sound.
  void Setup(int mode, int timeLimit, int soundIndex);
  // Strictly inside the current frame; a hit sets the hit flag and counts.
  int IsHitBy(const platform::Point& point);
  // Blinking (visible) or animating from now on the owner's clock.
  void StartBlinking();
  void StartAnimating();
  void StopBlinking() { Reset(); }
  void StopAnimating() { Reset(); }
  // Each frame: in mode 1 start once the button's sound has ended; in mode
  // 2 stop once the time has passed.
  void CheckBlinkingMode();
  void CheckAnimateMode();
  void SetAction(ButtonAction action) { m_pAction = AnimationAction(action); }
  // The press: the frame after the first until the press time has passed.
  void StartDownUpAnim();
  void DownUpAnim();
  // Idle: no action, no hits, not blinking or animating, mode 0, the
  // previous sound, the first frame.
  void Reset() override;

  int m_nHitCount = 0;
  uint32_t m_dwBlinkStart = 0;
  int m_nBlinkTimeLimit = 0;
  uint32_t m_dwAnimateStart = 0;
  int m_nAnimateTimeLimit = 0;
  int m_nMode = kModeNone;
  int m_nPressStep = 0;
  int m_nPressTime = 0;
  uint32_t m_dwPressEnd = 0;

 private:
  bool SoundPlays() const;
};
