// Millisecond clock of the program, in place of the Windows multimedia timer
// (timeGetTime) and Sleep: real time, or with WIMBEL2_CLOCK=virtual a virtual
// clock that moves only when the program waits or the main loop passes
// without a message, so scripted runs are repeatable and fast.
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
// pacing and recording follow it). Called on the main thread, with the new
// time; a listener may add or remove listeners, and a wait inside a listener
// is reported to the listeners once the current round has ended.
using ClockListener = void (*)(uint32_t nowMs, void* context);
void AddClockListener(ClockListener listener, void* context);
void RemoveClockListener(ClockListener listener, void* context);

// Ends the run with exit code 124 (after a line on stderr) once the program
// clock is past the run's time limit (WIMBEL2_MAX_MS). The virtual clock
// checks on every move; the message functions check the real clock.
void EnforceTimeLimit();

// Tests: choose the clock kind explicitly (otherwise read from the
// environment at first use), restart it at 0 and take the time limit from
// the current run options.
void ResetClockForTests(bool virtualClock);

}  // namespace platform
