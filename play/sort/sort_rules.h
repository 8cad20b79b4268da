// The sorting machine's rules over the strips' positions, apart from any
// drawing: `positions[i]` is where strip i stands (0 to cols - 1), and strip
// i belongs at position i (its column).
#pragma once

#include <array>

#include "play/sort/sort_catalogue.h"

using SortPositions = std::array<int, kMaxSortStrips>;

// Every strip at its own column: the picture is whole.
bool IsSortSolved(const SortPositions& positions, int cols);

// Shuffles the strips of a picture of `cols` strips, all standing at their
// own columns: 500 exchanges of the strips at two different positions drawn
// with rand(), repeated while the picture is whole. A picture of one strip
// has nothing to exchange and stays as it is.
void ShuffleSortPositions(SortPositions& positions, int cols);

// The strip standing at `position`; -1 when none does.
int SortStripAt(const SortPositions& positions, int cols, int position);

// Which way a held strip of `width` pixels at `stripX` is pulled by a
// pointer at `pointerX`: +1 right of its right edge (x + width), -1 left of
// its left edge, 0 otherwise.
int SortDragDirection(int pointerX, int stripX, int width);

// One step of the drag rule for the held strip `held`: it changes places
// with its neighbour on the side of `direction`. True when it moved; at
// either end of the stage nothing changes.
bool SortDragStep(SortPositions& positions, int cols, int held, int direction);
