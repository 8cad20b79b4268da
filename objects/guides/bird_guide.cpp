/*
 * Drives a talking bird by a step pointer, the frame range in use and the m_bTalking flag. Advance
 * runs the step, the base animation and the lip-sync in that order, then has the strips of the
 * shown range cut. LipSync switches to talk frames during the bird's own clips and falls back on
 * Rest, which picks the pose from the position and the step. Load must come first, since it fills
 * the places and the frames.
 */
#include "objects/guides/bird_guide.h"

#include <span>

#include "objects/guides/lip_sync.h"

namespace {

constexpr int kTalkStripFrames = 40;
constexpr int kRemoteStripFrames = CBirdGuide::kRemoteLast - CBirdGuide::kRemoteFirst + 1;
constexpr int kWaveStripFrames = CBirdGuide::kWaveLast - CBirdGuide::kWaveFirst + 1;

constexpr const char* kRemotePicture = "bitmap\\bird\\pdremot.jpg";
constexpr const char* kTalkAwayPicture = "bitmap\\bird\\pdtalkb.jpg";
constexpr const char* kWavePicture = "bitmap\\bird\\pdwaveb.jpg";

struct TalkPictures {
  const char* first;
  const char* second;
};

// Variant 0 and kVariantP have pictures of their own; every other number shares the last pair.
TalkPictures TalkPicturesOf(int variant) {
  if (variant == 0) return {"bitmap\\bird\\pdtalk.jpg", "bitmap\\bird\\pdtalke.jpg"};
  if (variant == CBirdGuide::kVariantP) return {"bitmap\\bird\\ppdtalk.jpg", "bitmap\\bird\\ppdtalke.jpg"};
  return {"bitmap\\bird\\pdtalk2.jpg", "bitmap\\bird\\pdtalke2.jpg"};
}

}  // namespace

CBirdGuide::CBirdGuide() = default;

CBirdGuide::~CBirdGuide() { ReleaseSprites(); }

void CBirdGuide::ReleaseSprites() {
  m_StripsLater.Clear();
  for (CSprite& sprite : m_Frames) sprite.Release();
}

int CBirdGuide::Load(CObjectOwner* owner, int alternateX, int alternateY, int homeX, int homeY, int variant) {
  m_pOwner = owner;
  m_nAlternateX = alternateX;
  m_nAlternateY = alternateY;
  m_nHomeX = homeX;
  m_nHomeY = homeY;
  m_StripsLater.PutOff(kRemoteStripFrames, kRemotePicture, &m_Frames[kRemoteFirst], kRemoteFirst);
  const TalkPictures talk = TalkPicturesOf(variant);
  LoadTalkFrames(talk.first, talk.second);
  m_StripsLater.PutOff(kTalkStripFrames, kTalkAwayPicture, &m_Frames[kTalkAwayFirst], kTalkAwayFirst);
  m_StripsLater.PutOff(kWaveStripFrames, kWavePicture, &m_Frames[kWaveFirst], kWaveFirst);
  Setup(homeX, homeY, kSpeed, kSpeed, kRestHome, kRestHome, std::span<CSprite>(m_Frames));
  m_cLetterUpper = 'P';
  m_cLetterLower = 'p';
  m_bTalking = 0;
  ShowAtHome();
  return m_Frames[kTalkHomeFirst].GetWidth() > 0 ? 1 : 0;
}

void CBirdGuide::LoadTalkFrames(const char* firstPicture, const char* secondPicture) {
  for (int i = kTalkHomeFirst; i <= kTalkSecondLast; ++i) m_Frames[static_cast<size_t>(i)].Release();
  LoadSpriteStrip(kTalkStripFrames, firstPicture, &m_Frames[kTalkHomeFirst]);
  m_StripsLater.PutOff(kTalkStripFrames, secondPicture, &m_Frames[kTalkSecondFirst], kTalkSecondFirst);
}

// Home wins over waving: a bird at home rests on kRestHome even with WaveStep set.
void CBirdGuide::Rest() {
  if (IsAtHome()) {
    SetFrame(kRestHome);
  } else if (m_pStep == &CBirdGuide::WaveStep) {
    if (m_nFirstFrame != kWaveFirst || m_nLastFrame != kWaveLast) SetFrameRange(kWaveFirst, kWaveLast);
    SetLoopCount(kEndlessLoops);
  } else {
    SetFrame(kRestAway);
  }
  CutShownStrips();
}

void CBirdGuide::ShowAtHome() {
  SetPosition(m_nHomeX, m_nHomeY);
  SetOrigPosition(m_nHomeX, m_nHomeY);
  // A wave step left set would start the wave again at the next Rest away from home.
  if (m_pStep == &CBirdGuide::WaveStep) m_pStep = &CBirdGuide::EmptyStep;
  Rest();
}

void CBirdGuide::ShowAtAlternate() {
  SetPosition(m_nAlternateX, m_nAlternateY);
  Rest();
}

void CBirdGuide::StartWaving() {
  m_pStep = &CBirdGuide::WaveStep;
  // During a clip only the step is set; if the bird is away from home, Rest brings up the wave
  // when the clip ends.
  if (!m_bTalking) {
    SetFrameRange(kWaveFirst, kWaveLast);
    m_nCurrentFrame = kWaveFirst;
    SetLoopCount(kEndlessLoops);
    CutShownStrips();
  }
}

void CBirdGuide::PlayRemote() {
  SetFrameRange(kRemoteFirst, kRemoteLast);
  m_nCurrentFrame = kRemoteFirst;
  SetLoopCount(1);
  m_pStep = &CBirdGuide::RemoteStep;
  CutShownStrips();
}

void CBirdGuide::RemoteStep() {
  // The range plays one loop; the step stays until the loop count is used up, and a wave set
  // before PlayRemote is not resumed.
  if (m_nLoopsLeft > 0) return;
  m_pStep = &CBirdGuide::EmptyStep;
  SetLoopCount(kEndlessLoops);
  Rest();
}

void CBirdGuide::LipSync() {
  // The remote-control animation is not interrupted.
  if (m_pStep == &CBirdGuide::RemoteStep) return;
  switch (GetLipSyncState(m_cLetterUpper, m_cLetterLower)) {
    case LipSyncState::kNotStarted:
      return;
    case LipSyncState::kOwnClip: {
      const int first = IsAtHome() ? kTalkHomeFirst : kTalkAwayFirst;
      const int last = IsAtHome() ? kTalkHomeLast : kTalkAwayLast;
      // Done on a change only: resetting the frame on each call would hold the mouth on its first
      // frame.
      if (m_nFirstFrame != first || m_nLastFrame != last) {
        SetFrameRange(first, last);
        m_nCurrentFrame = first;
        CutShownStrips();
      }
      SetLoopCount(kEndlessLoops);
      m_bTalking = 1;
      return;
    }
    case LipSyncState::kQueueIdle:
    case LipSyncState::kOtherClip:
      // Rest follows only the bird's own talk, so a wave or frames set by an owner stay while it
      // is silent.
      if (m_bTalking) {
        m_bTalking = 0;
        Rest();
      }
      return;
  }
}

void CBirdGuide::Animate() {
  Advance();
  Draw();
}

// The step runs first, so RemoteStep sees the loop count left by the previous call.
void CBirdGuide::Advance() {
  (this->*m_pStep)();
  CGameObject::Animate();
  LipSync();
  // An owner may have set the frames itself.
  CutShownStrips();
}
