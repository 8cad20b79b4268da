/*
 * Turns the pointer's position into a place for the game's own cursor picture, either a hand
 * object or a held brush. Functions that take a changeable `cursor` overwrite it with the position
 * they read, so its old value is lost. The brush can be drawn straight into a buffer or described
 * to a still frame; both add the same offsets, so the two agree.
 */
#include "shell/game/hand_cursor.h"

#include <algorithm>

#include "display/vb/vb.h"
#include "objects/paint/paintbrush.h"
#include "objects/sprite/game_object.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/still_frame.h"

namespace {

// The highest line the cursor point may take.
constexpr int kTopCursorLine = 10;

}  // namespace

void LoadHandCursor(CGameObject& hand, const char* picture, bool hidden, int& width, int& height) {
  hand.SetupFromFile(0, 0, picture);
  if (hidden) hand.Hide();
  width = hand.GetWidth();
  height = hand.GetHeight();
}

void ClipCursorToHand(int handWidth, int handHeight) {
  // On a screen 640 wide, a hand 90 wide gives a right edge of 640 - 30 = 610.
  const platform::Rect clip{0, 0, RuzudGame::sScreenWidth - handWidth / 3, RuzudGame::sScreenHeight - handHeight / 3};
  platform::ClipCursor(&clip);
}

void UpdateHandCursor(CGameObject& hand, int handWidth, int hotSpotY, platform::Point& cursor) {
  platform::GetCursorPos(&cursor);
  if (cursor.x >= RuzudGame::sScreenWidth - handWidth) cursor.x = RuzudGame::sScreenWidth - handWidth;
  if (cursor.y < kTopCursorLine) cursor.y = kTopCursorLine;
  hand.SetPosition(cursor.x, cursor.y - hotSpotY);
}

void MoveHandCursorToMouse(CGameObject& hand, platform::Point& cursor) {
  platform::GetCursorPos(&cursor);
  hand.SetPosition(cursor.x, cursor.y);
}

void PlaceHandCursorOnScreen(CGameObject& hand, const platform::Point& point, int hotSpotX, int hotSpotY) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
  // hand wider than the screen sits at 0.
  const int x = std::clamp(point.x - hotSpotX, 0, std::max(0, RuzudGame::sScreenWidth - hand.GetWidth()));
  const int y = std::clamp(point.y - hotSpotY, 0, std::max(0, RuzudGame::sScreenHeight - hand.GetHeight()));
  hand.SetPosition(x, y);
}

void HidePointer() {
  // ShowCursor changes a counter and the pointer is hidden only below zero, so one call may not be
  // enough.
  while (platform::ShowCursor(false) >= 0) {
  }
}

void DrawHandCursor(CGameObject& hand) {
  if (hand.IsVisible()) hand.Draw();
}

void DrawHandCursor(CGameObject& hand, platform::Point& cursor) {
  MoveHandCursorToMouse(hand, cursor);
  if (hand.IsVisible()) hand.Draw();
}

namespace {

// The brush's picture with its hot spot on the pointer (read into `cursor`).
void DrawBrushAtPointer(CPaintbrush& brush, platform::Point& cursor, int vb) {
  platform::GetCursorPos(&cursor);
  DrawDibTransparent(vb, &brush.m_BrushDib, cursor.x + brush.m_nCursorOffsetX, cursor.y + brush.m_nCursorOffsetY);
}

}  // namespace

void DrawBrushOrHandCursor(bool brushHeld, CPaintbrush& brush, CGameObject& hand, platform::Point& cursor, int vb) {
  if (!brushHeld) {
    DrawHandCursor(hand, cursor);
    return;
  }
  DrawBrushAtPointer(brush, cursor, vb);
}

void DescribeBrushOrHandCursor(CStillFrame& frame, bool brushHeld, CPaintbrush& brush, CGameObject& hand,
                               platform::Point& cursor) {
  if (!brushHeld) {
    MoveHandCursorToMouse(hand, cursor);
    frame.AddObject(hand);
    return;
  }
  platform::GetCursorPos(&cursor);
  const int x = cursor.x + brush.m_nCursorOffsetX, y = cursor.y + brush.m_nCursorOffsetY;
  // Drawn again where the pointer is, which no message moved since.
  const auto draw = [](void* drawn, int vb) {
    // The draw function captures nothing: the brush arrives through `drawn`, and a local point
    // leaves the caller's `cursor` alone.
    platform::Point point{};
    DrawBrushAtPointer(*static_cast<CPaintbrush*>(drawn), point, vb);
  };
  const CDib& picture = brush.m_BrushDib;
  frame.AddDrawnObject(&brush, draw, &picture, brush.m_nPictureChanges,
                       {x, y, x + picture.GetAlignedWidth(), y + picture.GetHeight()});
}
