// The program's message queue, in place of the Windows thread queue: input
// from the window and the script, and messages posted by id from any thread.
#pragma once

#include <cstdint>

namespace platform {

// Message ids keep their Windows values, so handlers read as on Windows.
enum : uint32_t {
  WM_NULL = 0x0000,
  WM_DESTROY = 0x0002,
  WM_ACTIVATEAPP = 0x001C,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_QUIT = 0x0012,
};

// Mouse-message flags (wParam of the button and move messages).
enum : uint32_t { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008 };

struct Msg {
  uint32_t message = WM_NULL;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

// Mouse position packing of the mouse messages' lParam.
constexpr intptr_t MakeLParam(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}
constexpr int GetXLParam(intptr_t l) { return static_cast<int16_t>(l & 0xFFFF); }
constexpr int GetYLParam(intptr_t l) { return static_cast<int16_t>((l >> 16) & 0xFFFF); }

// Any thread; a main thread waiting in WaitMessage or PumpMessage wakes up.
void PostMessage(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);
// Posts WM_QUIT with the exit code that QuitExitCode then gives.
void PostQuitMessage(int exitCode);

// Main thread. These first gather input from the window and the script's
// due commands. PeekMessage looks without removing; with the virtual clock a
// look that finds nothing moves the clock on by 1 ms (one main-loop pass).
// PumpMessage waits for and removes the next message and returns false for
// WM_QUIT. WaitMessage blocks until a message is there; with the virtual
// clock it moves the clock on to the script's next command instead of
// sleeping, so scripted waits pass and WIMBEL2_MAX_MS ends a run that waits
// for ever.
bool PeekMessage(Msg* msg = nullptr);
bool PumpMessage(Msg* msg);
void WaitMessage();
// Waits until a message is there or `ms` milliseconds of real time have
// passed, whichever comes first; true when a message is there. With the
// virtual clock it only looks: the main loop's passes move that clock.
bool WaitMessageFor(uint32_t ms);
int QuitExitCode();
// How many messages PumpMessage has taken so far: a caller that planned
// for a stretch without input sees from it whether any came.
uint64_t MessagesTaken();

// Empties the queue and forgets the exit code (tests).
void ClearMessages();

}  // namespace platform
