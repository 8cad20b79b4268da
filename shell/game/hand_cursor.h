// The hand cursor that many games draw in place of the mouse pointer: a
// CGameObject the game keeps, moved to the logical cursor every frame and
// drawn last. One body each for the games that share these steps.
#pragma once

#include "platform/input.h"

class CGameObject;
class CPaintbrush;
class CStillFrame;

// Loads the hand picture into `hand` at (0, 0), hidden when `hidden`, and
// answers its size (a picture that cannot be loaded gives its placeholder's).
void LoadHandCursor(CGameObject& hand, const char* picture, bool hidden, int& width, int& height);
// Keeps the pointer where at least a third of a hand of this size, whose
// top left is the point, stays on the screen.
void ClipCursorToHand(int handWidth, int handHeight);

// Reads the cursor into `cursor`, keeps it so that the whole hand
// (`handWidth` wide) stays on screen on the right and the point never lies
// above line 10, and places the hand at the point less its vertical hot
// spot `hotSpotY`.
void UpdateHandCursor(CGameObject& hand, int handWidth, int hotSpotY, platform::Point& cursor);
// Reads the cursor into `cursor` and places the hand exactly there.
void MoveHandCursorToMouse(CGameObject& hand, platform::Point& cursor);
// Places the hand with its hot spot (`hotSpotX`, `hotSpotY` from its top
// left) on `point`, moved as little as needed to keep the whole hand on the
// screen (COMBINERGAME's hand, whose hot spot is its centre).
void PlaceHandCursorOnScreen(CGameObject& hand, const platform::Point& point, int hotSpotX, int hotSpotY);

// Hides the system pointer whatever its show count (the games draw their
// own hand in its place).
void HidePointer();

// Draws the hand into the sprites' default buffer when it is visible
// (FOURROWGAME::DrawHandCursor).
void DrawHandCursor(CGameObject& hand);
// Moves the hand to the mouse, then draws it when it is visible
// (LLOTTOGAME::DrawHandCursor).
void DrawHandCursor(CGameObject& hand, platform::Point& cursor);
// The painting games' cursor: while a brush is held, the brush's picture
// with its hot spot on the pointer (read into `cursor`) is drawn into `vb`;
// otherwise the hand, as above.
void DrawBrushOrHandCursor(bool brushHeld, CPaintbrush& brush, CGameObject& hand, platform::Point& cursor, int vb);
// The same cursor described as an object of a still frame: the hand moved
// to the mouse, or the brush's picture placed as it would be drawn.
void DescribeBrushOrHandCursor(CStillFrame& frame, bool brushHeld, CPaintbrush& brush, CGameObject& hand,
                               platform::Point& cursor);
