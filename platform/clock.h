// Millisecond clock of the program: real time, or with WIMBEL2_CLOCK=virtual
// a virtual clock that moves only when the program waits or the main loop
// passes without a message, so scripted runs are repeatable and fast.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since the program started (timeGetTime).
uint32_t timeGetTime();

// Waits: real sleeps, or advances of the virtual clock.
void SleepMs(uint32_t ms);
void SleepUs(uint32_t us);

bool IsVirtualClock();
// Virtual clock only: move forward by `ms` (no effect on the real clock).
void AdvanceVirtualClock(uint32_t ms);

// Listeners stepped whenever the virtual clock moves (the mixer, video
// pacing and recording follow it). Called on the main thread.
using ClockListener = void (*)(uint32_t nowMs, void* context);
void AddClockListener(ClockListener listener, void* context);
void RemoveClockListener(ClockListener listener, void* context);

// Tests: choose the clock kind explicitly (otherwise read from the
// environment at first use) and restart it at 0.
void ResetClockForTests(bool virtualClock);

}  // namespace platform
