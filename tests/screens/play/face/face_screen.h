// Where the face game's pieces are in the demo set (demo/data/face's
// layout), and the script pieces its runs share.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace facetest {

using testsupport::Script;

inline constexpr const char* kCatalogue = "data\\face\\english\\face.dat";
inline constexpr int kStatsIndex = 10;
// The faces: 100 x 100, the start column at x 20, the end column at x 520;
// row r's top is 20, 130 or 240 plus (2 - r) times 8.
inline constexpr int kStartX = 70, kEndX = 570;
inline int RowY(int row) { return (row == 0 ? 20 : row == 1 ? 130 : 240) + (2 - row) * 8 + 50; }
// The word picture's box, the score box, the champions button, the bee,
// the soldier, a place away from everything.
inline constexpr int kPictureX = 320, kPictureY = 110;
inline constexpr int kScoreX = 250, kScoreY = 290;
inline constexpr int kChampionsX = 526, kChampionsY = 455;
inline constexpr int kBeeX = 55, kBeeY = 378;
inline constexpr int kAwayX = 320, kAwayY = 300;
inline constexpr int kSoldierX = 600, kSoldierY = 440;
// The welcome back plays on after this long.
inline constexpr int kWelcomeBackWait = 10000;

// The puzzle the debug log last told: its word and, per column, the right row.
struct LoggedPuzzle {
  std::string word;
  int startRow = -1;
  int endRow = -1;
  int level = 0;
};
LoggedPuzzle LastPuzzle(const std::vector<std::string>& debugLog);

// The runs: the opening video skippable, the debug keys on (S signs in the
// list's first name), rand seeded, the screens around the game stand-ins.
class FaceRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;
  // What a run leaves (the record, the champions board) back to what the
  // test began with: runs before every run that builds a script.
  virtual void Fresh() {}
  // `start` (which ends with a puzzle taking clicks), then `words` words
  // built by clicking each column's right face, each as the run before
  // showed it (the seed makes every run the same), with time for each
  // word's praise and the next puzzle.
  Script BuildWords(const Script& start, int words);
};

// Clicks on the right faces of `puzzle`.
Script ClickRightFaces(const LoggedPuzzle& puzzle);
// A word's praise, the gallery and the next puzzle take at most this long.
inline constexpr int kWordBuiltWait = 14000;

// From the sign-in screen's list, its first child signed in: in the hub's stand-in.
Script SignInAChild();
// From the hub's stand-in into the face game.
Script IntoTheGame();


}  // namespace facetest
