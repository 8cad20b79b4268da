// The crossword board's pictures: the tile strips, the cover, the frame
// and the strip of word pictures, and drawing the whole board.
#include <cstdio>

#include "common/debug_log.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "words/crossword/cross_board.h"

// Loads two groups of pictures: the ones that do not depend on the words (tile sets, cover, frame,
// separator), and a large and a small picture for each word in the strip, whose file names are
// built from the word. Path n of this table fills m_Images.sets[n], so the table's order fixes the
// number of each tile set. Draw paints from back to front: frame, cells, grid lines over the
// cells, then the strip at the top of the screen. The word pictures can be released on their own;
// Release frees both groups.
const char* const CCrossBoard::kTileSetPictures[CCrossTileImages::kSets] = {
    "bitmap\\cross\\tilesbu.jpg", "bitmap\\cross\\tilesbl.jpg", "bitmap\\cross\\tilespu.jpg",
    "bitmap\\cross\\tilespl.jpg", "bitmap\\cross\\tilespc.jpg",
};

namespace {

// The grey of a black cell.
constexpr int kBlackCellGrey = 40;

// The frame's pieces, clockwise from the top-left corner.
enum Piece { kTopLeft, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft };

}  // namespace

void CCrossBoard::LoadHeaderPictures(int vb, int width, int height) {
  LogLine("=== CCrossBoard::LoadHeaderPictures()");
  m_nVB = vb;
  SetScreenSize(width, height);
  for (int set = 0; set < CCrossTileImages::kSets; ++set) {
    LoadSpriteStrip(CCrossTileImages::kFrames, kTileSetPictures[set], m_Images.sets[static_cast<size_t>(set)].data());
  }
  LoadSpriteStrip(CCrossTileImages::kCoverFrames, kCoverPicture, m_Images.cover.data());
  LoadSpriteStrip(kBorderPieces, kBorderPicture, m_Border.data());
  m_Separator.FSetSpriteFromFile(kSeparatorPicture, kNoTransColor);
  m_nLayout = 1;
}

void CCrossBoard::SetImageSets(int boardSet, int deckSet) {
  // Goes through all kCrossMaxCells entries of the board and the deck, not just the rows and
  // columns in use.
  for (int i = 0; i < kCrossMaxCells; ++i) {
    // An uncovered cell keeps the face of the tile played on it.
    if (!m_Board[static_cast<size_t>(i)].m_bUncovered) m_Board[static_cast<size_t>(i)].SetImageSet(boardSet);
    m_Deck[static_cast<size_t>(i)].SetImageSet(deckSet);
  }
}

void CCrossBoard::LoadStripPictures() {
  char name[64];
  for (int slot = 0; slot < m_nStripCount; ++slot) {
    StripSlot& strip = Strip(slot);
    // snprintf cuts the path at 63 characters instead of overrunning the buffer. The folder and
    // "2.jpg" take 18 of them, which leaves 45 for the word.
    std::snprintf(name, sizeof name, "bitmap\\cross\\%s.jpg", strip.word.c_str());
    strip.picture.SetupFromFile(kStripSlotWidth * slot, 0, name);
    strip.picture.Show();
    std::snprintf(name, sizeof name, "bitmap\\cross\\%s2.jpg", strip.word.c_str());
    strip.small.SetupFromFile(0, 0, name);
  }
}

void CCrossBoard::ReleaseStripPictures() {
  // Covers the whole array rather than the first m_nStripCount slots, so it does not depend on the
  // current count and also reaches slots beyond it.
  for (StripSlot& strip : m_Strip) {
    strip.picture.Release();
    strip.small.Release();
  }
}

void CCrossBoard::Release() {
  ReleaseStripPictures();
  for (auto& set : m_Images.sets) {
    for (CSprite& sprite : set) sprite.Release();
  }
  for (CSprite& sprite : m_Images.cover) sprite.Release();
  for (CSprite& sprite : m_Border) sprite.Release();
  m_Separator.Release();
}

