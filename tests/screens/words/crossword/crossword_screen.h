// Where the crossword's pieces are in the demo set, the small layouts the
// runs play on, and the script pieces they share.
#pragma once

#include <cstdlib>
#include <string>

#include "shell/game/game_ids.h"
#include "tests/support/png_image.h"
#include "tests/support/run_script.h"

namespace crosswordtest {

using testsupport::Script;

inline constexpr const char* kCatalogue = "data\\cross\\english\\cross.dat";
inline constexpr const char* kSettings = "data\\combine\\PARAM.DAT";
inline constexpr const char* kIntroRunsSetting = "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO";

// The gallery's grid as the demo catalogue places it, behind every layout.
inline const std::string kGalleryGrid =
    "#REWARD #LEFTX 118 #TOPY 32 #GRIDS #WIDTH 52 #HEIGHT 40 #ROWS 10 #COLS 10\n";
// One word, CAT, in one row: the child is dealt all three letters (sorted
// A, C, T) and the bee none, so the bee passes every turn.
inline const std::string kCatOnly =
    "#LAYOUT #NUMLAYOUTS 1 #TILEWIDTH 36 #TILEHEIGHT 36\n#LAYOUT1 3 1 CAT\n" + kGalleryGrid;
// CAT and SUN in one row, for two sides that both have letters.
inline const std::string kCatAndSun =
    "#LAYOUT #NUMLAYOUTS 1 #TILEWIDTH 36 #TILEHEIGHT 36\n#LAYOUT1 7 1 CAT*SUN\n" + kGalleryGrid;

// A point inside each piece. The menu:
inline constexpr int kComputerBubbleX = 380, kComputerBubbleY = 134;
inline constexpr int kTwoPlayerBubbleX = 380, kTwoPlayerBubbleY = 264;
inline constexpr int kSoldierX = 98, kSoldierY = 420;
// The racks' slots, left to right, of the child and of the other side.
inline int ChildSlotX(int slot) { return 146 + 41 * slot; }
inline int OtherSlotX(int slot) { return 438 + 41 * slot; }
inline constexpr int kSlotY = 452;
// A cell of a one-row layout of `columns` cells.
inline int CellX(int columns, int column) { return 320 - columns * 18 + column * 36 + 18; }
inline constexpr int kOneRowCellY = 215;
// The cells of the demo's layout 1 (4 x 4).
inline int DemoCellX(int column) { return 266 + 36 * column; }
inline int DemoCellY(int row) { return 161 + 36 * row; }
// A picture of the strip.
inline int StripX(int slot) { return 64 * slot + 28; }
inline constexpr int kStripY = 38;
// The gallery's arrows.
inline constexpr int kArrowX = 320, kArrowUpY = 15, kArrowDownY = 455;

// Signs in as the record's first child (the opening video skipped) and,
// from the hub's stand-in, starts the crossword as the mill's spot does.
inline const Script kToTheCrossword = Script()
                                          .Wait(600)
                                          .Key("esc")
                                          .Wait(2500)
                                          .Click(355, 165)
                                          .Wait(600)
                                          .Text("16h")
                                          .Text(std::to_string(kGameIdCrossword))
                                          .Key("enter")
                                          .Wait(2500);

// In the CAT match, the child's three moves: each time the first slot
// holds the next letter (A, then C, then T), and the turns between them
// pass through the bee and the child's "your turn".
inline Script PlayCatMove(int column) {
  return Script().Click(ChildSlotX(0), kSlotY).Wait(100).Click(CellX(3, column), kOneRowCellY).Wait(6000);
}
inline const Script kPlayCat = PlayCatMove(1) + PlayCatMove(0) + PlayCatMove(2);

// Pixels of the rectangle x0..x1-1, y0..y1-1 that differ between two shots
// by more than the JPEG pictures' noise.
inline int CountDiffering(const testsupport::PngImage& a, const testsupport::PngImage& b, int x0, int y0, int x1,
                          int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const testsupport::Rgb p = a.At(x, y), q = b.At(x, y);
      count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
    }
  }
  return count;
}

}  // namespace crosswordtest
