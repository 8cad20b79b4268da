// The movie maker's sound stage: entering it from the edit screen, its
// pictures loaded once, the microphone level, the hand-off of the sound
// device to the recorder and its return, and the way back to the edit
// screen.
#include <array>
#include <cstdio>
#include <span>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "display/sprites/sprite.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/music.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"
#include "platform/input.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_window.h"

namespace {

constexpr int kStagePictureBlack = 0;
// Where the stage's buttons stand, and the edit screen's places of the
// buttons the two screens share.
constexpr int kStageRecordX = 392, kStageRecordY = 402, kStageRecord2Y = 442;
constexpr int kStagePlayX = 456, kStagePlayY = 402;
constexpr int kEditRecordX = 356, kEditRecordY = 394, kEditRecord2Y = 434;
constexpr int kEditPlayX = 314, kEditPlayY = 394;
constexpr int kStageMusicX = 309, kStageMusicY = 394;
constexpr std::array<int, 4> kStageLevelX{118, 149, 188, 237};
constexpr int kStageLevelY = 394;
constexpr int kStageProgressFrameX = 7, kStageProgressFrameY = 28;
// The waiting clock's frame time, in frames.
constexpr int kStageClockFrameTime = 2;

// StageMessageFor uses the StageMessage value as the row number, so the rows must stand in the
// enum's order: a row put in the middle shifts the text of those after it.
const std::array<MTSCENARIO5GAME::StageMessageText, MTSCENARIO5GAME::kStageMessages> kStageMessageTable = {{
    {"MTSCENARIO5GAME::TimerForCheckingReleaseOfSoundDevice():", 23,
     "You do not have a wave input device (microphone) installed.                      "
     "\nYou cannot record sounds.\nPlease exit."},
    {"MTSCENARIO5GAME::TimerForCheckingReleaseOfSoundDevice():", 22, "Failed to create wave input device (mic)"},
    {"MTSCENARIO5GAME::TimerForCheckingReleaseOfSoundDevice():", 25,
     "Failed to allocate wave input device: TIME LIMIT EXCEEDED"},
    {"MTSCENARIO5GAME::TimerForCheckingReleaseOfSoundDevice():", 25, "Failed to CLOSE wave input device (mic)"},
    {"MTSCENARIO5GAME::TimerForCheckingReleaseOfSoundDevice():", 25, "Failed to setup for sound recording"},
    {"MTSCENARIO5GAME::SetMicRecordingVolume():", 22, "Failed to set mic recording volume"},
    {"MTSCENARIO5GAME::SetMicRecordingVolume():", 25, "  Failed to set default MIC volume"},
    {"MTSCENARIO5GAME::DrawProgressBar():", 22, "Failed to get hDC"},
}};

}  // namespace

std::string MTSCENARIO5GAME::StageMessageFor(StageMessage message) {
  return kStageMessageTable[static_cast<size_t>(message)].Shown();
}

void MTSCENARIO5GAME::ShowStageMessage(StageMessage message) {
  const std::string text = StageMessageFor(message);
  LogLine("***** ", text, " *****");
  ShowMessageBox(text.c_str());
}

// The two set-up calls must keep their order. InitializeMovieRecordScreen raises the level buttons
// and disables play; Start4MovieRecordScreen then enables play and presses the level button in
// use. Run the other way round, the stage would open with play disabled and no level shown as
// chosen.
void MTSCENARIO5GAME::EnterShowMovieRecordScreen() {
  LogLine("=== MTS5::EnterShowMovieRecordScreen()");
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveButtonHelpS5MovieRecord;
  m_pButtonDown = &MTSCENARIO5GAME::MouseButton4MovieRecordScreen;
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pKeyDown = &MTSCENARIO5GAME::KeyDownScenario5RecordFunc;
  m_bStageOpen = true;
  InitializeMovieRecordScreen();
  Start4MovieRecordScreen();
  m_bCursorShown = 1;
  // Frame 0 of the music strip is the hover look that DrawMovieRecordScreen lays over the button,
  // so the tunes start one frame later: no music (0) is frame 1 and tune 3 is frame 4.
  m_MusicButton.SetCurrentFrame(m_nMusicBG + 1);
  m_bAllButtonsDisabled = 0;
  ResetUserPrompt();
  StartWarningDialog(kWarningSoundStage, 1);
  SetupHelpButtonDialog();
}

