// The figures that keep the avatar company in the hub: the host of each
// scene group, who flies after the avatar and talks over its own voice
// clips, and the companion who walks to and fro on the avatar's ground line.
#pragma once

#include <array>

#include "display/sprites/sprite.h"
#include "display/sprites/strips_on_demand.h"
#include "objects/sprite/game_object.h"

class CNavHost : public CGameObject {
 public:
  static constexpr int kFrameCount = 84;
  // One facing: hover 0-3, talk 4-41; the other: hover 42-45, talk 46-83.
  static constexpr int kHover = 0, kTalk = 4, kTalkLast = 41;
  static constexpr int kOtherFacing = 42;
  static constexpr int kHoverFrames = 4, kTalkFrames = 38;
  static constexpr double kFlightStep = 12.0;
  static constexpr int kBobSteps = 7;

  // "bitmap\nav\<letter>_hvrc.jpg", cut now, and the other three strips,
  // checked now and cut when a frame of theirs is first shown (only one
  // host is in a scene, and none talks in its first frame). 1 when all
  // loaded or passed their check.
  int Load(char letter);
  void Release();
  char Letter() const { return m_cLetter; }

  void PlaceAt(double x, double y);
  // Flies in a straight line: the longer axis 12 pixels a frame.
  void FlyTo(double x, double y);
  bool IsAtTarget() const { return m_dX == m_dTargetX && m_dY == m_dTargetY; }
  // One frame: the flight, or the bob at rest (every second frame, one
  // toggle shared by all hosts); talking while the voice queue plays one of
  // its clips, else hovering.
  void Step();
  // Facing: frames 42-83 when `otherFacing`, else 0-41 (the kind kept).
  void Face(bool otherFacing);
  // On the screen at its place less the scroll.
  void PlaceOnScreen(int scrollX, int scrollY);
  // Where it was placed on the screen.
  void Draw();

  double X() const { return m_dX; }
  double Y() const { return m_dY; }
  int Width() const;
  int Height() const;

  static int sBobToggle;

 private:
  std::array<CSprite, kFrameCount> m_Frames;
  StripsOnDemand m_StripsLater;
  char m_cLetter = 'b';
  double m_dX = 0, m_dY = 0, m_dTargetX = 0, m_dTargetY = 0;
  double m_dStepX = 0, m_dStepY = 0;
  bool m_bOtherFacing = false;
  bool m_bTalking = false;
  int m_nBobX = 1, m_nBobY = 1, m_nBobStep = 1;
};

class CNavCompanion : public CGameObject {
 public:
  static constexpr int kFrameSlots = 27;
  static constexpr int kStripFrames = 6;
  static constexpr double kStep = 18.0;
  static constexpr int kWalkLeftFirst = 0, kWalkRightFirst = 12;

  int Load();
  void Release();
  // Walks from x `fromX` towards `toX` on the line y, turning at each end.
  void WalkBetween(double fromX, double toX, double y);
  void Step();
  // On the screen at its place less the scroll, standing on its line.
  void PlaceOnScreen(int scrollX, int scrollY);
  // Where it was placed on the screen.
  void Draw();

 private:
  std::array<CSprite, kFrameSlots> m_Frames;
  double m_dX = 0, m_dY = 0, m_dFrom = 0, m_dTo = 0, m_dTarget = 0;
  char m_cFacing = 'L';
};
