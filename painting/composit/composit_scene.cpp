/*
 * Holds one scene: its background, its objects in the order they are placed, and the state of the
 * one being placed now. Load() fills it and prepares the first object, which begins as an icon, is
 * carried into the picture, and there becomes an object with handles that can be dragged and
 * resized. The draw calls also do the moving, reading the shared cursor on each pass. Once
 * IsPlacedRight() agrees, the caller is to call SnapIntoPlace() and then NextObject(). Targets are
 * relative to the background's corner, while object positions are on the screen.
 */
#include "painting/composit/composit_scene.h"

#include <algorithm>

#include "common/debug_log.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "painting/composit/composit_rules.h"

namespace {

// A scene picture that cannot be loaded stands in at this size, so the
// objects still have a picture to go into.
constexpr int kStandInWidth = 400, kStandInHeight = 300;

// All four edges belong to the rectangle, unlike in IsObjectHitBy(), where they do not.
bool Holds(const platform::Rect& rect, const platform::Point& point) {
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

}  // namespace

CCompositionScene::CCompositionScene() = default;

CCompositionScene::~CCompositionScene() { Release(); }

void CCompositionScene::Release() {
  for (Placeable& p : m_Objects) {
    p.icon.Release();
    p.object.Release();
  }
  for (CGameObject& anchor : m_Anchors) anchor.Release();
  m_Background.FreeBits();
  m_nObjectCount = 0;
  m_nCurrent = 0;
  m_bAllPlaced = false;
  m_bCarrying = m_bDragging = m_bHandles = false;
  m_nGrabbedAnchor = kNoAnchor;
}

int CCompositionScene::Load(int scene, const CompositionSettings& settings, const SceneObjects& data,
                            int drawBuffer, const platform::Point* cursor, CompositionMessages* messages) {
  LogLine("=== CCompositionScene::Load(", scene, ")");
  // Frees the previous scene first and clears the object count, so the same instance can load one
  // scene after another.
  Release();
  m_nScene = scene;
  m_Settings = settings;
  m_nDrawBuffer = drawBuffer;
  m_pCursor = cursor;
  for (const SceneObjectLine& line : data.objects) LoadObject(line, messages);
  if (!m_Background.LoadFile(data.background.c_str())) {
    m_Background.MakePlaceholder(kStandInWidth, kStandInHeight, 1, data.background.c_str());
  }
  m_SecondBackground = data.secondBackground;
  m_ThirdPicture = data.thirdPicture;
  m_Fade = data.fade;
  m_Movie = data.movie;
  for (CGameObject& anchor : m_Anchors) anchor.LoadSprite(kAnchorPicture, kNoTransColor);
  m_bAllPlaced = false;
  // IsIconInside() and the clamps work with these copies, so they have to be renewed whenever the
  // background changes, as SwapInSecondBackground() does.
  m_nBackgroundWidth = m_Background.GetWidth();
  m_nBackgroundHeight = m_Background.GetHeight();
  m_nCurrent = 0;
  // A scene in which no object could be loaded counts as finished, so nothing waits for a drop
  // that cannot come.
  if (m_nObjectCount == 0) m_bAllPlaced = true;
  PrepareCurrentObject();
  LogLine("CCompositionScene::Load - ", m_nObjectCount, " objects");
  return 1;
}

bool CCompositionScene::LoadObject(const SceneObjectLine& line, CompositionMessages* messages) {
  // The slot is the next free one, and the count rises only at the end. A line that fails leaves
  // its slot to the following line, so the objects stay without gaps.
  Placeable& p = m_Objects[static_cast<size_t>(m_nObjectCount)];
  p.object.Release();
  p.icon.Release();
  const int pictureLoaded = p.object.LoadSprite(line.picture.c_str(), kNoTransColor);
  const int iconLoaded = p.icon.LoadSprite(line.icon.c_str(), kNoTransColor);
  // Sizes divide by the picture's: a picture without width or height (or
  // none at all) has no place in the scene.
  if (!pictureLoaded || !iconLoaded || p.object.GetWidth() <= 0 || p.object.GetHeight() <= 0 ||
      p.icon.GetWidth() <= 0 || p.icon.GetHeight() <= 0) {
    messages->push_back({"Scene " + std::to_string(m_nScene) + ": the object " + line.picture + " (icon " +
                         line.icon + ") cannot be shown;", "it is left out."});
    p.object.Release();
    p.icon.Release();
    return false;
  }
  p.icon.Place(m_Settings.iconLeftX, m_Settings.iconTopY, kIconStep, kIconStep);
  p.icon.SetTarget(m_Settings.iconLeftX, m_Settings.iconTopY);
  p.object.Place(kOffScreen, kOffScreen, 0, 0);
  p.object.SetTarget(kOffScreen, kOffScreen);
  p.targetX = line.targetX;
  p.targetY = line.targetY;
  p.minWidth = line.minWidth;
  p.maxWidth = line.maxWidth;
  const int w = p.object.GetWidth(), h = p.object.GetHeight();
  // The line gives limits for the width only. For a picture of 200 x 100, a smallest width of 50
  // gives a smallest height of 25.
  p.minHeight = HeightForWidth(w, h, line.minWidth);
  p.maxHeight = HeightForWidth(w, h, line.maxWidth);
  ++m_nObjectCount;
  return true;
}

// ---- The current object ----------------------------------------------------------

void CCompositionScene::PrepareCurrentObject() {
  // Everything left over from the previous object is cleared before the test for a current one, so
  // the state is also clean in a scene without objects.
  m_bHandles = false;
  DropIcon();
  m_bDragging = false;
  m_nGrabbedAnchor = kNoAnchor;
  if (!HasCurrent()) return;
  Placeable& p = Current();
  p.icon.Place(m_Settings.iconLeftX, m_Settings.iconTopY, kIconStep, kIconStep);
  p.icon.SetTarget(m_Settings.iconLeftX, m_Settings.iconTopY);
  // The picture's own size is the right size: the size tests measure against it, and
  // SnapIntoPlace() returns to it.
  m_nNaturalWidth = p.object.GetWidth();
  m_nNaturalHeight = p.object.GetHeight();
  m_nWidth = m_nNaturalWidth;
  m_nHeight = m_nNaturalHeight;
  m_dScale = 100;
  // The target centre is on the screen. A background at 100, a target at 30 and a width of 51 give
  // 100 + 30 + 25 = 155.
  m_nTargetCentreX = m_Settings.leftX + p.targetX + m_nNaturalWidth / 2;
  m_nTargetCentreY = m_Settings.topY + p.targetY + m_nNaturalHeight / 2;
}

// The whole icon must lie strictly within the picture. With the background at 100 and 400 wide, an
// icon 60 wide is inside from 101 to 439.
bool CCompositionScene::IsIconInside() const {
  if (!HasCurrent()) return false;
  const CGameObject& icon = Current().icon;
  const int left = m_Settings.leftX, top = m_Settings.topY;
  return icon.m_nX > left && icon.m_nX + icon.GetWidth() < left + m_nBackgroundWidth && icon.m_nY > top &&
         icon.m_nY + icon.GetHeight() < top + m_nBackgroundHeight;
}

// Returns whether the icon was let go inside the picture. If not, it gets its home as target, and
// DrawIcon() takes it back there.
bool CCompositionScene::DropIcon() {
  m_bCarrying = false;
  if (!HasCurrent()) return false;
  if (IsIconInside()) return true;
  Current().icon.SetTarget(m_Settings.iconLeftX, m_Settings.iconTopY);
  return false;
}

void CCompositionScene::TurnIconIntoObject() {
  if (!HasCurrent()) return;
  Placeable& p = Current();
  m_bCarrying = false;
  m_bDragging = true;
  m_nWidth = p.icon.GetWidth();
  m_nHeight = p.icon.GetHeight();
  // The object takes over at the icon's size: an icon 60 wide for a picture 200 wide starts at
  // scale 30. LoadObject() refuses pictures without width, so the division holds.
  m_dScale = m_nWidth * 100.0 / m_nNaturalWidth;
  p.object.SetPosition(p.icon.m_nX, p.icon.m_nY);
  m_nDrawnX = p.icon.m_nX;
  m_nDrawnY = p.icon.m_nY;
  // No offset, because DrawIcon() kept the icon centred on the cursor and the drag goes on from
  // there without a jump.
  m_nGrabOffsetX = m_nGrabOffsetY = 0;
  m_bHandles = true;
}

// Uses the anchors where DrawHandles() last put them, each widened by kAnchorReach. Where the
// areas of a small object's corners overlap, the lowest anchor index wins.
bool CCompositionScene::GrabCorner() {
  if (m_pCursor == nullptr || !m_bHandles) return false;
  for (int a = 0; a < kAnchorCount; ++a) {
    const CGameObject& anchor = m_Anchors[static_cast<size_t>(a)];
    const platform::Rect reach{anchor.m_nX - kAnchorReach, anchor.m_nY - kAnchorReach,
                               anchor.m_nX + anchor.GetWidth() + kAnchorReach,
                               anchor.m_nY + anchor.GetHeight() + kAnchorReach};
    if (!Holds(reach, *m_pCursor)) continue;
    m_nGrabbedAnchor = a;
    // Remembered so that a press without movement leaves the size alone in ResizeFromCorner().
    m_GrabPoint = *m_pCursor;
    return true;
  }
  return false;
}

bool CCompositionScene::GrabObject() {
  if (m_pCursor == nullptr || !IsObjectHitBy(*m_pCursor)) return false;
  const platform::Point centre = CurrentCentre();
  // Keeps the point that was grabbed under the cursor. Grabbed at 210 with its centre at 200, the
  // object has offset 10, and with the cursor at 260 its centre is drawn at 250.
  m_nGrabOffsetX = m_pCursor->x - centre.x;
  m_nGrabOffsetY = m_pCursor->y - centre.y;
  m_bDragging = true;
  return true;
}

void CCompositionScene::DropObject() {
  // During a drag the object's position follows the cursor without the grab offset. The drop takes
  // the place where it was last drawn, which is what the child saw and what is judged next.
  if (HasCurrent()) Current().object.SetPosition(m_nDrawnX, m_nDrawnY);
  m_nGrabOffsetX = m_nGrabOffsetY = 0;
  m_bDragging = false;
}

bool CCompositionScene::CanGrow() const { return HasCurrent() && !m_bAllPlaced && m_nWidth < Current().maxWidth; }

bool CCompositionScene::CanShrink() const { return HasCurrent() && !m_bAllPlaced && m_nWidth > Current().minWidth; }

bool CCompositionScene::Grow() { return StepSizeBy(+1); }

bool CCompositionScene::Shrink() { return StepSizeBy(-1); }

// Returns false if the limit is reached or no further size exists, and the size is then unchanged.
bool CCompositionScene::StepSizeBy(int direction) {
  if (direction > 0 ? !CanGrow() : !CanShrink()) return false;
  const bool wasOff = direction > 0 ? IsTooBig() : IsTooSmall();
  const SizeStep step = StepSize(m_nNaturalWidth, m_nNaturalHeight, m_nWidth, m_nHeight, m_dScale,
                                 m_Settings.deltaPercent, direction);
  if (!step.possible) return false;
  m_dScale = step.scale;
  ResizeKeepingCentre(step.width, step.height);
  const bool isOff = direction > 0 ? IsTooBig() : IsTooSmall();
  // Past the natural size by the tolerance while in place: it lands on it.
  if (!wasOff && isOff && IsPositionRight()) SnapToNaturalSize();
  return true;
}

void CCompositionScene::SetCurrentSize(int width, int height, double scale) {
  m_dScale = scale;
  ResizeKeepingCentre(width, height);
}

// The same halved width is taken off here and added back in CurrentCentre(), so the centre does
// not creep over many steps: centre 200 and width 101 give position 150, and 150 + 50 is 200
// again.
void CCompositionScene::ResizeKeepingCentre(int width, int height) {
  if (!HasCurrent()) return;
  const platform::Point centre = CurrentCentre();
  m_nWidth = width;
  m_nHeight = height;
  CGameObject& object = Current().object;
  object.SetPosition(centre.x - m_nWidth / 2, centre.y - m_nHeight / 2);
  m_nCentreX = centre.x;
  m_nCentreY = centre.y;
}

void CCompositionScene::SnapToNaturalSize() {
  m_dScale = 100;
  ResizeKeepingCentre(m_nNaturalWidth, m_nNaturalHeight);
}

// Sets size and position alike. IsPlacedRight() moves the object but leaves a size that is merely
// within the tolerance, and this removes that remainder.
void CCompositionScene::SnapIntoPlace() {
  if (!HasCurrent()) return;
  m_dScale = 100;
  m_nWidth = m_nNaturalWidth;
  m_nHeight = m_nNaturalHeight;
  Placeable& p = Current();
  p.object.SetPosition(m_Settings.leftX + p.targetX, m_Settings.topY + p.targetY);
  m_nDrawnX = p.object.m_nX;
  m_nDrawnY = p.object.m_nY;
}

bool CCompositionScene::NextObject() {
  ++m_nCurrent;
  if (m_nCurrent < m_nObjectCount) {
    PrepareCurrentObject();
    return true;
  }
  // Held at the count, so that another call cannot run the index further past the end.
  m_nCurrent = m_nObjectCount;
  m_bAllPlaced = true;
  m_bHandles = false;
  m_bDragging = false;
  return false;
}

// ---- The judgement ---------------------------------------------------------------

platform::Point CCompositionScene::CurrentCentre() const {
  if (!HasCurrent()) return {0, 0};
  const CGameObject& object = Current().object;
  return {object.m_nX + m_nWidth / 2, object.m_nY + m_nHeight / 2};
}

bool CCompositionScene::IsPositionRight() const {
  if (!HasCurrent()) return false;
  const Placeable& p = Current();
  const platform::Point centre = CurrentCentre();
  return IsPositionRightFor(p.object.m_nX, p.object.m_nY, centre.x, centre.y, m_Settings.leftX + p.targetX,
                            m_Settings.topY + p.targetY, m_nTargetCentreX, m_nTargetCentreY,
                            m_Settings.posTolerance);
}

bool CCompositionScene::IsTooBig() const {
  return IsTooBigBy(m_nWidth - m_nNaturalWidth, m_nHeight - m_nNaturalHeight, m_Settings.sizeTolerance);
}

bool CCompositionScene::IsTooSmall() const {
  return IsTooSmallBy(m_nWidth - m_nNaturalWidth, m_nHeight - m_nNaturalHeight, m_Settings.sizeTolerance);
}

// More than a question: when it agrees, it moves the object onto its target. It refuses once
// everything is placed, so the last object cannot succeed twice.
bool CCompositionScene::IsPlacedRight() {
  if (m_bAllPlaced || !HasCurrent() || !IsPositionRight() || IsTooBig() || IsTooSmall()) return false;
  Placeable& p = Current();
  p.object.SetPosition(m_Settings.leftX + p.targetX, m_Settings.topY + p.targetY);
  m_nDrawnX = p.object.m_nX;
  m_nDrawnY = p.object.m_nY;
  return true;
}

// ---- Drawing -----------------------------------------------------------------------

void CCompositionScene::DrawScene(int lowered) {
  PasteDib(m_nDrawBuffer, &m_Background, m_Settings.leftX, m_Settings.topY + lowered);
  // The objects have fixed places on the screen and would not come down with a lowered background,
  // so they are drawn only when it is at rest.
  if (lowered != 0) return;
  // The placed objects stand at their places at their own size.
  const int placed = m_bAllPlaced ? m_nObjectCount : m_nCurrent;
  for (int i = 0; i < placed; ++i) m_Objects[static_cast<size_t>(i)].object.Draw();
}

void CCompositionScene::DrawIcon() {
  if (!HasCurrent()) return;
  CGameObject& icon = Current().icon;
  if (m_bCarrying && m_pCursor != nullptr) {
    icon.SetPosition(m_pCursor->x - icon.GetWidth() / 2, m_pCursor->y - icon.GetHeight() / 2);
  } else {
    icon.MoveToTarget();
  }
  icon.Draw();
}

// Keeps the object's centre within the picture, so up to about half of it may hang over an edge.
// With the background at 100 and 400 wide, an object 50 wide may stand from 75 to 474, its centre
// from 100 to 499. The picture must be at least one pixel wide, or the bounds would cross.
int CCompositionScene::ClampX(int x) const {
  const int half = m_nWidth / 2;
  return std::clamp(x, m_Settings.leftX - half, m_Settings.leftX + m_nBackgroundWidth - 1 - half);
}

int CCompositionScene::ClampY(int y) const {
  const int half = m_nHeight / 2;
  return std::clamp(y, m_Settings.topY - half, m_Settings.topY + m_nBackgroundHeight - 1 - half);
}

void CCompositionScene::ResizeFromCorner() {
  if (m_nGrabbedAnchor == kNoAnchor || m_pCursor == nullptr) return;
  if (m_pCursor->x == m_GrabPoint.x && m_pCursor->y == m_GrabPoint.y) return;
  const Placeable& p = Current();
  const bool leftSide = m_nGrabbedAnchor == kTopLeft || m_nGrabbedAnchor == kBottomLeft;
  // The width is measured from the anchor on the other side to the cursor, and the cursor's height
  // plays no part. A cursor drawn past that anchor gives a negative width, which SizeFromCorner()
  // raises to the smallest allowed.
  const int asked = leftSide ? m_Anchors[kTopRight].m_nX - m_pCursor->x : m_pCursor->x - m_Anchors[kTopLeft].m_nX;
  const CornerSize size =
      SizeFromCorner(m_nNaturalWidth, m_nNaturalHeight, asked, p.minWidth, p.maxWidth, p.minHeight, p.maxHeight);
  m_dScale = size.scale;
  ResizeKeepingCentre(size.width, size.height);
}

void CCompositionScene::DrawObjectWithHandles() {
  if (!HasCurrent() || !m_bHandles) return;
  CGameObject& object = Current().object;
  const platform::Point centre = CurrentCentre();
  m_nCentreX = centre.x;
  m_nCentreY = centre.y;
  // Comes before the position is worked out, because the halved width and height below must be
  // those of the new size.
  ResizeFromCorner();
  int x = object.m_nX, y = object.m_nY;
  if (m_bDragging && m_pCursor != nullptr) {
    x = ClampX(m_pCursor->x - m_nWidth / 2);
    y = ClampY(m_pCursor->y - m_nHeight / 2);
    // Two positions are kept during a drag: the object's own is centred on the cursor, and the
    // drawn one is shifted by the grab offset. CurrentCentre() therefore gives the held-in cursor,
    // which the hand is set to.
    m_nDrawnX = x - m_nGrabOffsetX;
    m_nDrawnY = y - m_nGrabOffsetY;
  } else {
    x = ClampX(x);
    y = ClampY(y);
    m_nDrawnX = x;
    m_nDrawnY = y;
  }
  object.SetPosition(x, y);
  CSprite* sprite = object.GetFrameSprite(object.m_nCurrentFrame);
  // Drawn at the current size, whereas placed objects go through the plain Draw() in DrawScene().
  if (sprite != nullptr) sprite->DrawScaledTo(m_nDrawnX, m_nDrawnY, m_nWidth, m_nHeight);
  DrawHandles(m_nDrawnX, m_nDrawnY);
}

void CCompositionScene::DrawHandles(int x, int y) {
  const int right = x + m_nWidth, bottom = y + m_nHeight;
  DrawDashedRectangle(m_nDrawBuffer, x, y, right, bottom, kHandleGrey, kHandleGrey, kHandleGrey, 1, kHandleDashes);
  // The order must match the anchor numbering, since ResizeFromCorner() looks up kTopLeft and
  // kTopRight in m_Anchors. The positions set below serve the hit test and the resizing until the
  // next draw.
  const platform::Point corners[kAnchorCount] = {{x, y}, {right, y}, {right, bottom}, {x, bottom}};
  for (int a = 0; a < kAnchorCount; ++a) {
    CGameObject& anchor = m_Anchors[static_cast<size_t>(a)];
    anchor.SetPosition(corners[a].x - anchor.GetWidth() / 2, corners[a].y - anchor.GetHeight() / 2);
    if (a == m_nGrabbedAnchor) {
      anchor.DrawDark();
    } else {
      anchor.Draw();
    }
  }
}

void CCompositionScene::SwapInSecondBackground() {
  if (m_SecondBackground.empty()) return;
  // A second picture that cannot be loaded leaves the first in place.
  CDib second;
  if (!second.LoadFile(m_SecondBackground.c_str())) return;
  m_Background = std::move(second);
  m_nBackgroundWidth = m_Background.GetWidth();
  m_nBackgroundHeight = m_Background.GetHeight();
}

void CCompositionScene::StartBlinkingIcon() {
  if (HasCurrent()) Current().icon.StartBlinking();
}

void CCompositionScene::StopBlinkingIcon() {
  if (HasCurrent()) Current().icon.StopBlinking();
}

// ---- Hit tests ---------------------------------------------------------------------

bool CCompositionScene::IsIconHitBy(const platform::Point& point) const {
  return HasCurrent() && Current().icon.IsHitBy(point) != 0;
}

// Measures with the current size and not the picture's own, since the object is shown scaled.
// Without handles there is no object to hit, only the icon.
bool CCompositionScene::IsObjectHitBy(const platform::Point& point) const {
  if (!HasCurrent() || !m_bHandles) return false;
  const CGameObject& object = Current().object;
  return object.m_nX < point.x && point.x < object.m_nX + m_nWidth && object.m_nY < point.y &&
         point.y < object.m_nY + m_nHeight;
}

bool CCompositionScene::IsInLeftChoice(const platform::Point& point) { return Holds(kLeftChoice, point); }

bool CCompositionScene::IsInRightChoice(const platform::Point& point) { return Holds(kRightChoice, point); }
