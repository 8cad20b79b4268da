/*
 * Tells whether a screen's next picture is the one already showing and, when it isn't, draws as
 * little of it as it can. The Adds build a byte string for the whole picture, a second one for the
 * background alone, and a list of the objects over it. LeaveOut compares the whole string with the
 * one Presented stored; failing that, DrawChangedArea compares the object lists and repaints one
 * rectangle from the buffer KeepBackground filled. Frames left out still move blinks on, through
 * CountDrawLeftOut. Both shortcuts rest on the platform's count of presents, which shows whether
 * anything else reached the screen since.
 */
#include "shell/game/still_frame.h"

#include <algorithm>
#include <cstring>

#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "media/flic/flic_play.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/anim/animation_mt.h"
#include "objects/sprite/game_button.h"
#include "objects/sprite/game_object.h"
#include "platform/present.h"
#include "platform/window.h"
#include "shell/game/screen_present.h"

namespace {

bool IsEmptyArea(const platform::Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Right and bottom lie just outside an area, so columns 0 to 10 and 10 to 20 touch without
// meeting.
bool AreasMeet(const platform::Rect& a, const platform::Rect& b) {
  return !IsEmptyArea(a) && !IsEmptyArea(b) && a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

bool AreaHolds(const platform::Rect& outer, const platform::Rect& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// An empty area adds nothing; joined like the others, an all-zero one would stretch the result to
// the screen's top left corner.
platform::Rect AreaAround(const platform::Rect& a, const platform::Rect& b) {
  if (IsEmptyArea(a)) return b;
  if (IsEmptyArea(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// The screen part of an object drawn at (x, y), width x height.
platform::Rect ScreenAreaOf(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const auto clampX = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, platform::kScreenWidth)); };
  const auto clampY = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, platform::kScreenHeight)); };
  // The sum is taken in 64 bits so that a far-off place can't overflow. With x -20 and width 50
  // the columns become 0 to 30; with x -60 both edges clamp to 0 and the area is empty.
  return {clampX(x), clampY(y), clampX(int64_t{x} + width), clampY(int64_t{y} + height)};
}

// An animated object draws into the sprites' default buffer, which is the
// screen buffer.
void DrawAnimationOpaque(void* object, int) { static_cast<CAnimationMT*>(object)->Draw(1); }
void DrawAnimationTransparent(void* object, int) { static_cast<CAnimationMT*>(object)->Draw(0); }

}  // namespace

// Also compares draw and blinker, which AddLook leaves out of the description.
bool CStillFrame::ObjectLook::operator==(const ObjectLook& o) const {
  return object == o.object && draw == o.draw && blinker == o.blinker && sprite == o.sprite && version == o.version &&
         area.left == o.area.left && area.top == o.area.top && area.right == o.area.right &&
         area.bottom == o.area.bottom && bright == o.bright;
}

CStillFrame::~CStillFrame() { ReleaseKeptBackground(); }

void CStillFrame::ReleaseKeptBackground() {
  if (m_nKeptSlot >= 0) rl_releasebuffer(m_nKeptSlot);
  m_nKeptSlot = -1;
  m_nKeptFrom = -1;
  m_KeptBackground.clear();
}

// The frame counts as moving until the step's own Begin clears that, so a step that describes
// nothing can't be left out.
void CStillFrame::StartFrame() {
  Begin();
  AddMoving();
  m_bLeftOut = false;
}

// Clears only the coming frame's side. What Presented stored stays, since LeaveOut and
// DrawChangedArea compare against it.
void CStillFrame::Begin() {
  m_Description.clear();
  m_Background.clear();
  m_Objects.clear();
  m_Blinking.clear();
  m_bMoving = false;
  m_Area = {};
}

// Background bytes go into both strings, while AddLook writes to m_Description alone. That is how
// a frame where only objects changed keeps an equal m_Background.
void CStillFrame::AddBackground(const void* bytes, size_t length) {
  m_Description.append(static_cast<const char*>(bytes), length);
  m_Background.append(static_cast<const char*>(bytes), length);
}

void CStillFrame::Add(int value) { AddBackground(&value, sizeof value); }

void CStillFrame::Add(const void* pointer) { AddBackground(&pointer, sizeof pointer); }

