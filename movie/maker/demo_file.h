// The demonstration's walker paths, the movie maker's demo file (text):
// two records, each a label word, an orientation (non-zero: the walker
// faces left at its start), a point count n and n pairs "x y", numbers
// written as C's "%d" reads them, separated by white space.
#pragma once

#include <array>
#include <cstdio>
#include <string>

inline constexpr int kDemoWalkerMaxPoints = 150;
inline constexpr int kDemoWalkerRecords = 2;
// A point on the page; the demo's hand is placed from it.
inline constexpr int kDemoPointMin = -32768;
inline constexpr int kDemoPointMax = 32767;

struct DemoWalkerPath {
  int orientation = 0;
  int count = 0;
  std::array<int, kDemoWalkerMaxPoints> x{};
  std::array<int, kDemoWalkerMaxPoints> y{};
};

using DemoWalkerPaths = std::array<DemoWalkerPath, kDemoWalkerRecords>;

// Reads both records from `file`. "" when they are whole; otherwise what
// makes the file unreadable (a missing word or number, a count outside 0
// to 150, a point off the page), and `paths` is left as it was.
std::string ReadDemoWalkerPaths(FILE* file, DemoWalkerPaths* paths);
