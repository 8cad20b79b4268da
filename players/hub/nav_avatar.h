// CNavAvatar: the child's figure in the hub. The mouse steers it as a
// relative joystick: each frame the cursor's offset from the screen centre
// is the wish, the speed on an axis grows while the direction is kept, and
// a move is taken only onto ground of the scene's walk picture (with a
// 5-pixel step down as a fallback). Away from the screen bottom the figure
// is drawn smaller. The hot-spot value under it says what a click does.
//
// Positions are in scene coordinates: (x, y) is the top-left of the
// figure's natural frame; the scene may be wider than the screen, and the
// visible window starts at the scroll position.
#pragma once

#include <array>
#include <cstdint>

#include "display/sprites/sprite.h"
#include "display/sprites/strips_on_demand.h"
#include "objects/sprite/game_object.h"

class CNavAvatar : public CGameObject {
 public:
  static constexpr int kFrameCount = 124;
  static constexpr int kStripFrames = 11;
  // Frame ranges (first frames; each walk and fly range is 11 frames).
  static constexpr int kWalkRight = 0, kWalkLeft = 11, kWalkDown = 22, kWalkUp = 33;
  static constexpr int kWalkUpLeft = 44, kWalkUpRight = 55, kWalkDownLeft = 66, kWalkDownRight = 77;
  static constexpr int kPoseFrame = 88;
  static constexpr int kFly = 89, kFlyLeft = 100, kFlyRight = 111;
  static constexpr int kRideArrivalFrame = 122, kCabinArrivalFrame = 123;

  enum Mode : int { kModeWalk = 0, kModeStuck = 2, kModeFly = 3 };
  // Pose directions of the record's pose pair.
  enum Direction : int { kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kUpLeft = 4, kUpRight = 5, kDownLeft = 6, kDownRight = 7 };

  // Steering.
  static constexpr int kStartSpeed = 5;
  static constexpr int kSpeedStep = 3;
  static constexpr int kFallbackDrop = 5;
  static constexpr int kStuckClearsAt = 5;
  static constexpr int kFlyStuckCount = 100;
  static constexpr int kFeetBelowScene = 19;
  static constexpr int kMoveHistory = 10;
  static constexpr int kFramesRefinedBy = 7;
  // Walking to a target (exits): at most this many pixels an axis a frame;
  // arrived when both distances are below kArrivedWithin.
  static constexpr int kWalkStep = 5;
  static constexpr int kArrivedWithin = 6;
  // The ride arrival.
  static constexpr int kRideArrivalX = 922, kRideArrivalY = 353;
  static constexpr int kCabinArrivalX = 224;
  // Shadow: channels times 75 / 100.
  static constexpr int kShadowPercent = 75;

  // Which way a page scroll is asked for by a move.
  enum class Scroll { kNone, kRight, kLeft };

  CNavAvatar();

  // The eleven walk and fly strips, the pose and arrival frames and the
  // shadow. The pose and the shadow are cut now; the others are checked now
  // and cut when a frame of theirs is first shown. 1 when every picture
  // loaded or passed its check; a missing one leaves its frames empty (its
  // layer's message), so they draw nothing.
  int Load();
  // Takes m_Frames as the figure's frames, standing in the idle pose (Load
  // ends with it; tests fill the frames themselves).
  void UseFrames();
  void Release();

  // The scene the avatar walks on: the walk bytes and hot-spot bytes (one a
  // pixel, top row first, `sceneWidth` a row) of a scene of that size.
  void SetScene(const uint8_t* walk, const uint8_t* hotSpots, int sceneWidth, int sceneHeight, int screenWidth,
                int screenHeight);
  // Position and visible window; the motion is reset.
  void PlaceAt(int x, int y, int scrollX, int scrollY);
  // No speed, no direction, no move history, walking.
  void ResetMotion();
  // The record's pose pair (direction 0..7, fly flag).
  void ApplyPose(int direction, int fly);
  // Shows one frame (the arrival poses, the idle pose).
  void ShowFrame(int frame);
  // The ride arrival: reset and standing at (922, 353) on frame 122.
  void RideArrival();

  // One frame of steering by the wish (dx, dy). `canScroll`: the hub lets
  // a page scroll start. Returns the scroll a move asks for.
  Scroll Steer(int dx, int dy, bool canScroll);
  // One frame of walking towards (tx, ty) without the ground test; true
  // once arrived.
  bool WalkTowards(int tx, int ty);

  // The drawn size from the height of the feet (not in fly mode).
  void UpdatePerspective();
  static void PerspectiveSize(int screenHeight, int y, int naturalWidth, int naturalHeight, int minWidth,
                              int minHeight, int* width, int* height);

  // The hot-spot value under the figure: the first byte that is neither 0
  // nor 1 in its box, row by row from the top; 0 when none.
  int HotSpotValue() const;
  // Whether the walk picture has ground at (x, y), clamped into it.
  bool IsGround(int x, int y) const;

  // The frame range that the direction flags choose (the current one when
  // none is set).
  static int WalkRangeFor(bool left, bool right, bool up, bool down, int currentFirst);
  static int FlyRangeFor(bool left, bool right, bool up, bool down, int currentFirst);
  // Frames 11-21, 44-54, 66-76.
  bool FacesLeft() const;
  bool FacesRight() const;

  // Draws the figure, scaled, at its place in the visible window, and its
  // shadow under its feet first.
  void Draw(int vb);
  void DrawShadow(int vb);

  bool MovedThisFrame() const { return m_bMoved; }

  // ---- Fields (a plain record: the hub reads and sets them) ----
  std::array<CSprite, kFrameCount> m_Frames;
  int m_nDrawnWidth = 0, m_nDrawnHeight = 0;
  int m_nNaturalWidth = 0, m_nNaturalHeight = 0;
  int m_nMinWidth = 8, m_nMinHeight = 8;
  bool m_bLeft = false, m_bRight = false, m_bUp = false, m_bDown = false;
  bool m_bWasLeft = false, m_bWasRight = false, m_bWasUp = false, m_bWasDown = false;
  int m_nSpeedX = 0, m_nSpeedY = 0;
  std::array<int, kMoveHistory> m_MovesX{};
  std::array<int, kMoveHistory> m_MovesY{};
  int m_nMoveCount = -1;
  int m_nStuckCount = 0;
  int m_nMode = kModeWalk;
  bool m_bMoved = false;

  const uint8_t* m_pWalk = nullptr;
  const uint8_t* m_pHotSpots = nullptr;
  int m_nSceneWidth = 0, m_nSceneHeight = 0;
  int m_nScreenWidth = 640, m_nScreenHeight = 480;
  int m_nScrollX = 0, m_nScrollY = 0;
  int m_nScrollTarget = 0;

  // The shadow's two halves: walking and flying.
  std::array<CSprite, 2> m_Shadow;
  StripsOnDemand m_StripsLater;

 private:
  void TakeFrameSize();
  void RememberMove(int dx, int dy);
  void ChooseFrames();
};
