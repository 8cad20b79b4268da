// The one program window, in place of the Windows full-screen popup window
// and its display mode (which the original switched to 640x480, so the
// picture filled the monitor): desktop full screen (or a resizable window
// with WIMBEL2_WINDOWED=1) showing the 640x480 picture as large as its 4:3
// shape allows, sharp (whole steps by nearest pixel, then a smooth step to
// the fit), with black bars only where the shape leaves them; the screen
// saver held off while it runs; never minimised when it loses the focus.
// The pointer is followed where it is (mouse, touch screen, tablet) except
// while a screen steers (SetRelativeSteering). Headless runs open nothing.
#pragma once

#include <string>

#include "platform/input.h"
#include "platform/present.h"
#include "platform/screen_size.h"

namespace platform {

// Where the picture lies in an output (window or drawable) of the given
// size: the largest rectangle of its 4:3 shape that fits, centred.
struct Letterbox {
  int x = 0;
  int y = 0;
  int w = kScreenWidth;
  int h = kScreenHeight;
};
Letterbox ComputeLetterbox(int outputWidth, int outputHeight);
// A point of the output in picture coordinates; points in the bars land on
// the nearest edge of the picture.
Point OutputToPicture(const Letterbox& box, int x, int y);
// The output point in the middle of a picture pixel.
Point PictureToOutput(const Letterbox& box, int x, int y);

// Opens the window (titled "Wimbel2"). Headless: nothing to open, true.
// A failure is reported on stderr and returns false; frames are then still
// kept for shots. No display (SDL finds none, or falls back to drawing into
// memory without SDL_VIDEODRIVER asking for it) is such a failure, told with
// how to run without one.
bool OpenWindow();
// Opens a window of its own size instead, for a small program's dialog (the
// launcher): titled `title`, `width` x `height` pixels (at most the 640x480
// the cursor covers), centred on the desktop, not resizable, showing frames
// of that size pixel for pixel with the desktop's own pointer over them, and
// `icon` (when given; pixel value 0 transparent) as its icon. Headless:
// nothing to open, true; frames of that size are kept for shots. Fails as
// OpenWindow does.
bool OpenSizedWindow(const std::string& title, int width, int height, const FrameView* icon = nullptr);
void CloseWindow();
bool IsWindowOpen();

// Opens the window for as long as it lives.
class WindowSession {
 public:
  WindowSession() : ok_(OpenWindow()) {}
  ~WindowSession() { CloseWindow(); }
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// Asks the desktop to bring the window to the front (and restore it when it
// was minimised). X11 allows it; Wayland compositors may only mark the
// window as wanting attention. Nothing without a window. Main thread.
void RaiseWindow();

// Draws a frame in the window; nothing without one. Main thread.
void ShowFrameInWindow(const FrameView& frame);

// Main thread: turns the window's pending events into messages.
void PumpWindowEvents();
// Main thread: waits up to `timeoutMs` for a window event and turns it into
// messages. False at once when there is no window.
bool WaitWindowEvent(int timeoutMs);
// Any thread: ends a WaitWindowEvent early (a message was posted).
void WakeWindow();
// The logical cursor moved or changed visibility: the window redraws the
// arrow at its next event pass.
void NoteCursorMoved();
// Main thread. Relative mode follows SetRelativeSteering and the focus.
void UpdatePointerMode();
// Main thread. The window takes the mouse outside itself while the program
// holds the capture (SetCapture) and has the focus.
void UpdateMouseCapture();
// Main thread: moves the pointer to a picture point, as the program's
// SetCursorPos does, when it lies over the focused window in its own place.
void WarpPointer(int x, int y);

}  // namespace platform
