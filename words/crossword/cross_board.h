// CCrossBoard: the crossword's model. It holds the layouts read from
// cross.dat, the cells of the current one (the board grid as shown, and the
// deck grid with one playable copy of every cell), the words with their
// tile links, the picture strip along the top of the screen, and what the
// last move completed.
//
// A cell is dealt once its deck tile has gone to a rack, and uncovered once
// a tile has been played on it; black cells count as both. A word is won
// by the side that uncovers its last letter; its picture then leaves the
// strip for that side's stack.
//
// The model (cells, words, deals, completed words) works without any
// picture, so the rules can be tried on a layout alone; the pictures are
// loaded and drawn by cross_board_draw.cpp.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "objects/sprite/game_object.h"
#include "platform/input.h"
#include "words/crossword/cross_layout_file.h"
#include "words/crossword/cross_tile.h"

class CCrossPlayer;

class CCrossBoard {
 public:
  // Where the strip's pictures stand: one slot every 64 pixels from x 0.
  static constexpr int kStripSlotWidth = 64;
  // Only clicks at or above this line count as clicks in the strip.
  static constexpr int kStripBottom = 76;
  // Where a deck tile waits before it is dealt.
  static constexpr int kOffBoard = -200;
  static constexpr int kBorderPieces = 8;
  static constexpr const char* kSeparatorPicture = "bitmap\\cross\\separat.jpg";
  static constexpr const char* kBorderPicture = "bitmap\\cross\\border.jpg";
  static constexpr const char* kCoverPicture = "bitmap\\cross\\tileopa.jpg";

  // One word of the layout: its letters, its first tile, across or down,
  // and 1 once it has been completed.
  struct Word {
    std::string text;
    CCrossTile* first = nullptr;
    bool across = true;
    int status = 0;
  };
  // One slot of the strip: the word it shows, its picture and the small
  // picture of the stacks, and whether a side has taken it.
  struct StripSlot {
    std::string word;
    int wordIndex = -1;
    CGameObject picture;
    CGameObject small;
    bool won = false;
  };

  CCrossBoard();
  ~CCrossBoard();
  CCrossBoard(const CCrossBoard&) = delete;
  CCrossBoard& operator=(const CCrossBoard&) = delete;

  // ---- The catalogue ----
  // Takes the checked layouts (ReadCrossCatalogue) and sets layout 1.
  void SetCatalogue(const CrossCatalogue& catalogue);
  const CrossCatalogue& GetCatalogue() const { return m_Catalogue; }
  int GetLayoutCount() const { return static_cast<int>(m_Catalogue.layouts.size()); }
  // Layout numbers 1..N: set clamps (0 when it did not change the number),
  // first is 1, next returns 0 and stays at N past the last one.
  int SetLayoutNumber(int number);
  int FirstLayout() { return SetLayoutNumber(1); }
  int NextLayout();
  int GetLayoutNumber() const { return m_nLayout; }

  // ---- Cells and words ----
  // Loads the current layout: the strip pictures let go, then the cells,
  // words and strip anew (LoadStripPictures loads the pictures). Cells are
  // placed centred in a screen of `width` x `height` less the bottom 50 lines.
  void LoadLayout();
  // The same for a layout of the caller's (tests).
  void SetLayoutCells(const CrossLayout& layout);
  int GetColumns() const { return m_nColumns; }
  int GetRows() const { return m_nRows; }
  int GetTileWidth() const { return m_nTileWidth; }
  int GetTileHeight() const { return m_nTileHeight; }
  void SetTileSize(int width, int height);
  void SetScreenSize(int width, int height);
  CCrossTile& Cell(int row, int column) { return m_Board[Index(row, column)]; }
  const CCrossTile& Cell(int row, int column) const { return m_Board[Index(row, column)]; }
  CCrossTile& DeckTile(int row, int column) { return m_Deck[Index(row, column)]; }
  bool IsDealt(int row, int column) const { return m_Dealt[Index(row, column)]; }
  bool IsUncovered(int row, int column) const { return m_Board[Index(row, column)].m_bUncovered; }
  const std::vector<Word>& GetWords() const { return m_Words; }

  // The board cell under the point that is neither uncovered nor blank; null when none.
  CCrossTile* FreeCellAt(const platform::Point& point);
  // The first cell in row-major order with the tile's letter that is not
  // uncovered; null when none.
  CCrossTile* FindFreeCellOf(char letter);
  // The first such 'F' cell (the demonstration); "Can't get tile F from
  // Board" when there is none.
  CCrossTile* FindFreeF();
  // Letter cells not uncovered; the board is complete at 0.
  int CellsLeft() const;
  bool IsComplete() const { return CellsLeft() == 0; }
  // A random tile with a right neighbour (the start of or inside an across
  // word); null after its message when there is none.
  CCrossTile* GetARandomNonblankTile();

