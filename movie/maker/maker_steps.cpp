// The movie maker's clock and steps: one frame every 55 ms of the program
// clock, whose elapsed time is the game clock and, while a movie plays or
// a path is recorded, the movie clock the sprites' paths play against.
#include "common/debug_log.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"
#include "shell/game/screen_present.h"

namespace {

// The bird's prompt after this long without anything done.
constexpr uint32_t kMakerIdlePromptMs = 30000;
constexpr int kIdlePromptVoice = 107;
// A critter held this long records a path; let go before, it is selected.
constexpr uint32_t kMakerClickOrDragMs = 500;

}  // namespace

bool MTSCENARIO5GAME::TickMovieClock() {
  if (!sGate.IsNextFrameDue()) return false;
  m_nLastTick = sGate.m_nElapsed;
  m_nGameClock += m_nLastTick;
  if (m_bPlayPressed || m_bRecordPressed || m_nStatus == kStatusRecording || m_nStatus == kStatusPathDone) {
    m_dwTimerMovie += m_nLastTick;
  }
  return true;
}

int MTSCENARIO5GAME::MillisecondsToNextFrame() const { return static_cast<int>(sGate.MillisecondsUntilDue()); }

void MTSCENARIO5GAME::ProcessGame() {
  if (!TickMovieClock()) return;
  m_Screen.Run();
  if (gSoundQueueActive) ServiceSoundQueue();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  // What a load found damaged is told over the screen it loaded.
  TellWhatWasFound();
}

int MTSCENARIO5GAME::AnimateMovieSprites() {
  int stopped = 0;
  for (int i = 0; i < m_MovieSpObjArray.GetSize(); ++i) {
    CMovieSprite* sprite = m_MovieSpObjArray.GetAt(i);
    if (sprite->m_bAnimating) {
      sprite->Animate();
    } else {
      ++stopped;
    }
  }
  return stopped;
}

void MTSCENARIO5GAME::TimerForShowingMovieEditScreen() {
  if (m_bPlayPressed || m_nStatus == kStatusRecording || m_nStatus == kStatusPathDone) {
    const bool allStopped = AnimateMovieSprites() == m_MovieSpObjArray.GetSize();
    if (m_bPlayPressed && allStopped && !IsSoundPlayingOn(sDirectSound, SND_MOVIE)) {
      m_nStatus = kStatusIdle;
      m_Buttons[kPlay].ButtonUp();
      m_bPlayPressed = 0;
      m_bPlaying = 0;
      StopMusic();
      PlaySoundOn(sDirectSound, kStopSound);
      // Every sprite back at its start, as after Stop: a drag now records
      // a new path rather than going on from the end.
      ResetMovieToStart();
      m_Screen.SetMyTimerGameStep(kEditStepIdle);
      LogLine("MTS5 the movie has ended");
    } else if (m_nStatus == kStatusPathDone && allStopped) {
      m_nStatus = kStatusIdle;
    }
  }
  if (m_nStatus == kStatusEnlarging) MouseButtonClicksEnlarge();
  if (m_nStatus == kStatusShrinking) MouseButtonClicksShrink();
  m_PathClock.AdvanceFrame();
  TimerForDelayButtonHelp();
  for (CButtonMouseOver& button : m_Buttons) button.DoAction();
  for (CButtonMouseOver& button : m_SceneButtons) button.DoAction();
  m_ArrowLeft.DoAction();
  m_ArrowRight.DoAction();
  if (m_Bird.IsTalking() && m_Screen.m_nGameStep != kEditStepIdle) m_Screen.SetMyTimerGameStep(kEditStepIdle);
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
  DrawMovieEditScreen();
  // A warning given with a repeat is said again after a while; without
  // one, the bird speaks up when the child has done nothing for a while.
  if (m_nUserPromptCount >= 1 && m_dwTimerPromptStart != 0) {
    if (m_nGameClock - m_dwTimerPromptStart >= kMakerIdlePromptMs) {
      m_bStartWarning = 1;
      m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForScenario5Warnings);
    }
    return;
  }
  const bool idle = m_nStatus == kStatusIdle && !m_bPlayPressed;
  if (m_Screen.m_nGameStep == kEditStepIdle) {
    m_dwTimerUserPromptStart = m_nGameClock;
    m_Screen.SetMyTimerGameStep(kEditStepWaiting);
  } else if (m_Screen.m_nGameStep == kEditStepWaiting) {
    if (!idle) {
      m_dwTimerUserPromptStart = m_nGameClock;
    } else if (m_nGameClock - m_dwTimerUserPromptStart >= kMakerIdlePromptMs) {
      GuideSays(kIdlePromptVoice);
      m_Screen.SetMyTimerGameStep(kEditStepIdle);
    }
  }
}

void MTSCENARIO5GAME::TimerClickToSelectOrDragSprite() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      // The press installed the step's handlers (MouseMoveSetupDragPath,
      // MouseButtonUpFinishSelecting) and its start time.
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
      if (!m_bCritterButtonDown) {
        // A plain click: the critter stays selected.
        m_nStatus = kStatusIdle;
        m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
        m_Screen.SetMyTimerGameStep(kEditStepIdle);
        break;
      }
      if (m_nGameClock - m_dwPressStart >= kMakerClickOrDragMs) {
        platform::Point cursor{};
        platform::GetCursorPos(&cursor);
        MouseMoveSetupDragPath(cursor);
        m_Screen.SetMyTimerGameStep(kEditStepIdle);
      }
      break;
    default: break;
  }
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
  DrawMovieEditScreen();
}
