// CWaveAnimation: a loop of 14 wave frames cut from one picture. Animate
// opens the whole loop; the owner then animates and draws the object as any
// game object (CGameObject::Animate, CGameObject::Draw).
#pragma once

#include "objects/sprite/game_object.h"

class CWaveAnimation : public CGameObject {
 public:
  static constexpr int kFrames = 14;
  static constexpr const char* kPictureFile = "bitmap\\rb\\snwaveb.jpg";

  CWaveAnimation();
  ~CWaveAnimation();

  // Loads the wave picture into the 14 frames and places the object at
  // (x, y) on frame 0; keeps `value` for the owner. 1, or 0 when the
  // picture could not be had (nothing is drawn then).
  int Setup(int value, int x, int y);
  // Runs the frames 0-13.
  void Animate();
  void Release();

  CSprite m_Frames[kFrames];
  int m_nValue;
};
