// The sorting machine's rules: the shuffle, the drag step and the check.
#include "play/sort/sort_rules.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int kShuffleExchanges = 500;

}  // namespace

bool IsSortSolved(const SortPositions& positions, int cols) {
  for (int i = 0; i < cols && i < kMaxSortStrips; ++i) {
    if (positions[static_cast<size_t>(i)] != i) return false;
  }
  return true;
}

int SortStripAt(const SortPositions& positions, int cols, int position) {
  for (int i = 0; i < cols && i < kMaxSortStrips; ++i) {
    if (positions[static_cast<size_t>(i)] == position) return i;
  }
  return -1;
}

void ShuffleSortPositions(SortPositions& positions, int cols) {
  // Two different positions need two strips.
  if (cols < 2 || cols > kMaxSortStrips) return;
  const auto exchange = [&positions, cols] {
    int a = 0, b = 0;
    while (a == b) {
      a = std::rand() % cols;
      b = std::rand() % cols;
    }
    std::swap(positions[static_cast<size_t>(SortStripAt(positions, cols, a))],
              positions[static_cast<size_t>(SortStripAt(positions, cols, b))]);
  };
  do {
    for (int n = 0; n < kShuffleExchanges; ++n) exchange();
    // An even number of exchanges of the only two positions of a picture
    // of two strips always ends whole: one more leaves them swapped.
    if (cols == 2 && IsSortSolved(positions, cols)) exchange();
  } while (IsSortSolved(positions, cols));
}

int SortDragDirection(int pointerX, int stripX, int width) {
  if (pointerX > stripX + width) return 1;
  if (pointerX < stripX) return -1;
  return 0;
}

bool SortDragStep(SortPositions& positions, int cols, int held, int direction) {
  if (held < 0 || held >= cols || held >= kMaxSortStrips || direction == 0) return false;
  int& from = positions[static_cast<size_t>(held)];
  const int to = from + (direction > 0 ? 1 : -1);
  const int neighbour = SortStripAt(positions, cols, to);
  if (to < 0 || to >= cols || neighbour < 0) return false;
  positions[static_cast<size_t>(neighbour)] = from;
  from = to;
  return true;
}
