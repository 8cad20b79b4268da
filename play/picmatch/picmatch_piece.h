// CPicMatchPiece: one cell of the picture puzzle's board. It stands at its
// cell's top-left, is one cell in size, and shows one tile of the picture:
// its shown tile. A click moves it to the next tile; it is correct when the
// shown tile is its own (its index on the board).
//
// A piece also has a step its board runs every frame: nothing, or, for the
// first piece while a solved picture's rows are read aloud, the row
// follower.
#pragma once

#include "objects/sprite/game_object.h"
#include "platform/input.h"

class CPicMatchBoard;

class CPicMatchPiece : public CGameObject {
 public:
  using Step = void (CPicMatchPiece::*)();

  // Cell `index` of the board's puzzle: owner, drawing buffer, place and
  // size, and its own tile shown.
  void LoadAndSet(CPicMatchBoard* board, int drawVB, int index);

  // The shared idle step, and the row follower: every frame the spoken row
  // becomes the first row whose clip sounds; once none sounds and the voice
  // queue is idle, the piece goes idle again.
  void EmptyStep() {}
  void FollowRows();
  void DoStep() { (this->*m_pStep)(); }
  bool IsFollowingRows() const { return m_pStep == &CPicMatchPiece::FollowRows; }

  // The next tile, after the last the first.
  void NextTile();
  // A random tile other than the one shown (the board has two or more).
  void Scramble();
  bool IsCorrect() const { return m_nShownTile == m_nCorrectTile; }
  // Strictly inside the cell.
  int IsHitBy(const platform::Point& point) const;
  // The shown tile in the cell, pixel 0 transparent.
  void Draw();

  int GetCellWidth() const { return m_nWidth; }
  int GetCellHeight() const { return m_nHeight; }

  Step m_pStep = &CPicMatchPiece::EmptyStep;
  CPicMatchBoard* m_pBoard = nullptr;
  int m_nDrawVB = -1;
  int m_nCorrectTile = 0;
  int m_nShownTile = 0;
};
