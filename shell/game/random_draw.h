// Drawing without repeats, the way the activities place cards and choose
// the order of what they ask: a position tries a few random items,
// r = random() % n, and takes the first one that is still free; when every
// try hits a taken item it takes the lowest free one instead, so a draw
// always ends. The Rored Azurado tries ten times, the letter matching twenty.
#pragma once

#include <functional>
#include <span>
#include <vector>

// Where the draws take their numbers: the C library's rand() in the games,
// a scripted source in the tests.
using RandomSource = std::function<int()>;

// Draws one item of 0..used.size()-1 and marks it used: `tries` random
// tries that must hit a free item, then the lowest free item. -1 when every
// item is used.
int DrawFreeItem(std::span<bool> used, const RandomSource& random, int tries);

// `n` items in drawn order: position k holds the item drawn k-th.
std::vector<int> DrawOrder(int n, const RandomSource& random, int tries);
