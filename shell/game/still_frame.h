// A screen that stands still draws nothing. Before it draws a frame, a
// screen describes what the frame's picture is made of (the background, the
// texts, the objects' places and frames, the cursor); when the description
// is that of the picture it presented last, and that picture is still the
// one on the screen (nothing else was presented since), the frame leaves
// out its drawing and its present: the screen already shows that picture.
// An object whose look changes as it is drawn (it blinks, or its drawing
// steps its animation) keeps the screen from standing still.
#pragma once

#include <cstdint>
#include <string>

class CGameObject;

class CStillFrame {
 public:
  // Starts the description of the next frame's picture.
  void Begin();
  void Add(int value);
  void Add(const void* pointer);
  void AddText(const char* text);
  // Nothing when the object is hidden; its frame, place and brightness
  // otherwise.
  void AddObject(const CGameObject& object);
  // An object whose drawing steps its animation first: still only while
  // the animation holds its one frame.
  void AddAnimatedObject(const CGameObject& object);
  // Something of the picture changes whenever it is drawn.
  void AddMoving() { m_bMoving = true; }

  // Whether the picture described is the one the screen shows.
  bool IsStill() const;
  // The picture described was drawn and presented just now.
  void Presented();
  // The next frame is drawn whatever it shows (the screen was drawn over).
  void Forget() { m_bHaveShown = false; }

 private:
  std::string m_Description;
  std::string m_Shown;
  bool m_bMoving = false;
  bool m_bHaveShown = false;
  // The count of presents right after the picture shown was presented.
  uint64_t m_nPresentsWhenShown = 0;
};
