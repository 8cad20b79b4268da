/*
 * Runs a frame callback and a message queue in one loop. Each pass calls the callback once while
 * active, or waits for a message while inactive, then dispatches the queued messages until none is
 * left.
 */
#include "platform/scene_runner.h"

#include "platform/window.h"

namespace platform {
namespace {

// The window is closed on every way out of the loop, if the runner opened it.
class OwnedWindow {
 public:
  // True only if no window was open before and one is open afterwards, so a window opened by the
  // caller is left alone, and so is a headless run.
  OwnedWindow() : opened_(!IsWindowOpen() && OpenWindow() && IsWindowOpen()) {}
  ~OwnedWindow() {
    if (opened_) CloseWindow();
  }
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;

 private:
  bool opened_;
};

void Dispatch(const Msg& msg, const SceneHandlers& handlers, bool& active) {
  switch (msg.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
      if (handlers.mouse) {
        handlers.mouse(msg.message, static_cast<uint32_t>(msg.wParam), GetXLParam(msg.lParam), GetYLParam(msg.lParam));
      }
      break;
    case WM_CHAR:
      if (handlers.character) handlers.character(static_cast<uint8_t>(msg.wParam));
      break;
    case WM_ACTIVATEAPP:
      // Updated even without an activate handler, because RunScene decides by it whether to call
      // the frame or wait.
      active = msg.wParam != 0;
      if (handlers.activate) handlers.activate(active);
      break;
    default:
      if (handlers.other) handlers.other(msg);
      break;
  }
}

}  // namespace

int RunScene(const std::function<bool()>& frame, const SceneHandlers& handlers) {
  OwnedWindow window;
  bool active = true;
  for (;;) {
    if (!active) {
      WaitMessage();
    } else if (!frame()) {
      return 0;
    }
    if (!PeekMessage()) continue;
    do {
      Msg msg;
      // The quit message ends the loop at once, without another frame.
      if (!PumpMessage(&msg)) return QuitExitCode();
      Dispatch(msg, handlers, active);
    } while (PeekMessage());
  }
}

}  // namespace platform
