// CFlyingGuide: the flying companion of the activities in one of three looks
// (bee, butterfly, moth). It flies in straight lines in floating point, both
// axes arriving together; hovers at its target with a small bob; points; and
// moves its mouth while the voice queue plays a clip of its own (one whose
// file name begins with the look's letter).
//
// Its 100 frames, cut from eight picture strips of the look:
//   0-3 hover left, 4-41 talk left, 42-45 hover right, 46-83 talk right,
//   84-87 point left, 88-91 point right, 92-95 hold left, 96-99 hold right.
// The two talk strips are cut when the guide first talks (their files are
// checked at the load); the others at the load.
#pragma once

#include <array>

#include "display/sprites/sprite.h"
#include "display/sprites/strips_on_demand.h"
#include "objects/sprite/game_object.h"

class CObjectOwner;

class CFlyingGuide : public CGameObject {
 public:
  using Step = void (CFlyingGuide::*)();

  enum Look { kBee = 0, kButterfly = 1, kMoth = 2 };
  enum Facing { kFacingLeft = 0, kFacingRight = 1 };

  static constexpr int kFrameCount = 100;
  static constexpr int kHoverLeft = 0, kTalkLeft = 4, kHoverRight = 42, kTalkRight = 46;
  static constexpr int kPointLeft = 84, kPointRight = 88, kHoldLeft = 92, kHoldRight = 96;
  static constexpr int kPoseFrames = 4;
  static constexpr int kTalkFrames = 38;
  static constexpr double kSpeedLimit = 12.0;
  static constexpr double kLoadStep = 8.0;
  // The bob's counter runs 1..7: the y direction turns at 2, the x
  // direction at 7.
  static constexpr int kBobTurnY = 2, kBobTurnX = 7;

  CFlyingGuide();
  ~CFlyingGuide();
  void ReleaseSprites();

  // Cuts the look's strips (an unknown look is the bee) and hovers at (x, y),
  // which is also home and target. 1 when the first strip loaded.
  int Load(CObjectOwner* owner, int x, int y, int look);

  void FlyTo(double x, double y);
  // Flies home, facing right on arrival.
  void FlyHome();
  void SetHomePosition(double x, double y);
  void SetPosition(double x, double y);
  void JumpToTarget();
  // Both axes exactly on the target.
  int IsAtTarget() const { return m_dX == m_dTargetX && m_dY == m_dTargetY; }
  void SetArrivalFacing(int facing) { m_nArrivalFacing = facing ? kFacingRight : kFacingLeft; }
  // Turns now: the running range is mapped to the mirror range of the
  // other facing.
  void SetFacing(int facing);
  int GetFacing() const { return m_nFacing; }

  void Point(int count);
  void PointForever();
  void PointAndHold(int count);
  void PointThenHold(int count);
  void PointAndHoldUntilArrived();
  void StopPointing();
  // A pointing or holding pose runs: true from Point, PointForever,
  // PointAndHold, PointThenHold or PointAndHoldUntilArrived until it ends in
  // the hover (by its count, on arrival, by talking or by StopPointing).
  bool IsPointing() const;

  // The step, the frame, the lip-sync, the move, the draw.
  void Animate();
  // Strictly inside the current frame at the current position.
  int IsHitBy(int x, int y);
  int IsHitBy(const platform::Point& point) { return IsHitBy(point.x, point.y); }

  // The steps the guide runs each frame.
  void EmptyStep() {}
  void HoverBob();
  void PointCountStep();
  void PointForeverStep();
  void PointThenHoldStep();
  // The hold pose kept after PointThenHold's points: the pointing end step.
  void HoldEndStep();
  void HoldUntilArrivedStep();

  // Every second hover-bob call bobs; the counter is shared by all flying
  // guides.
  static int sBobCalls;

  CObjectOwner* m_pOwner = nullptr;
  Step m_pStep = &CFlyingGuide::EmptyStep;
  std::array<CSprite, kFrameCount> m_Frames;
  int m_nFacing = kFacingLeft;
  int m_nBobCount = 0;
  int m_nBobDirX = 1, m_nBobDirY = 1;
  double m_dStepX = kLoadStep, m_dStepY = kLoadStep;
  double m_dSpeedLimitX = kSpeedLimit, m_dSpeedLimitY = kSpeedLimit;
  double m_dX = 0, m_dY = 0;
  double m_dHomeX = 0, m_dHomeY = 0;
  double m_dTargetX = 0, m_dTargetY = 0;
  char m_cLetterUpper = 'L', m_cLetterLower = 'l';
  int m_nArrivalFacing = kFacingLeft;

 private:
  bool OnHoverOrHoldFrames() const;
  void ShowRange(int first, int count);
  void ShowHover();
  void ShowTalk();
  void LipSync();
  void MoveStep();
  void SyncIntegerPosition();
  // Cuts the strips put off that the frame range in use shows.
  void CutShownStrips() { m_StripsLater.Need(m_nFirstFrame, m_nLastFrame); }

  StripsOnDemand m_StripsLater;
};
