// A screen that stands still draws nothing. Before it draws a frame, a
// screen describes what the frame's picture is made of (the background, the
// texts, the objects' places and frames, the cursor); when the description
// is that of the picture it presented last, and that picture is still the
// one on the screen (nothing else was presented since), the frame leaves
// out its drawing and its present: the screen already shows that picture.
// A blinking object is described by whether its next draw is a bright
// one: between the blink's changes the screen stands still, and a frame
// left out moves the blink on as its draw would have. An object whose
// drawing steps its animation keeps the screen from standing still.
//
// A frame in which only objects changed need not be drawn whole. A screen
// that draws its picture as a background (pictures, texts, lines: what the
// Adds other than the objects describe) with the described objects over it,
// in the order described and each by its plain draw (CGameObject::Draw or
// DrawTo into the screen buffer), keeps its background once it drew it
// (KeepBackground). While that background stays the one described, a frame
// whose objects changed (a blink, a move, another frame) puts the kept
// background back under the changed objects' old and new places, draws
// again the objects that reach into that area and presents only the area
// (DrawChangedArea, PresentScreen). The screen then shows what a whole
// frame would have shown, pixel for pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

class CAnimationMT;
class CDrawBuffer16;
class CFlcPlay;
class CGameButton;
class CGameObject;
class CMySpriteMT;
class CSprite;

// A screen's frame: StartFrame() first (a frame whose step says nothing of
// its picture is drawn and presented); a step that draws a describable
// picture describes it (Begin, the Adds) and draws only when LeaveOut() is
// false; after the step the screen presents unless LeftOut(), and tells
// Presented().
class CStillFrame {
 public:
  CStillFrame() = default;
  // Lets go of the buffer that keeps the background.
  ~CStillFrame();
  CStillFrame(const CStillFrame&) = delete;
  CStillFrame& operator=(const CStillFrame&) = delete;

  // A new frame, not yet described: it is drawn unless its step describes
  // a picture already shown.
  void StartFrame();
  // Starts the description of the next frame's picture.
  void Begin();
  void Add(int value);
  void Add(const void* pointer);
  void AddText(const char* text);
  // A sprite's picture: the record and the set-up of its pixels (a record
  // set up anew shows another picture).
  void AddSprite(const CSprite* sprite);
  // An animated object as part of the background, as CAnimationMT::Draw
  // puts it: nothing when hidden, else its frame and place. A blinking
  // object or frame changes what it draws as it draws: the picture moves.
  void AddAnimationLook(const CAnimationMT& object);
  // A sprite object as part of the background, as CGameObject::Draw puts
  // it: nothing when hidden, else its frame and place; a blinking one
  // moves.
  void AddObjectLook(const CGameObject& object);
  // One frame's picture drawn by CMySpriteMT::DrawXY at (x, y); a blinking
  // one moves.
  void AddFrameLook(const CMySpriteMT& frame, int x, int y);
  // An animation's current frame as CFlcPlay::Draw puts it; the draw that
  // starts a frame's sound is not left out.
  void AddFlicLook(const CFlcPlay& player);
  // A painted drawing as CDrawBuffer16::Draw puts it: its place and the
  // changes of its picture.
  void AddDrawingLook(const CDrawBuffer16& drawing);
  // Nothing when the object is hidden; its frame, place and brightness
  // otherwise.
  void AddObject(CGameObject& object);
  // An object whose drawing steps its animation first: still only while
  // the animation holds its one frame.
  void AddAnimatedObject(CGameObject& object);
  // A button over the background as CGameButton::DrawTo puts it: the image
  // of its state. One that blinks, or counts down a press or a hover as it
  // draws, moves.
  void AddButton(CGameButton& button);
  // An animated object over the background, drawn by its Draw(`opaque`)
  // into the sprites' default buffer (the screen buffer); described as
  // AddAnimationLook describes it.
  void AddAnimation(CAnimationMT& object, int opaque);
  // Any other object over the background: `draw(object, vb)` puts
  // `picture` (told from a picture set up anew at the same address by
  // `version`) onto `area` of the screen and nothing else.
  using DrawFunction = void (*)(void* object, int vb);
  void AddDrawnObject(void* object, DrawFunction draw, const void* picture, uint64_t version,
                      const platform::Rect& area);
  // Something of the picture changes whenever it is drawn.
  void AddMoving() { m_bMoving = true; }