// Runs at each entry, but the button and clock strips are loaded only the first time. The backdrop
// and the progress frame are loaded again because CleanupMovieRecordScreen releases them on the
// way out.
void MTSCENARIO5GAME::InitializeMovieRecordScreen() {
  DrawLoadingClock();
  m_StageBackdrop.SetSprite1("bitmap\\STMovie\\bgRecSnd.jpg", 0, 0, 0, 0, kStagePictureBlack);
  if (!m_bStageLoaded) {
    m_bStageLoaded = true;
    for (int b = 0; b < kLevelButtons; ++b) {
      char name[48];
      std::snprintf(name, sizeof name, "bitmap\\STMovie\\btnRcVl%d.jpg", b + 1);
      // The level buttons share one array of frames, cut into runs of kButtonFrames: button 0
      // takes the first run, button 2 starts at 2 * kButtonFrames. The loader fills the same run
      // the button is then set up with.
      const std::span<CMySpriteMT> frames =
          std::span<CMySpriteMT>(m_LevelFrames).subspan(static_cast<size_t>(b * kButtonFrames), kButtonFrames);
      LoadSpriteStripMT(name, frames, 0, 0, kStagePictureBlack);
      m_LevelButtons[static_cast<size_t>(b)].Set(kStageLevelX[static_cast<size_t>(b)], kStageLevelY, 0, 0, 0, 0, frames,
                                                  this, sScreenWidth, sScreenHeight);
    }
    if (sApp != nullptr) sApp->DrawLoadingScene();
    LoadSpriteStripMT("bitmap\\STMovie\\btnMusic.jpg", m_MusicFrames, 0, 0, kStagePictureBlack);
    m_MusicButton.Set(kStageMusicX, kStageMusicY, 0, 0, 0, kMusicFrames - 1, m_MusicFrames, this, sScreenWidth,
                      sScreenHeight);
    m_MusicButton.m_bAnimating = 0;
    if (sApp != nullptr) sApp->DrawLoadingScene();
    LoadSpriteStripMT("bitmap\\common\\clk_tu.jpg", m_WaitClockFrames, 0, 0, kStagePictureBlack);
    // The width is known only after the strip is loaded. It centres the clock across the screen:
    // on a screen 640 wide, a clock 100 wide would stand at (640 - 100) / 2 = 270.
    const int clockWidth = m_WaitClockFrames[0].m_Sprite.mWidth;
    m_WaitClock.Set((sScreenWidth - clockWidth) / 2, sScreenHeight / 2 - 100, 0, 0, 0, kWaitClockFrames - 1,
                    m_WaitClockFrames, this, sScreenWidth, sScreenHeight);
    m_WaitClock.SetFrameTimeLimit(kStageClockFrameTime);
  }
  // From here on the work is repeated at each entry, since the last visit may have left buttons
  // pressed and the edit screen shares the record and play buttons.
  for (CButtonMouseOver& level : m_LevelButtons) {
    level.Init();
    level.ButtonUp();
    level.m_bVisible = 1;
  }
  m_MusicButton.m_bVisible = 1;
  // These are the edit screen's own button objects, moved to the stage's places.
  // Return2MovieEditScreen must move them back.
  m_Buttons[kRecord1].SetXY(kStageRecordX, kStageRecordY);
  m_Buttons[kRecord2].SetXY(kStageRecordX, kStageRecord2Y);
  for (int b : {kRecord1, kRecord2, kPlay}) {
    m_Buttons[static_cast<size_t>(b)].ButtonUp();
    m_Buttons[static_cast<size_t>(b)].m_bVisible = 1;
  }
  m_Buttons[kPlay].SetXY(kStagePlayX, kStagePlayY);
  m_bButtonEnabled[kPlay] = 0;
  m_WaitClock.SetCurrentFrame(0);
  m_WaitClock.m_bVisible = 1;
  m_WaitClock.m_bAnimating = 1;
  m_ProgressFrame.SetSprite1("bitmap\\STMovie\\progfrm5.jpg", kStageProgressFrameX, kStageProgressFrameY, 0, 0,
                             kStagePictureBlack);
}

