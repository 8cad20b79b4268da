// The sign-in screen's frames: the frame gate, the opening video, the list
// screen and its drawing.
#include <algorithm>
#include <cstdio>

#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "media/video/bink_video.h"
#include "platform/input.h"
#include "players/list/selector.h"
#include "players/signin/combiner_game.h"
#include "shell/game/debug_overlay.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

namespace {

// The mouse is parked here when the list screen opens.
constexpr int kParkX = 500, kParkY = 400;
constexpr int kPromptParkY = 50;
constexpr uint32_t kVideoWaitMicroseconds = 500;

}  // namespace

void COMBINERGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  const int elapsed = static_cast<int>(m_Gate.m_nElapsed);
  if (m_nClickBlock >= 0) m_nClickBlock -= elapsed;
  m_nGameClock = m_Gate.m_nGameClock;

  // The list frames slept through move the blinks on as they would have.
  m_ListFrame.CountFramesLeftOut(m_Gate.m_nFramesLeftOut);
  // Only the list step tells whether its frame stands still.
  m_ListFrame.StartFrame();
  if (gBink != nullptr && BinkWait(gBink)) {
    BinkIdleSleep(kVideoWaitMicroseconds);
  } else {
    m_Steps.Run();
  }
  ServiceSoundQueue();
  if (m_bDebugOverlay) DrawDebugOverlay();
  if (m_Steps.IsStep(&COMBINERGAME::VideoStep)) return;
  // A list that stands still is on the screen already.
  if (!m_ListFrame.LeftOut()) m_ListFrame.PresentScreen(sVBHandle);
  m_Gate.LeaveOutFramesAhead(ListFramesStillAhead());
}

uint32_t COMBINERGAME::ListFramesStillAhead() const {
  // Frames that move the mouse, start or follow sounds, walk the soldier
  // or show the clocks must all run.
  if (!m_Steps.IsStep(&COMBINERGAME::ListStep) || gBink != nullptr || m_bDebugOverlay) return 0;
  if (!m_bInputEnabled || m_nClickBlock >= 0 || !m_Soldier.IsStandingStill() || IsSoundQueueActive()) return 0;
  // The frame in which a reminder, the pencil's time or the curriculum
  // button's blink falls due runs.
  int quiet = m_pSelector->MillisecondsUntilDue();
  if (m_CurriculumButton.m_bBlinking) {
    quiet = std::min(quiet, static_cast<int>(kCurriculumBlinkTime) - static_cast<int>(m_nCurriculumBlinkTime));
  }
  const int interval = static_cast<int>(m_Gate.m_nFrameInterval);
  if (quiet <= 0 || interval <= 0) return 0;
  const int framesBeforeDue = (quiet + interval - 1) / interval - 1;
  const int most = static_cast<int>(m_Gate.MostFramesAhead());
  return static_cast<uint32_t>(m_ListFrame.FramesStillAhead(std::min(framesBeforeDue, most)));
}

void COMBINERGAME::VideoStep() {
  platform::Surface* primary = GetPrimarySurface();
  if (BinkShowFrame(&primary, kBinkCopyToSurface, 0, 0)) return;
  // The last frame is shown (or there was no video to show).
  CloseVideo();
  if (m_pPendingStep != nullptr) (this->*m_pPendingStep)();
}

void COMBINERGAME::EnterListScreen() {
  m_pPendingStep = nullptr;
  m_pSelector->ResetSelection();
  m_pSelector->ShowLastPage();
  platform::SetCursorPos(kParkX, kParkY);
  platform::GetCursorPos(&m_Mouse);
  m_pSelector->Draw(0, m_Mouse);

  m_pClickHandler = nullptr;
  m_Gate.m_nStepClock = 0;
  m_bInputEnabled = 0;
  m_Steps.SetStep(&COMBINERGAME::ListStep);

  // A moment of silence, then the sign-in prompt.
  PlaySoundQueue(2, static_cast<int>(kSilence10), static_cast<int>(kSignInPromptClip));
  platform::SetCursorPos(320 - m_nHotSpotX, kPromptParkY);
  DisableHotKeys(1);
}

void COMBINERGAME::ListStep() {
  platform::GetCursorPos(&m_Mouse);
  const int elapsed = static_cast<int>(m_Gate.m_nElapsed);
  m_pSelector->Remind(elapsed);
  DescribeListScreen();
  if (!m_ListFrame.LeaveOut() && !m_ListFrame.DrawChangedArea(sVBHandle)) DrawListScreen();
  m_Soldier.Step();
  m_pSelector->CountDeleteMark(elapsed);
  m_nCurriculumBlinkTime += m_Gate.m_nElapsed;
  if (m_Gate.m_nStepClock < kMouseHoldTime) {
    platform::SetCursorPos(kMouseHoldX, kMouseHoldY);
  } else {
    m_Gate.m_nStepClock = kStepTimeAfterHold;
    m_bInputEnabled = 1;
    m_pClickHandler = &COMBINERGAME::MouseButtonClicksSelector;
  }
  if (m_nCurriculumBlinkTime > kCurriculumBlinkTime && m_CurriculumButton.m_bBlinking) {
    m_CurriculumButton.StopBlinking();
  }
}

void COMBINERGAME::DescribeListScreen() {
  m_ListFrame.Begin();
  m_pSelector->Describe(m_ListFrame, m_Mouse);
  m_ListFrame.Add(m_pSelector->IsParentList());
  if (m_pSelector->IsParentList()) {
    m_ListFrame.AddObject(m_ParentsTitle);
    m_ListFrame.AddObject(m_ChildrenButton);
  } else {
    m_ListFrame.AddObject(m_CurriculumButton);
  }
  m_ListFrame.AddAnimatedObject(m_Soldier);
  m_ListFrame.Add(m_bInputEnabled);
  if (m_bInputEnabled) {
    PlaceHandCursorOnScreen(m_Hand, m_Mouse, m_nHotSpotX, m_nHotSpotY);
    m_ListFrame.AddObject(m_Hand);
  }
  if (m_bDebugOverlay) m_ListFrame.AddMoving();
}

void COMBINERGAME::DrawListScreen() {
  m_pSelector->DrawPicture(m_Mouse, &m_ListFrame);
  if (m_pSelector->IsParentList()) {
    m_ParentsTitle.Draw();
    m_ChildrenButton.Draw();
  } else {
    m_CurriculumButton.Draw();
  }
  m_Soldier.Draw();
  if (m_bInputEnabled) {
    PlaceHandCursorOnScreen(m_Hand, m_Mouse, m_nHotSpotX, m_nHotSpotY);
    DrawHandCursor(m_Hand);
  }
}

void COMBINERGAME::DrawDebugOverlay() {
  char text[80];
  std::snprintf(text, sizeof text, "mLapsedTime=%u ESAKEYDELAY=%d", m_Gate.m_nStepClock, GetEscapeDelay());
  DrawDebugText(sVBHandle, text);
}
