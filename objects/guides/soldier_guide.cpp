/*
 * Runs the exit guide as a small state machine in which m_pStep holds what the next Step call
 * does. A click enters through Toggle, and Leave or ComeBack picks the walking frames and starts
 * Hop, which hands over to WalkRight or WalkLeft according to m_bLeaving. Movement happens only in
 * Step, while Draw and DrawTo animate and paint, so the owner has to call both kinds.
 */
#include "objects/guides/soldier_guide.h"

#include <cstdlib>
#include <span>

#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "platform/messages.h"

int CSoldierGuide::sHopCount = 0;

namespace {

// The clip may sound through the global cache or the queue's interface.
bool IsClipPlaying(const char* name) {
  if (IsGlobalSoundPlaying(name)) return true;
  const CDirectSoundInterface* sound = GetSoundQueueInterface();
  return sound != nullptr && sound->IsSoundPlayingByName(name);
}

// Called on each walking step, so the playing test keeps the clip from being started afresh every
// time; it starts again only after it has ended.
void KeepFootstepsGoing() {
  if (!IsGlobalSoundPlaying(CSoldierGuide::kFootstepClip)) PlaySingleGlobalSound(CSoldierGuide::kFootstepClip);
}

}  // namespace

CSoldierGuide::CSoldierGuide()
    : m_LeaveClips{"audio\\TS10034.WAV", "audio\\TS10035.WAV", "audio\\TS10036.WAV", "audio\\TS10037.WAV",
                   "audio\\TS10038.WAV"} {}

int CSoldierGuide::Load(int x, int exitMessage, int alternateLook) {
  LoadSpriteStrip(1, alternateLook ? kAlternateStandPicture : kStandPicture, &m_Frames[kStandFrame]);
  LoadSpriteStrip(kWalkStripFrames, kWalkRightPicture, &m_Frames[kWalkRightFirst]);
  LoadSpriteStrip(kWalkStripFrames, kWalkLeftPicture, &m_Frames[kWalkLeftFirst]);
  LoadSpriteStrip(kBlinkStripFrames, kBlinkPicture, &m_Frames[kBlinkFirst]);
  m_nExitMessage = exitMessage;
  // Bottom-aligned on the screen by the standing frame.
  const int y = sScreenHeight - m_Frames[kStandFrame].GetHeight();
  // Setup comes after the strips because y needs the standing frame's height.
  Setup(x, y, kSpeedX, kSpeedY, 0, kFrameCount - 1, std::span<CSprite>(m_Frames));
  m_bPostOnce = 1;
  StandStill();
  return 1;
}

void CSoldierGuide::Toggle() {
  ResetBlinkTick();
  if (m_bLeaving)
    ComeBack();
  else
    Leave();
}

void CSoldierGuide::Leave() {
  PlaySingleGlobalSound(m_LeaveClips[static_cast<size_t>(rand() % kLeaveClipCount)]);
  SetFrameRange(kWalkRightFirst, kWalkRightLast);
  SetLoopCount(kEndlessLoops);
  m_bLeaving = 1;
  // Arms the exit message again, so a soldier who came back can post it on his next way out.
  m_bPostOnce = 1;
  m_pStep = &CSoldierGuide::Hop;
}

void CSoldierGuide::ComeBack() {
  PlaySingleGlobalSound(kComeBackClip);
  SetFrameRange(kWalkLeftFirst, kWalkLeftLast);
  SetLoopCount(kEndlessLoops);
  m_bLeaving = 0;
  m_pStep = &CSoldierGuide::Hop;
}

void CSoldierGuide::StartBlinking() {
  CGameObject::StartBlinking();
  ResetBlinkTick();
  m_pStep = &CSoldierGuide::WaitBlinking;
}

void CSoldierGuide::StopBlinking() {
  CGameObject::StopBlinking();
  SetFrameTimeLimit(1);
  // StandStill is queued as a step here, so the standing frame appears with the next Step call.
  m_pStep = &CSoldierGuide::StandStill;
}

void CSoldierGuide::StandStill() {
  SetFrame(kStandFrame);
  m_pStep = &CSoldierGuide::EmptyStep;
  m_bLeaving = 0;
}

void CSoldierGuide::Hop() {
  // The count is not reset by a click in mid-hop, so he still comes down as far as he rose: with a
  // step of 1, five up and five down. Only the walk at count 11 follows the new m_bLeaving.
  ++sHopCount;
  if (sHopCount <= kHopUpLast) {
    m_nY -= m_nDY;
  } else if (sHopCount <= kHopDownLast) {
    m_nY += m_nDY;
  } else if (sHopCount >= kHopEnd) {
    sHopCount = 0;
    m_pStep = m_bLeaving ? &CSoldierGuide::WalkRight : &CSoldierGuide::WalkLeft;
  }
}

void CSoldierGuide::WalkRight() {
  if (m_nX < kRightEdge) m_nX += m_nDX;
  if (m_nX >= kRightEdge && m_bPostOnce) {
    m_bPostOnce = 0;
    platform::PostMessage(static_cast<uint32_t>(m_nExitMessage), 0, 0);
  }
  KeepFootstepsGoing();
}

void CSoldierGuide::WalkLeft() {
  if (m_nX > m_nOrigX) {
    m_nX -= m_nDX;
    // Ends the walk exactly at home: with home 600, x 605 goes to 595 and is put back to 600. The
    // next step then finds him there and stands him still.
    if (m_nX < m_nOrigX) m_nX = m_nOrigX;
    KeepFootstepsGoing();
    return;
  }
  StandStill();
}

void CSoldierGuide::WaitBlinking() {
  if (m_nBlinkTick >= kBlinkDraws && !IsClipPlaying(kBlinkClip)) StopBlinking();
}

void CSoldierGuide::Draw() {
  Animate();
  CGameObject::Draw();
}

void CSoldierGuide::DrawTo(int vb) {
  Animate();
  CGameObject::DrawTo(vb);
}
