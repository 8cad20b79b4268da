// CBeeMT: the host bee. It flies in straight lines on the owner's game
// clock, hovers, points left or right, and talks through the voice-clip
// queue. Two actions run independently each frame: the move action
// (FlyToTarget or WalkAround until the target is reached, then nothing) and
// the talk action (StartToTalk, then TalkFinished until the talk is over,
// then nothing).
//
// Its 58 frames: hover 0-3, talk 4-41, fly left 42-45, point left 46-49,
// fly right 50-53, point right 54-57.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "objects/anim/animation_mt.h"

class CBeeMT : public CAnimationMT {
 public:
  using BeeAction = void (CBeeMT::*)();

  enum Motion { kHover = 0, kFlyLeft = 1, kFlyLeftPoint = 2, kFlyRight = 3, kFlyRightPoint = 4 };

  static constexpr int kFrameCount = 58;
  static constexpr int kHoverFirst = 0, kHoverLast = 3;
  static constexpr int kTalkFirst = 4, kTalkLast = 41;
  static constexpr int kFlyLeftFirst = 42, kFlyLeftLast = 45;
  static constexpr int kPointLeftFirst = 46, kPointLeftLast = 49;
  static constexpr int kFlyRightFirst = 50, kFlyRightLast = 53;
  static constexpr int kPointRightFirst = 54, kPointRightLast = 57;

  CBeeMT();

  // The motions: each sets the motion and the range to go back to. Hover
  // shows the talk frames while talking, else the hover frames; the flying
  // forms show theirs unless talking; the pointing forms always do. A range
  // that is already running goes on where it is.
  void Hover();
  void FlyLeft();
  void FlyLeftPoint();
  void FlyRight();
  void FlyRightPoint();

  // Two pause sounds (between clips the bee stops moving its mouth), the
  // looping flying sound, and the first and last sound of its voice clips.
  void SetSoundIndices(int pause1, int pause2, int flying, int voiceFirst, int voiceLast);

  // Prepares a flight from where the bee is to (tx, ty) at `velocity`
  // pixels per second, arriving within `tolerance` pixels on the longer
  // axis, and starts the flying sound.
  void SetupFlying(int targetX, int targetY, double velocity, int tolerance);
  // Move steps.
  void FlyToTarget();
  void WalkAround();
  void SettleHover();
  void SetMoveAction(BeeAction action) { m_pMoveAction = action; }
  void DoMoveAction() { (this->*m_pMoveAction)(); }
  void SetTalkAction(BeeAction action) { m_pTalkAction = action; }
  void DoTalkAction() { (this->*m_pTalkAction)(); }

  // Talk(frame time limit, count, id, id, ...): says `count` sound ids of
  // the owner's sound list one after another through the voice-clip queue
  // (the first 30 when more are given), moving the mouth while they play.
  template <typename... Ids>
  void Talk(int frameTimeLimit, int count, Ids... ids) {
    const std::array<int, sizeof...(Ids)> list{static_cast<int>(ids)...};
    TalkList(frameTimeLimit, count, list);
  }
  void TalkList(int frameTimeLimit, int count, std::span<const int> ids);
  // Talk steps.
  void StartToTalk();
  void TalkFinished();
  // Ends a talk at once: the queue cancelled, the frames back to the range
  // to go back to.
  void StopTalking();
  // TRUE while that sound plays.
  int IsTalking(int index) const;
  void PlayFlySound();
  void StopFlySound();
  // Back to the initial position, hovering, silent.
  void ResetOrigHover();
  void Reset() override;

  int m_nMotion;
  int m_nTargetX, m_nTargetY;
  int m_bTalking;
  // The talk's two phase flags: the pause frames are showing (set while a
  // pause sound plays), the talk frames are to be shown (set when a clip may
  // follow). Both are set between talks.
  int m_bPauseFramesShown;
  int m_bTalkFramesDue;
  int m_nTalkFirstFrame, m_nTalkLastFrame;
  int m_bReachedTarget;
  int m_nStartX, m_nStartY;
  double m_dSlope;
  // Pixels per millisecond.
  double m_dVelocity;
  int m_nTolerance;
  uint32_t m_dwStartTime;
  // 1 when the flight is longer in x than in y.
  int m_bXDominant;
  int m_nXDirection, m_nYDirection;
  int m_nPauseSound1, m_nPauseSound2;
  int m_nFlyingSound;
  int m_nFirstVoiceSound, m_nLastVoiceSound;
  BeeAction m_pMoveAction;
  BeeAction m_pTalkAction;

 private:
  // Sets the running range unless it is already running.
  void ShowRange(int first, int last);
};

// One strip of a bird's pictures: its file and the frames it is cut into.
struct BeeStrip {
  const char* file;
  int frames;
};
// LoadBirdBitmaps: cuts the strips, in their order, into consecutive
// frames of `frames` (hover, talk, fly and point strips become the bee's
// frame ranges). A strip that does not fit is left out; a picture that
// cannot be had leaves its frames empty. The number of frames of strips
// that loaded.
int LoadBirdBitmaps(std::span<CMySpriteMT> frames, std::span<const BeeStrip> strips, int transparentColour);
