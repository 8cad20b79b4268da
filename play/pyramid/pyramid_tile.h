// CPyramidTile: one tile of the block hunt's pyramid. Tiles lie in layers;
// each knows the tiles beside it (east and west) and the tiles on it (top)
// and under it (bottom), up to four of each. A tile shows its face's picture
// and says its face's clips when it is matched.
#pragma once

#include <array>
#include <string>

#include "objects/sprite/game_object.h"

class CPyramidTile : public CGameObject {
 public:
  static constexpr int kMaxLinks = 4;
  // The tile's top face lies in the top-right corner of its picture; a
  // click on the shadow below or left of it does not count.
  static constexpr int kFaceWidth = 65, kFaceHeight = 45;
  // The rules the record's setting chooses.
  enum Rule { kClassicRule = 0, kMovableRule = 1 };

  CPyramidTile() = default;

  // Back to a tile with no links, no face, present at (x, y).
  void Reset(int x, int y);
  void SetFace(int face, CSprite* picture, const std::string& firstClip, const std::string& secondClip);
  // `other` lies east of this tile (this one west of it); added once.
  void AddEastLink(CPyramidTile* other);
  // `other` lies under this tile (this one on top of it); added once.
  void AddBottomLink(CPyramidTile* other);
  // The n-th tile under this one; none (with a message) beyond the count.
  CPyramidTile* BottomLink(int index) const;

  bool IsPresent() const { return m_bPresent != 0; }
  // Present with no present tile on it.
  bool IsUncovered() const;
  // May be picked under `rule`: present, nothing on it, in the movable
  // list (movable rule) or with an open side (classic rule).
  bool IsTakeable(int rule) const;
  // Strictly inside the top face.
  bool IsFaceHitBy(int x, int y) const;

  int m_nFace = -1;
  int m_bPresent = 0;
  int m_bHighlighted = 0;
  int m_bMovable = 0;
  int m_nValue = 0;
  std::string m_FirstClip, m_SecondClip;
  std::array<CPyramidTile*, kMaxLinks> m_East{}, m_West{}, m_Top{}, m_Bottom{};
  int m_nEast = 0, m_nWest = 0, m_nTop = 0, m_nBottom = 0;
};
