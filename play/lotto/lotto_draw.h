// The sound lotto's one rule for drawing without repeats, behind the card
// order, the flip order, the sound list, the shuffle of a resumed set and
// the lids: a position tries up to ten random items, r = random() % n, and
// takes the first one that is still free (and acceptable); when all ten
// tries fail it takes the lowest free item instead, so a draw always ends.
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace lotto {

inline constexpr int kDrawTries = 10;

// Where the draws take their numbers: the C library's rand(), or a
// scripted source in the tests.
using RandomSource = std::function<int()>;

// Draws one item of 0..used.size()-1 for `position` and marks it used:
// `tries` random tries that must hit a free item `accept` takes, then the
// lowest free item `accept` takes, then the lowest free item at all. -1
// when every item is used.
int DrawItem(std::span<bool> used, const RandomSource& random, int position,
             const std::function<bool(int position, int item)>& accept = {}, int tries = kDrawTries);

// `n` items in drawn order: each position draws one of 0..n-1.
std::vector<int> DrawOrder(int n, const RandomSource& random);

}  // namespace lotto
