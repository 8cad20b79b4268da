// The size of an animated object's current frame, 0 when it has none: the
// mop and the sliding panel move by the size of their picture.
#pragma once

#include "objects/anim/animation_mt.h"

inline int CurrentFrameWidth(const CAnimationMT& object) {
  const CMySpriteMT* frame = object.GetCurrentFrameSprite();
  return frame != nullptr ? frame->m_Sprite.mWidth : 0;
}

inline int CurrentFrameHeight(const CAnimationMT& object) {
  const CMySpriteMT* frame = object.GetCurrentFrameSprite();
  return frame != nullptr ? frame->m_Sprite.mHeight : 0;
}