// The rectangle is the area inside the frame, and the pieces lie around it. With left 100 and a
// corner 12 wide, the left pieces start at 88. The top-left corner gives the thickness of all
// sides, and the edges are stretched to the rectangle's length.
void CCrossBoard::DrawFrame(std::array<CSprite, kBorderPieces>& pieces, int left, int top, int right, int bottom) {
  const int cornerWidth = pieces[kTopLeft].GetWidth();
  const int cornerHeight = pieces[kTopLeft].GetHeight();
  // A corner without a size or an empty rectangle draws nothing, so no edge is scaled to a zero or
  // negative size.
  if (cornerWidth <= 0 || cornerHeight <= 0 || right <= left || bottom <= top) return;
  const int width = right - left;
  const int height = bottom - top;
  pieces[kTop].DrawScaledTo(left, top - cornerHeight, width, cornerHeight);
  pieces[kBottom].DrawScaledTo(left, bottom, width, cornerHeight);
  pieces[kLeft].DrawScaledTo(left - cornerWidth, top, cornerWidth, height);
  pieces[kRight].DrawScaledTo(right, top, cornerWidth, height);
  pieces[kTopLeft].DrawDefault(left - cornerWidth, top - cornerHeight);
  pieces[kTopRight].DrawDefault(right, top - cornerHeight);
  pieces[kBottomRight].DrawDefault(right, bottom);
  pieces[kBottomLeft].DrawDefault(left - cornerWidth, bottom);
}

void CCrossBoard::Draw(const platform::Point& hover) {
  if (m_nRows > 0 && m_nColumns > 0) {
    // The whole grid is measured from cell (0, 0): the frame and the lines use its position plus
    // multiples of the tile size, while each cell is drawn at its own position. The two agree only
    // while the cells are laid out in even steps of that size.
    const CCrossTile& first = Cell(0, 0);
    const int left = first.m_nX;
    const int top = first.m_nY;
    const int right = left + m_nColumns * m_nTileWidth;
    const int bottom = top + m_nRows * m_nTileHeight;
    DrawFrame(m_Border, left, top, right, bottom);
    for (int row = 0; row < m_nRows; ++row) {
      for (int column = 0; column < m_nColumns; ++column) {
        CCrossTile& cell = Cell(row, column);
        if (cell.IsBlank()) {
          // A black cell is a dark square between the words.
          FillRectangleCoords(m_nVB, cell.m_nX, cell.m_nY, cell.m_nX + m_nTileWidth - 1,
                              cell.m_nY + m_nTileHeight - 1, kBlackCellGrey, kBlackCellGrey, kBlackCellGrey);
          continue;
        }
        cell.Draw(m_Images);
      }
    }
    // The lines come after the cells, which would otherwise paint over them. N columns need N + 1
    // lines, hence the <=.
    for (int column = 0; column <= m_nColumns; ++column) {
      const int x = left + column * m_nTileWidth;
      DrawLine(m_nVB, x, top, x, bottom, 0, 0, 0);
    }
    for (int row = 0; row <= m_nRows; ++row) {
      const int y = top + row * m_nTileHeight;
      // The lowest line goes one pixel further than the others, to take in the bottom-right
      // corner: with right at 400 it is drawn to 401.
      DrawLine(m_nVB, left, y, row == m_nRows ? right + 1 : right, y, 0, 0, 0);
    }
  }
  const int hovered = PictureAt(hover);
  for (int slot = 0; slot < m_nStripCount; ++slot) {
    StripSlot& strip = Strip(slot);
    const int x = kStripSlotWidth * slot;
    if (!strip.won && strip.picture.IsVisible()) {
      CSprite* sprite = strip.picture.GetFrameSprite(0);
      // Only a picture that is not blinking is brightened under the pointer; a blinking one, or
      // one without a first frame, goes through its own Draw.
      if (slot == hovered && sprite != nullptr && !strip.picture.m_bBlinking)
        sprite->DrawBrightDefault(x, 0);
      else
        strip.picture.Draw();
    }
    // Drawn for won slots too, against the right edge of the slot, so the strip keeps its
    // divisions when a picture is gone.
    m_Separator.DrawDefault(x + kStripSlotWidth - m_Separator.GetWidth(), 0);
  }
}
