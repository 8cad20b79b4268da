// CCompositionScene: one scene of the composition game. A background
// picture with up to 20 objects that the child places one after another:
// each waits as a small icon at the icon spot; carried wholly into the
// picture it turns into the full object at the icon's size, which the
// child moves, grows and shrinks (two buttons, or a dragged corner) and
// drops. The scene judges the drop with the tolerances of composit.dat.
//
// The current object's state: its size now and its natural size (the
// picture's own), its scale in percent, its centre, and where it belongs
// (the target, from the scene picture's top left). Objects before the
// current one are placed; those after it wait off the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/pictures/dib.h"
#include "objects/sprite/game_object.h"
#include "painting/composit/composit_data.h"
#include "platform/input.h"

class CCompositionScene {
 public:
  enum Anchor : int { kTopLeft = 0, kTopRight = 1, kBottomRight = 2, kBottomLeft = 3, kAnchorCount = 4, kNoAnchor = -1 };

  static constexpr const char* kAnchorPicture = "bitmap\\composit\\anchor.jpg";
  // Icons move towards their spot this far a frame on each axis.
  static constexpr int kIconStep = 25;
  // Where an object waits before its turn.
  static constexpr int kOffScreen = -200;
  // A corner is grabbed this far outside its anchor too.
  static constexpr int kAnchorReach = 5;
  // The dashed rectangle around the object being placed.
  static constexpr int kHandleGrey = 155;
  static constexpr int kHandleDashes = 29127;
  // The critic's two choices.
  static constexpr platform::Rect kLeftChoice{71, 154, 304, 322};
  static constexpr platform::Rect kRightChoice{329, 154, 566, 322};

  CCompositionScene();
  ~CCompositionScene();
  CCompositionScene(const CCompositionScene&) = delete;
  CCompositionScene& operator=(const CCompositionScene&) = delete;

  // Scene `scene` (1 to 6) from its settings and objects: the objects of a
  // load before are released; an object whose picture or icon cannot be
  // had, or has no width or no height, is left out with a message; the
  // background is loaded, the anchors set up and object 0 prepared. The
  // handles are drawn into `drawBuffer`; `cursor` is the game's cursor
  // point, read while an icon is carried, an object dragged or a corner
  // pulled. 1.
  int Load(int scene, const CompositionSettings& settings, const SceneObjects& data, int drawBuffer,
           const platform::Point* cursor, CompositionMessages* messages);
  // Frees every picture.
  void Release();

  // ---- The current object ----
  // Handles off, the icon dropped and sent to the icon spot, no corner
  // held; its natural size and the centre of its target.
  void PrepareCurrentObject();
  void PickIcon() { m_bCarrying = true; }
  // Carrying off; true when the icon lies wholly inside the scene picture,
  // else it flies back to the icon spot.
  bool DropIcon();
  // The icon's edges strictly inside the scene picture's.
  bool IsIconInside() const;
  // The icon becomes the object at the icon's size and place, dragged.
  void TurnIconIntoObject();
  // The first anchor whose rectangle, widened by kAnchorReach, holds the
  // cursor is held from the cursor's point. False when none does.
  bool GrabCorner();
  void ReleaseCorner() { m_nGrabbedAnchor = kNoAnchor; }
  // Dragging, from where the cursor hits the object; false when it does
  // not hit the object's rectangle at its size now.
  bool GrabObject();
  // The object stays where it is drawn.
  void DropObject();
  // One step bigger or smaller (DELTAPERCENTINCREMENT and on to the next
  // size), the centre kept. False when the step is refused or finds no
  // size: all placed, already at the largest width (the smallest), or no
  // new size within the search. A grow that makes a rightly placed object
  // too big, or a shrink too small, lands on its natural size.
  bool Grow();
  bool Shrink();
  bool CanGrow() const;
  bool CanShrink() const;
  void SnapToNaturalSize();
  // Position and size as they belong.
  void SnapIntoPlace();
  // The next object prepared; false after the last (all placed).
  bool NextObject();

  // ---- The judgement ----
  bool IsPositionRight() const;
  bool IsTooBig() const;
  bool IsTooSmall() const;
  // Not all placed, in position and neither too big nor too small: the
  // object then moves exactly onto its place.
  bool IsPlacedRight();
  platform::Point CurrentCentre() const;
  platform::Point TargetCentre() const { return {m_nTargetCentreX, m_nTargetCentreY}; }

