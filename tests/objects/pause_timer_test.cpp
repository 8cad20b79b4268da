// The pause timer on the game clock: the end is the start time plus the
// pause, a time equal to the end is already over, and a reset timer is over.
#include <gtest/gtest.h>

#include <cstdint>

#include "objects/sprite/pause_timer.h"

namespace {

struct PauseCase {
  uint32_t pause;
  uint32_t startedAt;
  uint32_t checkedAt;
  int over;
};

TEST(PauseTimer, IsOverOnceTheClockReachesTheEnd) {
  const PauseCase cases[] = {
      {1000, 0, 0, 0},       {1000, 0, 999, 0},    {1000, 0, 1000, 1},    {1000, 0, 5000, 1},
      {250, 4000, 4100, 0},  {250, 4000, 4250, 1}, {0, 700, 700, 1},      {0, 700, 699, 0},
  };
  for (const PauseCase& c : cases) {
    CPauseTimer timer;
    timer.Start(c.pause, c.startedAt);
    EXPECT_EQ(timer.GetPause(), c.pause);
    EXPECT_EQ(timer.GetEnd(), c.startedAt + c.pause);
    EXPECT_EQ(timer.Check(c.checkedAt), c.over)
        << "pause " << c.pause << " from " << c.startedAt << " checked at " << c.checkedAt;
  }
}

TEST(PauseTimer, NewAndResetTimersAreOver) {
  CPauseTimer timer;
  EXPECT_EQ(timer.Check(0), 1);
  timer.Start(500, 100);
  EXPECT_EQ(timer.Check(300), 0);
  timer.Reset();
  EXPECT_EQ(timer.GetPause(), 0u);
  EXPECT_EQ(timer.GetEnd(), 0u);
  EXPECT_EQ(timer.Check(0), 1);
}

// A restart measures from the new start, not from the old end.
TEST(PauseTimer, RestartMovesTheEnd) {
  CPauseTimer timer;
  timer.Start(1000, 0);
  timer.Start(200, 50);
  EXPECT_EQ(timer.Check(249), 0);
  EXPECT_EQ(timer.Check(250), 1);
}

}  // namespace
