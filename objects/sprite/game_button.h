// CGameButton: a button of four images cut side by side from one picture
// (0 normal, 1 on or pressed, 2 hover and blink, 3 disabled), with a state
// that chooses the image. A press shows image 1 for six draws.
#pragma once

#include "objects/sprite/game_object.h"
#include "platform/surface.h"

class CDib;

class CGameButton : public CGameObject {
 public:
  enum Image { kImageNormal = 0, kImageOn = 1, kImageHover = 2, kImageDisabled = 3, kImageCount = 4 };
  enum State { kStateDisabled = 0, kStateNormal = 1, kStateOn = 2, kStatePressed = 3, kStateHover = 4 };
  // The countdown a new button starts with, and the one a press sets.
  static constexpr int kInitialCountdown = 2220;
  static constexpr int kPressCountdown = 5;
  // The "no transparent colour" value of LoadFromFile.
  static constexpr int kNoTransparentColour = -99;

  CGameButton();

  // Loads the picture, cuts it into the four images and places the button
  // at (x, y), enabled. FALSE when the picture cannot be had: the button is
  // then placed and enabled with placeholder images (SetPlaceholderSize).
  int LoadFromFile(int x, int y, const char* fileName, int transparentColour);
  // The same from a loaded picture: each image is a quarter of its width.
  int SetFromDib(int x, int y, CDib* picture, int transparentColour);

  void Enable() {
    m_bEnabled = 1;
    m_nState = kStateNormal;
  }
  void Disable() {
    m_bEnabled = 0;
    m_nState = kStateDisabled;
  }
  void SetOn(bool on) { m_nState = on ? kStateOn : kStateNormal; }
  void Toggle() { m_nState = m_nState == kStateOn ? kStateNormal : kStateOn; }
  int IsOn() const { return m_nState == kStateOn; }
  void Press() {
    m_nState = kStatePressed;
    m_nCountdown = kPressCountdown;
  }
  // Enabled, inside the current frame, and not in the middle of a press.
  int IsHitBy(const platform::Point& point) const;

  // The image of the state into `vb` (nothing when disabled).
  void DrawTo(int vb);
  // The current frame with its blink into the default buffer; a disabled
  // button shows its disabled image.
  void DrawShowingDisabled();
  // The hover image while the point is over the button.
  void DrawWithHover(const platform::Point& point);
  void DrawHover();
  // The current frame with its blink into the default buffer.
  void Draw();
  void Draw(const platform::Point&) { Draw(); }
  // Releases the four images.
  void ReleaseSprites();

  platform::Rect m_Rect;
  CSprite m_Images[kImageCount];
  int m_nCountdown;
  int m_bEnabled;
  int m_nState;

 private:
  // The countdown of a press or a hover: when it runs out the button is
  // normal again.
  void CountDown();
};
