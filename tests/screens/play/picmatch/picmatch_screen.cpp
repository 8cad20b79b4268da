/*
 * Builds catalogue text, click scripts and screenshot checks for test runs of a picture puzzle.
 * CellX and CellY turn a cell index into a point on the board, and the solving scripts and
 * CellsLookAlike rest on them. The scramble that ScrambledTiles reads from one run's debug log can
 * be solved by SolveFrom in the next, since SetUp gives the runs the same seed. The screenshot
 * checks count pixels against a colour threshold instead of asking for equal images.
 */
#include "tests/screens/play/picmatch/picmatch_screen.h"

#include <sstream>

namespace picmatchtest {

std::string CatalogueText(const std::vector<Puzzle>& puzzles, int numPuzzles, int first) {
  std::ostringstream text;
  text << "#NUMPUZZLES " << (numPuzzles >= 0 ? numPuzzles : static_cast<int>(puzzles.size())) << "\n"
       << "#PUZZLEWIDTH " << kBoardSize << "\n#PUZZLEHEIGHT " << kBoardSize << "\n#PUZZLELEFTX " << kBoardLeft
       << "\n#PUZZLETOPY " << kBoardTop << "\n#PREVIEWLEFTX " << kPreviewLeft << "\n#PREVIEWTOPY " << kPreviewTop
       << "\n#PREVIEWWIDTH " << kPreviewSize << "\n#PREVIEWHEIGHT " << kPreviewSize << "\n";
  int number = first;
  for (const Puzzle& p : puzzles) {
    std::string clips = p.clips;
    if (clips.empty()) {
      // The first two rows get their own clip and any further row repeats the second, so 4 rows
      // give r1, r2, r2, r2.
      for (int row = 1; row <= p.rows; ++row) clips += " audio\\pm01r" + std::to_string(row <= 2 ? row : 2) + ".wav";
    }
    text << "\n#PUZZLE" << number++ << "\nROWS " << p.rows << "\nCOLS " << p.cols << "\n"
         << clips << "\n"
         << p.picture << "\n-\n"
         << p.animation << "\n";
  }
  return text.str();
}

// Cell 1 of a 1 x 2 board: the width is 180, so x is 70 + 180 + 90 = 340. The row count has no
// bearing on x.
int CellX(int index, int, int cols) {
  const int width = kBoardSize / cols;
  return kBoardLeft + width * (index % cols) + width / 2;
}

int CellY(int index, int rows, int cols) {
  const int height = kBoardSize / rows;
  return kBoardTop + height * (index / cols) + height / 2;
}

void PicMatchRun::SetUp() {
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_SEED", "7");
  StandIns({kGameIdHub, kGameIdCurriculum, kGameIdBrain, kGameIdRhymeBoard});
}

Script SignInAChild() { return signintest::kSkipIntroToList + Script().Key("s").Wait(300); }

Script StartOnTheTitle() { return Script().Wait(2300).Click(kStartX, kStartY); }

Script IntoThePuzzle() {
  return Script().Text(std::to_string(kGameIdPicturePuzzle)).Key("enter").Then(StartOnTheTitle());
}

Script SolveOneByTwo() {
  return Script().Click(CellX(0, 1, 2), CellY(0, 1, 2)).Wait(kPieceFixedWait).Click(CellX(1, 1, 2), CellY(1, 1, 2));
}

std::vector<int> ScrambledTiles(const std::vector<std::string>& debugLog) {
  std::vector<int> tiles;
  for (const std::string& line : debugLog) {
    const size_t at = line.find(" - tiles ");
    if (at == std::string::npos || line.find("PICMATCHGAME::") == std::string::npos) continue;
    // Each matching line replaces the tiles of the one before, which leaves those of the last
    // scramble.
    tiles.clear();
    std::istringstream numbers(line.substr(at + 9));
    for (int tile; numbers >> tile;) tiles.push_back(tile);
  }
  return tiles;
}

Script SolveFrom(const std::vector<int>& tiles, int rows, int cols) {
  constexpr int kClickWait = 300;
  const int count = static_cast<int>(tiles.size());
  int wrong = 0;
  for (int cell = 0; cell < count; ++cell) wrong += tiles[static_cast<size_t>(cell)] != cell ? 1 : 0;
  Script script;
  for (int cell = 0; cell < count; ++cell) {
    // Counts on a click moving the cell to the next tile number, wrapping at the end: tile 3 in
    // cell 1 of 4 needs (1 - 3 + 4) % 4 = 2 clicks. Adding count keeps the dividend from going
    // negative.
    const int clicks = (cell - tiles[static_cast<size_t>(cell)] + count) % count;
    for (int click = 1; click <= clicks; ++click) {
      script.Click(CellX(cell, rows, cols), CellY(cell, rows, cols));
      // The number of wrong pieces drops on a cell's last click, so the long wait follows a piece
      // put right while others remain, and the short one separates clicks on the same cell.
      if (click < clicks) {
        script.Wait(kClickWait);
      } else if (--wrong > 0) {
        script.Wait(kPieceFixedWait);
      }
    }
  }
  return script;
}

}  // namespace picmatchtest

