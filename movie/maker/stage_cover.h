// CStageCover: what the movie maker's screens must clear before they draw.
// Both screens put the scene opaque at its place and a full-screen picture
// over it (the stage's frame, or the sound stage's backdrop) whose pixel 0
// is transparent; only the pixels neither of them draws on would still show
// the last frame. Those are worked out once for a pair of pictures, and a
// frame clears only the rectangle around them (none where the two cover
// the screen) instead of the whole buffer.
#pragma once

#include <cstdint>

#include "platform/surface.h"

class CMySpriteMT;

class CStageCover {
 public:
  // Clears to pixel 0 the part of buffer `vb` (the screen buffer, active)
  // that `scene`, put opaque, and `frame`, put at (0, 0) with 0
  // transparent, leave uncovered; the whole buffer when the clip rectangle
  // is not the whole buffer or either picture is not a plain 16-bit one
  // (blinking, another depth).
  void ClearUncovered(int vb, const CMySpriteMT& scene, const CMySpriteMT& frame);

  // The rectangle around the pixels of a 640x480 screen that the two leave
  // uncovered (empty when they cover it all).
  static platform::Rect UncoveredArea(const CMySpriteMT& scene, const CMySpriteMT& frame);

 private:
  // The pictures the area was worked out for: the scene's place and size
  // (its pixels do not matter, it is opaque) and the frame's pixels (their
  // set-up) and size.
  struct Key {
    bool sceneShown = false;
    int sceneX = 0, sceneY = 0, sceneWidth = 0, sceneHeight = 0;
    uint64_t framePixels = 0;
    int frameWidth = 0, frameHeight = 0;
    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const CMySpriteMT& scene, const CMySpriteMT& frame);

  bool m_bKnown = false;
  Key m_Key;
  platform::Rect m_Area{};
};
