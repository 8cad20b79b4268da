// CSoldierGuide: the exit guide shown in every activity. Clicked, he says one
// of five lines, hops and marches off the right edge of the screen, and once
// he is past it the activity's exit message is posted (once). Clicked again
// before that, he says his return line, hops and walks back home.
//
// Frames: 0 standing, 1-9 walking right, 10-18 walking left, 19-20 blinking.
#pragma once

#include <array>

#include "display/sprites/sprite.h"
#include "objects/sprite/game_object.h"

class CSoldierGuide : public CGameObject {
 public:
  using StepFunction = void (CSoldierGuide::*)();

  static constexpr int kFrameCount = 21;
  static constexpr int kStandFrame = 0;
  static constexpr int kWalkRightFirst = 1, kWalkRightLast = 9;
  static constexpr int kWalkLeftFirst = 10, kWalkLeftLast = 18;
  static constexpr int kBlinkFirst = 19, kBlinkLast = 20;
  static constexpr int kWalkStripFrames = 9;
  static constexpr int kBlinkStripFrames = 2;
  static constexpr const char* kStandPicture = "bitmap\\common\\soldier.jpg";
  static constexpr const char* kAlternateStandPicture = "bitmap\\common\\soldier2.jpg";
  static constexpr const char* kWalkRightPicture = "bitmap\\common\\sodwr.jpg";
  static constexpr const char* kWalkLeftPicture = "bitmap\\common\\sodwl.jpg";
  static constexpr const char* kBlinkPicture = "bitmap\\common\\sodblnk.jpg";
  // The two exit messages: on to the next game of the record, or back to the
  // hub or the curriculum screen.
  static constexpr int kNextGameMessage = 9024;
  static constexpr int kBackMessage = 10026;
  static constexpr int kSpeedX = 10, kSpeedY = 1;
  // He is gone once his x reaches the right edge of the screen.
  static constexpr int kRightEdge = 640;
  static constexpr int kLeaveClipCount = 5;
  // Draws the blink lasts at least, and the clip it waits for.
  static constexpr int kBlinkDraws = 120;
  static constexpr const char* kBlinkClip = "audio\\TS10031.WAV";
  static constexpr const char* kComeBackClip = "audio\\TS10039.WAV";
  static constexpr const char* kFootstepClip = "audio\\SODFOOT1.WAV";
  // Hop: up for counts 1-5, down for 6-10, then walk at 11.
  static constexpr int kHopUpLast = 5, kHopDownLast = 10, kHopEnd = 11;

  CSoldierGuide();

  // Frame 0 (the alternate look's picture when asked), the strips, standing
  // bottom-aligned at x. 1.
  int Load(int x, int exitMessage, int alternateLook);
  // The click handler: back when leaving, else off he goes.
  void Toggle();
  void Leave();
  void ComeBack();
  void StartBlinking();
  void StopBlinking();
  void StandStill();
  void Step() { (this->*m_pStep)(); }
  void Draw();
  void DrawTo(int vb);
  int IsAway() const { return m_bLeaving; }
  // Nothing for Step to do: he stands at his place.
  bool IsStandingStill() const { return m_pStep == &CSoldierGuide::EmptyStep; }
  int GetExitMessage() const { return m_nExitMessage; }
  // Nothing to free (the frames are members); 1.
  int Release() { return 1; }

  // The steps the frame loop runs.
  void EmptyStep() {}
  void Hop();
  void WalkRight();
  void WalkLeft();
  void WaitBlinking();

  // The hop counter shared by all soldiers.
  static int sHopCount;

  std::array<CSprite, kFrameCount> m_Frames;
  int m_nFrameCount = kFrameCount;
  int m_nExitMessage = kBackMessage;
  StepFunction m_pStep = &CSoldierGuide::EmptyStep;
  int m_bLeaving = 0;
  int m_bPostOnce = 1;
  std::array<const char*, kLeaveClipCount> m_LeaveClips{};
};