#include <cstdlib>

#include "tests/support/png_image.h"

namespace picmatchtest {

namespace {

int Difference(const testsupport::Rgb& a, const testsupport::Rgb& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels that differ clearly from the reference, in a rectangle.
int CountChanged(const testsupport::PngImage& shot, const testsupport::PngImage& reference, int left, int top,
                 int width, int height) {
  int changed = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) changed += Difference(shot.At(x, y), reference.At(x, y)) > 60 ? 1 : 0;
  return changed;
}

}  // namespace

int PointerRow(const testsupport::PngImage& shot, const testsupport::PngImage& reference, int rows) {
  constexpr int kPointerPixels = 60;
  const int height = kBoardSize / rows;
  int found = -1;
  for (int row = 0; row < rows; ++row) {
    // The strip ends at the board's left edge and starts at the row's top; with 3 rows the strips
    // start at y 70, 190 and 310.
    if (CountChanged(shot, reference, kBoardLeft - kPointerWidth, kBoardTop + row * height, kPointerWidth,
                     kPointerHeight) < kPointerPixels) {
      continue;
    }
    if (found >= 0) return -2;
    found = row;
  }
  return found;
}

bool ShowsCompletion(const testsupport::PngImage& shot) {
  // The ball of the demo's animations: (230, 60, 80), at least a tenth of
  // the animation's side wide.
  const testsupport::Rgb ball{230, 60, 80};
  int near = 0;
  for (int y = kBoardTop; y < kBoardTop + kBoardSize; ++y)
    for (int x = kBoardLeft; x < kBoardLeft + kBoardSize; ++x) near += Difference(shot.At(x, y), ball) < 60 ? 1 : 0;
  // A ball a tenth of the 360 pixel side is 36 wide and covers about 1018 pixels, just over this
  // limit.
  return near > 1000;
}

bool CellsLookAlike(const testsupport::PngImage& shot, int first, int second, int rows, int cols) {
  // The tiles' numbers are what tells them apart: a few dozen pixels.
  constexpr int kMargin = 8;
  constexpr int kMostChanged = 12;
  const int width = kBoardSize / cols, height = kBoardSize / rows;
  // The offset between the centres takes each pixel of the first cell to its counterpart in the
  // second: cells 0 and 1 of a 1 x 2 board give dx 180 and dy 0.
  const int dx = CellX(second, rows, cols) - CellX(first, rows, cols);
  const int dy = CellY(second, rows, cols) - CellY(first, rows, cols);
  const int left = kBoardLeft + width * (first % cols) + kMargin, top = kBoardTop + height * (first / cols) + kMargin;
  int changed = 0;
  for (int y = top; y < top + height - 2 * kMargin; ++y)
    for (int x = left; x < left + width - 2 * kMargin; ++x)
      changed += Difference(shot.At(x, y), shot.At(x + dx, y + dy)) > 60 ? 1 : 0;
  return changed <= kMostChanged;
}

}  // namespace picmatchtest