  // ---- Dealing ----
  // A random cell not yet dealt: marked dealt, its deck tile shown open and
  // returned; null when every cell is dealt.
  CCrossTile* DealTile();
  // The deck tile of cell (row, column), when it has not been dealt (the
  // demonstration's fixed letters); null otherwise.
  CCrossTile* DealTileOf(int row, int column);
  int UndealtCount() const;

  // ---- A move ----
  // The cell is uncovered and shows the rack tile's face (its image set), open.
  void MarkUncovered(CCrossTile& cell, const CCrossTile& rackTile);
  // Finds the words the last move completed: every word whose cells are all
  // uncovered and that was not counted before, whose picture is still in
  // the strip. Each is counted (status 1) and listed, and its tiles blink
  // when asked. Returns how many (0, 1 or 2).
  int FindCompletedWords(bool blink);
  int GetCompletedCount() const { return static_cast<int>(m_Completed.size()); }
  // The text of completed word i (0 or 1).
  const std::string& GetCompletedWord(int i) const;
  // Starts (1) or stops the blinking of the word's tiles; the message
  // "SetAppearanceOfNewlyUncoveredWord - Can't find tiles for word %s" when
  // no word of the layout spells it.
  void SetAppearanceOfNewlyUncoveredWord(const std::string& word, int blink);
  // Sets the status of the word's tiles (the same search and message).
  void SetWordStatusOfNewlyUncoveredWord(const std::string& word, int status);
  // Forgets the completed words once their pictures are taken.
  void ClearCompletedWords() { m_Completed.clear(); }

  // ---- The strip ----
  // Assigns the words to strip slots in random order (no pictures).
  void AssignStripWords();
  // Loads each slot's two pictures: "bitmap\cross\%s.jpg" in the strip,
  // "bitmap\cross\%s2.jpg" for the stacks. A missing picture shows nothing.
  void LoadStripPictures();
  void ReleaseStripPictures();
  int GetStripCount() const { return m_nStripCount; }
  StripSlot& Strip(int slot) { return m_Strip[static_cast<size_t>(slot)]; }
  const StripSlot& Strip(int slot) const { return m_Strip[static_cast<size_t>(slot)]; }
  // The strip slot under the point among the just-completed words' pictures; -1 when none.
  int CompletedPictureAt(const platform::Point& point) const;
  // The strip slot under the point (any picture still in the strip); -1 when none.
  int PictureAt(const platform::Point& point) const;
  // The slot of a just-completed word's picture not yet won; -1 when none.
  int SlotOfCompletedWord(int completed) const;
  const std::string& WordOfPicture(int slot) const { return Strip(slot).word; }
  // "audio\cross\l%s.wav" of the slot's word.
  std::string WordClipOf(int slot) const;
  static std::string WordClip(const std::string& word);
  // The picture leaves the strip: won by a side.
  void TakePicture(int slot);
  void BlinkStrip(bool blink);

  // ---- Hints ----
  // Every letter cell still hidden blinks (or stops).
  void BlinkHiddenCells(bool blink);

  // ---- Pictures and drawing (cross_board_draw.cpp) ----
  // The header's pictures: the five tile strips cut at the cell size from
  // the catalogue, the cover, the border and the separator. `vb` is the
  // buffer drawn into, of `width` x `height`.
  void LoadHeaderPictures(int vb, int width, int height);
  // Sets every board cell's image set and every deck tile's.
  void SetImageSets(int boardSet, int deckSet);
  void Release();
  // The frame, every cell, the grid lines, then the strip; a picture under
  // the hover point is drawn brighter.
  void Draw(const platform::Point& hover);
  CCrossTileImages& GetImages() { return m_Images; }
  // The frame's pieces, shared with the players' stacks.
  static void DrawFrame(std::array<CSprite, kBorderPieces>& pieces, int left, int top, int right, int bottom);

  static const char* const kTileSetPictures[CCrossTileImages::kSets];

 private:
  static size_t Index(int row, int column) { return static_cast<size_t>(row * kCrossMaxColumns + column); }
  void LinkWords();
  int FindWordTiles(const std::string& word) const;

  CrossCatalogue m_Catalogue;
  int m_nLayout = 1;
  int m_nColumns = 0;
  int m_nRows = 0;
  int m_nTileWidth = 0;
  int m_nTileHeight = 0;
  int m_nVB = -1;
  int m_nScreenWidth = 640;
  int m_nScreenHeight = 480;

  std::array<CCrossTile, kCrossMaxCells> m_Board;
  std::array<CCrossTile, kCrossMaxCells> m_Deck;
  std::array<bool, kCrossMaxCells> m_Dealt{};
  std::vector<Word> m_Words;
  // Indices into m_Words of the words the last move completed.
  std::vector<int> m_Completed;

  std::array<StripSlot, kCrossMaxWords> m_Strip;
  int m_nStripCount = 0;

  CCrossTileImages m_Images;
  std::array<CSprite, kBorderPieces> m_Border;
  CSprite m_Separator;
};
