// Where the block hunt's pieces are on the demo set, the boards its runs lay
// over the demo catalogue, and the script pieces they share.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace pyramidtest {

using testsupport::Script;

inline constexpr const char* kCatalogue = "data\\pyramid\\english\\pyramid.dat";
inline constexpr int kStatsIndex = 4;
// The start screen's choices: one player, two players, the demonstration.
inline constexpr int kOnePlayerX = 120, kTwoPlayersX = 320, kDemoX = 520, kChoiceY = 130;
inline constexpr int kSoldierX = 30, kSoldierY = 420;
inline constexpr int kAwayX = 600, kAwayY = 100;
// The start screen takes clicks after a second.
inline constexpr int kStartDelay = 1200;
// The turn timer's bar and the panel colour around the cards.
inline constexpr int kTimerBarX = 184, kTimerBarY = 14;
// Fixture boards lay their tiles in one row from (20, 170), 66 apart; a
// tile's face is 65 x 45.
inline constexpr int kRowX = 20, kRowY = 170, kTilePitch = 66;
inline int TileX(int column) { return kRowX + column * kTilePitch + 32; }
inline int TileY(int row = 0) { return kRowY + row * 50 + 22; }

// One tile of a fixture board: its place in the row, its links.
struct FixtureTile {
  int row = 0;
  int column = 0;
  std::string links = "EAST 0 BOTTOM 0";
};

// A pyramid.dat of one level with one alternate (and the same board for
// the demonstration): `tiles` in one layer of one row per fixture row,
// faces from the demo's fruit set with `allowances`, "#TIMERMUSIC" from
// `timerMusic` ("0" for none; else a count and names), and the movable
// rule's values.
struct FixtureBoard {
  std::vector<FixtureTile> tiles;
  std::vector<int> allowances = {2, 2};
  std::string timerMusic = "1 audio\\timer1.wav";
  int percentMovable = 100;
  int numMovable = 0;
  int minMovable = 0;
  int numTiles = -1;  // "#NUMTILES": the tiles' count unless set
  int levels = 1;     // levels 1..levels, each this board
};
std::string BoardText(const FixtureBoard& board);

// The runs of the block hunt: the opening video skipped, the debug keys on,
// rand seeded, the screens around it stand-ins except the brain screen.
class PyramidRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;
  // The faces the board was dealt, in tile order, as the debug log tells
  // them (the last board's).
  std::vector<int> DealtFaces() const;
};

// Signed in as the list's first child, in the hub's stand-in: on to the
// block hunt's start screen, taking clicks.
Script IntoTheBlockHunt();
// A click on a choice and the voices before the first turn.
Script Choose(int x, int wait = 4000);
// Clicks that clear a fixture board dealt `faces` (in tile order): pairs of
// equal faces in tile order, each pair's voice waited for.
Script ClearBoard(const FixtureBoard& board, const std::vector<int>& faces, int wait = 2500);
// Tiles in rows of two, each with one side open: every tile takeable by
// both rules.
std::vector<FixtureTile> Pairs(int count);

}  // namespace pyramidtest