  // Whether the picture described is the one the screen shows, so that the
  // frame may be left out. When it is, the blinking objects described count
  // their draw as left out: the caller draws nothing.
  bool LeaveOut();
  // Whether this frame was left out: nothing to present.
  bool LeftOut() const { return m_bLeftOut; }
  // Whether the screen buffer holds this frame drawn whole (not left out,
  // nor drawn in part by DrawChangedArea): what a screen draws over it
  // after its step is drawn too.
  bool DrawnWhole() const { return !m_bLeftOut && (m_Area.right <= m_Area.left || m_Area.bottom <= m_Area.top); }
  // The picture described was drawn and presented just now.
  void Presented();
  // The next frame is drawn whatever it shows (the screen was drawn over).
  void Forget() { m_bHaveShown = false; }

  // After a frame whose picture the screen now shows: how many of the
  // coming frames in a row (at most `limit`) the blinking objects described
  // leave as they are shown, were the rest of the picture to stay; 0 after
  // a frame that moves.
  int FramesStillAhead(int limit) const;
  // Before the next frame starts: `frames` frames that would have shown
  // the picture shown were left out; the blinking objects described move
  // on as those frames would have moved them.
  void CountFramesLeftOut(uint32_t frames);

  // The background of the frame being drawn whole is drawn in `vb` (the
  // screen buffer) and the objects are not yet: it is kept for
  // later frames, once the same background was drawn twice in a row (a
  // background that changes at every frame is not worth a copy).
  void KeepBackground(int vb);
  // After LeaveOut() is false: when the picture shown differs from the one
  // described only in its objects and the background kept is the one
  // described, draws the changed area as said above and answers true; the
  // caller then draws nothing. False: the caller draws the whole frame.
  bool DrawChangedArea(int vb);
  // Presents the screen buffer `vb` (its bottom two rows blacked out): only
  // the area DrawChangedArea drew, or the whole; then Presented().
  void PresentScreen(int vb);

 private:
  // An object as described: its place and size on the screen, what tells
  // its picture there, and how it is drawn again.
  struct ObjectLook {
    void* object = nullptr;
    DrawFunction draw = nullptr;
    // The object's blink, when it is a CGameObject that blinks.
    CGameObject* blinker = nullptr;
    const void* sprite = nullptr;
    uint64_t version = 0;
    platform::Rect area;  // empty when it draws nothing
    int bright = 0;
    bool operator==(const ObjectLook&) const;
  };
  void AddLook(const ObjectLook& look);

  void AddBackground(const void* bytes, size_t length);
  void ReleaseKeptBackground();

  std::string m_Description;
  // The description without the objects, and the objects in their order.
  std::string m_Background;
  std::vector<ObjectLook> m_Objects;
  // The same of the picture shown.
  std::string m_ShownBackground;
  std::vector<ObjectLook> m_ShownObjects;
  // The background kept: its buffer slot (-1 none), the screen buffer it
  // was taken from and its description; the one drawn last.
  int m_nKeptSlot = -1;
  int m_nKeptFrom = -1;
  std::string m_KeptBackground;
  std::string m_DrawnBackground;
  bool m_bHaveDrawnBackground = false;
  // The area DrawChangedArea drew in this frame (empty: the whole frame).
  platform::Rect m_Area;

  std::string m_Shown;
  // The blinking objects described, whose blink a frame left out moves on.
  std::vector<CGameObject*> m_Blinking;
  bool m_bMoving = false;
  bool m_bLeftOut = false;
  bool m_bHaveShown = false;
  // The count of presents right after the picture shown was presented.
  uint64_t m_nPresentsWhenShown = 0;
};