// Puts the stage into its state before a take: no button held, an empty progress bar, a reset
// recorder and the voice track's file name assigned to SND_MOVIE.
void MTSCENARIO5GAME::Start4MovieRecordScreen() {
  m_nStatus = kStatusEntering;
  AssignSoundFilenames(SND_MOVIE, m_szRecordFilename);
  m_bRecordRequested = 0;
  m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = m_bButtonEnabled[kPlay] = 1;
  m_bMusicEnabled = 1;
  ResetOtherRecordButtons(99);
  m_Recording.Reset();
  // Without a mixer the level buttons are neither drawn nor clickable, and SetMicRecordingVolume
  // only shows its message. The stage stays usable for recording and playing.
  m_Recording.m_bMixerReady = m_Recording.SetupMicVolumeControl() ? 1 : 0;
  // The default level is taken only on the first visit; later visits bring back the level last
  // set, which m_nMicLevel keeps.
  if (m_bFirstTimeOnStage) {
    m_bFirstTimeOnStage = 0;
    m_nMicLevel = kDefaultMicLevel;
  }
  SetMicRecordingVolume(m_nMicLevel);
  m_dProgressTime = 0;
  // The bar grows upwards from kProgressBottom, so a top equal to the bottom means an empty bar,
  // which DrawProgressBar does not paint.
  m_nProgressTop = kProgressBottom;
}

// Clears pressed flags according to the button that stays down: 1 keeps record, 2 keeps play, 0
// and 3 keep neither, and 99 also clears the music and host flags. Other values change nothing.
// Only flags change here; callers raise the button pictures themselves.
void MTSCENARIO5GAME::ResetOtherRecordButtons(int which) {
  switch (which) {
    case 0:
    case 3: m_bRecordPressed = m_bPlayPressed = 0; break;
    case 1: m_bPlayPressed = 0; break;
    case 2: m_bRecordPressed = 0; break;
    case 99:
      m_bRecordPressed = 0;
      m_bMusicPressed = 0;
      m_bPlayPressed = 0;
      m_bHostClicked = 0;
      break;
    default: break;
  }
}

// The level must equal an entry of kMicLevels exactly, as there is no rounding to the nearest. It
// is stored before the checks, so m_nMicLevel changes even when the mixer is not ready or no entry
// matches.
void MTSCENARIO5GAME::SetMicRecordingVolume(uint32_t level) {
  m_nMicLevel = level;
  if (!m_Recording.m_bMixerReady) {
    ShowStageMessage(kStageMsgSetVolume);
    return;
  }
  int shown = -1;
  for (int b = 0; b < kLevelButtons; ++b) {
    if (kMicLevels[static_cast<size_t>(b)] == level) shown = b;
  }
  if (shown < 0) {
    ShowStageMessage(kStageMsgDefaultVolume);
    return;
  }
  m_Recording.SetMicVolume(level);
  // The level buttons act as one group: the matching one goes down and the rest come up.
  for (int b = 0; b < kLevelButtons; ++b) {
    CButtonMouseOver& button = m_LevelButtons[static_cast<size_t>(b)];
    if (b == shown) {
      button.ButtonDown(0);
    } else {
      button.ButtonUp();
    }
  }
  LogLine("MTS5 microphone level ", level);
}

// Gives up sound output so that the capture device can be opened. m_bSoundReleased records that
// the output is owed back, and LeaveStageWithSound tests it.
void MTSCENARIO5GAME::ReleaseAllDirectSoundObjects() {
  LogLine("=== MTS5::ReleaseAllDirectSoundObjects()");
  ReleaseAllGlobalSounds();
  StopMusic();
  if (sDirectSound != nullptr) sDirectSound->CleanupDirectSound();
  m_bSoundReleased = 1;
}

void MTSCENARIO5GAME::RestoreAllDirectSoundObjects() {
  LogLine("=== MTSCENARIO5GAME::RestoreAllDirectSoundObjects()");
  ResetDirectSound(sDirectSound, sGameWindow);
  m_bSoundReleased = 0;
  // The file name is assigned again after the reset, so that SND_MOVIE refers to this slot's voice
  // track.
  AssignSoundFilenames(SND_MOVIE, m_szRecordFilename);
  // The stop sound marks the end of a requested recording. Ways out that clear m_bRecordRequested
  // beforehand get the click instead.
  PlaySoundOn(sDirectSound, m_bRecordRequested ? kStopSound : kClickSound);
}

