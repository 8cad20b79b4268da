// The sound stage's steps: waiting for the capture device once the sound
// device is let go, the stage while it is shown (the movie played or
// recorded, the buttons released when a take or a playback ends), and the
// blinking of its buttons after the host's explanation.
#include <array>
#include <vector>

#include "common/debug_log.h"
#include "common/dialog_exit.h"
#include "media/sound/music.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"
#include "platform/clock.h"
#include "platform/wave_in.h"
#include "shell/game/game_window.h"

namespace {

// The formats the device is asked for, in this order; those with two
// channels are skipped.
constexpr std::array<int, 5> kStageTryFormats{11108, 8216, 8116, 8208, 8108};
constexpr uint32_t kStagePromptMs = 30000;
constexpr int kStageBlinksShown = 3;

// The hundreds digit of the code is the channel count: 11108 % 1000 = 108, and 108 / 100 = 1, so
// it is tried; 8216 gives 216 / 100 = 2 and is skipped. Of the list above, 11108, 8116 and 8108
// are left.
bool StageFormatIsStereo(int code) { return (code % 1000) / 100 == 2; }

}  // namespace

// Makes one attempt per timer step instead of blocking, so the clock keeps moving and the exit
// guide can still be clicked. A busy device leads to another attempt at the next step; the other
// outcomes end the waiting.
void MTSCENARIO5GAME::TimerForCheckingReleaseOfSoundDevice() {
  if (platform::waveInGetNumDevs() == 0) {
    ShowStageMessage(kStageMsgNoDevice);
    m_dwDeviceWaitStart = 0;
    ExitMovieRecordScreen();
    // ClickStageRecord has already released the sound output, so it must be taken back before the
    // edit screen returns.
    LeaveStageWithSound();
    Return2MovieEditScreen();
    return;
  }
  m_dProgressTime = 0;
  m_Recording.m_dwTotalBytesWrittenToFile = 0;
  bool found = false;
  platform::MMRESULT result = platform::MMSYSERR_NOERROR;
  uint32_t deviceId = 0;
  int foundCode = 0;
  platform::WaveFormat format{};
  platform::HWAVEIN test = nullptr;
  const uint32_t devices = platform::waveInGetNumDevs();
  for (uint32_t device = 0; device < devices && !found; ++device) {
    for (int code : kStageTryFormats) {
      if (StageFormatIsStereo(code)) continue;
      CRecording::FormatCodeToWFX(code, &format);
      result = platform::waveInOpen(&test, platform::WAVE_MAPPER, format, &CRecording::waveInProc, 0);
      if (result == platform::MMSYSERR_NOERROR) {
        found = true;
        deviceId = device;
        foundCode = code;
        break;
      }
      // A device in use will refuse the other formats too, so the remaining ones are left for the
      // next step.
      if (result == platform::MMSYSERR_ALLOCATED) break;
    }
  }
  // A failure other than a busy device will not pass with time, so it is reported at once without
  // using up the waiting time.
  if (!found && result != platform::MMSYSERR_ALLOCATED) {
    LogLine("MTS5 no capture format: ", platform::waveInGetErrorText(result));
    ShowStageMessage(kStageMsgCreateDevice);
    ExitProgramFromDialog(kExitNoDevice);
  }
  if (!found) {
    // Unsigned subtraction stays right when the millisecond counter wraps: a start of 0xFFFFFF00
    // and a present time of 0x100 give 0x200, or 512 ms.
    if (platform::timeGetTime() - m_dwDeviceWaitStart >= kDeviceWaitMs) {
      ShowStageMessage(kStageMsgTimeLimit);
      ExitProgramFromDialog(kExitDeviceBusy);
    }
  } else {
    // The handle was opened only to test the format. It has to be closed before the recorder is
    // set up, or the test itself would keep the device busy.
    if (platform::waveInClose(test) != platform::MMSYSERR_NOERROR) {
      ShowStageMessage(kStageMsgCloseDevice);
      ExitProgramFromDialog(kExitNoDevice);
    }
    LogLine("MTS5 capture device ", deviceId, " format ", foundCode, " after ",
            platform::timeGetTime() - m_dwDeviceWaitStart, " ms");
    m_dwDeviceWaitStart = 0;
    // Installed before the recorder is started, so the stage's normal step takes over even when
    // the start fails and AbandonRecording runs.
    m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieRecordScreen);
    m_Recording.m_szFileName = m_szRecordFilename;
    m_bClockAnimating = 0;
    if (!m_Recording.InitSoundRecording(sGameWindow, deviceId, format)) {
      ShowStageMessage(kStageMsgSetup);
      AbandonRecording();
    } else if (!m_Recording.StartRecording()) {
      AbandonRecording();
    } else {
      m_nStatus = kStatusVoiceRecording;
      StartAnimatingObjects();
      // Set once more so that the recording status stands whatever StartAnimatingObjects does to
      // it.
      m_nStatus = kStatusVoiceRecording;
      LogLine("MTS5 recording starts");
    }
  }
  if (m_bClockAnimating) m_WaitClock.AdvanceFrame();
  DrawMovieRecordScreen();
}

