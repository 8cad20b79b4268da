// The falling pieces: the fall, the catch and bounce tests, the arc of a
// bounce and the drop effect.
#include "play/gold/gold_piece.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "play/gold/gold_cart.h"

// Moves a piece from launch to catch, bounce or loss, and plays its drop effect. Step advances the
// piece by one frame, either straight down or along a sine arc, and then tests its new box against
// the ground, the sides and the carts. The result tells the caller what happened; a lost piece
// stays active until MakeIdle or a new Launch. The drop effect counts its own draws, apart from
// the fall.
GoldBox BoxOf(const CGameObject& object) {
  return GoldBox{object.m_nX, object.m_nY, object.m_nX + object.GetWidth(), object.m_nY + object.GetHeight()};
}

bool IsOverOpening(const GoldBox& piece, const GoldBox& cart) {
  return piece.left >= cart.left - kGoldOpeningMargin && piece.right <= cart.right + kGoldOpeningMargin &&
         piece.bottom >= cart.top && piece.top < cart.bottom;
}

// The piece's middle must still be above the cart's top, so one beside the cart is not a hit. With
// the cart's top at 390, a piece from 360 to 400 hits (middle 380), one from 380 to 420 does not.
bool HitsCartFromAbove(const GoldBox& piece, const GoldBox& cart) {
  const bool touches =
      piece.left < cart.right && piece.right > cart.left && piece.top < cart.bottom && piece.bottom >= cart.top;
  return touches && (piece.top + piece.bottom) / 2 < cart.top;
}

// ---- The drop effect ----

void CGoldPieceDrop::Attach(std::span<CSprite> frames, int drawsPerFrame) {
  SetFrames(0, kFrames - 1, frames);
  // Kept at 1 or more because DrawStep divides by it.
  m_nDrawsPerFrame = drawsPerFrame < 1 ? 1 : drawsPerFrame;
  Hide();
}

void CGoldPieceDrop::ShowAt(int x, int y) {
  SetPosition(x, y);
  SetCurrentFrame(0);
  m_nDraws = 0;
  m_bShowing = true;
  Show();
  StartBlinkingFor(kBlinkDraws);
}

void CGoldPieceDrop::DrawStep() {
  if (!m_bShowing) return;
  Draw();
  ++m_nDraws;
  // With 10 draws per frame, the tenth draw moves the effect on to frame 1.
  const int frame = m_nDraws / m_nDrawsPerFrame;
  if (frame >= kFrames || frame >= m_nFrameCount) {
    m_bShowing = false;
    StopBlinking();
    Hide();
    return;
  }
  SetCurrentFrame(frame);
}

// ---- The piece ----

void CGoldPiece::Attach(int kind, CGoldCartPiece* cart, std::span<CSprite> frames, std::span<CSprite> dropFrames,
                        int dropDrawsPerFrame) {
  m_nKind = kind;
  m_pCart = cart;
  if (!frames.empty()) {
    SetFrames(0, static_cast<int>(frames.size()) - 1, frames);
    SetCurrentFrame(0);
    SetLoopCount(kEndlessLoops);
  }
  if (!dropFrames.empty()) m_Drop.Attach(dropFrames, dropDrawsPerFrame);
  MakeIdle();
}

// Parks the piece off the screen. The drop effect is left alone, so one that is showing can play
// on.
void CGoldPiece::MakeIdle() {
  m_bActive = m_bCaught = m_bBouncing = m_bTaken = false;
  SetPosition(-200, -200);
}

void CGoldPiece::Launch(int x, int speed) {
  m_bActive = true;
  m_bCaught = m_bBouncing = m_bTaken = false;
  m_nSpeed = speed;
  SetPosition(x, kGoldLaunchY);
}

void CGoldPiece::StartBounce(const CGoldCartPiece& cart) {
  m_bBouncing = true;
  m_nBounceStartY = m_nY;
  m_nBounceEndY = cart.m_nY;
  // Away from the middle of the screen.
  if (m_nX >= 320) {
    m_nBounceTargetX = m_nX - 100;
    m_nBounceDX = -2 - std::rand() % 5;
  } else {
    m_nBounceTargetX = m_nX + 100;
    m_nBounceDX = std::rand() % 5 + 2;
  }
  // Not used during the arc: it becomes the fall speed, 1 to 5, once the bounce ends.
  m_nBounceDY = std::rand() % 5 + 1;
  m_nAngle = 0;
  m_nAngleStep = 3;
  // The height of the arc, 150 to 349 pixels, reached at 90 degrees after 30 steps of 3.
  m_nAmplitude = std::rand() % 200 + 150;
}

CGoldPiece::Fall CGoldPiece::Step(std::span<CGoldCartPiece> carts) {
  if (!m_bActive) return Fall::kNone;
  Animate();
  if (m_bBouncing) {
    m_nAngle += m_nAngleStep;
    m_nX += m_nBounceDX;
    const double radians = m_nAngle * std::numbers::pi / 180.0;
    // Worked out from the starting height each time, so rounding does not add up. With an
    // amplitude of 200, the piece is 200 above its start at 90 degrees.
    m_nY = m_nBounceStartY - static_cast<int>(std::sin(radians) * m_nAmplitude);
    // Coming down again, it falls on as before once it is back at the
    // level of the cart it bounced off.
    if (m_nAngle > 90 && m_nY + GetHeight() >= m_nBounceEndY) {
      // The test for more than 90 degrees matters because the piece starts its bounce touching the
      // cart, and could otherwise end it on the first step.
      m_bBouncing = false;
      m_nSpeed = m_nBounceDY;
    }
  } else {
    m_nY += m_nSpeed;
  }
  const GoldBox box = BoxOf(*this);
  // Tested before the carts, so a piece that has reached the ground is lost even over its own
  // cart.
  if (box.bottom >= kGoldGroundY) return Fall::kLostAtBottom;
  if (box.right < 0 || box.left >= sScreenWidth) return Fall::kLostAtSide;
  // A bouncing piece passes over the carts; it can be caught or bounce again once the arc has
  // ended.
  if (m_bBouncing) return Fall::kFalling;
  for (CGoldCartPiece& cart : carts) {
    const GoldBox cartBox = BoxOf(cart);
    if (&cart == m_pCart) {
      // Its own cart never bounces a piece: if AddPiece refuses it, it simply falls on.
      if (IsOverOpening(box, cartBox) && cart.AddPiece(this)) return Fall::kCaught;
      continue;
    }
    if (HitsCartFromAbove(box, cartBox)) {
      StartBounce(cart);
      return Fall::kBounced;
    }
  }
  return Fall::kFalling;
}
