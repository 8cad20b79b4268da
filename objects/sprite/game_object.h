// CGameObject: the on-screen sprite object of nearly every activity and
// screen. It has a current, an initial and a target position, a range of
// animation frames taken from an array of sprites, a tick counter that paces
// the frames, visibility, a blinking effect (every sixth group of three draws
// brightened), a loop count, hit tests and an action that its owner calls
// every frame.
//
// It is a plain record: owners and the objects built on it (guides, small
// animations, activity pieces) read and set its fields directly. Frames are
// either the one embedded sprite, an array the object owns
// (SetMultipleSprites), or an array of the caller's that must outlive the
// object's use of it. Every frame index is checked against the frames in use
// before it is used: a frame outside them is not drawn, has no size and is
// never hit.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "display/sprites/sprite.h"

class CDib;
#include "objects/sprite/empty_function.h"
#include "platform/input.h"

class CGameObject {
 public:
  // What the owner runs for the object each frame.
  using Action = void (*)(CGameObject*);

  // The loop count of an animation that never stops.
  static constexpr int kEndlessLoops = 99999999;
  // The blink tick wraps here (a multiple of the six-draw blink cycle).
  static constexpr int kBlinkTickWrap = 9000;
  // Draws per blink cycle; the first three of each are brightened.
  static constexpr int kBlinkCycle = 6;
  static constexpr int kBrightBlinkDraws = 3;
  // Brightness changes of the draws.
  static constexpr int kBlinkBrightDelta = 80;
  static constexpr int kOpaqueBlinkBrightDelta = 50;
  static constexpr int kBrightOpaqueDelta = 20;
  // A frame pixel counts as opaque when a channel exceeds this.
  static constexpr int kOpaqueChannelMin = 16;
  // Most frames a picture strip may be cut into: as many as the sprite list
  // can hold.
  static constexpr int kMaxStripFrames = 1000;

  // Screen bounds shared by all objects (640 x 480 after SetupStatics).
  static int sScreenWidth;
  static int sScreenHeight;
  static int sScreenMaxX;
  static int sScreenMaxY;
  static void SetupStatics(int width, int height);

  CGameObject();
  ~CGameObject();
  CGameObject(const CGameObject&) = delete;
  CGameObject& operator=(const CGameObject&) = delete;

  // ---- Set-up and frames ----

  // Visible, everything else back to its empty value; owned frames are not
  // freed here (Release does that).
  void Init();
  // Places the object with the frames first..last of `frames` (the caller's
  // array, not owned); positive screen sizes replace the shared bounds.
  void Setup(int x, int y, int dx, int dy, int first, int last, std::span<CSprite> frames, int screenWidth = 0,
             int screenHeight = 0);
  // A picture file that cannot be loaded is reported (once per screen) and
  // leaves the object a labelled placeholder of this size per frame (64 x
  // 64 unless set after Init), drawn and hit like the picture; the loads
  // below then answer 0.
  void SetPlaceholderSize(int width, int height);
  // Places the object at (x, y) with the picture file as its one frame.
  int SetupFromFile(int x, int y, const char* fileName, int screenWidth = 0, int screenHeight = 0);
  int SetupWithSprite(int x, int y, const char* fileName, int screenWidth = 0, int screenHeight = 0);
  // Cuts the picture into `count` equal frames, side by side, owned by the
  // object and used as frames 0..count-1 (the current frame is kept). 1, or
  // 0 when the count is outside 1..kMaxStripFrames, the sprites cannot be
  // had or the picture cannot (the frames are then placeholders).
  int SetMultipleSprites(const char* fileName, int count);
  int SetMultipleSprites(const char* fileName, int count, int x, int y);
  // The frame range and the array; the current frame is kept.
  void SetFrames(int first, int last, std::span<CSprite> frames);
  // Loads the picture into frame 0 (the embedded sprite when no frames are
  // set) and makes it the whole range. 1, or 0 when it did not load (frame
  // 0 is then a placeholder).
  int LoadSprite(const char* fileName, int transparentColour);
  // Releases the embedded and the owned sprites and frees the owned array;
  // frames that pointed at either are forgotten.
  void Release();

  // ---- Position and motion ----

  // Current and initial position, and the step.
  void Place(int x, int y, int dx, int dy);
  // The current position only; returns x.
  int SetPosition(int x, int y);
  void SetX(int x) { m_nX = x; }
  void SetY(int y) { m_nY = y; }
  int GetOrigY() const { return m_nOrigY; }
  void SetOrigPosition(int x, int y) {
    m_nOrigX = x;
    m_nOrigY = y;
  }
  void SetTarget(int x, int y) {
    m_nTargetX = x;
    m_nTargetY = y;
  }
  void JumpToTarget() {
    m_nX = m_nTargetX;
    m_nY = m_nTargetY;
  }
  int IsAtTarget() const { return m_nX == m_nTargetX && m_nY == m_nTargetY; }
  void MoveUp();
  void MoveDown();
  void Move() {
    m_nX += m_nDX;
    m_nY += m_nDY;
  }
  // One step towards the target on each axis (x by dx, y by dy), landing on
  // it when it is within a step.
  void MoveToTarget();

  // ---- Frames and animation ----

