// The test-scene runner: a stand-in for the program's application object
// and main loop (the Windows message pump), so code written before the shell
// runs on screen or headless under the same script and clock.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/messages.h"

namespace platform {

// Where the runner sends the messages it pumps. Each is optional.
struct SceneHandlers {
  // WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEMOVE
  // with their MK_ flags and picture position.
  std::function<void(uint32_t message, uint32_t flags, int x, int y)> mouse;
  // WM_CHAR: one Latin-1 byte.
  std::function<void(uint8_t character)> character;
  // WM_ACTIVATEAPP. While inactive the runner only waits for messages.
  std::function<void(bool active)> activate;
  // Every other message.
  std::function<void(const Msg& msg)> other;
};

// Opens the window unless one is open (headless: none), then loops as the
// program's main loop does: `frame` on every pass without a message, the
// messages pumped and dispatched when there are some. Ends when `frame`
// returns false (exit code 0) or at WM_QUIT (its exit code), which the
// script posts when it ends. Closes the window it opened.
int RunScene(const std::function<bool()>& frame, const SceneHandlers& handlers = {});

}  // namespace platform
