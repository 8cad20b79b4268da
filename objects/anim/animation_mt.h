// CAnimationMT: the animated object of the activities built on the object
// model: a position, a running frame range over an array of CMySpriteMT
// frames (with an initial range to go back to), a tick that paces the frames
// while it animates, blinking with a sound, hit tests and an action that the
// owner calls every frame. Subclasses: the host bee CBeeMT, the talking
// object CTalkingObjectMT and the buttons CButtonMT and CButtonMouseOver.
//
// Timed effects read the owner's game clock, and sounds play through the
// owner's sound interface (CObjectOwner); an object without an owner stands
// at time 0 and plays nothing. A frame index outside the frame array is
// never used: such a frame is not drawn and is never hit.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "objects/anim/my_sprite_mt.h"
#include "objects/sprite/object_owner.h"
#include "platform/input.h"

class CAnimationMT;
class CArchive;

// A class's registration: the name and schema it is known by, and how to
// make one, so that an object can be made from its class name.
struct CRuntimeClass {
  const char* m_lpszClassName;
  unsigned m_wSchema;
  std::unique_ptr<CAnimationMT> (*m_pfnCreateObject)();

  std::unique_ptr<CAnimationMT> CreateObject() const { return m_pfnCreateObject(); }
  // The registered class of that name, null when there is none.
  static const CRuntimeClass* FromName(const char* name);
};

class CAnimationMT {
 public:
  // The action the owner runs each frame; a subclass's member functions
  // are stored here converted to this kind.
  using Action = void (CAnimationMT::*)();

  static const CRuntimeClass classCAnimationMT;
  static std::unique_ptr<CAnimationMT> CreateObject();

  static constexpr int kBlinkCycle = 6;
  static constexpr int kHiddenBlinkDraws = 3;
  // The draw of each blink cycle that plays the sound and counts the blink.
  static constexpr int kBlinkSoundPhase = 5;
  static constexpr int kBlinkTickWrap = 9000;

  CAnimationMT();
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CAnimationMT();
  CAnimationMT(const CAnimationMT&) = delete;
  CAnimationMT& operator=(const CAnimationMT&) = delete;
  // Stores or loads one 32-bit value: the last frame of the running range.
  virtual void Serialize(CArchive& ar);
  // Position (and initial position), step, running and initial range
  // first..last with the current frame first, frames, owner, screen size.
  virtual void Set(int x, int y, int dx, int dy, int first, int last, std::span<CMySpriteMT> frames,
                   CObjectOwner* parent, int screenWidth, int screenHeight);
  // The current frame at (x, y) when visible: every pixel copied when
  // `opaque` is set. While blinking three of every six draws show nothing
  // and the sixth plays the sound and counts a blink.
  virtual void Draw(int opaque);
  // While animating and visible: every `m_nFrameTimeLimit` ticks the next
  // frame, back to the first after the last.
  virtual void AdvanceFrame();
  // Plays the object's sound unless a sound of the interface is playing.
  virtual void PlaySound();
  // Every flag, the blinking, the tick and the counter cleared; the sound
  // back to the previous one.
  virtual void Reset();

  // The first call sets both the sound and the previous sound; later calls
  // keep the old sound as the previous one.
  void SetSoundIndex(int index);
  void SetXY(int x, int y) {
    m_nX = x;
    m_nY = y;
  }
  void ResetOrigXY() {
    m_nX = m_nOrigX;
    m_nY = m_nOrigY;
  }
  // The running range, starting at its first frame.
  void SetFrameRange(int first, int last);
  void ResetOrigFrameRange() { SetFrameRange(m_nOrigFirstFrame, m_nOrigLastFrame); }
  void SetFrameTimeLimit(int limit) { m_nFrameTimeLimit = limit; }
  // The frame setter of every animated object (the movie sprites' too): the
  // index is taken as it is and checked where it is used.
  void SetCurrentFrame(int frame) { m_nCurrentFrame = frame; }
  void StartBlinking();
  void StopBlinking() { m_bBlinking = 0; }
  void StopAnimation() { m_bAnimating = 0; }
  // Strictly inside the current frame.
  int IsHitBy(const platform::Point& point) const;
  // Inside, and the current frame's pixel under the point is not its
  // transparent colour.
  int IsOpaqueAreaHitBy(const platform::Point& point) const;
  void SetAction(Action action) { m_pAction = action; }
  void DoAction() { (this->*m_pAction)(); }
  // The idle action.
  void EmptyFunction() {}

  // The current frame, null when its index is outside the frames.
  CMySpriteMT* GetCurrentFrameSprite() const;
  // The owner's game clock (0 without an owner) and sound interface.
  uint32_t GetGameClock() const { return m_pParent != nullptr ? m_pParent->GetGameClock() : 0; }
  CDirectSoundInterface* GetDirectSound() const {
    return m_pParent != nullptr ? m_pParent->GetDirectSound() : nullptr;
  }

  CObjectOwner* m_pParent;
  // Owners' own flags, never read by the class.
  int m_bEnabled;
  // Set by the buttons' hit tests.
  int m_bHit;
  int m_bVisible;
  int m_bAnimating;
  int m_bClickable;
  int m_bSpareFlag;
  int m_nSoundIndex;
  int m_nPrevSoundIndex;
  int m_nScreenWidth, m_nScreenHeight, m_nMaxX, m_nMaxY;
  int m_nOrigX, m_nOrigY;
  int m_nX, m_nY;
  int m_nOrigFirstFrame, m_nOrigLastFrame;
  int m_nFirstFrame, m_nLastFrame;
  int m_nCurrentFrame;
  int m_nTick, m_nFrameTimeLimit;
  int m_nDX, m_nDY;
  std::span<CMySpriteMT> m_pFrames;
  int m_bBlinking, m_nBlinkTick, m_nBlinkCount;
  int m_nCounter;
  Action m_pAction;

 protected:
  // One draw's turn of the blink, for every object that blinks by this
  // rule: false on the three hidden draws of each six; the sixth counts a
  // blink and, with `withSound`, plays the object's sound when it has one.
  bool TakeBlinkTurn(bool withSound);

 private:
  bool m_bSoundIndexGiven = false;
};

// The action kind from a subclass's member function.
template <typename Derived>
CAnimationMT::Action AnimationAction(void (Derived::*action)()) {
  return static_cast<CAnimationMT::Action>(action);
}