void CStillFrame::AddText(const char* text) {
  // With its length first, so that two texts never read as another two.
  const int length = text != nullptr ? static_cast<int>(std::strlen(text)) : -1;
  // "ab" then "c" reads 2ab1c, but "a" then "bc" reads 1a2bc. A null text gives -1 and an empty
  // one 0, so these differ too.
  Add(length);
  if (length > 0) AddBackground(text, static_cast<size_t>(length));
}

void CStillFrame::AddSprite(const CSprite* sprite) {
  Add(sprite);
  const uint64_t serial = sprite != nullptr ? sprite->mPixelsSerial : 0;
  AddBackground(&serial, sizeof serial);
}

void CStillFrame::AddAnimationLook(const CAnimationMT& object) {
  const CMySpriteMT* frame = object.m_bVisible ? object.GetCurrentFrameSprite() : nullptr;
  // The 1 or 0 is written even for a hidden object, so hiding or showing it changes the
  // description.
  Add(frame != nullptr ? 1 : 0);
  if (frame == nullptr) return;
  if (object.m_bBlinking) AddMoving();
  AddFrameLook(*frame, object.m_nX, object.m_nY);
}

void CStillFrame::AddObjectLook(const CGameObject& object) {
  const CSprite* sprite = object.IsVisible() ? object.GetFrameSprite(object.m_nCurrentFrame) : nullptr;
  Add(sprite != nullptr ? 1 : 0);
  if (sprite == nullptr) return;
  if (object.m_bBlinking) AddMoving();
  AddSprite(sprite);
  Add(object.m_nX);
  Add(object.m_nY);
}

void CStillFrame::AddFrameLook(const CMySpriteMT& frame, int x, int y) {
  if (frame.m_bBlinking) AddMoving();
  AddSprite(&frame.m_Sprite);
  Add(x);
  Add(y);
}

void CStillFrame::AddFlicLook(const CFlcPlay& player) {
  Add(&player);
  Add(player.IsOpen() ? 1 : 0);
  if (!player.IsOpen()) return;
  // Marking the frame as moving makes LeaveOut answer false, so the draw that starts the sound
  // takes place.
  if (player.IsFrameSoundDue()) AddMoving();
  Add(player.GetOpenCount());
  Add(player.GetCurrentFrame());
  Add(player.GetX());
  Add(player.GetY());
}

void CStillFrame::AddDrawingLook(const CDrawBuffer16& drawing) {
  Add(&drawing);
  const uint64_t changes = drawing.Changes();
  AddBackground(&changes, sizeof changes);
  Add(drawing.m_nX);
  Add(drawing.m_nY);
  Add(drawing.m_nWidth);
  Add(drawing.m_nHeight);
  Add(drawing.m_nTransparent);
}

