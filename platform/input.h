// Mouse, keyboard and activation input, in place of the Windows cursor and
// keyboard-state functions (GetCursorPos, SetCursorPos, ClipCursor,
// ShowCursor, GetKeyState). The cursor is logical: a position in the
// 640x480 picture that the program can read and set, moved by relative
// mouse motion, held inside a clip rectangle. The system cursor stays
// hidden; while the program's display count is not negative the window
// draws an arrow at the logical position.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace platform {

struct Point {
  int x = 0;
  int y = 0;
};

// Virtual-key codes with their Windows values; letters and digits are their
// upper-case ASCII codes ('A', '0').
enum : int {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
};

// The logical cursor, in 640x480 picture coordinates.
bool GetCursorPos(Point* point);
// Moves the logical cursor (held inside the clip rectangle), and the pointer
// with it when that is over the window. Posts no message: the hub and the
// word maker re-centre the cursor every frame and read the next offset from
// it.
bool SetCursorPos(int x, int y);
// Holds the cursor inside `rect` (right and bottom exclusive); null frees it
// to the whole picture. The cursor is moved inside at once.
bool ClipCursor(const Rect* rect);
// Screens that steer (the hub, the word maker, the gold cart) set the cursor
// back to the centre each frame and read how far the mouse moved it. While
// one asks for it, the window takes the mouse's relative motion (holding the
// pointer) in place of the pointer's place; it lets go while the window has
// no focus. Off by default: the cursor follows the pointer where it is, and
// the pointer may leave a window. The shell turns it off with every game.
void SetRelativeSteering(bool on);
bool IsRelativeSteering();
// The mouse capture, held while a screen drags something. While it is
// held, a button let go outside the window still reaches the program, and a
// button still held when the window loses the focus (its release would go
// to another program) is let go at the cursor then, so a drag always ends.
// Off by default; the shell lets it go with every game.
void SetCapture();
void ReleaseCapture();
bool HasCapture();
// The window lost the focus: under the capture, the buttons still held are
// let go at the cursor, with the messages real input posts.
void LetGoCapturedButtons();
// Raises (show) or lowers the display count and returns the new count; the
// count starts at 0, and the cursor is drawn while it is 0 or more.
int ShowCursor(bool show);
int CursorDisplayCount();
// High bit (a negative result) while the key is held; low bit toggled by
// each press.
int16_t GetKeyState(int virtualKey);

// Input as the window and the script deliver it. Each updates the logical
// state and posts the messages that real input posts: button messages carry
// MK_ flags in wParam (the flags after the change, as on Windows) and the
// position in lParam; a button pressed away from the cursor moves it first,
// with a WM_MOUSEMOVE.
enum class MouseButton { kLeft, kRight };
void InjectMouseMove(int x, int y);
void InjectMouseRelative(int dx, int dy);
void InjectButton(MouseButton button, bool down, int x, int y);
// At the cursor's position.
void InjectButtonHere(MouseButton button, bool down);
void InjectChar(uint8_t character);
// WM_KEYDOWN / WM_KEYUP (no character); the key state follows when the
// program takes the message.
void InjectKey(int virtualKey, bool down);
// WM_ACTIVATEAPP with 1 or 0.
void InjectActivation(bool active);

// The message functions call this for every message the program takes:
// WM_KEYDOWN and WM_KEYUP set the key state there, as on Windows, where
// GetKeyState tells the state as of the message being handled.
struct Msg;
void ApplyRetrievedMessage(const Msg& msg);

// MK_ flags of the buttons and modifier keys held now.
uint32_t MouseFlags();

// Tests: cursor at the centre, no clip, display count 0, nothing held, no
// capture.
void ResetInputForTests();

}  // namespace platform
