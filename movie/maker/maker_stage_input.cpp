// The sound stage's clicks, keys and mouse-over help: record (asked, then
// confirmed while the confirmation silence sounds), play with the voice
// track and the music, the music and level buttons, the host, the exit
// guide and Esc.
#include <cstdio>

#include "common/debug_log.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/music.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"
#include "platform/clock.h"
#include "shell/game/game_window.h"
#include "shell/game/leave_game.h"

namespace {

constexpr int kStageKeyEscape = 27;
// The host's lines.
constexpr int kSaysCannotEdit = 125, kSaysStageTalk = 126, kSaysMusicHelp = 129, kSaysPlayHelp = 132,
              kSaysNoMovie = 133, kSaysLevel = 137, kSaysRecordHelp = 138, kSaysMicQuestion = 139;

// A hidden button takes no hits. The qualified call uses CAnimationMT's own test, even for a
// button whose class has another.
bool StageHits(CAnimationMT& button, const platform::Point& point) {
  return button.m_bVisible && button.CAnimationMT::IsHitBy(point);
}

// The preview of tune `number` (1 to 10).
void PlayStagePreview(int number) {
  char name[48];
  // The number is padded to two digits and the s names the preview: tune 3 gives music03s.wav,
  // while ClickStagePlay plays music03.wav.
  std::snprintf(name, sizeof name, "mus\\STMovie\\music%2.2ds.wav", number);
  PlayMusicOnce(name);
}

}  // namespace

// The tests run from the most to the least pressing, and the first that matches takes the click:
// talk or blinking to end, disabled buttons, the exit guide, the wait for the device, the buttons,
// the host and last the stage.
void MTSCENARIO5GAME::MouseButton4MovieRecordScreen(const platform::Point& point) {
  LogLine("MTS5 MouseButton4MovieRecordScreen ", point.x, ",", point.y);
  bool endedTalk = false;
  // While m_bFirstTimeRecording is set, a click cannot cut short the host's explanation or the
  // blinking. TimerBlinkButtonsMovieRecord clears the flag when the blinking is over.
  if (!m_bFirstTimeRecording) {
    if (m_Bird.IsTalking(kSaysStageTalk)) {
      endedTalk = true;
      // A talk started by clicking the host is simply stopped; one that came from the warning
      // dialog has to be ended through that dialog.
      if (m_bHostClicked) {
        m_Bird.StopTalking();
        m_bHostClicked = 0;
      } else {
        StopWarningDialog();
      }
    }
    // The blinking ends at the timer's next step, not here. The buttons are still disabled at this
    // point, so the click that ends the blinking is refused just below.
    if (!m_bStageButtonsBlinked && m_nStatus == kStatusBlinking) {
      LogLine("MTS5 a click ends the stage's blinking");
      m_Screen.SetMyTimerGameStep(kStageBlinkStepClicked);
    }
    // Set even if the blinking has not begun: step 0 of the blinking timer then goes straight to
    // the stage.
    m_bStageButtonsBlinked = 1;
  }
  if (m_bAllButtonsDisabled) return Refuse();
  const bool waiting = m_nStatus == kStatusWaitingForDevice;
  // The exit guide is tested before the refusal for waiting, so the player can leave while the
  // device is awaited. The request flag is cleared before sound is restored, as in
  // LeaveSoundStage.
  if (TakeSoldierClick(m_ExitGuide, point, true, [this] {
        LogLine("MTS5 the exit guide leaves the sound stage");
        m_ExitGuide.StopBlinking();
        m_bRecordRequested = 0;
        ExitMovieRecordScreen();
        LeaveStageWithSound();
        PlaySoundOn(sDirectSound, kClickSound);
        ResetHelpButtonDialog();
        Return2MovieEditScreen();
      })) {
    return;
  }
  // While the device is awaited nothing else is taken.
  if (waiting) return Refuse();
  const bool down = m_bPlayPressed || m_bRecordPressed;
  if (StageHits(m_Buttons[kRecord1], point) || StageHits(m_Buttons[kRecord2], point)) return ClickStageRecord();
  if (StageHits(m_Buttons[kPlay], point)) return ClickStagePlay();
  if (StageHits(m_MusicButton, point)) return ClickStageMusic(false);
  // Follows the drawing: without a mixer the level buttons are not on the screen and must not
  // catch clicks.
  if (m_Recording.m_bMixerReady) {
    for (int b = 0; b < kLevelButtons; ++b) {
      if (StageHits(m_LevelButtons[static_cast<size_t>(b)], point)) return ClickStageLevel(b);
    }
  }
  if (StageHits(m_Bird, point)) {
    if (down) return Refuse();
    // A click on the talking host only silences him; without this return the same click would
    // start the talk again.
    if (endedTalk) return;
    StopAllMakerSounds();
    PauseMusic();
    PlaySoundOn(sDirectSound, kGuideClickSound);
    GuideSays(kSaysStageTalk);
    m_bHostClicked = 1;
    return;
  }
  if (MakerInRect(kStageRect, point) && !down) {
    StopAllMakerSounds();
    PauseMusic();
    GuideSays(kSaysCannotEdit);
  }
}

