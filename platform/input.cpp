/*
 * Keeps the logical mouse and keyboard state in one mutex-guarded record and turns injected input
 * into queued messages. Mouse moves and buttons change the record first and then post a message
 * carrying the resulting flags and position. Keys go the other way round: injection only posts,
 * and the record changes when PumpMessage hands the taken message to ApplyRetrievedMessage.
 * Steering and capture are separate atomic switches that notify the window only when they change.
 */
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include "platform/messages.h"
#include "platform/window.h"

namespace platform {
namespace {

// The default values are the starting state, and ResetInputForTests returns to them by assigning a
// fresh object.
struct InputState {
  Point cursor{kScreenWidth / 2, kScreenHeight / 2};
  Rect clip{0, 0, kScreenWidth, kScreenHeight};
  int displayCount = 0;
  bool left = false;
  bool right = false;
  std::array<bool, 256> keyDown{};
  std::array<bool, 256> keyToggled{};
};

// Guards gInput and is not recursive, so a function holding it must let go before calling another
// that locks it.
std::mutex gMutex;
InputState gInput;
std::atomic<bool> gSteering{false};
std::atomic<bool> gCapture{false};

// The clip's right and bottom are exclusive: with the full 640-wide picture, x = 700 becomes 639.
// The inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
Point ClampToClip(const InputState& s, int x, int y) {
  return {std::clamp(x, s.clip.left, std::max(s.clip.left, s.clip.right - 1)),
          std::clamp(y, s.clip.top, std::max(s.clip.top, s.clip.bottom - 1))};
}

// The caller holds gMutex. Button bits change as soon as input is injected, but the shift and
// control bits follow the key messages already taken from the queue.
uint32_t FlagsLocked(const InputState& s) {
  uint32_t flags = 0;
  if (s.left) flags |= MK_LBUTTON;
  if (s.right) flags |= MK_RBUTTON;
  if (s.keyDown[VK_SHIFT]) flags |= MK_SHIFT;
  if (s.keyDown[VK_CONTROL]) flags |= MK_CONTROL;
  return flags;
}

// Moves the cursor and posts WM_MOUSEMOVE; `always` posts even when the
// position stays (a move pressed against the clip edge is still a move).
void MoveLocked(std::unique_lock<std::mutex>& lock, int x, int y, bool always) {
  // Entered and left with the lock held, but it is open while the message is posted, so callers
  // must read gInput again afterwards.
  Point p = ClampToClip(gInput, x, y);
  bool moved = p.x != gInput.cursor.x || p.y != gInput.cursor.y;
  gInput.cursor = p;
  uint32_t flags = FlagsLocked(gInput);
  lock.unlock();
  if (moved || always) PostMessage(WM_MOUSEMOVE, flags, MakeLParam(p.x, p.y));
  NoteCursorMoved();
  lock.lock();
}

}  // namespace

bool GetCursorPos(Point* point) {
  if (point == nullptr) return false;
  std::lock_guard lock(gMutex);
  *point = gInput.cursor;
  return true;
}

bool SetCursorPos(int x, int y) {
  Point at;
  {
    std::lock_guard lock(gMutex);
    gInput.cursor = ClampToClip(gInput, x, y);
    at = gInput.cursor;
  }
  // The pointer goes to the clamped position rather than the requested one, so both cursors agree.
  WarpPointer(at.x, at.y);
  NoteCursorMoved();
  return true;
}

void SetRelativeSteering(bool on) {
  // exchange returns the previous value, so repeating the current setting does not reach the
  // window.
  if (gSteering.exchange(on) == on) return;
  UpdatePointerMode();
}

bool IsRelativeSteering() { return gSteering; }

void SetCapture() {
  if (gCapture.exchange(true)) return;
  UpdateMouseCapture();
}

void ReleaseCapture() {
  if (!gCapture.exchange(false)) return;
  UpdateMouseCapture();
}

bool HasCapture() { return gCapture; }

void LetGoCapturedButtons() {
  if (!gCapture) return;
  bool left = false, right = false;
  {
    // The buttons are copied out and the lock released first, because InjectButtonHere locks
    // gMutex itself.
    std::lock_guard lock(gMutex);
    left = gInput.left;
    right = gInput.right;
  }
  if (left) InjectButtonHere(MouseButton::kLeft, false);
  if (right) InjectButtonHere(MouseButton::kRight, false);
}

bool ClipCursor(const Rect* rect) {
  {
    std::lock_guard lock(gMutex);
    Rect clip{0, 0, kScreenWidth, kScreenHeight};
    if (rect != nullptr) {
      // Kept inside the picture; an empty rectangle holds the cursor on its
      // top-left point.
      clip.left = std::clamp(rect->left, 0, kScreenWidth - 1);
      clip.top = std::clamp(rect->top, 0, kScreenHeight - 1);
      // At least one pixel always remains: a left edge of 700 is brought to 639, and the right
      // edge then becomes 640.
      clip.right = std::clamp(rect->right, clip.left + 1, kScreenWidth);
      clip.bottom = std::clamp(rect->bottom, clip.top + 1, kScreenHeight);
    }
    gInput.clip = clip;
    gInput.cursor = ClampToClip(gInput, gInput.cursor.x, gInput.cursor.y);
  }
  NoteCursorMoved();
  return true;
}

int ShowCursor(bool show) {
  int count;
  {
    std::lock_guard lock(gMutex);
    gInput.displayCount += show ? 1 : -1;
    count = gInput.displayCount;
  }
  NoteCursorMoved();
  return count;
}

int CursorDisplayCount() {
  std::lock_guard lock(gMutex);
  return gInput.displayCount;
}

int16_t GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  std::lock_guard lock(gMutex);
  // A held key gives 0x8000, which turns negative in the signed 16-bit result.
  uint16_t state = (gInput.keyDown[virtualKey] ? 0x8000 : 0) | (gInput.keyToggled[virtualKey] ? 1 : 0);
  return static_cast<int16_t>(state);
}

