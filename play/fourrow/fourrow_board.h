// The four-in-a-row board: a grid of picture tiles in a random order. A
// card names an attribute (a colour, a shape or an object word) and a
// candy may go only on a free tile whose picture has it; four candies of
// one player in a line (across, down or diagonal) win.
//
// The board owns the tile table (the attribute words and the picture of
// each line), the shared pictures the tiles are drawn with (the appearance
// strip and the candies) and the candy animations of the clearing. Each
// tile knows its eight neighbours, so the lines of four are walked by links
// and a window that reaches the edge ends there.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "display/sprites/sprite.h"
#include "media/flic/flic_play.h"
#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "play/fourrow/fourrow_data.h"

class CCandyPlayer;
class CDirectSoundInterface;
class CFourRowDifficulty;

// Needs and window counts of the computer's scan: a tile that is not a
// legal move, and a tile not yet scanned.
inline constexpr int kFourRowNotAMove = -9999;
inline constexpr int kFourRowUnscanned = 9999;
// The tiles of a line that wins.
inline constexpr int kFourInARow = 4;

class CFourRowTile : public CGameObject {
 public:
  // The eight links, in their order.
  enum Link { kRight, kBelow, kUpLeft, kUpRight, kLeft, kAbove, kDownLeft, kDownRight, kLinkCount };
  // The appearance strip's frames; past the last the tile shows its picture.
  static constexpr int kAppearFrames = 7;
  static constexpr int kAppearNotBegun = -1;

  // The line scan of this tile as the start of a window of four, for
  // `side`, in the directions right, below, down-right, up-right: a window
  // is open when it holds four tiles, none of them another side's; then
  // each of its tiles takes the smaller of its own need and the window's
  // need (4 less the side's candies in it) and counts one more window. At
  // the end this tile's own need is at most 4 and at most the need of every
  // open window that starts here.
  void ScoreLines(const CCandyPlayer* side);
  // Whether one of the picture's attribute words is `word`, whatever the
  // case of either (the tile table is upper-cased when read, card words are
  // not).
  bool AcceptsCard(const char* word) const;
  bool IsFree() const { return m_pOwner == nullptr; }
  bool HasAttribute(const char* word) const { return AcceptsCard(word); }
  // Whether the appearance has run its frames, so the picture shows.
  bool HasAppeared() const { return m_nAppearFrame >= kAppearFrames; }

  std::array<CFourRowTile*, kLinkCount> m_pLinks{};
  int m_nWindowCount = 0;
  int m_nOwnNeed = kFourRowUnscanned;
  int m_nOpponentNeed = 0;
  const CCandyPlayer* m_pOwner = nullptr;
  // The tile's line of the tile table, -1 before a layout.
  int m_nPicture = -1;
  const FourRowTileLine* m_pLine = nullptr;
  int m_nRow = 0;
  int m_nColumn = 0;
  // The appearance frame: kAppearNotBegun, then 0..6, then done.
  int m_nAppearFrame = kAppearNotBegun;
  int m_bHighlighted = 0;
  int m_bTakenByJar = 0;
};

// What FindComputerMove chose: the tile (null only on an empty board) and
// whether a step of the search chose it, or the first fitting tile stood in.
struct FourRowMove {
  CFourRowTile* tile = nullptr;
  bool chosen = false;
};

class CFourRowBoard {
 public:
  static constexpr int kMaxRows = kFourRowMaxRows;
  static constexpr int kMaxColumns = kFourRowMaxColumns;
  static constexpr int kMaxTiles = kMaxRows * kMaxColumns;
  // The shared pictures' frames.
  static constexpr int kCandyStripFrames = 6;
  static constexpr int kCandyAnimations = 3;
  static constexpr const char* kTileStatePicture = "bitmap\\fourrow\\tileopa.jpg";
  static constexpr const char* kCandyPicture = "bitmap\\fourrow\\candy.jpg";
  static constexpr const char* kLidScript = "flic\\fourrow\\lid.fls";
  static constexpr std::array<const char*, kCandyAnimations> kCandyScripts = {
      "flic\\fourrow\\jell.fls", "flic\\fourrow\\corn.fls", "flic\\fourrow\\mint.fls"};
  static constexpr const char* kNoChoiceMessage = "Can't find best board tile position";

  // The program's message box, unless a test answers in its place.
  using MessageFunction = int (*)(const char* text, int exitOnAbort, int showRetry);
  static MessageFunction sShowMessage;

  CFourRowBoard();
  ~CFourRowBoard();
  CFourRowBoard(const CFourRowBoard&) = delete;
  CFourRowBoard& operator=(const CFourRowBoard&) = delete;

  // Reads the sizes and the tile table. False when the board cannot be
  // played (IsPlayableBoard); the data stays for a look.
  bool Load(FILE* file);
  // The tile pictures, the appearance strip and the candy strip; the candy
  // and lid animations open when the clearing plays them.
  void LoadPictures();
  // A new random layout for a `vb` of the screen's size: every tile placed,
  // free and not yet shown, the pictures a random permutation of the first
  // rows x columns lines of the tile table, the links set.
  void Setup(int vb, int screenWidth, int screenHeight);
  // A layout given tile by tile (row-major picture lines), for boards the
  // catalogue does not make; the sizes of `board` stand, the tile table is
  // `board`'s. False when the sizes do not fit the board or a line is not
  // in the table.
  bool SetupFixed(const FourRowBoardData& board, std::span<const int> pictures);
  // Every tile free, unlit and not yet shown again; the layout stays.
  void ResetForNewGame();
  void Release();

