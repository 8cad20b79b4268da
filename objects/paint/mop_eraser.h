// CMopEraser: the mop that sweeps once across the screen, from just off the
// left side to the right side and back off the left again, with the
// squeegee sound at the start and at the turn. While it sweeps right the
// painting game wipes its drawing behind it (WipeDrawingUpTo); once it is
// idle again the game restores the whole drawing.
//
// The owner sets the mop up through CAnimationMT::Set with its picture, the
// start x (minus the picture's width), a horizontal step and the screen
// size, gives it its sound index, and calls DoAction once a frame.
#pragma once

#include <cstdint>

#include "objects/anim/animation_mt.h"

class CDrawBuffer16;

class CMopEraser : public CAnimationMT {
 public:
  enum State { kIdle = 0, kSweepingRight = 1, kSweepingLeft = 2 };
  // The wipe runs this many pixels behind the mop's right edge.
  static constexpr uint8_t kWipeMargin = 40;

  CMopEraser();
  ~CMopEraser() override;

  // No action, idle, right edge 0, wipe edge minus the margin, the end not
  // reached, frame 0 of the range 0..0.
  void Initialize();
  void SetAction(void (CMopEraser::*action)()) { CAnimationMT::SetAction(AnimationAction(action)); }
  // Visible just off the left side, the squeegee, then MoveRight each frame.
  void StartMoveRight();
  // One step right; at the screen's right side the squeegee again, the mop
  // at x 0 and MoveLeft from then on.
  void MoveRight();
  // One step left; once its right edge is below 1 the mop is hidden, off
  // the left side, and idle.
  void MoveLeft();
  // Idle at once: Initialize, and hidden.
  void Reset() override;
  // Nothing to free.
  void Release();

  int m_nState;
  // x + the mop picture's width.
  int m_nRightX;
  // The right edge less the margin: the game wipes the columns left of it.
  int m_nWipeX;
  uint8_t m_nWipeMargin;
  uint8_t m_bReachedEnd;
};

// Wipes the paint of `drawing` (its clean copy back over the work copy) in
// every column left of the screen column `edgeX`, held to the drawing.
void WipeDrawingUpTo(CDrawBuffer16& drawing, int edgeX);