// One button, three meanings: stop a take, ask before recording, or confirm. Both record buttons
// come here, and only the first one's enabled flag is tested.
void MTSCENARIO5GAME::ClickStageRecord() {
  if (!m_bButtonEnabled[kRecord1]) return Refuse();
  m_Bird.StopTalking();
  if (m_bRecordPressed) {
    // The stop: the recorder finishes its take and hands the device back.
    LogLine("MTS5 the recording is stopped");
    ReleaseRecordButtons();
    if (m_Recording.m_bRecording) m_Recording.StopRecording();
    PlaySoundOn(sDirectSound, kStopSound);
    ResetHelpButtonDialog();
    StopAnimatingObjects();
    // Clearing m_bRecordPressed here keeps TimerForShowingMovieRecordScreen from taking the
    // stopped recorder for a take that ended by itself and playing the stop sound again.
    ResetOtherRecordButtons(99);
    return;
  }
  if (m_bPlayPressed) return Refuse();
  // The silent sound serves as the time limit for confirming. A second click while it plays falls
  // through to the recording; a click after it has run out asks again.
  if (!IsSoundPlayingOn(sDirectSound, kConfirmSilence)) {
    PlaySoundOn(sDirectSound, kClickSound);
    ResetHelpButtonDialog();
    PauseMusic();
    GuideSays(kSaysMicQuestion);
    PlaySoundOn(sDirectSound, kConfirmSilence);
    LogLine("MTS5 record asks");
    return;
  }
  // The confirmation: every sound goes, then the device is awaited.
  LogLine("MTS5 record confirmed");
  m_bRecordRequested = 1;
  StopSoundOn(sDirectSound, kConfirmSilence);
  m_Bird.StopTalking();
  m_bRecordPressed = 1;
  m_Buttons[kRecord1].ButtonDown(0);
  m_bButtonEnabled[kPlay] = 0;
  m_Buttons[kRecord2].ButtonDown(0);
  StopMusic();
  if (IsAnySoundPlayingOn(sDirectSound)) StopAllMakerSounds();
  PlaySoundOn(sDirectSound, kClickSound);
  ResetHelpButtonDialog();
  if (sDirectSound != nullptr) sDirectSound->ReleaseAllSounds();
  // The waiting timer measures its time limit from this moment, so it is set before that timer is
  // installed.
  m_dwDeviceWaitStart = platform::timeGetTime();
  m_bClockAnimating = 1;
  m_nStatus = kStatusWaitingForDevice;
  m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForCheckingReleaseOfSoundDevice);
  m_Recording.m_dRecordingTime = 0;
  // From here until sound is restored there is no sound output. The click, the help reset and the
  // stopping of sounds above therefore come before it.
  ReleaseAllDirectSoundObjects();
  // The value 1 leaves m_bRecordPressed set and clears only the play flag.
  ResetOtherRecordButtons(1);
}

// Works as a toggle: a click during playback stops the voice, the music and the sprites, and the
// next starts them from the beginning.
void MTSCENARIO5GAME::ClickStagePlay() {
  if (!m_bButtonEnabled[kPlay]) return Refuse();
  if (m_bPlayPressed) {
    LogLine("MTS5 play stopped");
    m_Buttons[kPlay].ButtonUp();
    ResetOtherRecordButtons(99);
    m_bButtonEnabled[kRecord1] = m_bButtonEnabled[kRecord2] = m_bButtonEnabled[kPlay] = 1;
    StopMusic();
    StopSoundOn(sDirectSound, SND_MOVIE);
    PlaySoundOn(sDirectSound, kStopSound);
    ResetHelpButtonDialog();
    StopAnimatingObjects();
    return;
  }
  // CheckMovieAnimation sets this flag when some sprite has a recorded time; without one, playback
  // would have nothing to move.
  if (!m_bMovieHasAnimation) {
    Refuse();
    GuideSays(kSaysNoMovie);
    return;
  }
  m_bPlayPressed = 1;
  // Playback counts as running while this status stands. The stage's timer changes it once the
  // sprites have stopped, and only then may the play button be released.
  m_nStatus = kStatusPlaying;
  m_Buttons[kPlay].ButtonDown(0);
  ResetOtherRecordButtons(2);
  m_dProgressTime = 0;
  StopAllMakerSounds();
  PlaySoundOn(sDirectSound, kClickSound);
  ResetHelpButtonDialog();
  // The result is kept because the end of playback depends on it: with a voice track the timer
  // also waits for SND_MOVIE to finish, without one the sprites alone decide.
  m_bPlayedWithVoice = PlayRecordedSound(SND_MOVIE);
  if (m_nMusicBG >= 1 && sGameWindow != nullptr) {
    char name[48];
    std::snprintf(name, sizeof name, "mus\\STMovie\\music%2.2d.wav", m_nMusicBG);
    sGameWindow->SetGameMusic(name);
  }
  StartAnimatingObjects();
  LogLine("MTS5 stage play started", m_bPlayedWithVoice ? " with the voice track" : "");
}

