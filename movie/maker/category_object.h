// CCategoryObjectST: one entry of the movie maker's object catalogue: a
// critter or prop the child can put into a movie, with its icon for the
// catalogue column and the frames cut from its picture strip. The
// constructor gives the defaults of an empty slot; the catalogue's table
// fills the others.
#pragma once

#include <array>
#include <string>

#include "objects/anim/my_sprite_mt.h"

inline constexpr int kCategoryObjectFrames = 16;

class CCategoryObjectST {
 public:
  CCategoryObjectST() = default;
  CCategoryObjectST(const CCategoryObjectST&) = delete;
  CCategoryObjectST& operator=(const CCategoryObjectST&) = delete;

  // The catalogue id, -1 in an empty slot.
  int ID = -1;
  int numFrames = 0;
  // 1: the frames advance also while the sprite waits between points.
  int nAnimateWhilePaused = 0;
  // The smallest size factor the sprite may be shrunk to.
  float MINsizeFact = 0.4f;
  std::string szIconName;
  std::string szStripName;
  int nIconX = 0;
  int nIconY = 0;
  CMySpriteMT m_Icon;
  std::array<CMySpriteMT, kCategoryObjectFrames> m_Frames;
};
