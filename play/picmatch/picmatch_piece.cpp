// The picture puzzle's pieces: their cells, tiles, hit test and the row
// follower.
#include "play/picmatch/picmatch_piece.h"

#include <cstdlib>

#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "play/picmatch/picmatch_board.h"

// Keeps one cell's place and its shown tile, and cuts that tile out of the board's shared picture.
// An index counts row by row, so with 3 columns index 5 is column 2, row 1, both for the cell on
// the screen and for the tile in the picture. The board supplies the counts and sizes, so it must
// be set up before its pieces are.
void CPicMatchPiece::LoadAndSet(CPicMatchBoard* board, int drawVB, int index) {
  m_pStep = &CPicMatchPiece::EmptyStep;
  m_pBoard = board;
  m_nDrawVB = drawVB;
  m_nCorrectTile = index;
  m_nShownTile = index;
  const int cols = board->GetCols();
  m_nWidth = board->GetCellWidth();
  m_nHeight = board->GetCellHeight();
  const PicMatchLayout& layout = board->GetLayout();
  SetPosition(layout.puzzleLeftX + m_nWidth * (index % cols), layout.puzzleTopY + m_nHeight * (index / cols));
}

void CPicMatchPiece::FollowRows() {
  CPicMatchBoard& board = *m_pBoard;
  const int spoken = board.CountSpokenRows();
  for (int row = 0; row < spoken; ++row) {
    if (IsGlobalSoundPlaying(board.GetRowClip(row).c_str())) {
      board.SetSpokenRow(row);
      return;
    }
  }
  // A silent moment between two clips is not the end, so the queue must be idle as well.
  if (gSoundQueueActive == 0) m_pStep = &CPicMatchPiece::EmptyStep;
}

void CPicMatchPiece::NextTile() {
  const int tiles = m_pBoard->GetPieceCount();
  // With 6 tiles, 4 goes to 5 and 5 goes back to 0.
  m_nShownTile = m_nShownTile + 1 < tiles ? m_nShownTile + 1 : 0;
}

void CPicMatchPiece::Scramble() {
  const int tiles = m_pBoard->GetPieceCount();
  // With a single tile the loop below could never find a different one.
  if (tiles < 2) return;
  const int before = m_nShownTile;
  do {
    m_nShownTile = std::rand() % tiles;
  } while (m_nShownTile == before);
}

int CPicMatchPiece::IsHitBy(const platform::Point& point) const {
  return point.x > m_nX && point.x < m_nX + m_nWidth && point.y > m_nY && point.y < m_nY + m_nHeight ? 1 : 0;
}

void CPicMatchPiece::Draw() {
  const CSprite& picture = m_pBoard->GetPicture();
  // Tiles are cut from 16-bit pixels only (a picture that did not load has none).
  if (!picture.mBitmap || picture.mBytesPerPixel != 2) return;
  const int cols = m_pBoard->GetCols();
  DrawImagePartTransparent(m_nDrawVB, picture.mBitmap.get(), m_nX, m_nY, m_nWidth * (m_nShownTile % cols),
                           m_nHeight * (m_nShownTile / cols), picture.GetWidth(), picture.GetHeight(), m_nWidth,
                           m_nHeight);
}
