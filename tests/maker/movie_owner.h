// An owner of movie sprites whose game clock and movie clock are set from
// outside: by a test, a scene program's frame loop or a benchmark.
#pragma once

#include <cstdint>

#include "movie/maker/movie_sprite_owner.h"
#include "platform/surface.h"
#include "tests/objects/clock_owner.h"

namespace makertest {

class MovieOwner : public CMovieSpriteOwner {
 public:
  CObjectOwner* GetObjectOwner() override { return &objects; }
  uint32_t GetMovieClock() const override { return movieClock; }

  objecttest::ClockOwner objects;
  uint32_t movieClock = 0;
};

// The stage the movie sprites move in, and the screen's movie area.
inline constexpr platform::Rect kStage{124, 25, 601, 367};

}  // namespace makertest
