/*
 * Moves and animates the bee through two member-function pointers, one for movement and one for
 * talk, each run by its own Do...Action call and replaced by the steps themselves when a phase
 * ends. SetupFlying records the start, slope and clock, and FlyToTarget works out the position
 * from them at each step. The talk steps follow the sound queue and switch between the mouth
 * frames and the range of the current motion. Both sides share m_bTalking and the original frame
 * range, so the order in which these are set matters.
 */
#include "objects/anim/bee_mt.h"

#include <algorithm>
#include <cstdlib>

#include "media/sound/sound_args.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"

namespace {

// Flights are a few hundred pixels; the distance flown is held below this
// so that a clock that jumped far cannot push a coordinate out of range.
constexpr double kMaxFlightPixels = 1e6;

}  // namespace

CBeeMT::CBeeMT()
    : m_nMotion(kHover),
      m_nTargetX(0),
      m_nTargetY(0),
      m_bTalking(0),
      m_bPauseFramesShown(1),
      m_bTalkFramesDue(1),
      m_nTalkFirstFrame(kTalkFirst),
      m_nTalkLastFrame(kTalkLast),
      m_bReachedTarget(0),
      m_nStartX(0),
      m_nStartY(0),
      m_dSlope(0),
      m_dVelocity(0),
      m_nTolerance(0),
      m_dwStartTime(0),
      m_bXDominant(1),
      m_nXDirection(1),
      m_nYDirection(1),
      m_nPauseSound1(-1),
      m_nPauseSound2(-1),
      m_nFlyingSound(-1),
      m_nFirstVoiceSound(-1),
      m_nLastVoiceSound(-1),
      m_pMoveAction(&CBeeMT::EmptyFunction),
      m_pTalkAction(&CBeeMT::EmptyFunction) {}

void CBeeMT::ShowRange(int first, int last) {
  // Setting a range again at each step would disturb the running animation, so nothing happens
  // while the same range runs with its current frame inside. A frame outside, such as 10 in range
  // 0-3, has the range set again.
  if (m_nFirstFrame == first && m_nLastFrame == last && m_nCurrentFrame >= first && m_nCurrentFrame <= last) {
    return;
  }
  SetFrameRange(first, last);
}

void CBeeMT::Hover() {
  m_nMotion = kHover;
  m_nOrigFirstFrame = kHoverFirst;
  m_nOrigLastFrame = kHoverLast;
  if (m_bTalking) {
    ShowRange(m_nTalkFirstFrame, m_nTalkLastFrame);
  } else {
    ShowRange(kHoverFirst, kHoverLast);
  }
}

void CBeeMT::FlyLeft() {
  m_nMotion = kFlyLeft;
  m_nOrigFirstFrame = kFlyLeftFirst;
  m_nOrigLastFrame = kFlyLeftLast;
  // While the bee talks, the flying range is only recorded; it shows when a pause between clips
  // calls ResetOrigFrameRange.
  if (!m_bTalking) ShowRange(kFlyLeftFirst, kFlyLeftLast);
}

void CBeeMT::FlyLeftPoint() {
  m_nMotion = kFlyLeftPoint;
  m_nOrigFirstFrame = kPointLeftFirst;
  m_nOrigLastFrame = kPointLeftLast;
  ShowRange(kPointLeftFirst, kPointLeftLast);
}

void CBeeMT::FlyRight() {
  m_nMotion = kFlyRight;
  m_nOrigFirstFrame = kFlyRightFirst;
  m_nOrigLastFrame = kFlyRightLast;
  if (!m_bTalking) ShowRange(kFlyRightFirst, kFlyRightLast);
}

void CBeeMT::FlyRightPoint() {
  m_nMotion = kFlyRightPoint;
  m_nOrigFirstFrame = kPointRightFirst;
  m_nOrigLastFrame = kPointRightLast;
  ShowRange(kPointRightFirst, kPointRightLast);
}

void CBeeMT::SetSoundIndices(int pause1, int pause2, int flying, int voiceFirst, int voiceLast) {
  m_nPauseSound1 = pause1;
  m_nPauseSound2 = pause2;
  m_nFlyingSound = flying;
  m_nFirstVoiceSound = voiceFirst;
  m_nLastVoiceSound = voiceLast;
}

// ---- Flight ----

