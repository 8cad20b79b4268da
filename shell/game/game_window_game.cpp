// The main window's part in each game's life: initialise, start, one frame
// per pass, end; and the music the games choose.
#include <cstdlib>

#include "display/pictures/picture_cache.h"
#include "display/pictures/picture_report.h"
#include "display/sprites/sprite.h"
#include "media/sound/global_sounds.h"
#include "media/sound/music.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/options.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_window.h"

#include "platform/input.h"
#include "shell/print/printing_progress.h"
#include "common/debug_log.h"
#include "common/message_box.h"

unsigned GameSeed() {
  const auto& seed = platform::Options().seed;
  return seed ? *seed : static_cast<unsigned>(platform::timeGetTime());
}

int CGameWindow::InitGame() {
  LogLine("=== CGameWindow::InitGame() id ", m_nCurrentGameId);
  m_nMusicOn = 1;
  std::srand(GameSeed());
  platform::SetCurrentDirectory(m_PlayerStat.GetProgramDir());
  m_PlayerStat.RearmSaveFailureMessage();
  // Each screen says once which of its pictures are missing.
  ForgetReportedPictures();
  // Pictures the last screen loaded are decoded again when this one asks.
  ForgetSharedPictures();
  // A sound device left released (by a recording that never gave it back)
  // is made again, so no game stays silent.
  if (!m_DirectSound.IsInitialized()) {
    LogLine("CGameWindow::InitGame - sound device re-created");
    m_DirectSound.Initialize(this);
  }
  InitGlobalSoundBuffer();
  if (!m_pGame) {
    LogLine("CGameWindow::InitGame - no game");
    ShowMessageBox(kInitGameFailedText);
    return 0;
  }
  m_pGame->SetupDirectSound(&m_DirectSound);
  RuzudGame::SetPaused(0);
  RuzudGame::DisableHotKeys(0);
  RuzudGame::ResetEscapeDelay();
  if (m_pApp != nullptr) m_pApp->InitLoadingScene(-1, m_nScreenVB);
  if (!m_pGame->Initialize()) {
    LogLine("CGameWindow::InitGame - Initialize failed");
    ShowMessageBox(kInitGameFailedText);
    return 0;
  }
  LogLine("--- END OF CGameWindow::InitGame()");
  return 1;
}

int CGameWindow::StartGame() {
  LogLine("=== CGameWindow::StartGame()");
  if (m_pGame) m_pGame->Start();
  return 1;
}

// What every game leaves behind, released in this order before the game
// itself: the loading scene, sprites, voices, cached sounds, the printing
// bar, music, the game's sounds and any video.
static void ReleaseSharedGameResources(AppStub* app, CPlayerStat& record, CDirectSoundInterface& sound) {
  if (app != nullptr) app->ReleaseLoadingScene();
  platform::SetCurrentDirectory(record.GetProgramDir());
  ReleaseAllSprites();
  ClearSoundQueue();
  ReleaseAllGlobalSounds();
  ReleasePrintingProgressBar();
  StopMusic();
  StopAllSoundsOn(&sound);
  sound.ReleaseAllSounds();
  BinkCloseVideo();
}

void CGameWindow::EndGame() {
  LogLine("=== CGameWindow::EndGame()");
  DiscardGame();
  // The next screen loads while the record reaches the disk.
  m_PlayerStat.SaveWhileGoingOn();
  LogLine("--- END OF CGameWindow::EndGame()");
}

void CGameWindow::DiscardGame() {
  ReleaseSharedGameResources(m_pApp, m_PlayerStat, m_DirectSound);
  if (m_pGame) {
    m_pGame->Release();
    m_pGame.reset();
  }
  // A steering or dragging game that ended (or forgot) leaves the pointer
  // free.
  platform::SetRelativeSteering(false);
  platform::ReleaseCapture();
}

void CGameWindow::OnIdle() {
  RuzudGame::LowerEscapeDelay();
  if (m_pGame) m_pGame->ProcessGame();
}

int CGameWindow::ToggleMusic() {
  m_nMusicOn = m_nMusicOn ? 0 : 1;
  LogLine("CGameWindow::ToggleMusic - music ", m_nMusicOn ? "on" : "off");
  if (m_nMusicOn) {
    ResumeMusic();
  } else {
    PauseMusic();
  }
  return 1;
}

int CGameWindow::SetGameMusic(const char* name) {
  m_szMusicName = name != nullptr ? name : "";
  if (m_nMusicOn) {
    PlayMusic(m_szMusicName.c_str());
  } else {
    LoadMusic(m_szMusicName.c_str());
  }
  return 1;
}
