// The picture puzzle's board: loading a puzzle into the pieces, the tiles,
// the preview, the outlines, the pointer and the completion animation.
#include "play/picmatch/picmatch_board.h"

#include <algorithm>

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "platform/window.h"

namespace {

// A row clip whose name begins with this ends the rows read aloud.
constexpr char kRowsEndMark = 'N';

// An empty clip ends the rows too, which is how a catalogue cut short leaves them. Only a capital
// N counts: "None.wav" ends the reading, "audio\pm01r1.wav" does not.
bool EndsRows(const std::string& clip) { return clip.empty() || clip[0] == kRowsEndMark; }

}  // namespace

// Cut has to run first: its Release closes the previous puzzle's media, and LoadMedia places the
// animation by the layout that Cut has just taken.
void CPicMatchBoard::Load(const PicMatchCatalogue& catalogue, int drawVB, CDirectSoundInterface* sound) {
  Cut(catalogue, drawVB);
  LoadMedia(catalogue.puzzle, sound);
}

void CPicMatchBoard::Cut(const PicMatchCatalogue& catalogue, int drawVB) {
  Release();
  const PicMatchPuzzleRecord& puzzle = catalogue.puzzle;
  m_Layout = catalogue.layout;
  m_nRows = puzzle.rows;
  m_nCols = puzzle.cols;
  // Keeps every loop over the pieces inside m_Pieces: 2 x 3 gives 6, while 7 x 6 would be held at
  // 36. A board that passed CheckPicMatchBoard is never changed by this.
  m_nPieceCount = std::clamp(m_nRows * m_nCols, 0, kMaxPicMatchPieces);
  m_nDrawVB = drawVB;
  m_RowClips = puzzle.rowClips;
  m_nSpokenRow = -1;
  // The selection points into m_Pieces, whose elements are reused for the new puzzle, so a kept
  // pointer would outline a cell the player has not chosen.
  m_pSelected = nullptr;
  m_bLoaded = true;
  // The pieces are handed this board, so the layout, rows and columns must be in place before the
  // loop starts.
  for (int i = 0; i < m_nPieceCount; ++i) m_Pieces[static_cast<size_t>(i)].LoadAndSet(this, drawVB, i);
}

void CPicMatchBoard::LoadMedia(const PicMatchPuzzleRecord& puzzle, CDirectSoundInterface* sound) {
  m_Picture.FSetSpriteFromFile(puzzle.picture.c_str(), kNoTransColor);
  m_Pointer.FSetSpriteFromFile(kPointerPicture, kNoTransColor);
  m_Completion.OpenScript(puzzle.animation.c_str(), platform::kScreenWidth, platform::kScreenHeight, sound);
  m_Completion.SetPosition(m_Layout.puzzleLeftX, m_Layout.puzzleTopY);
}

void CPicMatchBoard::Release() {
  // Makes a second call, or one before the first Cut, do nothing. The piece count, rows and
  // columns outlive the release.
  if (!m_bLoaded) return;
  m_Picture.Release();
  m_Pointer.Release();
  m_Completion.Close();
  m_bLoaded = false;
}

// Looks only at the pieces in use and returns the first hit in board order.
CPicMatchPiece* CPicMatchBoard::PieceAt(const platform::Point& point) {
  for (int i = 0; i < m_nPieceCount; ++i) {
    if (m_Pieces[static_cast<size_t>(i)].IsHitBy(point)) return &m_Pieces[static_cast<size_t>(i)];
  }
  return nullptr;
}

// Compares no more than the first m_nPieceCount pieces. With no puzzle cut the range is empty and
// the answer is true, so ask only once a board is loaded.
bool CPicMatchBoard::AllCorrect() const {
  return std::all_of(m_Pieces.begin(), m_Pieces.begin() + m_nPieceCount,
                     [](const CPicMatchPiece& piece) { return piece.IsCorrect(); });
}

void CPicMatchBoard::ScrambleAll() {
  for (int i = 0; i < m_nPieceCount; ++i) m_Pieces[static_cast<size_t>(i)].Scramble();
}

std::string CPicMatchBoard::DescribeTiles() const {
  std::string tiles;
  for (int i = 0; i < m_nPieceCount; ++i) tiles += " " + std::to_string(m_Pieces[static_cast<size_t>(i)].m_nShownTile);
  return tiles;
}

void CPicMatchBoard::DrawPieces() {
  // Counted once a frame, before any blinking outline is drawn, so all outlines of a frame see the
  // same parity. A second call in one frame would keep the parity from alternating.
  ++m_nFrameCounter;
  for (int i = 0; i < m_nPieceCount; ++i) {
    CPicMatchPiece& piece = m_Pieces[static_cast<size_t>(i)];
    // The step goes before the drawing, so a change it makes to the piece shows in the same frame.
    piece.DoStep();
    piece.Draw();
  }
}

