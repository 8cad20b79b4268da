/*
 * Cuts one picture into equal frames and hands them to the base class, which then runs whatever
 * frame range is set.
 */
#include "objects/effects/wave_animation.h"

#include "display/pictures/dib.h"

CWaveAnimation::CWaveAnimation() : m_nValue(0) {}

CWaveAnimation::~CWaveAnimation() { Release(); }

int CWaveAnimation::Setup(int value, int x, int y) {
  m_nValue = value;
  Place(x, y, 0, 0);
  CDib picture;
  if (!picture.LoadFile(kPictureFile)) return 0;
  const int width = picture.GetWidth() / kFrames;
  const int height = picture.GetHeight();
  if (width < 1 || height < 1) return 0;
  for (int i = 0; i < kFrames; ++i) m_Frames[i].FSetSpriteFromRect(width, height, &picture, i * width, 0, 0);
  // A one-frame range: the wave stands still on frame 0 until Animate widens it.
  SetFrames(0, 0, m_Frames);
  return 1;
}

void CWaveAnimation::Animate() { SetFrameRange(0, kFrames - 1); }

void CWaveAnimation::Release() {
  for (CSprite& frame : m_Frames) frame.Release();
}