  // ---- Drawing ----
  // The background (moved down by `lowered` while it slides in) and the
  // placed objects at their places.
  void DrawScene(int lowered = 0);
  // The current icon: on the cursor while carried, else one step towards
  // its spot.
  void DrawIcon();
  // One frame of the object being placed: a pulled corner resizes it, a
  // drag moves it with the cursor, it is kept with its centre on the
  // picture, and it is drawn with its dashed rectangle and its anchors.
  void DrawObjectWithHandles();
  // The picture shown after the fade takes the background's place.
  void SwapInSecondBackground();
  void StartBlinkingIcon();
  void StopBlinkingIcon();

  // ---- Hit tests ----
  bool IsIconHitBy(const platform::Point& point) const;
  bool IsObjectHitBy(const platform::Point& point) const;
  static bool IsInLeftChoice(const platform::Point& point);
  static bool IsInRightChoice(const platform::Point& point);

  // ---- State ----
  int GetSceneNumber() const { return m_nScene; }
  int GetObjectCount() const { return m_nObjectCount; }
  int GetCurrentIndex() const { return m_nCurrent; }
  bool AllPlaced() const { return m_bAllPlaced; }
  bool IsCarrying() const { return m_bCarrying; }
  bool IsDragging() const { return m_bDragging; }
  bool HandlesShown() const { return m_bHandles; }
  int GetGrabbedAnchor() const { return m_nGrabbedAnchor; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  int GetNaturalWidth() const { return m_nNaturalWidth; }
  int GetNaturalHeight() const { return m_nNaturalHeight; }
  double GetScale() const { return m_dScale; }
  int GetLeft() const { return m_Settings.leftX; }
  int GetTop() const { return m_Settings.topY; }
  int GetBackgroundWidth() const { return m_nBackgroundWidth; }
  int GetBackgroundHeight() const { return m_nBackgroundHeight; }
  const std::string& GetFadeVideo() const { return m_Fade; }
  const std::string& GetMovieVideo() const { return m_Movie; }
  // The current icon and object (the demonstration moves them itself).
  CGameObject& CurrentIcon() { return m_Objects[static_cast<size_t>(m_nCurrent)].icon; }
  CGameObject& CurrentObject() { return m_Objects[static_cast<size_t>(m_nCurrent)].object; }
  // Sets the current object's size, the centre kept (the tests' and the
  // demonstration's way to a given size).
  void SetCurrentSize(int width, int height, double scale);

 private:
  struct Placeable {
    CGameObject icon;
    CGameObject object;
    int targetX = 0, targetY = 0;
    int minWidth = 0, maxWidth = 0;
    int minHeight = 0, maxHeight = 0;
  };

  Placeable& Current() { return m_Objects[static_cast<size_t>(m_nCurrent)]; }
  const Placeable& Current() const { return m_Objects[static_cast<size_t>(m_nCurrent)]; }
  bool HasCurrent() const { return m_nCurrent >= 0 && m_nCurrent < m_nObjectCount; }
  // Loads one object line into the next free place; false (with a
  // message) when it is left out.
  bool LoadObject(const SceneObjectLine& line, CompositionMessages* messages);
  // The object's top left when its centre stays on the picture.
  int ClampX(int x) const;
  int ClampY(int y) const;
  // The size, the centre kept where it is.
  void ResizeKeepingCentre(int width, int height);
  // One grow (+1) or shrink (-1) step.
  bool StepSizeBy(int direction);
  void DrawHandles(int x, int y);
  void ResizeFromCorner();

  int m_nScene = 0;
  CompositionSettings m_Settings;
  std::array<Placeable, kMaxSceneObjects> m_Objects;
  int m_nObjectCount = 0;
  int m_nCurrent = 0;
  bool m_bAllPlaced = false;

  CDib m_Background;
  int m_nBackgroundWidth = 0, m_nBackgroundHeight = 0;
  std::string m_SecondBackground;
  std::string m_ThirdPicture;
  std::string m_Fade;
  std::string m_Movie;

  std::array<CGameObject, kAnchorCount> m_Anchors;
  int m_nGrabbedAnchor = kNoAnchor;

  int m_nWidth = 0, m_nHeight = 0;
  int m_nNaturalWidth = 0, m_nNaturalHeight = 0;
  double m_dScale = 100;
  int m_nCentreX = 0, m_nCentreY = 0;
  platform::Point m_GrabPoint{};
  int m_nGrabOffsetX = 0, m_nGrabOffsetY = 0;
  int m_nTargetCentreX = 0, m_nTargetCentreY = 0;
  // Where the object was drawn last (its position less the grab offset
  // while it is dragged).
  int m_nDrawnX = 0, m_nDrawnY = 0;

  bool m_bCarrying = false;
  bool m_bDragging = false;
  bool m_bHandles = false;

  int m_nDrawBuffer = -1;
  const platform::Point* m_pCursor = nullptr;
};
