// CBirdGuide: the talking bird of the composition game, the block hunt and
// others. It sits at home or at an alternate place, talks while the voice
// queue plays a clip of its own (a file name beginning with "P" or "p"),
// waves, and plays a remote-control animation.
//
// Its 143 frames: 0-10 remote control, 11-50 talk at home, 51-90 the second
// talk strip, 91-130 talk away from home, 131-142 wave. Only the home talk
// strip, which holds the rest frame at home, is cut at the load; the others
// are cut when a frame of theirs is first shown (their files are checked at
// the load). No frame range shows the second talk strip.
#pragma once

#include <array>

#include "display/sprites/sprite.h"
#include "display/sprites/strips_on_demand.h"
#include "objects/sprite/game_object.h"

class CObjectOwner;

class CBirdGuide : public CGameObject {
 public:
  using Step = void (CBirdGuide::*)();

  static constexpr int kFrameCount = 143;
  static constexpr int kRemoteFirst = 0, kRemoteLast = 10;
  static constexpr int kTalkHomeFirst = 11, kTalkHomeLast = 50;
  static constexpr int kTalkSecondFirst = 51, kTalkSecondLast = 90;
  static constexpr int kTalkAwayFirst = 91, kTalkAwayLast = 130;
  static constexpr int kWaveFirst = 131, kWaveLast = 142;
  static constexpr int kRestHome = kTalkHomeFirst;
  static constexpr int kRestAway = kWaveFirst;
  static constexpr int kSpeed = 8;
  // The variant whose talk strips are the "pp" pictures.
  static constexpr int kVariantP = 4;

  CBirdGuide();
  ~CBirdGuide();

  // Cuts the home talk strip of the variant, puts the others off and shows
  // the bird at home. 1 when the home talk strip loaded.
  int Load(CObjectOwner* owner, int alternateX, int alternateY, int homeX, int homeY, int variant);
  // Replaces the two talk strips (frames 11-50, cut now, and 51-90, put off).
  void LoadTalkFrames(const char* firstPicture, const char* secondPicture);
  void ShowAtHome();
  void ShowAtAlternate();
  void StartWaving();
  void PlayRemote();
  int IsPlayingRemote() const { return m_nCurrentFrame >= kRemoteFirst + 1 && m_nCurrentFrame <= kRemoteLast - 1; }
  // The step, the frame, the lip-sync, the draw.
  void Animate();
  // What Animate does before it draws: a screen that may leave out the
  // draw still moves the bird on.
  void Advance();
  int IsTalking() const { return m_bTalking; }
  void ReleaseSprites();

  // The steps.
  void EmptyStep() {}
  void WaveStep() {}
  void RemoteStep();

  Step m_pStep = &CBirdGuide::EmptyStep;
  std::array<CSprite, kFrameCount> m_Frames;
  CObjectOwner* m_pOwner = nullptr;
  int m_bTalking = 0;
  char m_cLetterUpper = 'P', m_cLetterLower = 'p';
  int m_nAlternateX = 0, m_nHomeX = 0;
  int m_nAlternateY = 0, m_nHomeY = 0;

 private:
  bool IsAtHome() const { return m_nX == m_nHomeX && m_nY == m_nHomeY; }
  void Rest();
  void LipSync();
  // Cuts the strips put off that the frame range in use shows.
  void CutShownStrips() { m_StripsLater.Need(m_nFirstFrame, m_nLastFrame); }

  StripsOnDemand m_StripsLater;
};
