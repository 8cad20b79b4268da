#include "shell/game/still_frame.h"

#include <cstring>

#include "objects/sprite/game_object.h"
#include "platform/present.h"

void CStillFrame::StartFrame() {
  Begin();
  AddMoving();
  m_bLeftOut = false;
}

void CStillFrame::Begin() {
  m_Description.clear();
  m_Blinking.clear();
  m_bMoving = false;
}

void CStillFrame::Add(int value) { m_Description.append(reinterpret_cast<const char*>(&value), sizeof value); }

void CStillFrame::Add(const void* pointer) {
  m_Description.append(reinterpret_cast<const char*>(&pointer), sizeof pointer);
}

void CStillFrame::AddText(const char* text) {
  // With its length first, so that two texts never read as another two.
  const int length = text != nullptr ? static_cast<int>(std::strlen(text)) : -1;
  Add(length);
  if (length > 0) m_Description.append(text, static_cast<size_t>(length));
}

void CStillFrame::AddObject(CGameObject& object) {
  Add(object.IsVisible());
  if (!object.IsVisible()) return;
  const void* sprite = object.GetFrameSprite(object.m_nCurrentFrame);
  Add(sprite);
  Add(object.m_nX);
  Add(object.m_nY);
  Add(object.NextDrawIsBright() ? 1 : 0);
  // An object with no frame to draw draws nothing, and its blink stays.
  if (object.m_bBlinking && sprite != nullptr) m_Blinking.push_back(&object);
}

void CStillFrame::AddAnimatedObject(CGameObject& object) {
  AddObject(object);
  const bool holds = object.m_nCurrentFrame == object.m_nFirstFrame &&
                     (object.m_nLoopsLeft == 0 || object.m_nFirstFrame == object.m_nLastFrame);
  if (!holds) AddMoving();
}

bool CStillFrame::LeaveOut() {
  const bool still = !m_bMoving && m_bHaveShown && m_Description == m_Shown &&
                     platform::PresentCount() == m_nPresentsWhenShown;
  if (still) {
    for (CGameObject* object : m_Blinking) object->CountDrawLeftOut();
  }
  m_bLeftOut = still;
  return still;
}

void CStillFrame::Presented() {
  m_Shown = m_Description;
  m_bHaveShown = !m_bMoving;
  m_nPresentsWhenShown = platform::PresentCount();
}