  int GetRows() const { return m_nRows; }
  int GetColumns() const { return m_nColumns; }
  int GetTileWidth() const { return m_nTileWidth; }
  int GetTileHeight() const { return m_nTileHeight; }
  const FourRowBoardData& GetData() const { return m_Data; }
  // The tile at a row and column, null outside the board.
  CFourRowTile* Tile(int row, int column);
  const CFourRowTile* Tile(int row, int column) const;
  // Every tile, rows top to bottom, columns left to right.
  void ForEachTile(const std::function<void(CFourRowTile&)>& visit);

  // The first free tile, rows top to bottom and columns left to right, that
  // accepts `word`; null when none does.
  CFourRowTile* FindTileForCard(const char* word);
  // The first tile, in the same order, that has both words; null when none.
  CFourRowTile* FindTileWith(const char* first, const char* second);
  int CountFree() const;
  bool IsFull() const { return CountFree() == 0; }
  // The tile under the point (strictly inside its frame), null when none;
  // `isFree` tells whether it has no candy.
  CFourRowTile* HitTile(const platform::Point& point, bool* isFree);
  // The slot occupied, the tile's animation stopped and its owner set.
  void PlaceCandy(CFourRowTile& tile, const CCandyPlayer* owner);
  bool IsOccupied(int row, int column) const;

  // Four candies of one owner in a line: for each owned tile, rows top to
  // bottom and columns left to right, the candies of the same owner are
  // counted going right, down, down-right and down-left from it; at the
  // first count of four or more the four tiles from the start are
  // highlighted and the result is true.
  bool FindFourInARow();
  // The highlighted tiles, in board order, become the winning tiles; their
  // number.
  int CollectWinningTiles();
  std::span<CFourRowTile* const> GetWinningTiles() const { return {m_WinningTiles.data(), m_nWinningCount}; }
  void StopAllHighlights();
  void StopAllBlinking();

  // The scan of every tile for `mover` against `other` with the card's
  // `word`: window counts, own needs and the other side's needs; a tile the
  // card does not fit, or taken, is no move (-9999).
  void ScoreBoard(const CCandyPlayer* mover, const CCandyPlayer* other, const char* word);
  // The computer's choice of a tile for `mover` against `other` with the
  // card's `word` at the difficulty's flags; see fourrow_computer.cpp.
  FourRowMove FindComputerMove(const CCandyPlayer* mover, const CCandyPlayer* other, const char* word,
                               const CFourRowDifficulty& difficulty);

  // ---- Drawing ----------------------------------------------------------
  // One frame of the appearance wave: the first tile that has not begun
  // starts, and every tile in its appearance shows its next frame.
  void AdvanceAppearance();
  // Every tile: its appearance frame or its picture (brightened while lit
  // or under the mouse), with its owner's candy.
  void Draw(const CFourRowTile* underMouse);
  // The candy sprite of each owner (its candy frame): on a tile, and lit
  // on a winning tile.
  CSprite* TileCandy(int candyFrame, bool lit);

  // ---- The clearing's animations -----------------------------------------
  // Opens the three candy animations (one per player kind) at the first
  // candy of their owners, or the lid over the board; false when none opened.
  bool StartCandyDrop(CDirectSoundInterface* sound, const std::array<const CCandyPlayer*, kCandyAnimations>& owners);
  bool StartLid(CDirectSoundInterface* sound);
  // One frame of the running animations: true once all have ended.
  bool AdvanceAnimations();
  // Draws the running animations: a candy animation at every tile of its
  // owner, the lid over the board.
  void DrawAnimations(int vb);
  // Takes every candy off the board (after the drop).
  void ClearCandies();
  // Whether the owner's candies are dropping (they are drawn by their
  // animation, not on their tiles).
  bool IsDropping(const CCandyPlayer* owner) const;

 private:
  void LinkTiles();
  void PlaceTiles();
  void CloseAnimations();

  FourRowBoardData m_Data;
  std::array<CFourRowTile, kMaxTiles> m_Tiles;
  std::array<bool, kMaxTiles> m_bOccupied{};
  std::array<CFourRowTile*, kFourInARow> m_WinningTiles{};
  // The other side's needs of the last scan, 15 a row.
  std::array<int, kMaxTiles> m_OpponentNeed{};
  std::size_t m_nWinningCount = 0;
  CFourRowTile* m_pSelectedTile = nullptr;
  int m_nRows = 0;
  int m_nColumns = 0;
  int m_nTileWidth = 0;
  int m_nTileHeight = 0;
  int m_nVB = -1;
  int m_nScreenWidth = 0;
  int m_nScreenHeight = 0;

  // The tile table's pictures, the appearance strip and the candy strip.
  std::array<CSprite, kFourRowMaxTileLines> m_TilePictures;
  std::array<CSprite, CFourRowTile::kAppearFrames> m_StateFrames;
  std::array<CSprite, kCandyStripFrames> m_CandyFrames;

  // The clearing: a candy animation per player kind with its owner, the lid.
  std::array<CFlcPlay, kCandyAnimations> m_CandyAnimations;
  std::array<const CCandyPlayer*, kCandyAnimations> m_AnimationOwners{};
  std::array<bool, kCandyAnimations> m_bCandyRunning{};
  CFlcPlay m_Lid;
  bool m_bLidRunning = false;
};
