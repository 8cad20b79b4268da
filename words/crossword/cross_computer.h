// The computer's move in the crossword: a score for every cell the bee
// could fill from its rack, from terms that the difficulty's five switches
// turn on, and the lowest score wins.
//
// Every cell starts at 1111, unusable. For each cell and each rack slot
// whose tile has the cell's letter (a cell already uncovered, and a black
// cell, is never usable) the score is worked out from 0, with hl, vl the
// lengths of the cell's across and down words and hm, vm their hidden
// letters, this one included:
//   A  the score becomes hm when hl > 1 and (vl <= 1 or hm < vm), else vm:
//      short work first
//   B  -10 for each word this letter completes, and when it completes one,
//      -10 for each opponent tile of the same letter
//   C  with two hidden letters in a word, +100 for each opponent tile that
//      is the other one: do not open a word for the opponent to finish
//   D  with three hidden, +100 when the opponent holds two tiles among the
//      other two letters
//   E  with two hidden, -5 for each other tile of the bee's own that is
//      the other letter: the bee can finish the word itself
// A later slot with the same letter works the cell out again, so the last
// such slot's score stands. The lowest score wins; among equal scores the
// last cell in row-major order.
#pragma once

#include <array>

#include "words/crossword/cross_difficulty.h"
#include "words/crossword/cross_tile.h"

class CCrossBoard;
class CCrossPlayer;

using CrossRack = std::array<const CCrossTile*, 3>;

// The chosen board cell, or null when no rack tile fits any cell. Each
// cell's final score is written into the cell for the debug display; the
// winning score goes to `bestScore` when given.
CCrossTile* CrossBestMove(CCrossBoard& board, const CrossRack& mover, const CrossRack& opponent,
                          const CrossSwitches& switches, int* bestScore = nullptr);

// The same for two sides of the game; "Can't find best board tile
// position" when there is no move.
CCrossTile* CrossBestMove(CCrossBoard& board, const CCrossPlayer& mover, const CCrossPlayer& opponent,
                          const CrossSwitches& switches);

// The rack of a side, as the search reads it.
CrossRack RackOf(const CCrossPlayer& player);