uint32_t MouseFlags() {
  std::lock_guard lock(gMutex);
  return FlagsLocked(gInput);
}

void InjectMouseMove(int x, int y) {
  std::unique_lock lock(gMutex);
  MoveLocked(lock, x, y, true);
}

void InjectMouseRelative(int dx, int dy) {
  std::unique_lock lock(gMutex);
  // The sum is taken under the lock, so successive motions add up. Motion past the clip is
  // dropped: from 630, a step of 20 stops at 639.
  MoveLocked(lock, gInput.cursor.x + dx, gInput.cursor.y + dy, true);
}

void InjectButton(MouseButton button, bool down, int x, int y) {
  std::unique_lock lock(gMutex);
  Point target = ClampToClip(gInput, x, y);
  if (target.x != gInput.cursor.x || target.y != gInput.cursor.y) MoveLocked(lock, x, y, false);
  (button == MouseButton::kLeft ? gInput.left : gInput.right) = down;
  uint32_t flags = FlagsLocked(gInput);
  // Read again because MoveLocked may have opened the lock in between.
  Point at = gInput.cursor;
  lock.unlock();
  uint32_t message = button == MouseButton::kLeft ? (down ? WM_LBUTTONDOWN : WM_LBUTTONUP)
                                                  : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
  PostMessage(message, flags, MakeLParam(at.x, at.y));
}

void InjectButtonHere(MouseButton button, bool down) {
  Point at;
  GetCursorPos(&at);
  InjectButton(button, down, at.x, at.y);
}

void InjectChar(uint8_t character) { PostMessage(WM_CHAR, character, 0); }

void InjectKey(int virtualKey, bool down) {
  if (virtualKey <= 0 || virtualKey > 255) return;
  PostMessage(down ? WM_KEYDOWN : WM_KEYUP, static_cast<uintptr_t>(virtualKey), 0);
}

void ApplyRetrievedMessage(const Msg& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) return;
  if (msg.wParam == 0 || msg.wParam > 255) return;
  const size_t key = msg.wParam;
  const bool down = msg.message == WM_KEYDOWN;
  std::lock_guard lock(gMutex);
  // Tested before keyDown is updated, so repeated WM_KEYDOWN messages from a held key toggle only
  // once.
  if (down && !gInput.keyDown[key]) gInput.keyToggled[key] = !gInput.keyToggled[key];
  gInput.keyDown[key] = down;
}

void InjectActivation(bool active) { PostMessage(WM_ACTIVATEAPP, active ? 1 : 0, 0); }

void ResetInputForTests() {
  {
    std::lock_guard lock(gMutex);
    gInput = InputState{};
  }
  // These two lie outside InputState and go through their setters, so the window is told if either
  // was on.
  SetRelativeSteering(false);
  ReleaseCapture();
}

}  // namespace platform
