// Where the picture puzzle's pieces are in the demo set, the catalogues its
// runs lay over the demo's, and the script pieces they share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace picmatchtest {

using testsupport::Script;

inline constexpr const char* kCatalogue = "data\\picmatch\\english\\picmatch.dat";
// The board and the preview of the demo catalogue's layout.
inline constexpr int kBoardLeft = 70, kBoardTop = 70, kBoardSize = 360;
inline constexpr int kPreviewLeft = 460, kPreviewTop = 70, kPreviewSize = 150;
// The title's start card, the soldier, and a place away from everything.
inline constexpr int kStartX = 335, kStartY = 200;
inline constexpr int kSoldierX = 30, kSoldierY = 420;
inline constexpr int kAwayX = 600, kAwayY = 460;
// The row pointer's size (bitmap\picmatch\vpoint.jpg).
inline constexpr int kPointerWidth = 40, kPointerHeight = 30;

// Fixing a piece (its praise said) and a puzzle's end (its rows read, the
// animation and the next voice) take at most this long.
inline constexpr int kPieceFixedWait = 2500;
inline constexpr int kSolvedWait = 9000;

// One puzzle of a catalogue: its size, its row clips as the catalogue lists
// them ("" gives the first puzzle's clips, as many as there are rows).
struct Puzzle {
  Puzzle(int rows, int cols, std::string clips = "", std::string picture = "bitmap\\picmatch\\pm01.jpg",
         std::string animation = "flic\\pmwin1.fls")
      : rows(rows), cols(cols), clips(std::move(clips)), picture(std::move(picture)), animation(std::move(animation)) {}
  int rows;
  int cols;
  std::string clips;
  std::string picture;
  std::string animation;
};

// A catalogue with the demo's layout holding `puzzles` as #PUZZLE1, 2, ...
// (numbered from `first`); "#NUMPUZZLES" is their count unless given.
std::string CatalogueText(const std::vector<Puzzle>& puzzles, int numPuzzles = -1, int first = 1);

// The centre of cell `index` of a board of `rows` x `cols`.
int CellX(int index, int rows, int cols);
int CellY(int index, int rows, int cols);

// The runs of the puzzle: the opening video skippable, the debug keys on
// (S signs in the list's first name), rand seeded, and every screen around
// the puzzle a stand-in.
class PicMatchRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;
};

// From the sign-in screen's list, its first child signed in: in the hub's stand-in.
Script SignInAChild();
// From the hub's (or another) stand-in: into the puzzle, through its title
// (which takes clicks after two seconds) onto the board.
Script IntoThePuzzle();
Script StartOnTheTitle();
// A 1 x 2 board is always scrambled to its two tiles swapped: one click on
// each cell solves it.
Script SolveOneByTwo();

// The tiles the pieces showed after the last scramble, in board order, as
// the debug log tells them; empty when it does not.
std::vector<int> ScrambledTiles(const std::vector<std::string>& debugLog);
// The fewest clicks that solve a board below puzzle 9 showing `tiles`:
// each cell clicked on until its own tile shows, with time for the praise
// after every piece put right but the last, on which the script ends.
Script SolveFrom(const std::vector<int>& tiles, int rows, int cols);

}  // namespace picmatchtest

namespace testsupport {
struct PngImage;
}

namespace picmatchtest {

// The row beside which a shot shows the pointer, found by what differs from
// `reference` (the same board without it) left of each row of a board of
// `rows` rows: -1 when the pointer is beside none, -2 when beside several.
int PointerRow(const testsupport::PngImage& shot, const testsupport::PngImage& reference, int rows);
// Whether the shot shows the completion animation over the board: its red
// ball is there.
bool ShowsCompletion(const testsupport::PngImage& shot);
// Whether the inside of two cells (their outlines left out) looks the same.
bool CellsLookAlike(const testsupport::PngImage& shot, int first, int second, int rows, int cols);

}  // namespace picmatchtest
