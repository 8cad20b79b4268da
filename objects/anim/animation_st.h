// CAnimationST: the movie maker's animated sprite, the twin of CAnimationMT:
// the same fields and the same bodies for setting up, drawing with the
// blink, advancing frames, the sound and resetting. What it adds: starting
// and stopping the animation, hit tests on the current frame's scaled copy
// (the movie sprites are drawn scaled), and its own one-value record in the
// movie file, the initial last frame.
#pragma once

#include "objects/anim/animation_mt.h"

class CAnimationST : public CAnimationMT {
 public:
  static const CRuntimeClass classCAnimationST;

  const CRuntimeClass* GetRuntimeClass() const override;
  // Stores or loads one 32-bit value: the last frame of the initial range.
  void Serialize(CArchive& ar) override;

  void StartAnimation() { m_bAnimating = 1; }
  // Strictly inside the current frame's scaled copy placed at (x, y).
  int IsScaledSpriteHitBy(const platform::Point& point) const;
  // Inside, and the scaled copy's pixel under the point is not the frame's
  // transparent colour. The copy keeps its rows bottom first, as every
  // sprite does, so the row under the point is counted from the bottom.
  int IsOpaqueScaledAreaHitBy(const platform::Point& point) const;
};
