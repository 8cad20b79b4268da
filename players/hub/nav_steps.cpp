// The hub's frames: the frame gate (or the open video's pace), the idle
// step, page scrolling, the walk to an exit and the transition video.
#include <algorithm>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "media/video/bink_video.h"
#include "players/hub/nav_game.h"
#include "players/record/player_stat.h"
#include "shell/game/screen_present.h"

namespace {

constexpr uint32_t kVideoWaitMicroseconds = 500;
// A scroll closes the scene animation once it has shown this many frames.
constexpr int kSceneAnimationFramesBeforeScroll = 5;

}  // namespace

void NAVGAME::ProcessGame() {
  if (gBink == nullptr) {
    if (!m_Gate.IsNextFrameDue()) return;
    if (m_nFrameCounter < kFrameCounterTop) ++m_nFrameCounter;
    m_nElapsed += static_cast<int>(m_Gate.m_nElapsed);
  } else if (BinkWait(gBink)) {
    BinkIdleSleep(kVideoWaitMicroseconds);
    ServiceSoundQueue();
    return;
  }
  m_nGameClock = m_Gate.m_nGameClock;
  // Only the idle step tells whether its frame stands still.
  m_Frame.StartFrame();
  m_Steps.Run();
  ServiceSoundQueue();
  if (m_bVideoPresent || m_Frame.LeftOut()) return;
  if (m_bDebugOverlay) DrawDebugOverlay();
  PresentFrame();
  m_Frame.Presented();
}

void NAVGAME::PresentFrame() {
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void NAVGAME::SetStep(Step step) {
  m_Gate.m_nStepClock = 0;
  m_Steps.SetStep(step);
}

void NAVGAME::SetDelayedStep(Action action) { m_Steps.AfterVoice(action); }

void NAVGAME::IdleStep() {
  if (!m_bHasScene) {
    // No scene could be loaded (its file or pictures are unusable, which was
    // said): there is nowhere to walk, so the child goes back to sign-in
    // rather than stand in an empty hall.
    LogLine("NAVGAME::IdleStep - no scene to walk in");
    LeaveForSignIn();
    return;
  }
  const int elapsed = static_cast<int>(m_Gate.m_nElapsed);
  m_nScrollCountdown = std::max(0, m_nScrollCountdown - elapsed);
  StepHubFrame();
  if (!LeaveOutHubFrame()) DrawHubFrame();
  if (!m_Steps.IsStep(&NAVGAME::IdleStep)) return;  // a move started a scroll
  if (m_SceneAnimation.open && m_SceneAnimation.player.IsDone()) {
    m_SceneAnimation.player.Close();
    m_SceneAnimation.open = false;
  }
  m_nIdleTime += elapsed;
  if (m_nIdleTime >= kIdlePoseAfter && m_Avatar.m_nMode != CNavAvatar::kModeFly) {
    m_Avatar.ResetMotion();
    m_Avatar.ShowFrame(CNavAvatar::kPoseFrame);
  }
  if (m_Prop.open && m_Prop.player.IsDone()) {
    m_Prop.player.Close();
    m_Prop.open = false;
    const Action after = m_pAfterProp;
    m_pAfterProp = nullptr;
    if (after != nullptr) (this->*after)();
  }
}

void NAVGAME::ScrollRightStep() {
  const int limit = std::max(m_Background.GetWidth() - platform::kScreenWidth, 0);
  const int target = std::min(m_Avatar.m_nScrollTarget, limit);
  m_Avatar.m_nScrollX = std::min(m_Avatar.m_nScrollX + m_nScrollSpeed, target);
  if (m_SceneAnimation.open && m_SceneAnimation.player.GetCurrentFrame() > kSceneAnimationFramesBeforeScroll) {
    m_SceneAnimation.player.Close();
    m_SceneAnimation.open = false;
  }
  RunHubFrame();
  if (m_Avatar.m_nScrollX < target) return;
  m_Avatar.m_nX = m_Avatar.m_nScrollX + 5;
  m_Avatar.ApplyPose(CNavAvatar::kRight, 0);
  m_Avatar.ResetMotion();
  m_nScrollCountdown = kScrollCountdown;
  LogLine("NAVGAME - page scrolled to ", m_Avatar.m_nScrollX);
  SetStep(&NAVGAME::IdleStep);
}

void NAVGAME::ScrollLeftStep() {
  const int target = std::max(m_Avatar.m_nScrollTarget, 0);
  m_Avatar.m_nScrollX = std::max(m_Avatar.m_nScrollX - m_nScrollSpeed, target);
  if (m_SceneAnimation.open && m_SceneAnimation.player.GetCurrentFrame() > kSceneAnimationFramesBeforeScroll) {
    m_SceneAnimation.player.Close();
    m_SceneAnimation.open = false;
  }
  RunHubFrame();
  if (m_Avatar.m_nScrollX > target) return;
  m_Avatar.ApplyPose(CNavAvatar::kLeft, 0);
  m_Avatar.m_nX = m_Avatar.m_nScrollX + platform::kScreenWidth - m_Avatar.m_nDrawnWidth - 5;
  m_Avatar.ResetMotion();
  m_nScrollCountdown = kScrollCountdown;
  LogLine("NAVGAME - page scrolled to ", m_Avatar.m_nScrollX);
  SetStep(&NAVGAME::IdleStep);
}

void NAVGAME::WalkToExitStep() {
  const bool arrived = m_Avatar.WalkTowards(m_nWalkTargetX, m_nWalkTargetY);
  if (m_Avatar.MovedThisFrame()) m_Avatar.Animate();
  RunHubFrame();
  if (!arrived) return;
  if (m_nArriveFirst >= 0) {
    m_Avatar.SetFrameRange(m_nArriveFirst, m_nArriveFirst + CNavAvatar::kStripFrames - 1);
    m_Avatar.m_nCurrentFrame = m_nArriveFirst;
    m_nArriveFirst = -1;
  }
  // The host must have arrived too, or be out of sight.
  const double hostX = m_pHost != nullptr ? m_pHost->X() - m_Avatar.m_nScrollX : 0;
  const double hostY = m_pHost != nullptr ? m_pHost->Y() : 0;
  const bool hostGone = m_pHost == nullptr || m_pHost->IsAtTarget() || hostX + m_pHost->Width() < 0 ||
                        hostX > platform::kScreenWidth || hostY + m_pHost->Height() < 0 ||
                        hostY > platform::kScreenHeight;
  if (!hostGone) return;
  SetStep(&NAVGAME::IdleStep);
  const Action exit = m_pExitAction;
  m_pExitAction = nullptr;
  if (exit != nullptr) (this->*exit)();
}

void NAVGAME::VideoStep() {
  if (gBink == nullptr) {
    FinishVideo();
    return;
  }
  platform::Surface* primary = GetPrimarySurface();
  bool more = BinkShowFrame(&primary, kBinkCopyToSurface, 0, 0) != 0;
  if (m_nCutFrame >= 0 && gBink != nullptr && static_cast<int>(BinkGetFrameNum(gBink)) >= m_nCutFrame) more = false;
  if (!more) FinishVideo();
}
