// Movie files written field by field, as the movie maker writes them, for
// the runs and benchmarks that start from a movie the child made.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// A point of a movie path: time, step, facing, size.
struct PathPoint {
  int dt = 0, dx = 0, dy = 0;
  int mirror = 1;
  int group = 0;
  float size = 1.0f;
};

// One sprite record of a movie file, field by field.
struct SpriteRecord {
  int endFrame = 0;
  int enable = 0, visible = 1, anim = 0, group = 0, start = 0, end = 0, x = 0, y = 0, total = 0;
  int id = 0, placedX = 0, placedY = 0, heightOrig = 0;
  float sizeOrig = 1.0f;
  int advanceFrame = 0;
  std::vector<PathPoint> path;  // written only when anim is set
};

// The bytes of a movie file: effect, music, count, the records.
std::string MovieBytes(int visualFX, int music, const std::vector<SpriteRecord>& records);

}  // namespace testsupport
