// The four seasons' far view (and its pop-up and animation), the row of
// close-ups (the season finished, counted and its colours saved as soon as
// the last one with areas is filled) and the season's poem.
#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "painting/season/season_game.h"
#include "players/record/player_stat.h"

using namespace season;

namespace {

constexpr uint32_t kPicturePause = 2000;
// The close-ups' step that finishes the season, once their last picture
// with areas is filled, and the one after its pause: the last close-up.
constexpr int kSeasonDoneStep = 2024;
constexpr int kLastCloseupStep = 22;
constexpr uint32_t kPoemVideoOpenFlags = 0x80000;

}  // namespace

void SEASONGAME::TimerPaintFarViewScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kFarViewScreen;
      UseHandCursor();
      m_nPictureIndex = kFarViewPicture;
      LoadFlicFarView(kFarViewPicture);
      PlaySoundOn(sDirectSound, kMagicSound);
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kFarViewPromptLines + m_nSeason);
      SetMyTimerGameStep(2);
      break;
    case 2:
      WaitForPainting(2017, 2018);
      break;
    case 2017:
    case 2019:
      RunReminderLoop(&SEASONGAME::SayFarViewReminder);
      break;
    case 2018:
      Pause(kPicturePause);
      SetMyTimerGameStep(3);
      break;
    case 3:
      if (!PauseOver()) break;
      m_nPictureIndex = kFarViewPopUp;
      LoadFlicFarView(kFarViewPopUp);
      PlaySoundOn(sDirectSound, kPauseSound);
      BirdTalk(kFarViewPopUpLines + m_nSeason, kFarViewFollowUp);
      WaitForPainting(2019, 2020);
      break;
    case 2020:
      m_LevelFini[static_cast<size_t>(m_nSeason)] = kCloseupsNext;
      m_bMouseClicksEnabled = 0;
      BirdTalk(kFarViewDoneLines + m_nSeason);
      Pause(kPicturePause);
      SetMyTimerGameStep(21);
      break;
    case 21:
      if (!PauseOver()) break;
      m_nPictureIndex = kFarViewAnimation;
      LoadFlicFarView(kFarViewAnimation);
      SetMyTimerGameStep(23);
      break;
    case 23:
      if (AnimationPlaying()) break;
      Pause(kPicturePause);
      SetMyTimerGameStep(99);
      break;
    case 99:
      if (!PauseOver()) break;
      SetMyTimer(&SEASONGAME::TimerPaintCloseupScreen);
      break;
    default:
      break;
  }
  EndPaintFrame();
}

void SEASONGAME::TimerPaintCloseupScreen() {
  const int last = kLastPicture[static_cast<size_t>(m_nSeason)];
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kCloseupScreen;
      m_nPictureIndex = kFirstCloseup;
      LoadFlicCloseup(kFirstCloseup);
      PlaySoundOn(sDirectSound, kMagicSound);
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kCloseupIntroLines + m_nSeason);
      SetMyTimerGameStep(2);
      break;
    case 2:
      WaitForPainting(2021, m_nPictureIndex >= last - 1 ? kSeasonDoneStep : 2022);
      break;
    case 2021:
    case 2023:
      RunReminderLoop(&SEASONGAME::SayCloseupReminder);
      break;
    case 2022:
      Pause(kPicturePause);
      SetMyTimerGameStep(3);
      break;
    case 3:
      if (!PauseOver()) break;
      m_bDrawingPadActive = 0;
      ++m_nPictureIndex;
      LoadFlicCloseup(m_nPictureIndex);
      PlaySoundOn(sDirectSound, kPauseSound);
      BirdTalk(kSilence05, kCloseupPromptLines + kCloseupPromptOffset[static_cast<size_t>(m_nSeason)] +
                               (m_nPictureIndex - kFirstCloseup - 1));
      UseHandCursor();
      WaitForPainting(2023, m_nPictureIndex >= last - 1 ? kSeasonDoneStep : 2022);
      break;
    case kSeasonDoneStep:
      m_bMouseClicksEnabled = 0;
      m_bDrawingPadActive = 0;
      BirdTalk(kSeasonDoneLines + m_nSeason);
      FinishSeason();
      Pause(kPicturePause);
      break;
    case kLastCloseupStep:
      if (!PauseOver()) break;
      m_nPictureIndex = last;
      LoadFlicCloseup(last);
      SetMyTimerGameStep(23);
      break;
    case 23:
      // The colours again, as the last close-up leaves the pad.
      SaveUserColors();
      PlaySoundOn(sDirectSound, kPauseSound);
      Pause(kPicturePause);
      SetMyTimerGameStep(24);
      break;
    case 24:
      if (!PauseOver() || !Quiet()) break;
      Pause(kPicturePause);
      SetMyTimerGameStep(99);
      break;
    case 99:
      if (!PauseOver()) break;
      SetMyTimer(&SEASONGAME::TimerPoemVideoScreen);
      break;
    default:
      break;
  }
  EndPaintFrame();
}

void SEASONGAME::FinishSeason() {
  // Past the step that finishes the season first: nothing after (a way
  // out, a message of the save below that ends the program) finishes it
  // twice.
  SetMyTimerGameStep(kLastCloseupStep);
  m_bBrainPower = 1;
  if (gpPlayerStat != nullptr) gpPlayerStat->AwardBrainItem(kStatsIndex);
  m_nKidJustFound = m_nSeason;
  m_LevelFini[static_cast<size_t>(m_nSeason)] = kSeasonFinished;
  // A tenth finish of a season would carry into the next season's digit.
  const int unit = kComboUnits[static_cast<size_t>(m_nSeason)];
  if (m_nComboMP / unit % 10 < 9) m_nComboMP += unit;
  LogLine("SEASONGAME - season ", m_nSeason, " finished, combo ", m_nComboMP);
  SaveUserColors();
}

bool SEASONGAME::SeasonFinishPending() const {
  return m_Screen.IsScreen(&SEASONGAME::TimerPaintCloseupScreen) && m_Screen.m_nGameStep == kSeasonDoneStep;
}

void SEASONGAME::TimerPoemVideoScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kPoemScreen;
      m_nNextStep = m_nSkipStep = 99;
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      LogLine("SEASONGAME::TimerPoemVideoScreen - ", kPoemVideos[static_cast<size_t>(m_nSeason)]);
      BinkOpenScript(kPoemVideos[static_cast<size_t>(m_nSeason)], nullptr, kPoemVideoOpenFlags, 0);
      PlaySoundOn(sDirectSound, kMagicSound);
      SetMyTimerGameStep(2);
      return;
    case 2:
      if (!ShowVideoFrame()) SetMyTimerGameStep(99);
      return;
    case 99:
      m_bExitAllowed = 1;
      m_nNextStep = m_nSkipStep = kNoStep;
      // A poem replayed from the read button keeps the painting.
      if (!m_bPoemReplay) SetupFreeDrawingPad();
      SetMyTimer(&SEASONGAME::TimerFreePaintingScreen);
      break;
    default:
      break;
  }
  EndPaintFrame();
}
