// CPicMatchBoard: what the picture puzzle's pieces share. The puzzle loaded
// last (its rows and columns, row clips, picture, the pointer that points
// at the row being read, the completion animation, the layout) and the
// board's cells: pieces, the selected piece, and how each part of the board
// is drawn (tiles, preview, outlines, pointer). A puzzle's data are let go
// when the next one loads.
#pragma once

#include <array>
#include <string>

#include "display/sprites/sprite.h"
#include "media/flic/flic_play.h"
#include "play/picmatch/picmatch_catalogue.h"
#include "play/picmatch/picmatch_piece.h"

class CDirectSoundInterface;

class CPicMatchBoard {
 public:
  static constexpr const char* kPointerPicture = "bitmap\\picmatch\\vpoint.jpg";

  // The outlines: the cells and the selected piece at rest, and the
  // blinking ones (board and preview; the selected piece and its tile in
  // the preview).
  struct Outline {
    int red, green, blue, width;
  };
  static constexpr Outline kCellOutline{100, 100, 255, 2};
  static constexpr Outline kBoardBlinkOutline{255, 100, 100, 5};
  static constexpr Outline kSelectedBlinkOutline{100, 255, 100, 4};

  CPicMatchBoard() = default;
  CPicMatchBoard(const CPicMatchBoard&) = delete;
  CPicMatchBoard& operator=(const CPicMatchBoard&) = delete;

  // Takes the catalogue's puzzle: Cut, then LoadMedia.
  void Load(const PicMatchCatalogue& catalogue, int drawVB, CDirectSoundInterface* sound);
  // The previous puzzle's data are let go, the layout, the size and the row
  // clips taken, and every piece set in its cell showing its own tile,
  // drawing into `drawVB`.
  void Cut(const PicMatchCatalogue& catalogue, int drawVB);
  // The picture, the pointer and the completion animation (opened at the
  // screen's size, placed on the board). One that cannot be had shows its
  // own message and is left out (the animation counts as ended).
  void LoadMedia(const PicMatchPuzzleRecord& puzzle, CDirectSoundInterface* sound);
  // Lets the puzzle's data go; the pieces stay as they are.
  void Release();

  int GetPieceCount() const { return m_nPieceCount; }
  CPicMatchPiece& GetPiece(int index) { return m_Pieces[static_cast<size_t>(index)]; }
  const CPicMatchPiece& GetPiece(int index) const { return m_Pieces[static_cast<size_t>(index)]; }
  // The piece whose cell holds the point strictly inside; null when none.
  CPicMatchPiece* PieceAt(const platform::Point& point);
  bool AllCorrect() const;
  void ScrambleAll();
  // The tiles the pieces show, in board order (" 2 0 1"), for the debug log.
  std::string DescribeTiles() const;

  int GetRows() const { return m_nRows; }
  int GetCols() const { return m_nCols; }
  int GetCellWidth() const { return m_nRows > 0 && m_nCols > 0 ? m_Layout.puzzleWidth / m_nCols : 0; }
  int GetCellHeight() const { return m_nRows > 0 && m_nCols > 0 ? m_Layout.puzzleHeight / m_nRows : 0; }
  const PicMatchLayout& GetLayout() const { return m_Layout; }
  const CSprite& GetPicture() const { return m_Picture; }
  CSprite& GetPicture() { return m_Picture; }
  const CSprite& GetPointer() const { return m_Pointer; }

  // ---- Drawing (into the pieces' buffer) ----
  // Every piece's step, then its tile; counts the frame for the blinking.
  void DrawPieces();
  // The picture scaled into the preview.
  void DrawPreview();
  void DrawGrid();
  // The selected piece's outline at rest.
  void DrawSelectedOutline();
  // On odd frames: the whole board and the whole preview.
  void DrawBoardAndPreviewBlinking();
  // On odd frames: the selected piece and its tile's cell in the preview.
  void DrawSelectedBlinking();
  // The pointer beside the row being read, while the rows are read.
  void DrawPointer();
  // The completion animation's next frame (until it has ended), over the
  // board.
  void DrawCompletion();
  bool IsCompletionDone() const { return m_Completion.IsDone(); }

  // ---- Reading the rows aloud ----
  // The voice queue: `firstSound`, then the row clips in order up to the
  // first name that begins with "N"; the first piece follows them.
  void StartReadingRows(int firstSound);
  bool IsReadingRows() const { return m_nPieceCount > 0 && m_Pieces[0].IsFollowingRows(); }
  // The row beside which the pointer stands, -1 when none.
  int GetSpokenRow() const { return m_nSpokenRow; }
  // The clips read aloud: those before the first name that begins with "N".
  int CountSpokenRows() const;
  const std::string& GetRowClip(int row) const { return m_RowClips[static_cast<size_t>(row)]; }
  void SetSpokenRow(int row) { m_nSpokenRow = row; }

  CPicMatchPiece* m_pSelected = nullptr;

 private:
  void DrawOutline(int x, int y, int width, int height, const Outline& outline) const;
  bool IsBlinkFrame() const { return (m_nFrameCounter & 1U) != 0; }

  std::array<CPicMatchPiece, kMaxPicMatchPieces> m_Pieces;
  int m_nPieceCount = 0;
  int m_nDrawVB = -1;

  // The loaded puzzle's shared data.
  bool m_bLoaded = false;
  int m_nRows = 0;
  int m_nCols = 0;
  std::array<std::string, kMaxPicMatchPieces> m_RowClips;
  CSprite m_Picture;
  CSprite m_Pointer;
  CFlcPlay m_Completion;
  int m_nSpokenRow = -1;
  PicMatchLayout m_Layout;
  unsigned m_nFrameCounter = 0;
};
