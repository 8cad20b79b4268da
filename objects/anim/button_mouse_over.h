// CButtonMouseOver: a button with an up, an over and a down image (frames 0,
// 1 and 2), a sound effect for the press, and a press animation that holds
// the down image for a time on the owner's clock.
#pragma once

#include <cstdint>

#include "objects/anim/animation_mt.h"

class CButtonMouseOver : public CAnimationMT {
 public:
  using ButtonAction = void (CButtonMouseOver::*)();

  enum State { kStateUp = 0, kStateOver = 1, kStateDown = 2 };

  CButtonMouseOver() { Init(); }

  // No action, no hits, not blinking, up.
  void Init();
  void ButtonUp();
  void ButtonOver();
  // Down; with `playSound` set the sound effect plays, when there is one.
  void ButtonDown(int playSound);
  void SetSoundFX(int index) { m_nSoundFX = index; }
  // The base tests; a hit sets the hit flag and counts.
  int IsHitBy(const platform::Point& point);
  int IsOpaqueAreaHitBy(const platform::Point& point);
  // The press: down with the sound effect, up again after `duration` ms.
  void StartButtonDownUpAnim(int duration);
  void ButtonDownUpAnim();
  void SetAction(ButtonAction action) { m_pAction = AnimationAction(action); }
  // Drawn with transparency whatever the argument.
  void Draw(int opaque) override;
  void Draw() { CAnimationMT::Draw(0); }
  void Reset() override { Init(); }
  void Release() {}

  int m_nHitCount = 0;
  int m_nState = kStateUp;
  int m_nSoundFX = -1;
  int m_nPressDuration = 0;
  int m_nPressStep = 0;
  uint32_t m_dwPressEnd = 0;

 private:
  void ShowState(int state);
};
