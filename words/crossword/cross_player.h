// CCrossPlayer: one side of the crossword. It is a flying guide, so that the
// bee who plays against the child can fly, point and talk; the other looks
// (the butterfly of a second player, and the child's side shown as Wimbel)
// are one picture each. A side holds a rack of three tiles dealt from the
// board and a stack of the word pictures it has won.
#pragma once

#include <array>
#include <string>

#include "objects/guides/flying_guide.h"
#include "platform/input.h"
#include "words/crossword/cross_board.h"

class CObjectOwner;

class CCrossPlayer : public CFlyingGuide {
 public:
  enum CrossLook { kLookButterfly = 0, kLookBee = 1, kLookChild = 2 };
  static constexpr int kRackSize = 3;
  static constexpr int kMaxPictures = 10;
  // Rack tiles stand this far apart and their bottom lies on this line.
  static constexpr int kRackGap = 5;
  static constexpr int kRackBottom = 470;
  // A dealt tile rises to its slot from this far below it.
  static constexpr int kDealRise = 51;
  static constexpr const char* kButterflyPicture = "bitmap\\cross\\bfly.jpg";
  static constexpr const char* kChildPicture = "bitmap\\cross\\wbl.jpg";
  static constexpr const char* kStackFramePicture = "bitmap\\cross\\gallery.jpg";

  CCrossPlayer() = default;

  // The stack frame's pieces, shared by every side (loaded once by the game).
  static void LoadStackFrame();
  static void ReleaseStackFrame();

  // Loads the look's picture (the bee as a flying guide), empties the rack
  // and the stack.
  void SetLook(CObjectOwner* owner, int look, const CCrossBoard& board);
  // An empty rack and stack, for a new match.
  void Clear();
  // The size of the rack's tiles (SetLook takes the board's).
  void SetTileSize(int width, int height);
  int GetLook() const { return m_nLook; }
  bool IsBee() const { return m_nLook == kLookBee; }
  // The rack at x + i x (tile width + 5), its bottom on line 470; the
  // stack's bottom at (stackX, stackY); home at (x, y), flown to.
  void Place(int x, int y, int stackX, int stackY);

  // ---- The rack ----
  // Fills the last empty slot with a tile dealt by the board (none when
  // nothing is left to deal); the tile rises to the slot. The tile, or null.
  CCrossTile* Deal(CCrossBoard& board);
  // The same with the given deck tile (the demonstration's letters).
  CCrossTile* TakeTile(CCrossTile* tile);
  // Orders the slots by letter, empty slots last (a stable exchange sort);
  // each tile's target becomes its slot, at once when `jump`.
  void SortRack(bool jump);
  int TileCount() const;
  bool IsRackEmpty() const { return TileCount() == 0; }
  CCrossTile* RackTile(int slot) const { return m_Rack[static_cast<size_t>(slot)]; }
  // The rack's letters in slot order, '.' for an empty slot (the debug log).
  std::string RackLetters() const;
  // The first slot whose tile has the letter; -1 when none.
  int SlotOfLetter(char letter) const;
  // The tile leaves the rack: hidden, its slot empty.
  void RemoveTile(CCrossTile* tile);
  // The rack tile under the point becomes the selected one (lifted; every
  // rack tile stops blinking). The tile, or null when none is hit.
  CCrossTile* SelectTileAt(const platform::Point& point);
  CCrossTile* RackTileAt(const platform::Point& point) const;
  CCrossTile* GetSelectedTile() const { return m_pSelected; }
  // The selected tile is put down again.
  void Deselect();
  void BlinkRack(bool blink);
  bool AllRackTilesAtRest() const;
  // The slot's place: x of its left edge, the rack's top.
  int RackX(int slot) const { return m_RackX[static_cast<size_t>(slot)]; }
  int RackY() const { return m_nRackY; }
  int RackRight() const;

  // ---- The stack of won pictures ----
  // Appends a strip slot; with ten already "CCrossPlayer::AddPicture --
  // FULL" and nothing is added.
  void AddPicture(int slot);
  int PictureCount() const { return m_nPictureCount; }
  int Picture(int i) const { return m_Pictures[static_cast<size_t>(i)]; }
  int StackX() const { return m_nStackX; }
  int StackY() const { return m_nStackY; }
  // The top of the stack: where the next picture goes.
  int StackTop(const CCrossBoard& board) const;

  // The stack, the side's figure (the bee moves and draws itself) and its
  // rack; a rack tile under the point is lifted, and tiles on their way
  // move one step.
  void Draw(CCrossBoard& board, const platform::Point& hover);

 private:
  int m_nLook = kLookChild;
  int m_nTileWidth = 0;
  int m_nTileHeight = 0;
  std::array<CCrossTile*, kRackSize> m_Rack{};
  std::array<int, kRackSize> m_RackX{};
  int m_nRackY = 0;
  CCrossTile* m_pSelected = nullptr;
  std::array<int, kMaxPictures> m_Pictures{};
  int m_nPictureCount = 0;
  int m_nStackX = 0;
  int m_nStackY = 0;
};