void CStillFrame::AddLook(const ObjectLook& look) {
  // Everything that tells the object's picture, in the order described.
  const auto describe = [this](const auto& value) {
    // Values are appended one by one because padding bytes within a whole ObjectLook could differ
    // between equal looks.
    m_Description.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  describe(look.object);
  describe(look.sprite);
  describe(look.version);
  describe(look.area.left);
  describe(look.area.top);
  describe(look.area.right);
  describe(look.area.bottom);
  describe(look.bright);
  if (look.blinker != nullptr) m_Blinking.push_back(look.blinker);
  m_Objects.push_back(look);
}

void CStillFrame::AddObject(CGameObject& object) {
  ObjectLook look;
  look.object = &object;
  look.draw = [](void* drawn, int vb) { static_cast<CGameObject*>(drawn)->DrawTo(vb); };
  if (object.IsVisible()) {
    const CSprite* sprite = object.GetFrameSprite(object.m_nCurrentFrame);
    // Brightness is part of the look, so a blinking object changes the description only when its
    // next draw differs in brightness from the one shown.
    look.bright = object.NextDrawIsBright() ? 1 : 0;
    look.sprite = sprite;
    if (sprite != nullptr) {
      look.version = sprite->mPixelsSerial;
      look.area = ScreenAreaOf(object.m_nX, object.m_nY, object.GetWidth(), object.GetHeight());
    } else {
      // Hidden and shown without a frame both draw nothing, but are told
      // apart as before.
      look.version = 1;
    }
    // An object with no frame to draw draws nothing, and its blink stays.
    if (object.m_bBlinking && sprite != nullptr) look.blinker = &object;
  }
  AddLook(look);
}

void CStillFrame::AddButton(CGameButton& button) {
  ObjectLook look;
  look.object = &button;
  look.draw = [](void* drawn, int vb) { static_cast<CGameButton*>(drawn)->DrawTo(vb); };
  if (button.m_bEnabled && button.m_bVisible) {
    const int state = button.m_nState;
    // These states advance by being drawn, so a frame left out would stall them. The normal image
    // described for them below does no harm, as a moving frame is never matched.
    if (button.m_bBlinking || state == CGameButton::kStatePressed || state == CGameButton::kStateHover) AddMoving();
    const CSprite& image =
        button.m_Images[state == CGameButton::kStateOn ? CGameButton::kImageOn : CGameButton::kImageNormal];
    look.sprite = &image;
    look.version = image.mPixelsSerial;
    look.area = ScreenAreaOf(button.m_nX, button.m_nY, image.mWidth, image.mHeight);
  }
  AddLook(look);
}

void CStillFrame::AddAnimation(CAnimationMT& object, int opaque) {
  ObjectLook look;
  look.object = &object;
  look.draw = opaque != 0 ? &DrawAnimationOpaque : &DrawAnimationTransparent;
  const CMySpriteMT* frame = object.m_bVisible ? object.GetCurrentFrameSprite() : nullptr;
  if (frame != nullptr) {
    if (object.m_bBlinking || frame->m_bBlinking) AddMoving();
    look.sprite = &frame->m_Sprite;
    look.version = frame->m_Sprite.mPixelsSerial;
    look.area = ScreenAreaOf(object.m_nX, object.m_nY, frame->m_Sprite.mWidth, frame->m_Sprite.mHeight);
  }
  AddLook(look);
}

void CStillFrame::AddDrawnObject(void* object, DrawFunction draw, const void* picture, uint64_t version,
                                 const platform::Rect& area) {
  ObjectLook look;
  look.object = object;
  look.draw = draw;
  look.sprite = picture;
  look.version = version;
  look.area = ScreenAreaOf(area.left, area.top, area.right - area.left, area.bottom - area.top);
  AddLook(look);
}

void CStillFrame::AddAnimatedObject(CGameObject& object) {
  AddObject(object);
  // With first frame 3 and last 7, frame 3 holds once no loops are left but moves with 2 left.
  // When first and last are the same frame, the loops don't matter.
  const bool holds = object.m_nCurrentFrame == object.m_nFirstFrame &&
                     (object.m_nLoopsLeft == 0 || object.m_nFirstFrame == object.m_nLastFrame);
  if (!holds) AddMoving();
}

// Call it once per frame, after the whole description: a true answer has already moved the blinks
// on by one draw.
bool CStillFrame::LeaveOut() {
  const bool still = !m_bMoving && m_bHaveShown && m_Description == m_Shown &&
                     platform::PresentCount() == m_nPresentsWhenShown;
  if (still) {
    for (CGameObject* object : m_Blinking) object->CountDrawLeftOut();
  }
  m_bLeftOut = still;
  return still;
}

int CStillFrame::FramesStillAhead(int limit) const {
  if (m_bMoving || !m_bHaveShown || m_Description != m_Shown) return 0;
  int still = limit;
  for (const ObjectLook& look : m_Objects) {
    // Each blinker can only lower the limit, and the next is asked no further than that. With a
    // limit of 19 and answers of 5 and then 4, the result is 4.
    if (look.blinker != nullptr) still = std::min(still, look.blinker->DrawsBrightAs(look.bright != 0, still));
  }
  return still;
}

// Works on the list of the last description, which Begin empties, so calling it after StartFrame
// would move no blink on.
void CStillFrame::CountFramesLeftOut(uint32_t frames) {
  for (uint32_t i = 0; i < frames; ++i) {
    for (CGameObject* object : m_Blinking) object->CountDrawLeftOut();
  }
}

void CStillFrame::KeepBackground(int vb) {
  if (m_nKeptSlot >= 0 && m_nKeptFrom == vb && m_KeptBackground == m_Background) return;
  // Background A drawn in two whole frames running is copied at the second, and the third returns
  // above. Alternating A and B never match here, so neither is copied.
  const bool drawnBefore = m_bHaveDrawnBackground && m_DrawnBackground == m_Background;
  m_DrawnBackground = m_Background;
  m_bHaveDrawnBackground = true;
  if (!drawnBefore) return;
  if (m_nKeptSlot < 0) {
    m_nKeptSlot = rl_createbuffer(platform::kScreenWidth, platform::kScreenHeight);
    // No buffer to spare: every frame is drawn whole, as before.
    if (m_nKeptSlot < 0) return;
  }
  // The copy takes its last column and row inclusively, hence the - 1. It must come before the
  // objects are drawn, or they would be kept as background.
  rl_copybufferrect(0, platform::kScreenWidth - 1, 0, platform::kScreenHeight - 1, 0, platform::kScreenHeight - 1, vb,
                    m_nKeptSlot);
  m_nKeptFrom = vb;
  m_KeptBackground = m_Background;
}

// Relies on `vb` still holding the picture shown, as pixels outside the area are left untouched.
// Each early false comes before any drawing or blink count, so the caller can draw the whole frame
// without counting twice.
bool CStillFrame::DrawChangedArea(int vb) {
  if (m_bMoving || !m_bHaveShown || platform::PresentCount() != m_nPresentsWhenShown) return false;
  if (m_nKeptSlot < 0 || m_nKeptFrom != vb || m_Background != m_KeptBackground || m_Background != m_ShownBackground) {
    return false;
  }
  if (m_Objects.size() != m_ShownObjects.size()) return false;
  platform::Rect area;
  for (size_t i = 0; i < m_Objects.size(); ++i) {
    const ObjectLook& now = m_Objects[i];
    const ObjectLook& shown = m_ShownObjects[i];
    if (now == shown) continue;
    // Objects are paired by position, so a changed order can't be repaired by area and needs the
    // whole frame.
    if (now.object != shown.object) return false;
    // The old place must be included to wipe the object from where it stood, the new one to draw
    // it there.
    area = AreaAround(area, AreaAround(now.area, shown.area));
  }
  // An object drawn over any part of the area is drawn whole, so the area
  // grows to hold it (and what that reaches in turn).
  for (bool grown = true; grown;) {
    grown = false;
    // Passes repeat because the list order is not the order of reach. Say the area covers columns
    // 0 to 10, and on the same rows B at 18 to 30 is listed before A at 5 to 20. The first pass
    // skips B and takes in A, the second reaches B, and the third changes nothing and ends the
    // loop.
    for (const ObjectLook& look : m_Objects) {
      if (AreasMeet(look.area, area) && !AreaHolds(area, look.area)) {
        area = AreaAround(area, look.area);
        grown = true;
      }
    }
  }
  // A large area costs about what the whole frame does.
  const int64_t areaPixels = IsEmptyArea(area) ? 0 : int64_t{area.right - area.left} * (area.bottom - area.top);
  // An empty area also goes to the whole frame, since an empty m_Area means just that to
  // PresentScreen and DrawnWhole.
  if (areaPixels == 0 || areaPixels * 2 > int64_t{platform::kScreenWidth} * platform::kScreenHeight) return false;

  rl_copybufferrect(area.left, area.right - 1, area.top, area.bottom - 1, area.left, area.bottom - 1, m_nKeptSlot, vb);
  // Going through the list in its described order keeps overlaps as a whole frame would have them.
  for (const ObjectLook& look : m_Objects) {
    if (AreasMeet(look.area, area)) {
      look.draw(look.object, vb);
    } else if (look.blinker != nullptr) {
      // Its blink would have moved on in a whole frame's draw, so the skipped draw is counted
      // here.
      look.blinker->CountDrawLeftOut();
    }
  }
  m_Area = area;
  return true;
}

void CStillFrame::PresentScreen(int vb) {
  // An area above the bottom two rows left them black.
  if (IsEmptyArea(m_Area) || m_Area.bottom > platform::kScreenHeight - 2) BlackOutBottomRows(vb);
  if (IsEmptyArea(m_Area)) {
    PresentScreenBuffer(vb);
  } else {
    PresentScreenBufferArea(vb, m_Area);
  }
  Presented();
}

// Call it after the present, as its count must include that one; otherwise the next frame would
// take it for a foreign present and be drawn whole.
void CStillFrame::Presented() {
  m_Shown = m_Description;
  m_ShownBackground = m_Background;
  m_ShownObjects = m_Objects;
  // A moving frame is never a picture to compare with, so the frame after it is drawn whole.
  m_bHaveShown = !m_bMoving;
  m_nPresentsWhenShown = platform::PresentCount();
}