void CPicMatchBoard::DrawPreview() {
  // A preview of no size, or one larger than the screen, is not drawn.
  const int width = m_Layout.previewWidth, height = m_Layout.previewHeight;
  if (width < 1 || height < 1 || width > platform::kScreenWidth || height > platform::kScreenHeight) return;
  if (!m_Picture.mBitmap) return;
  m_Picture.DrawScaledTo(m_Layout.previewLeftX, m_Layout.previewTopY, width, height);
}

void CPicMatchBoard::DrawOutline(int x, int y, int width, int height, const Outline& outline) const {
  // DrawRectangle is given two corners rather than a size: x 70 with width 180 becomes 70 and 250.
  DrawRectangle(m_nDrawVB, x, y, x + width, y + height, outline.red, outline.green, outline.blue, outline.width);
}

void CPicMatchBoard::DrawGrid() {
  for (int i = 0; i < m_nPieceCount; ++i) {
    const CPicMatchPiece& piece = m_Pieces[static_cast<size_t>(i)];
    DrawOutline(piece.m_nX, piece.m_nY, piece.GetCellWidth(), piece.GetCellHeight(), kCellOutline);
  }
}

void CPicMatchBoard::DrawSelectedOutline() {
  if (m_pSelected == nullptr) return;
  DrawOutline(m_pSelected->m_nX, m_pSelected->m_nY, m_pSelected->GetCellWidth(), m_pSelected->GetCellHeight(),
              kCellOutline);
}

void CPicMatchBoard::DrawBoardAndPreviewBlinking() {
  if (!IsBlinkFrame()) return;
  DrawOutline(m_Layout.puzzleLeftX, m_Layout.puzzleTopY, m_Layout.puzzleWidth, m_Layout.puzzleHeight,
              kBoardBlinkOutline);
  DrawOutline(m_Layout.previewLeftX, m_Layout.previewTopY, m_Layout.previewWidth, m_Layout.previewHeight,
              kBoardBlinkOutline);
}

void CPicMatchBoard::DrawSelectedBlinking() {
  // The row and column tests guard the divisions and the remainder below.
  if (m_pSelected == nullptr || !IsBlinkFrame() || m_nCols < 1 || m_nRows < 1) return;
  DrawOutline(m_pSelected->m_nX, m_pSelected->m_nY, m_pSelected->GetCellWidth(), m_pSelected->GetCellHeight(),
              kSelectedBlinkOutline);
  // The tile shown, not the piece's own place, picks the preview cell. Tiles are numbered along
  // the rows: with 2 x 2 cells and a 150 x 150 preview at 460,60, tile 3 is column 1, row 1, so
  // its outline starts at 535,135 and is 75 wide.
  const int tile = m_pSelected->m_nShownTile;
  const int width = m_Layout.previewWidth / m_nCols, height = m_Layout.previewHeight / m_nRows;
  DrawOutline(m_Layout.previewLeftX + width * (tile % m_nCols), m_Layout.previewTopY + height * (tile / m_nCols), width,
              height, kSelectedBlinkOutline);
}

void CPicMatchBoard::DrawPointer() {
  if (!IsReadingRows() || m_nSpokenRow < 0) return;
  // The pointer's right edge touches the board's left edge. On a board 360 high with 2 rows and
  // its top at 60, row 1 puts the pointer's top at 60 + 180 = 240.
  m_Pointer.Draw(m_Layout.puzzleLeftX - m_Pointer.GetWidth(), m_Layout.puzzleTopY + m_nSpokenRow * GetCellHeight(),
                 m_nDrawVB);
}

void CPicMatchBoard::DrawCompletion() {
  // Once the animation is done no more frames are read, but it is still drawn for as long as it
  // stays open.
  if (!m_Completion.IsDone()) m_Completion.ReadNextFrame();
  if (m_Completion.IsOpen()) m_Completion.Draw(m_nDrawVB);
}

// Stops at the first ending clip even if later ones have names: three rows whose second clip
// begins with "N" count as 1.
int CPicMatchBoard::CountSpokenRows() const {
  int rows = 0;
  while (rows < m_nRows && !EndsRows(m_RowClips[static_cast<size_t>(rows)])) ++rows;
  return rows;
}

void CPicMatchBoard::StartReadingRows(int firstSound) {
  ClearSoundQueue();
  PlaySoundQueue(1, firstSound);
  // Stays -1 when there are no clips to read, and DrawPointer then draws nothing.
  m_nSpokenRow = -1;
  const int rows = CountSpokenRows();
  for (int row = 0; row < rows; ++row) AppendSoundQueue(1, m_RowClips[static_cast<size_t>(row)]);
  if (rows > 0) m_nSpokenRow = 0;
  // The first piece carries the reading: DrawPieces runs its step each frame, and IsReadingRows
  // asks this same piece. It is set even when no row has a clip.
  if (m_nPieceCount > 0) m_Pieces[0].m_pStep = &CPicMatchPiece::FollowRows;
}
