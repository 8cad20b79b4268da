// CChildObjSTM: a walker of the movie maker's demonstration: an animated
// object that steps along a fixed list of up to 150 points, one point a
// step, forwards or backwards, turning to face the way it moves. Its
// pictures face left; it is drawn mirrored while it faces right.
#pragma once

#include <array>

#include "movie/maker/demo_file.h"
#include "objects/anim/animation_mt.h"

class CChildObjSTM : public CAnimationMT {
 public:
  static constexpr int kForward = 1;
  static constexpr int kBackward = -1;
  static constexpr int kStanding = 0;
  // Facings: towards smaller x, towards larger x.
  static constexpr int kFacingLeft = 1;
  static constexpr int kFacingRight = 0;

  CChildObjSTM();
  ~CChildObjSTM() override;

  void Initialize();
  // Direction and selection cleared.
  void Reset() override;
  void Release();

  // The points and initial facing of one record of the demo file.
  void SetPath(const DemoWalkerPath& path);
  // Walks forwards from the start: the first step goes to point 0.
  void StartMoveForward();
  // One step along the points; at either end the walker stands still (at
  // the start it turns back to its initial facing).
  void MoveNoFlip();
  // Stops its frames and goes back to its initial frame range.
  void StopAnim();
  // When visible, blinking by the animated objects' rule (without a
  // sound): the current frame full size at its place, mirrored while it
  // faces right, and the selection rectangle when selected.
  void DrawWalker();
  // A dotted rectangle round the first frame at the walker's place, drawn
  // with GDI on the active buffer.
  void DrawSelectRect();

  int m_nNumPoints;
  int m_nCurrentIndex;
  std::array<int, kDemoWalkerMaxPoints> m_nPtX;
  std::array<int, kDemoWalkerMaxPoints> m_nPtY;
  int m_nDirection;
  int m_bInitialFacing;
  int m_bFacing;
  int m_nLastX;
  int m_bSelected;
};
