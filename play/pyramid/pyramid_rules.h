// The block hunt's rules over a board of tiles: the movable list, the pairs
// still to take, the level after a board and when the child leaves, and
// the faces' allowances.
#pragma once

#include <span>
#include <vector>

#include "play/pyramid/pyramid_tile.h"

// How many tiles the movable rule lets the child pick.
struct PyramidMovableRule {
  int usePercent = 0;     // the number is a percent of the uncovered tiles
  int number = 0;         // a count, or a percent with usePercent
  int minimum = 0;        // "#MINMOVABLE": never fewer (while there are that many)
  int randomize = 1;      // the list is dealt anew after every move
};

// The wanted length of the movable list with `uncovered` uncovered tiles.
int WantedMovableCount(const PyramidMovableRule& rule, int uncovered);
int CountUncovered(std::span<const CPyramidTile> tiles);
// Drops tiles that are gone (or, with randomize, all of them) and adds
// random uncovered tiles (rand() % tile count) until the list has the
// wanted length; each listed tile is marked movable.
void BuildMovableList(std::span<CPyramidTile> tiles, const PyramidMovableRule& rule, bool anew,
                      std::vector<CPyramidTile*>* list);

// Two takeable tiles with the same face, the first found in board order;
// {-1, -1} when there is none. Under the movable rule the takeable tiles
// are the movable ones, under the classic rule those with an open side.
struct PyramidPair {
  int first = -1;
  int second = -1;
};
PyramidPair FindTakeablePair(std::span<const CPyramidTile> tiles, int rule);
inline bool HasTakeablePair(std::span<const CPyramidTile> tiles, int rule) {
  return FindTakeablePair(tiles, rule).first >= 0;
}
// A takeable tile other than `tile` with its face; -1 when none.
int FindTakeablePartner(std::span<const CPyramidTile> tiles, int tile, int rule);

// The level and alternate to play next.
struct PyramidLevel {
  int level = 1;
  int alternate = 1;
};
// After a board: no misses one level up; 1 to 3 misses the next alternate;
// 4 or more one level down (the next alternate when already at level 1).
PyramidLevel LevelAfterBoard(PyramidLevel now, int misses);
// When the child leaves with more than 3 misses the level drops by one.
PyramidLevel LevelOnLeaving(PyramidLevel now, int misses);

// Whether lowering allowances two at a time (only those above 1) can bring
// their sum to exactly `tiles`: the sum at least `tiles`, the difference
// even, and the odd allowances (which stop at 1) no more than `tiles`.
// Negative allowances never can.
bool AllowancesCanReach(std::span<const int> allowances, int tiles);
// Lowers a random allowance above 1 by 2 until the sum is `tiles`; only
// called when AllowancesCanReach holds.
void LowerAllowances(std::span<int> allowances, int tiles);