void CBeeMT::SetupFlying(int targetX, int targetY, double velocity, int tolerance) {
  m_nTargetX = targetX;
  m_nTargetY = targetY;
  m_nStartX = m_nX;
  m_nStartY = m_nY;
  // The caller gives pixels per second but the clock counts milliseconds: 250 becomes 0.25.
  m_dVelocity = velocity / 1000.0;
  m_nTolerance = tolerance;
  m_dwStartTime = GetGameClock();
  const double dx = std::abs(static_cast<double>(targetX) - m_nX);
  const double dy = std::abs(static_cast<double>(targetY) - m_nY);
  // dy / dx; a flight straight up or down has no finite slope, and then
  // only y moves.
  m_dSlope = dx > 0 ? dy / dx : 0;
  // The longer axis leads and the other follows by the slope, so the following axis never moves
  // farther than the leading one. Equal distances, and a target at the bee's own position, count
  // as x.
  m_bXDominant = dx >= dy;
  m_nXDirection = targetX >= m_nX ? 1 : -1;
  m_nYDirection = targetY >= m_nY ? 1 : -1;
  m_bReachedTarget = 0;
  // No move action is set here; the caller installs FlyToTarget or WalkAround with SetMoveAction.
  PlayFlySound();
}

// The position is computed afresh from the start point, so rounding does not build up and a late
// frame catches up. From (100, 100) to (400, 250) at 250 pixels per second the slope is 0.5; after
// 400 ms the distance is 100 and the bee is at (200, 150). With a tolerance of 5 it arrives once x
// reaches 395, after 1180 ms, and is then put exactly on the target.
void CBeeMT::FlyToTarget() {
  const uint32_t elapsed = GetGameClock() - m_dwStartTime;
  const double distance = std::clamp(elapsed * m_dVelocity, -kMaxFlightPixels, kMaxFlightPixels);
  int reached = 0;
  if (m_bXDominant) {
    m_nX = m_nStartX + static_cast<int>(distance) * m_nXDirection;
    m_nY = m_nStartY + static_cast<int>(distance * m_dSlope) * m_nYDirection;
    reached = m_nXDirection < 0 ? m_nX <= m_nTargetX + m_nTolerance : m_nX >= m_nTargetX - m_nTolerance;
  } else {
    m_nY = m_nStartY + static_cast<int>(distance) * m_nYDirection;
    // Here the slope is dy / dx with y the longer side, so the x distance is a division: at slope
    // 2, 100 pixels down go with 50 across. Slope 0 marks a vertical flight.
    const int across = m_dSlope > 0 ? static_cast<int>(distance / m_dSlope) : 0;
    m_nX = m_nStartX + across * m_nXDirection;
    reached = m_nYDirection < 0 ? m_nY <= m_nTargetY + m_nTolerance : m_nY >= m_nTargetY - m_nTolerance;
  }
  if (!reached) return;
  m_nX = m_nTargetX;
  m_nY = m_nTargetY;
  m_bReachedTarget = 1;
  // WalkAround recognises the arrival by this change of action. Used alone, FlyToTarget leaves the
  // flying sound looping.
  m_pMoveAction = &CBeeMT::EmptyFunction;
}

void CBeeMT::WalkAround() {
  FlyToTarget();
  if (m_pMoveAction != &CBeeMT::EmptyFunction) return;
  StopFlySound();
  // Hovering waits for the next move step, which then clears the action.
  m_pMoveAction = &CBeeMT::SettleHover;
}

void CBeeMT::SettleHover() {
  Hover();
  m_pMoveAction = &CBeeMT::EmptyFunction;
}

void CBeeMT::PlayFlySound() {
  if (m_nFlyingSound >= 0) PlaySoundLoopOn(GetDirectSound(), m_nFlyingSound);
}

void CBeeMT::StopFlySound() {
  if (m_nFlyingSound >= 0) StopSoundOn(GetDirectSound(), m_nFlyingSound);
}

// ---- Talk ----

