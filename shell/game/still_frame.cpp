#include "shell/game/still_frame.h"

#include <cstring>

#include "objects/sprite/game_object.h"
#include "platform/present.h"

void CStillFrame::Begin() {
  m_Description.clear();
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

void CStillFrame::AddObject(const CGameObject& object) {
  Add(object.IsVisible());
  if (!object.IsVisible()) return;
  Add(object.GetFrameSprite(object.m_nCurrentFrame));
  Add(object.m_nX);
  Add(object.m_nY);
  // A blinking object changes brightness from draw to draw, and an object
  // whose drawing animates it may change its frame.
  if (object.m_bBlinking) AddMoving();
}

void CStillFrame::AddAnimatedObject(const CGameObject& object) {
  AddObject(object);
  const bool holds = object.m_nCurrentFrame == object.m_nFirstFrame &&
                     (object.m_nLoopsLeft == 0 || object.m_nFirstFrame == object.m_nLastFrame);
  if (!holds) AddMoving();
}

bool CStillFrame::IsStill() const {
  return !m_bMoving && m_bHaveShown && m_Description == m_Shown &&
         platform::PresentCount() == m_nPresentsWhenShown;
}

void CStillFrame::Presented() {
  m_Shown = m_Description;
  m_bHaveShown = !m_bMoving;
  m_nPresentsWhenShown = platform::PresentCount();
}
