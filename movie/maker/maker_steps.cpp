// The movie maker's clock and steps: one frame every 55 ms of the program
// clock, whose elapsed time is the game clock and, while a movie plays or
// a path is recorded, the movie clock the sprites' paths play against.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "movie/maker/maker_game.h"
#include "shell/game/screen_present.h"

namespace {

// The edit screen's idle step.
constexpr int kMakerEditStepIdle = 3003;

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
}

void MTSCENARIO5GAME::EnterShowMovieEditScreen() {
  LogLine("=== MTS5::EnterShowMovieEditScreen()");
  m_nStatus = kStatusEntering;
  m_Screen.SetMyTimer(&MTSCENARIO5GAME::TimerForShowingMovieEditScreen);
  m_Screen.SetMyTimerGameStep(kMakerEditStepIdle);
  m_bMovieHasAnimation = 0;
  m_dwTimerMovie = 0;
  m_nCategory = 0;
  m_nVisualFX = 0;
  m_nMusicBG = 0;
  m_nMaxPtsDatapath = 0;
  SetupTables();
  DrawLoadingClock();
  m_StageFrame.SetSprite1(kStageFramePicture, 0, 0, 0, 0, 0);
  LoadCritterBitmaps();
  m_MovieSpObjArray.Reset();
  CreateDataFilename();
  m_bEditScreenOpen = true;
  LoadMovieData();
  m_nCategory = 0;
  m_nStatus = kStatusIdle;
  ResetUserPrompt();
}

void MTSCENARIO5GAME::ExitMovieEditScreen() {
  LogLine("=== MTS5::ExitMovieEditScreen()");
  WriteRecordFields();
  SaveMovieData();
  m_bEditScreenOpen = false;
  CancelSoundQueue();
  StopSoundQueue();
  ClearSoundQueue();
  m_pButtonUp = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pMouseMove = &MTSCENARIO5GAME::MouseMoveIsInactive;
  m_pKeyDown = &MTSCENARIO5GAME::MainKeyDownFunc;
  m_StageFrame.Release();
}

void MTSCENARIO5GAME::TimerForShowingMovieEditScreen() {
  m_ExitGuide.Step();
  DrawMovieEditScreen();
}
