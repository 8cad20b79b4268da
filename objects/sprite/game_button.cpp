/*
 * Cuts one picture into four button images and draws the one that fits the button's state.
 * LoadFromFile ends in SetFromDib, which fills the images, hands them to the base object as its
 * frames and enables the button. DrawTo picks by state and runs the press and hover countdown,
 * while Draw and DrawShowingDisabled go through the base object's current frame.
 */
#include "objects/sprite/game_button.h"

#include <cstdint>
#include <memory>
#include <new>

#include "display/pictures/dib.h"
#include "common/message_box.h"

CGameButton::CGameButton() : m_Rect{}, m_nCountdown(kInitialCountdown), m_bEnabled(0), m_nState(kStateDisabled) {}

int CGameButton::LoadFromFile(int x, int y, const char* fileName, int transparentColour) {
  std::unique_ptr<CDib> picture(new (std::nothrow) CDib);
  if (picture == nullptr) {
    ShowMessageBox("Button: out of memory");
    return 0;
  }
  if (!picture->LoadFileShared(fileName != nullptr ? fileName : "")) {
    // The button stays usable: four placeholder images of the object's
    // placeholder size, hit by their rectangle.
    picture->MakePlaceholder(m_nPlaceholderWidth, m_nPlaceholderHeight, kImageCount, fileName);
    SetFromDib(x, y, picture.get(), transparentColour);
    return 0;
  }
  return SetFromDib(x, y, picture.get(), transparentColour);
}

int CGameButton::SetFromDib(int x, int y, CDib* picture, int transparentColour) {
  if (picture == nullptr) return 0;
  // The quarter is rounded down: a picture 403 wide gives images of 100, and its last 3 columns
  // are not used.
  const int width = static_cast<int>(picture->GetWidth() * 0.25);
  const int height = picture->GetHeight();
  if (width < 1 || height < 1) return 0;
  for (int i = 0; i < kImageCount; ++i) {
    m_Images[i].FSetSpriteFromRect(width, height, picture, i * width, 0, transparentColour);
  }
  m_Rect = platform::Rect{x, y, x + width, y + height};
  Setup(x, y, 0, 0, kImageNormal, kImageDisabled, m_Images);
  Enable();
  return 1;
}

int CGameButton::IsHitBy(const platform::Point& point) const {
  return m_bEnabled && CGameObject::IsHitBy(point) && m_nState != kStatePressed;
}

void CGameButton::CountDown() {
  // A press sets 5: five draws bring it to 0, and the sixth goes below 0 and makes the button
  // normal.
  if (--m_nCountdown < 0) {
    m_nCountdown = 0;
    m_nState = kStateNormal;
  }
}

void CGameButton::DrawTo(int vb) {
  if (!m_bEnabled || !m_bVisible) return;
  int image = kImageNormal;
  switch (m_nState) {
    case kStateOn:
      image = kImageOn;
      break;
    case kStatePressed:
      // The image is chosen before the countdown, so the draw that ends the press still shows the
      // pressed image.
      image = kImageOn;
      CountDown();
      break;
    case kStateHover:
      image = kImageHover;
      CountDown();
      break;
    default:
      break;
  }
  if (m_bBlinking) {
    // The button's own blink: no bright-draw count, a tick that only wraps
    // with the counter.
    const uint32_t tick = static_cast<uint32_t>(m_nBlinkTick) + 1;
    m_nBlinkTick = static_cast<int>(tick);
    // During the bright part of the blink the hover image replaces whatever the state chose.
    if (tick % kBlinkCycle < kBrightBlinkDraws) image = kImageHover;
  }
  m_Images[image].Draw(m_nX, m_nY, vb);
}

void CGameButton::DrawShowingDisabled() {
  if (!m_bVisible) return;
  if (!m_bEnabled) {
    m_Images[kImageDisabled].DrawDefault(m_nX, m_nY);
    return;
  }
  CGameObject::Draw();
}

void CGameButton::DrawWithHover(const platform::Point& point) {
  if (CGameObject::IsHitBy(point)) {
    DrawHover();
  } else {
    CGameObject::DrawTo(GSpriteVB);
  }
}

void CGameButton::DrawHover() { m_Images[kImageHover].Draw(m_nX, m_nY, GSpriteVB); }

void CGameButton::Draw() { CGameObject::DrawTo(GSpriteVB); }

void CGameButton::ReleaseSprites() {
  for (CSprite& image : m_Images) image.Release();
}
