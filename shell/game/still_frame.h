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
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CGameObject;

// A screen's frame: StartFrame() first (a frame whose step says nothing of
// its picture is drawn and presented); a step that draws a describable
// picture describes it (Begin, the Adds) and draws only when LeaveOut() is
// false; after the step the screen presents unless LeftOut(), and tells
// Presented().
class CStillFrame {
 public:
  // A new frame, not yet described: it is drawn unless its step describes
  // a picture already shown.
  void StartFrame();
  // Starts the description of the next frame's picture.
  void Begin();
  void Add(int value);
  void Add(const void* pointer);
  void AddText(const char* text);
  // Nothing when the object is hidden; its frame, place and brightness
  // otherwise.
  void AddObject(CGameObject& object);
  // An object whose drawing steps its animation first: still only while
  // the animation holds its one frame.
  void AddAnimatedObject(CGameObject& object);
  // Something of the picture changes whenever it is drawn.
  void AddMoving() { m_bMoving = true; }

  // Whether the picture described is the one the screen shows, so that the
  // frame may be left out. When it is, the blinking objects described count
  // their draw as left out: the caller draws nothing.
  bool LeaveOut();
  // Whether this frame was left out: nothing to present.
  bool LeftOut() const { return m_bLeftOut; }
  // The picture described was drawn and presented just now.
  void Presented();
  // The next frame is drawn whatever it shows (the screen was drawn over).
  void Forget() { m_bHaveShown = false; }

 private:
  std::string m_Description;
  std::string m_Shown;
  // The blinking objects described, whose blink a frame left out moves on.
  std::vector<CGameObject*> m_Blinking;
  bool m_bMoving = false;
  bool m_bLeftOut = false;
  bool m_bHaveShown = false;
  // The count of presents right after the picture shown was presented.
  uint64_t m_nPresentsWhenShown = 0;
};