void CBeeMT::TalkList(int frameTimeLimit, int count, std::span<const int> ids) {
  // This must precede the new talk state: the bee shows its motion's range until TalkFinished sees
  // a clip playing.
  ResetOrigFrameRange();
  m_bTalking = 1;
  m_nTalkFirstFrame = kTalkFirst;
  m_nTalkLastFrame = kTalkLast;
  m_nFrameTimeLimit = frameTimeLimit;
  // The range to go back to shows now; the talk frames follow with a clip.
  m_bPauseFramesShown = 1;
  m_bTalkFramesDue = 1;
  // The queue holds 30 clips: a longer talk says its first 30.
  const size_t clips = std::min({static_cast<size_t>(std::max(count, 0)), ids.size(),
                                 static_cast<size_t>(kMaxQueuedClips)});
  SoundArgs items;
  items.reserve(clips);
  for (size_t i = 0; i < clips; ++i) items.emplace_back(ids[i]);
  PlaySoundQueueList(static_cast<int>(clips), items);
  m_pTalkAction = &CBeeMT::StartToTalk;
}

// The first talk step only passes control on, so the end of the talk is first tested one step
// later.
void CBeeMT::StartToTalk() { m_pTalkAction = &CBeeMT::TalkFinished; }

void CBeeMT::TalkFinished() {
  CDirectSoundInterface* sound = GetDirectSound();
  // Pause sounds are tested before the queue, because the queue may still be active during a pause
  // and would otherwise keep the mouth moving. The two flags make each change of frames happen
  // once per phase, not at each step.
  if (IsSoundPlayingOn(sound, m_nPauseSound1) || IsSoundPlayingOn(sound, m_nPauseSound2)) {
    // A pause between clips: the mouth rests until the next clip.
    if (!m_bPauseFramesShown) {
      ResetOrigFrameRange();
      m_bPauseFramesShown = 1;
      m_bTalkFramesDue = 1;
    }
    return;
  }
  if (gSoundQueueActive || IsAnySoundInRangePlaying(sound, m_nFirstVoiceSound, m_nLastVoiceSound)) {
    if (m_bTalkFramesDue) {
      SetFrameRange(m_nTalkFirstFrame, m_nTalkLastFrame);
      m_bTalkFramesDue = 0;
      m_bPauseFramesShown = 0;
    }
    return;
  }
  // The flag must be cleared before Hover(), which would otherwise choose the talk frames.
  m_bTalking = 0;
  m_bPauseFramesShown = 1;
  m_bTalkFramesDue = 1;
  Hover();
  m_nFrameTimeLimit = 0;
  m_pTalkAction = &CBeeMT::EmptyFunction;
}

void CBeeMT::StopTalking() {
  if (!m_bTalking) return;
  CancelSoundQueue();
  m_bTalking = 0;
  m_bPauseFramesShown = 1;
  m_bTalkFramesDue = 1;
  ResetOrigFrameRange();
  m_nFrameTimeLimit = 0;
  m_pTalkAction = &CBeeMT::EmptyFunction;
}

int CBeeMT::IsTalking(int index) const { return IsSoundPlayingOn(GetDirectSound(), index) ? 1 : 0; }

void CBeeMT::ResetOrigHover() {
  ResetOrigXY();
  // Hover() runs first to make the hover frames the original range, which StopTalking then returns
  // to.
  Hover();
  StopTalking();
}

void CBeeMT::Reset() {
  CAnimationMT::Reset();
  ResetOrigXY();
  // Hover does not replace the move action, so it runs at each move step until another is set;
  // ShowRange keeps that from restarting the frames.
  m_pMoveAction = &CBeeMT::Hover;
  m_nOrigFirstFrame = kHoverFirst;
  m_nOrigLastFrame = kHoverLast;
  m_bTalking = 0;
  m_bPauseFramesShown = 1;
  m_bTalkFramesDue = 1;
  m_pTalkAction = &CBeeMT::EmptyFunction;
  m_nTalkFirstFrame = kTalkFirst;
  m_nTalkLastFrame = kTalkLast;
}

int LoadBirdBitmaps(std::span<CMySpriteMT> frames, std::span<const BeeStrip> strips, int transparentColour) {
  size_t first = 0;
  int loaded = 0;
  for (const BeeStrip& strip : strips) {
    // The first strip that is empty or too long ends the loading, and those after it are not tried
    // either.
    if (strip.frames < 1 || first + static_cast<size_t>(strip.frames) > frames.size()) break;
    if (LoadSpriteStripMT(strip.file, frames.subspan(first, static_cast<size_t>(strip.frames)), 0, 0,
                          transparentColour)) {
      loaded += strip.frames;
    }
    // The frames of a strip that failed to load are still skipped, so later strips keep their
    // places: after strips of 4 and 38 the third starts at frame 42 in any case.
    first += static_cast<size_t>(strip.frames);
  }
  return loaded;
}
