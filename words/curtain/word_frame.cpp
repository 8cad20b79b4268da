/*
 * Tracks which letter cells of the grid are still masked and draws the frame from that state. The
 * cover flags and the row tallies describe the same fact and have to change together: a tally is
 * the number of uncovered letters in its row, which is how HideUnderlineMask knows that a row is
 * complete. Initialize needs the frame picture loaded beforehand for its width, and itself loads
 * the mask, whose height ShowWordUnderlined uses to place an underline.
 */
#include "words/curtain/word_frame.h"

#include "common/debug_log.h"

using namespace curtain;

CWordFrame::CWordFrame() { CoverAll(); }

bool CWordFrame::OnGrid(Cell cell) {
  // The row is tested first because the column limit depends on it: && stops before kRowLength is
  // read with a bad index.
  return cell.row >= 0 && cell.row < kPairs && cell.column >= 0 &&
         cell.column < kRowLength[static_cast<size_t>(cell.row)];
}

void CWordFrame::CoverAll() {
  for (int r = 0; r < kPairs; ++r) {
    auto& row = m_bCovered[static_cast<size_t>(r)];
    // Clearing the whole row first leaves the columns past its last letter at 0, so DrawFrame can
    // scan all kColumns without looking at row lengths.
    row.fill(0);
    for (int c = 0; c < kRowLength[static_cast<size_t>(r)]; ++c) row[static_cast<size_t>(c)] = 1;
    // The space between the two words holds no letter (SpaceBetweenWords).
    row[static_cast<size_t>(SpaceColumn(r))] = 0;
  }
  m_nTally.fill(0);
}

void CWordFrame::LoadBitmaps() {
  // Loaded once for the visit: a picture that is loaded stays.
  m_Mask.SetSprite1(kMaskPicture, 0, 0, 0, 0, 0);
  for (size_t i = 0; i < m_Underlines.size(); ++i) m_Underlines[i].SetSprite1(kUnderlinePictures[i], 0, 0, 0, 0, 0);
}

void CWordFrame::Initialize() {
  CoverAll();
  LoadBitmaps();
  const int width = m_Sprite.mWidth;
  for (int r = 0; r < kPairs; ++r) {
    // The rows touch without overlapping: row 0 runs from y 39 to 61 and row 1 from 61 to 83.
    // RowAt leaves out the bottom edge, so y 61 belongs to row 1 alone.
    const int top = kRowRectTop + kRowRectHeight * r;
    m_RowRects[static_cast<size_t>(r)] = platform::Rect{0, top, width, top + kRowRectHeight};
  }
  HideWordUnderlined();
  m_bVisible = 1;
}

void CWordFrame::Reset() {
  m_bVisible = 1;
  CoverAll();
  HideWordUnderlined();
}

int CWordFrame::HideUnderlineMask(int x, int y) {
  // This has to precede the division, which rounds toward zero: a point just left of or above the
  // grid would otherwise land in column or row 0.
  if (x < kGridLeft || y < kGridTop) return -1;
  const Cell cell{(x - kGridLeft) / kCellWidth, (y - kGridTop) / kCellHeight};
  if (!OnGrid(cell) || cell.column == SpaceColumn(cell.row)) return -1;
  const size_t r = static_cast<size_t>(cell.row);
  int& covered = m_bCovered[r][static_cast<size_t>(cell.column)];
  // The tally counts the row's revealed letters: a cell revealed twice
  // counts once, so no row is complete before all its letters are shown.
  if (covered) {
    covered = 0;
    ++m_nTally[r];
  }
  // Revealing a cell again in a finished row passes this test too, so the row's number is returned
  // again.
  if (m_nTally[r] < kRowLetters[r]) return -1;
  m_nTally[r] = kRowLetters[r];
  LogLine("CWordFrame::HideUnderlineMask - completed rhyming word pair ", cell.row);
  return cell.row;
}

void CWordFrame::ShowUnderlineMask(std::span<const Cell> cells) {
  for (const Cell& cell : cells) {
    if (!OnGrid(cell) || cell.column == SpaceColumn(cell.row)) continue;
    const size_t r = static_cast<size_t>(cell.row);
    int& covered = m_bCovered[r][static_cast<size_t>(cell.column)];
    // Skipping covered cells keeps a cell listed twice from lowering the tally twice.
    if (covered) continue;
    covered = 1;
    if (m_nTally[r] > 0) --m_nTally[r];
  }
}

void CWordFrame::ClearAllUnderlineMasks() {
  for (int r = 0; r < kPairs; ++r) {
    m_bCovered[static_cast<size_t>(r)].fill(0);
    // The tallies are filled along with the clearing of the flags, so ShowUnderlineMask can count
    // down from them correctly.
    m_nTally[static_cast<size_t>(r)] = kRowLetters[static_cast<size_t>(r)];
  }
}

int CWordFrame::IsCovered(Cell cell) const {
  if (!OnGrid(cell)) return 0;
  return m_bCovered[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
}

int CWordFrame::GetSecondWordX(int row) const {
  if (row < 0 || row >= kPairs) return kGridLeft;
  // The second word starts one cell past the space: with the space in column 3 it begins at
  // kGridLeft + 4 * kCellWidth.
  return kGridLeft + kCellWidth * (SpaceColumn(row) + 1);
}

void CWordFrame::ShowWordUnderlined(int row, int word, int length) {
  HideWordUnderlined();
  if (row < 0 || row >= kPairs || length < kShortestUnderline || length > kLongestUnderline) return;
  const int x = word >= 2 ? GetSecondWordX(row) : kGridLeft;
  const int y = kGridTop + kCellHeight * row + m_Mask.m_Sprite.mHeight;
  m_UnderlinePosition = {x, y};
  // Lengths 3, 4 and 5 select underlines 0, 1 and 2.
  const size_t which = static_cast<size_t>(length - kShortestUnderline);
  m_Underlines[which].m_nX = x;
  m_Underlines[which].m_nY = y;
  m_bUnderlineShown[which] = 1;
}

void CWordFrame::HideWordUnderlined() { m_bUnderlineShown.fill(0); }

int CWordFrame::GetUnderlineShown() const {
  for (size_t i = 0; i < m_bUnderlineShown.size(); ++i) {
    if (m_bUnderlineShown[i]) return kShortestUnderline + static_cast<int>(i);
  }
  return 0;
}

void CWordFrame::DrawFrame() {
  if (!m_bVisible) return;
  Draw(0);
  for (int r = 0; r < kPairs; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      if (m_bCovered[static_cast<size_t>(r)][static_cast<size_t>(c)]) {
        const platform::Point p = CellScreenPoint({c, r});
        m_Mask.DrawXY(p.x, p.y, 0);
      }
    }
  }
  // One underline at a time: the shortest that is shown.
  for (size_t i = 0; i < m_Underlines.size(); ++i) {
    if (m_bUnderlineShown[i]) {
      m_Underlines[i].Draw(0);
      break;
    }
  }
}

int CWordFrame::RowAt(const platform::Point& point) const {
  for (int r = 0; r < kPairs; ++r) {
    const platform::Rect& rect = m_RowRects[static_cast<size_t>(r)];
    if (point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom) return r;
  }
  return -1;
}

void CWordFrame::Release() {
  m_Mask.Release();
  for (CMySpriteMT& underline : m_Underlines) underline.Release();
  CMySpriteMT::Release();
}
