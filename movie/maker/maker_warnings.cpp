// The edit screen's warnings and the blinking of its buttons. On entry the
// bird greets the child (warning 4: click me to see how a movie is made),
// then the buttons blink once to show where they are; a press on the
// sound-stage button without a movie gets warning 18. A warning repeats
// after 30 idle seconds until its limit is reached.
#include <vector>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"

namespace {

constexpr int kSaysWarningGreeting = 100;
constexpr int kSaysWarningNoMovie = 108;
constexpr int kSaysWarningSoundStage = 126;
// The blinking ends after this many blinks of the button it is counted on.
constexpr int kMakerBlinksShown = 3;

}  // namespace

void MTSCENARIO5GAME::StartWarningDialog(int warning, int limit) {
  LogLine("MTS5 warning ", warning, " starts");
  m_nIndexScenario5Warning = warning;
  m_nPromptLimit = limit;
  m_bStartWarning = 1;
  m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForScenario5Warnings);
}

void MTSCENARIO5GAME::StopWarningDialog() {
  m_bWarningShowing = 0;
  ResetUserPrompt();
  if (!gSoundQueueActive && !m_Bird.IsTalking()) return;
  CancelSoundQueue();
  m_Bird.StopTalking();
  if (m_nIndexScenario5Warning == kWarningGreeting || m_nIndexScenario5Warning == kWarningNoMovie) {
    m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
    m_Screen.SetMyTimerGameStep(kEditStepIdle);
  } else if (m_nIndexScenario5Warning == kWarningSoundStage) {
    m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieRecordScreen);
  }
}

void MTSCENARIO5GAME::KeepPromptTime() {
  if (m_nUserPromptCount < m_nPromptLimit) {
    m_dwTimerPromptStart = m_nGameClock;
  } else {
    ResetUserPrompt();
  }
}

void MTSCENARIO5GAME::TimerForScenario5Warnings() {
  const bool helpPlaying = m_nIndexHelpDialogButtonOld >= 0 && m_Bird.IsTalking(m_nIndexHelpDialogButtonOld);
  if (m_bStartWarning) {
    if (!helpPlaying) {
      m_bAllButtonsDisabled = 1;
      m_dwTimerPromptStart = 0;
      ++m_nUserPromptCount;
      m_bWarningShowing = 1;
      LogLine("MTS5 warning ", m_nIndexScenario5Warning, " said");
      if (m_nIndexScenario5Warning == kWarningGreeting) {
        GuideSays(kSaysWarningGreeting);
        // A child who has seen the demo may click at once, the bird
        // among them: while the silence runs, that asks for the demo.
        if (!m_bFirstTimePlaying) {
          m_bAllButtonsDisabled = 0;
          PlaySoundOn(sDirectSound, kDemoOfferSilence);
        }
        InstallIdleHandlers();
      } else if (m_nIndexScenario5Warning == kWarningSoundStage) {
        // What the stage can do; a first recording hears it out.
        GuideSays(kSaysWarningSoundStage);
        m_bAllButtonsDisabled = m_bFirstTimeRecording ? 1 : 0;
      } else {
        GuideSays(kSaysWarningNoMovie);
        m_bAllButtonsDisabled = 0;
      }
      m_bStartWarning = 0;
    }
  } else if (m_nIndexScenario5Warning == kWarningGreeting) {
    if (!m_Bird.IsTalking(kSaysWarningGreeting)) {
      m_bAllButtonsDisabled = 0;
      m_bWarningShowing = 0;
      KeepPromptTime();
      m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerBlinkButtonsMovieEdit);
    }
  } else if (!gSoundQueueActive && !m_Bird.IsTalking(kSaysWarningNoMovie) && !m_Bird.IsTalking(kSaysWarningSoundStage)) {
    m_bAllButtonsDisabled = 0;
    m_bWarningShowing = 0;
    KeepPromptTime();
    if (m_nIndexScenario5Warning == kWarningSoundStage) {
      m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerBlinkButtonsMovieRecord);
    } else {
      m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
      m_Screen.SetMyTimerGameStep(kEditStepIdle);
    }
  }
  m_Bird.IsTalking();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
  if (m_nIndexScenario5Warning == kWarningSoundStage) {
    DrawMovieRecordScreen();
  } else {
    DrawMovieEditScreen();
  }
}

void MTSCENARIO5GAME::SetBlinking(const std::vector<CAnimationMT*>& objects, bool on) {
  for (CAnimationMT* object : objects) {
    if (on) {
      object->StartBlinking();
    } else {
      object->StopBlinking();
    }
  }
}

void MTSCENARIO5GAME::BlinkEditButtons(bool on) {
  std::vector<CAnimationMT*> blinking{&m_PathClock};
  for (CButtonMouseOver& button : m_Buttons) blinking.push_back(&button);
  for (int k = 0; k < m_nSceneButtons; ++k) blinking.push_back(&m_SceneButtons[static_cast<size_t>(k)]);
  SetBlinking(blinking, on);
}

void MTSCENARIO5GAME::TimerBlinkButtonsMovieEdit() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      if (m_bEditButtonsBlinked) {
        m_bAllButtonsDisabled = 0;
        m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
        m_Screen.SetMyTimerGameStep(kEditStepIdle);
        break;
      }
      m_nStatusBeforeBlinking = m_nStatus;
      m_pMouseMoveBeforeBlinking = m_pMouseMove;
      m_nStatus = kStatusBlinking;
      m_bAllButtonsDisabled = 1;
      m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
      BlinkEditButtons(true);
      LogLine("MTS5 the buttons blink");
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
    case kBlinkStepClicked: {
      // Counted on the first scene button, or on Play when the child has
      // no scene button yet.
      const CAnimationMT& counted = m_nSceneButtons > 0 ? static_cast<const CAnimationMT&>(m_SceneButtons[0])
                                                        : static_cast<const CAnimationMT&>(m_Buttons[kPlay]);
      if (!m_bEditButtonsBlinked && counted.m_nBlinkCount < kMakerBlinksShown) break;
      BlinkEditButtons(false);
      m_bFirstTimePlaying = 0;
      m_bEditButtonsBlinked = 1;
      m_nStatus = m_nStatusBeforeBlinking;
      m_pMouseMove = m_pMouseMoveBeforeBlinking;
      m_bAllButtonsDisabled = 0;
      LogLine("MTS5 the buttons have blinked");
      m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
      m_Screen.SetMyTimerGameStep(kEditStepIdle);
      break;
    }
    default: break;
  }
  m_Bird.IsTalking();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
  DrawMovieEditScreen();
}