// The quiet form serves the debug key: it skips the checks and the click, and leaves the button's
// frame as it was.
void MTSCENARIO5GAME::ClickStageMusic(bool quiet) {
  if (!quiet) {
    if (!m_bMusicEnabled || m_bPlayPressed || m_bRecordPressed) return Refuse();
    m_Bird.StopTalking();
    StopAllMakerSounds();
    UnClickButtons(99);
    PlaySoundOn(sDirectSound, kClickSound);
  }
  // Steps through the tunes and wraps to 0, which means no music: after the last tune,
  // (kMusicTunes - 1 + 1) % kMusicTunes is 0.
  m_nMusicBG = (m_nMusicBG + 1) % kMusicTunes;
  if (m_nMusicBG == 0) {
    StopMusic();
  } else {
    PlayStagePreview(m_nMusicBG);
  }
  if (!quiet) m_MusicButton.SetCurrentFrame(m_nMusicBG + 1);
  LogLine("MTS5 music ", m_nMusicBG);
}

void MTSCENARIO5GAME::ClickStageLevel(int level) {
  if (m_bPlayPressed || m_bRecordPressed) return Refuse();
  ResetHelpButtonDialog();
  m_Bird.StopTalking();
  PlaySoundOn(sDirectSound, kClickSound);
  GuideSays(kSaysLevel);
  SetMicRecordingVolume(kMicLevels[static_cast<size_t>(level)]);
}

void MTSCENARIO5GAME::KeyDownScenario5RecordFunc(unsigned int character) {
  if (character == kStageKeyEscape) {
    LogLine("MTS5 Esc leaves the sound stage");
    LeaveSoundStage();
    return;
  }
  // Setting bit 0x20 folds the capital into the small letter: 'A' is 0x41 and becomes 0x61, 'a'.
  if (sDebugKeys && (character | 0x20) == 'a') ClickStageMusic(true);
}

// Redraws the looks from the current state, then finds the help line for the button under the
// pointer. Levels, record, music and play are tried in that order, and the first match decides the
// line.
void MTSCENARIO5GAME::MouseMoveButtonHelpS5MovieRecord(const platform::Point& point) {
  // Every hover look back first.
  m_bMusicHover = 0;
  for (int b = 0; b < kLevelButtons; ++b) {
    CButtonMouseOver& level = m_LevelButtons[static_cast<size_t>(b)];
    if (kMicLevels[static_cast<size_t>(b)] == m_nMicLevel) {
      level.ButtonDown(0);
    } else {
      level.ButtonUp();
    }
  }
  const bool recordDown = m_bRecordPressed != 0;
  ShowIdleLook(m_Buttons[kRecord1], recordDown);
  ShowIdleLook(m_Buttons[kRecord2], recordDown);
  ShowIdleLook(m_Buttons[kPlay], m_bPlayPressed != 0);
  int index = -1;
  if (m_Recording.m_bMixerReady && !recordDown) {
    for (CButtonMouseOver& level : m_LevelButtons) {
      if (!StageHits(level, point)) continue;
      level.ButtonOver();
      index = kSaysLevel;
    }
  }
  if (index < 0 && (StageHits(m_Buttons[kRecord1], point) || StageHits(m_Buttons[kRecord2], point))) {
    index = kSaysRecordHelp;
    if (!recordDown) {
      m_Buttons[kRecord1].ButtonOver();
      m_Buttons[kRecord2].ButtonOver();
    }
  } else if (index < 0 && StageHits(m_MusicButton, point)) {
    index = kSaysMusicHelp;
    m_bMusicHover = 1;
  } else if (index < 0 && StageHits(m_Buttons[kPlay], point)) {
    index = kSaysPlayHelp;
    if (!recordDown && !m_bPlayPressed) m_Buttons[kPlay].ButtonOver();
  }
  if (index < 0) {
    // Forgetting the last line lets the same button's help start again when the pointer comes back
    // to it.
    m_nHelpSoundIndex = -1;
    ResetHelpButtonDialog();
    m_bMusicHover = 0;
    return;
  }
  // Moves within one button must not restart the delay, or the help would never come while the
  // mouse is moving. During playback or recording no help is started, though the looks above are
  // still updated.
  if (index == m_nHelpSoundIndex || m_bPlayPressed || recordDown) return;
  ResetHelpButtonDialog();
  // Only the delay is started here; the stage's step calls TimerForDelayButtonHelp, which works on
  // it.
  m_bHelpDelay = 1;
  m_dwTimerDelayStart = m_nGameClock;
  m_nHelpSoundIndex = index;
}