void MTSCENARIO5GAME::LeaveStageWithSound() {
  // A recorder still holding the device hands it back itself (4026) once
  // its take is finished; without one nothing would.
  if (m_bSoundReleased && m_Recording.m_hWaveInDev == nullptr) RestoreAllDirectSoundObjects();
}

// Shuts the stage down without showing the edit screen's buttons; callers follow it with
// LeaveStageWithSound and Return2MovieEditScreen. It may be entered while playing, recording or
// waiting for the device.
void MTSCENARIO5GAME::ExitMovieRecordScreen() {
  LogLine("=== MTS5::ExitMovieRecordScreen()");
  m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
  InstallIdleHandlers();
  // Set after InstallIdleHandlers so that the edit screen's key handler is the one that stands.
  m_pKeyDown = &MTSCENARIO5GAME::KeyDownScenario5MovieEditFunc;
  // The sound interface may already have been cleaned up for a recording, so it is asked before
  // sounds are stopped on it.
  if (sDirectSound != nullptr && sDirectSound->IsInitialized()) StopAllMakerSounds();
  // The pressed flags must be read before ResetOtherRecordButtons(99) clears them below; otherwise
  // a running take would not be stopped here.
  if (m_bRecordPressed) {
    m_Buttons[kRecord1].ButtonUp();
    m_Buttons[kRecord2].ButtonUp();
    if (m_Recording.m_bRecording) m_Recording.StopRecording();
  }
  if (m_bPlayPressed) m_Buttons[kPlay].ButtonUp();
  m_bButtonEnabled[kRecord1] = 0;
  m_nStatus = kStatusIdle;
  ResetOtherRecordButtons(99);
  BlinkStageButtons(false);
  m_bClockAnimating = 0;
  m_dwDeviceWaitStart = 0;
  StopAnimatingObjects();
  CleanupMovieRecordScreen();
  m_bStageOpen = false;
}

// Keeps the button and clock strips, which m_bStageLoaded still reports as loaded. The mixer freed
// here is set up again by Start4MovieRecordScreen.
void MTSCENARIO5GAME::CleanupMovieRecordScreen() {
  m_StageBackdrop.Release();
  m_ProgressFrame.Release();
  StopMusic();
  m_Recording.FreeMixer();
}

// Takes back the shared buttons, gives them the edit screen's places and enabling, and stands the
// sprites at their start. It expects ExitMovieRecordScreen to have run, which leaves the status
// idle and the flags cleared.
void MTSCENARIO5GAME::Return2MovieEditScreen() {
  LogLine("=== MTS5::Return2MovieEditScreen()");
  ResetUserPrompt();
  m_Screen.SetMyTimerGameStep(kEditStepIdle);
  m_StageFrame.SetSprite1(kStageFramePicture, 0, 0, 0, 0, 0);
  m_Buttons[kPlay].SetXY(kEditPlayX, kEditPlayY);
  m_Buttons[kRecord1].SetXY(kEditRecordX, kEditRecordY);
  m_Buttons[kRecord2].SetXY(kEditRecordX, kEditRecord2Y);
  for (int b : {kPlay, kRecord1, kRecord2, kTrash}) {
    m_Buttons[static_cast<size_t>(b)].ButtonUp();
    m_Buttons[static_cast<size_t>(b)].m_bVisible = 1;
  }
  m_bButtonEnabled[kPlay] = m_bButtonEnabled[kRecord1] = 1;
  m_bButtonEnabled[kRecord2] = 0;
  // An empty movie has nothing to throw away, so the trash is enabled only when there is a sprite.
  m_bButtonEnabled[kTrash] = m_MovieSpObjArray.GetSize() > 0 ? 1 : 0;
  m_bPlaying = 0;
  SetupDirectSound(sDirectSound);
  InstallIdleHandlers();
  m_pKeyDown = &MTSCENARIO5GAME::KeyDownScenario5MovieEditFunc;
  UnClickButtons(99);
  SetupHelpButtonDialog();
  ResetMovieToStart();
  m_bEditScreenOpen = true;
}

void MTSCENARIO5GAME::LeaveSoundStage() {
  // Cleared first, because RestoreAllDirectSoundObjects reads it to choose between the stop sound
  // and the click.
  m_bRecordRequested = 0;
  ExitMovieRecordScreen();
  LeaveStageWithSound();
  Return2MovieEditScreen();
}
