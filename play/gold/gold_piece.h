// The gold-cart game's falling pieces. A piece of kind k falls towards the
// train; over the opening of cart k it is caught, on another cart it
// bounces off in an arc, at the ground (or off the side) it is lost and its
// drop effect shows where it fell.
#pragma once

#include <span>

#include "display/sprites/sprite.h"
#include "objects/sprite/game_object.h"

class CGoldCartPiece;

// A rectangle on the screen, right and bottom exclusive.
struct GoldBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};
GoldBox BoxOf(const CGameObject& object);

// Caught: the piece's x range lies inside the cart's widened by
// kGoldOpeningMargin on each side, and its bottom has reached the cart's top.
inline constexpr int kGoldOpeningMargin = 20;
bool IsOverOpening(const GoldBox& piece, const GoldBox& cart);
// Bounced: the piece touches the cart while its middle is above the cart's top.
bool HitsCartFromAbove(const GoldBox& piece, const GoldBox& cart);

// Where a piece falls from and when it is lost: its bottom at the ground.
inline constexpr int kGoldLaunchY = 10;
inline constexpr int kGoldGroundY = 461;

// The drop effect: the kind's three frames played once where the piece
// fell, blinking.
class CGoldPieceDrop : public CGameObject {
 public:
  static constexpr int kFrames = 3;
  static constexpr int kBlinkDraws = 20;

  // The kind's frames (the caller's, kept while the piece lives) and how
  // many draws each frame shows.
  void Attach(std::span<CSprite> frames, int drawsPerFrame);
  void ShowAt(int x, int y);
  // One draw: the frame, then the next; hidden after the last.
  void DrawStep();
  bool IsShowing() const { return m_bShowing; }

 private:
  int m_nDrawsPerFrame = 1;
  int m_nDraws = 0;
  bool m_bShowing = false;
};

class CGoldPiece : public CGameObject {
 public:
  // The outcome of one frame of a falling piece.
  enum class Fall { kNone, kFalling, kCaught, kBounced, kLostAtSide, kLostAtBottom };

  // Its kind's pictures: frames of one alternate, and the drop effect's.
  void Attach(int kind, CGoldCartPiece* cart, std::span<CSprite> frames, std::span<CSprite> dropFrames,
              int dropDrawsPerFrame);
  // Not falling, not in a cart, not carried by a spider.
  bool IsIdle() const { return !m_bActive && !m_bCaught && !m_bTaken; }
  bool IsFalling() const { return m_bActive; }
  // Falls from (x, kGoldLaunchY) at `speed` pixels a frame.
  void Launch(int x, int speed);
  // Back to idle, off the screen.
  void MakeIdle();
  // One frame: the move (or the arc of a bounce) and the tests against the
  // carts, in the train's order. A caught piece is in its cart afterwards.
  Fall Step(std::span<CGoldCartPiece> carts);
  // Starts the arc off `cart` (the random values as the game draws them).
  void StartBounce(const CGoldCartPiece& cart);

  int m_nKind = 0;
  CGoldCartPiece* m_pCart = nullptr;
  bool m_bActive = false;
  bool m_bCaught = false;
  bool m_bBouncing = false;
  bool m_bTaken = false;
  int m_nSpeed = 1;
  // The arc: where it started, the angle in degrees and its step, how high
  // it goes, the x step and the target it heads for, the speed after it,
  // and the cart's top where it ends.
  int m_nBounceStartY = 0;
  int m_nAngle = 0;
  int m_nAngleStep = 3;
  int m_nAmplitude = 0;
  int m_nBounceDX = 0;
  int m_nBounceTargetX = 0;
  int m_nBounceDY = 1;
  int m_nBounceEndY = 0;
  // Where it lies in its cart, from the cart's top left.
  int m_nCartX = 0, m_nCartY = 0;
  CGoldPieceDrop m_Drop;
};
