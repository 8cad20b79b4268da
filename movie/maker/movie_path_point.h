// One point of a recorded movie path, 24 bytes in the movie file as it lies
// in memory. A point is a step from the one before it: its position is the
// path's start plus the dx, dy of every point up to it, its time the sum of
// their dt. Every new point, and every point an array grows by, starts
// with these defaults.
#pragma once

#include <cstddef>
#include <cstdint>

class CArchive;

struct MoviePathPoint {
  uint8_t bVisible = 1;
  uint8_t bStartAnim = 0;
  uint8_t bStopAnim = 0;
  // 1: the sprite shows mirrored (it moves to the right).
  uint8_t bMirror = 1;
  // Milliseconds since the previous point.
  int32_t dt = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  int32_t group = -1;
  float sizeFactor = 1.0f;

  // Its 24 bytes in the order above, little-endian, stored or loaded.
  void Serialize(CArchive& ar);
};

inline constexpr size_t kMoviePathPointBytes = 24;
static_assert(sizeof(MoviePathPoint) == kMoviePathPointBytes, "a path point is 24 bytes, unpadded");
