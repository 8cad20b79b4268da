// CWordFrame: the frame of the eight rhyming word pairs. Each letter cell
// is covered by a mask until the player earns its letter; a row whose
// letters are all revealed is a completed pair. Under a word the frame can
// show an underline as long as the word (3, 4 or 5 letters), and each row
// has a rectangle that takes clicks once every pair is done.
//
// The frame picture itself is this sprite (the game loads it); the mask and
// the three underlines are its own, loaded once by Initialize.
#pragma once

#include <array>
#include <span>

#include "objects/anim/my_sprite_mt.h"
#include "platform/surface.h"
#include "words/curtain/curtain_tables.h"

class CWordFrame : public CMySpriteMT {
 public:
  static constexpr const char* kMaskPicture = "bitmap\\curtain\\maskUndl.jpg";
  static constexpr std::array<const char*, 3> kUnderlinePictures = {
      "bitmap\\curtain\\undLYel3.jpg", "bitmap\\curtain\\undLYel4.jpg", "bitmap\\curtain\\undLYel5.jpg"};
  // The underlines' word lengths.
  static constexpr int kShortestUnderline = 3, kLongestUnderline = 5;
  // The rows' click rectangles: from x 0 to the frame picture's width, 22
  // high, the first from y 39.
  static constexpr int kRowRectTop = 39, kRowRectHeight = 22;

  CWordFrame();

  // Every letter cell covered, the spaces clear, the tallies 0, the row
  // rectangles built on the frame picture's width (load it first), the
  // mask and underlines loaded once, visible.
  void Initialize();
  // Covers every letter cell again, tallies 0, no underline; visible.
  void Reset();

  // Reveals the letter cell under the screen point (a cell's screen point,
  // as the flying letter lands on it). The row's number when that row now
  // has all its letters revealed ("a completed rhyming word pair"), else -1.
  // A cell already revealed, the space between the words and a point off
  // the grid change nothing.
  int HideUnderlineMask(int x, int y);
  // Covers the revealed cells among `cells` again (entries of kNoEntry and
  // cells off the grid are skipped), each lowering its row's tally.
  void ShowUnderlineMask(std::span<const curtain::Cell> cells);
  // Reveals every letter cell.
  void ClearAllUnderlineMasks();

  // Underlines word 1 (from the row's first cell) or word 2 (any word
  // number of 2 or more: from the second word's first cell) of `row` with
  // the underline of `length` letters, under the masks' line; other lengths
  // show none. Any other underline is hidden first.
  void ShowWordUnderlined(int row, int word, int length);
  void HideWordUnderlined();

  // The frame, the masks of the covered cells, the underline shown.
  void DrawFrame();

  // The row whose click rectangle holds the point, -1 for none.
  int RowAt(const platform::Point& point) const;
  const platform::Rect& GetRowRect(int row) const { return m_RowRects[static_cast<size_t>(row)]; }
  int IsCovered(curtain::Cell cell) const;
  int GetTally(int row) const { return m_nTally[static_cast<size_t>(row)]; }
  // Which underline is shown (3, 4 or 5 letters), 0 for none, and where.
  int GetUnderlineShown() const;
  platform::Point GetUnderlinePosition() const { return m_UnderlinePosition; }
  int GetSecondWordX(int row) const;

  // Frees the mask and underlines too.
  void Release() override;

 private:
  static bool OnGrid(curtain::Cell cell);
  void CoverAll();
  void LoadBitmaps();

  // 1 while a letter cell is covered; the space cell is always 0.
  std::array<std::array<int, curtain::kColumns>, curtain::kPairs> m_bCovered{};
  std::array<int, curtain::kPairs> m_nTally{};
  std::array<platform::Rect, curtain::kPairs> m_RowRects{};
  CMySpriteMT m_Mask;
  std::array<CMySpriteMT, 3> m_Underlines;
  std::array<int, 3> m_bUnderlineShown{};
  platform::Point m_UnderlinePosition{};
};