  void SetCurrentFrame(int frame) { m_nCurrentFrame = frame; }
  // Shows only frame n.
  void SetFrame(int frame);
  // The current frame stays when it lies in the new range, else it becomes
  // the first; returns the old current frame.
  int SetFrameRange(int first, int last);
  // Back to the single frame 0 (an animation stopped on its first picture).
  void ResetFrameRange() { SetFrameRange(0, 0); }
  void HoldLastFrame();
  int GetFirstFrame() const { return m_nFirstFrame; }
  // The n-th sprite of the frames in use, null when there is none.
  CSprite* GetFrameSprite(int frame) const;
  void SetFrameTimeLimit(int limit) { m_nTickLimit = limit; }
  // The next Animate call moves on.
  void ForceNextFrame() { m_nTickCounter = m_nTickLimit; }
  int SetLoopCount(int loops) {
    m_nLoopsLeft = loops;
    return loops;
  }
  // One tick: every `tick limit` calls the next frame, back to the first
  // after the last (one loop fewer); with no loops left, the first frame.
  void Animate();
  // Size of the current frame; 0 when it is not one of the frames in use.
  int GetWidth() const;
  int GetHeight() const;
  int GetFrameWidth() const { return GetWidth(); }
  int GetFrameHeight() const { return GetHeight(); }
  int IsVisible() const { return m_bVisible; }
  void Show() { m_bVisible = 1; }
  void Hide() { m_bVisible = 0; }
  void SetAction(Action action) { m_pAction = action; }
  void DoAction() { m_pAction(this); }

  // ---- Blinking ----

  // Blinks without end (nothing changes when already blinking).
  void StartBlinking();
  // Blinks for `brightDraws` brightened draws, then stops.
  void StartBlinkingFor(int brightDraws);
  void StopBlinking();
  void ResetBlinkTick() { m_nBlinkTick = 0; }
  // Whether the next draw is a brightened one of the blink.
  bool NextDrawIsBright() const;
  // A draw left out (the screen already shows what it would draw): the
  // blink moves on as that draw would have moved it.
  void CountDrawLeftOut() { BlinkStep(); }
  // How many of the coming draws in a row (at most `limit`) are brightened
  // when `bright`, plain when not.
  int DrawsBrightAs(bool bright, int limit) const;

  // ---- Drawing: the current frame at (x, y), when visible ----

  // Into the sprites' default buffer, brightened in the blink's bright draws.
  void Draw();
  // Into `vb`, brightened in the blink's bright draws.
  void DrawTo(int vb);
  // Into the default buffer, every pixel copied.
  void DrawOpaque();
  void DrawBrightOpaque();
  void DrawDark();
  // Into `vb`, only when the frame lies wholly inside the screen bounds.
  void DrawInScreen(int vb);
  // Scaled to w x h into the default buffer, visible or not.
  void DrawScaledTo(int width, int height);

  // ---- Hit tests: strictly inside the current frame ----

  int IsHitBy(int x, int y) const;
  int IsHitBy(const platform::Point& point) const { return IsHitBy(point.x, point.y); }
  int IsScaledHitBy(const platform::Point& point) const;
  // Inside, and the frame pixel under the point has a channel above 16.
  int IsOpaqueAreaHitBy(const platform::Point& point) const;
  int IsOpaqueHitBy(const platform::Point& point) const { return IsOpaqueAreaHitBy(point); }
  // Inside, and the frame pixel under the point is not 0. The pixel is
  // found as the opaque test finds it.
  int IsSolidPixelHitBy(const platform::Point& point) const;
  // The current-frame rectangles touch or overlap (edges included).
  int Intersects(const CGameObject& other) const;

  // ---- Fields ----

  int m_bVisible;
  int m_nOrigX, m_nOrigY;
  int m_nX, m_nY;
  int m_nTargetX, m_nTargetY;
  int m_nFirstFrame, m_nLastFrame, m_nCurrentFrame;
  int m_nTickCounter, m_nTickLimit;
  int m_nDX, m_nDY;
  // The frames in use and how many there are.
  CSprite* m_pFrames;
  int m_nFrameCount;
  CSprite m_Sprite;
  int m_bBlinking;
  int m_nBlinkTick;
  // Brightened blink draws still to come; -1 without end.
  int m_nBrightDraws;
  int m_nLoopsLeft;
  // Size of frame 0 when the frames were set.
  int m_nWidth, m_nHeight;
  std::unique_ptr<CSprite[]> m_pOwnedFrames;
  int m_nOwnedCount;
  Action m_pAction;
  // Size of a frame of the placeholder for a missing picture.
  int m_nPlaceholderWidth, m_nPlaceholderHeight;

 protected:
  // The current frame's sprite, null when the current frame is not one of
  // the frames in use.
  CSprite* CurrentSprite() const { return GetFrameSprite(m_nCurrentFrame); }
  // One draw of the blink: advances the tick and answers whether this draw
  // is a brightened one (counting down a limited blink, which stops after
  // its last bright draw). False when not blinking.
  bool BlinkStep();

 private:
  void ApplyScreenSize(int screenWidth, int screenHeight);
  // Loads the picture file into `picture`, or a placeholder of `frames`
  // frames when it cannot be loaded; 1 when the file loaded.
  int LoadPictureOrPlaceholder(CDib& picture, const char* fileName, int frames) const;
  void TakeSizeFromFirstFrame();
};