// Returns the stage to its state before a take without leaving it. m_bRecordPressed must be
// cleared, or the next step would see a pressed button with no recorder running and report a
// finished take. The entering status makes DrawProgressBar empty the bar.
void MTSCENARIO5GAME::AbandonRecording() {
  LogLine("MTS5 no recording: the device is let go");
  // The recorder's clean-up closes the device and posts the sound's
  // return; a recorder that refused its start has cleaned up already.
  if (m_Recording.m_hWaveInDev != nullptr) m_Recording.CleanupSoundRecording();
  m_Buttons[kRecord1].ButtonUp();
  m_Buttons[kRecord2].ButtonUp();
  m_bRecordPressed = 0;
  m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = m_bButtonEnabled[kPlay] = 1;
  m_nStatus = kStatusEntering;
}

void MTSCENARIO5GAME::TimerForShowingMovieRecordScreen() {
  if (m_bPlayPressed || m_bRecordPressed) {
    const int stopped = AnimateMovieSprites();
    // The first half of ending a playback: all sprites have stopped. The play button stays down
    // until the voice track is over too.
    if (m_bPlayPressed && stopped == m_MovieSpObjArray.GetSize()) m_nStatus = kStatusIdle;
  }
  // A take stopped by a click does not come here, since ClickStageRecord has cleared
  // m_bRecordPressed.
  if (m_bRecordPressed && !m_Recording.m_bRecording) {
    // The take ended by itself at its longest.
    LogLine("MTS5 the recording has ended");
    m_bRecordPressed = 0;
    ReleaseRecordButtons();
    StopAnimatingObjects();
    PlaySoundOn(sDirectSound, kStopSound);
  }
  // Playback lasts as long as the longer of movement and voice: with sprites that stop after 10
  // seconds and a voice of 12, the button comes up at 12. Without a voice it comes up at 10.
  if (m_bPlayPressed && (!m_bPlayedWithVoice || !IsSoundPlayingOn(sDirectSound, SND_MOVIE)) &&
      m_nStatus != kStatusPlaying) {
    LogLine("MTS5 the movie has ended");
    StopMusic();
    m_bPlayPressed = 0;
    m_Buttons[kPlay].ButtonUp();
    m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = m_bButtonEnabled[kPlay] = 1;
    PlaySoundOn(sDirectSound, kStopSound);
  }
  TimerForDelayButtonHelp();
  m_Bird.IsTalking();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
  DrawMovieRecordScreen();
  // A start time of 0 means that no prompt is being timed. Otherwise, after 30 seconds of the game
  // clock the warning timer takes over from this one.
  if (m_nUserPromptCount >= 1 && m_dwTimerPromptStart != 0 && m_nGameClock - m_dwTimerPromptStart >= kStagePromptMs) {
    m_bStartWarning = 1;
    m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForScenario5Warnings);
  }
}

// Leaves m_bRecordPressed alone; the callers clear it themselves.
void MTSCENARIO5GAME::ReleaseRecordButtons() {
  m_Buttons[kRecord1].ButtonUp();
  m_Buttons[kRecord2].ButtonUp();
  m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = m_bButtonEnabled[kPlay] = 1;
}

// The same list is built for starting and stopping, so a button added here is also sure to be
// stopped.
void MTSCENARIO5GAME::BlinkStageButtons(bool on) {
  std::vector<CAnimationMT*> blinking{&m_MusicButton, &m_Buttons[kRecord1], &m_Buttons[kRecord2], &m_Buttons[kPlay]};
  for (CButtonMouseOver& level : m_LevelButtons) blinking.push_back(&level);
  SetBlinking(blinking, on);
}

void MTSCENARIO5GAME::TimerBlinkButtonsMovieRecord() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      // The blinking has been seen or clicked away already, so the stage opens directly.
      if (m_bStageButtonsBlinked) {
        m_bAllButtonsDisabled = 0;
        m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieRecordScreen);
        break;
      }
      m_nStatus = kStatusBlinking;
      m_bAllButtonsDisabled = 1;
      // Hover looks would disturb the blinking buttons, so mouse moves are ignored until the
      // handler is put back below.
      m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
      BlinkStageButtons(true);
      LogLine("MTS5 the stage's buttons blink");
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
    case kStageBlinkStepClicked:
      // The play button's count stands for the whole group, as the buttons are set blinking
      // together. A click sets m_bStageButtonsBlinked and so ends the wait before the third blink.
      if (!m_bStageButtonsBlinked && m_Buttons[kPlay].m_nBlinkCount < kStageBlinksShown) break;
      BlinkStageButtons(false);
      m_bStageButtonsBlinked = 1;
      m_bFirstTimeRecording = 0;
      m_pMouseMove = &MTSCENARIO5GAME::MouseMoveButtonHelpS5MovieRecord;
      m_nStatus = kStatusIdle;
      m_bAllButtonsDisabled = 0;
      LogLine("MTS5 the stage's buttons have blinked");
      m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieRecordScreen);
      break;
    default: break;
  }
  m_Bird.IsTalking();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
  DrawMovieRecordScreen();
}
