// The timing of the title cards several activities open with (the picture
// puzzle, the critter collection): the hand, and with it the clicks, comes
// on once the title's step has run a while, the cursor put at the screen's
// centre the first time; and the title's clip is said again every so often
// while nobody starts.
#pragma once

#include <cstdint>

#include "platform/input.h"
#include "shell/game/shared_game_steps.h"

struct TitleTiming {
  uint32_t inputDelay = 2000;  // ms of the step clock before the hand comes on
  uint32_t repeat = 20000;     // ms of the second clock between the clip's sayings
  const char* clip = nullptr;
  platform::Point centre{320, 240};
};

// One frame of the title: sets `handShown` once the step clock has reached
// the delay (placing the cursor the first time, as `cursorPlaced` records),
// and queues the clip again, zeroing the second clock, when that clock has
// reached the repeat.
void RunTitleTiming(CFrameGate& gate, const TitleTiming& timing, int& handShown, bool& cursorPlaced);
