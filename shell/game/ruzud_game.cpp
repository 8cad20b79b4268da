/*
 * Holds the state that all games share and gives the base class its defaults, most of them empty.
 * SetupStatics must run before a picture can be carried over, because SaveScreen and RestoreScreen
 * return early while either buffer handle is negative. ReleaseStatics puts both handles back to
 * that state. Between the two calls, one game's picture reaches the next through the save buffer.
 */
#include "shell/game/ruzud_game.h"

#include "display/raster/raster.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/game_window.h"
#include "shell/game/screen_present.h"
#include "common/debug_log.h"

CPlayerStat* gpPlayerStat = nullptr;
int sBackgroundVB = -1;

CDirectSoundInterface* RuzudGame::sDirectSound = nullptr;
AppStub* RuzudGame::sApp = nullptr;
int RuzudGame::sVBHandle = -1;
CGameWindow* RuzudGame::sGameWindow = nullptr;
int RuzudGame::sSaveVB = -1;
int RuzudGame::sScreenWidth = 640;
int RuzudGame::sScreenHeight = 480;
int RuzudGame::sPaused = 0;
int RuzudGame::sPauseChanged = 0;
int RuzudGame::sPauseKeys = 1;
int RuzudGame::sDebugKeys = 0;
int RuzudGame::sHotKeysDisabled = 0;
int RuzudGame::sEscapeDelay = 0;
std::function<void()> RuzudGame::sRestoreCallback;

void RuzudGame::SetupDirectSound(CDirectSoundInterface* sound) { sDirectSound = sound; }
void RuzudGame::HandleButtonDown(uint32_t, int, int) {}
void RuzudGame::HandleButtonUp(uint32_t, int, int) {}
void RuzudGame::HandleKeyDown(unsigned int) {}
void RuzudGame::HandleMouseMove(uint32_t, int, int) {}

// The save buffer stays for the whole run (see SetupStatics): releasing it
// here would leave sSaveVB naming a free slot that the next game's
// rl_createbuffer could take, and SaveScreen would then draw over that
// game's buffer.
void RuzudGame::Release() { rl_setactivebuffer(sVBHandle); }

void RuzudGame::ProcessGame() {}
int RuzudGame::Initialize() { return 0; }
void RuzudGame::Start() {}
void RuzudGame::RestoreGameScreen() {}

void RuzudGame::SetupStatics(CDirectSoundInterface* sound, AppStub* app, int screenVB, CGameWindow* window,
                             CPlayerStat* playerStat) {
  LogLine("=== RuzudGame::SetupStatics()");
  sDirectSound = sound;
  sApp = app;
  sVBHandle = screenVB;
  sGameWindow = window;
  gpPlayerStat = playerStat;
  sScreenWidth = 640;
  sScreenHeight = 480;
  // A second call keeps a save buffer that already exists and with it the saved picture; after a
  // failed attempt the handle is -1, so the creation is tried again.
  if (sSaveVB < 0) {
    const int previous = rl_getactivebuffer();
    sSaveVB = rl_createbuffer(sScreenWidth, sScreenHeight);
    if (sSaveVB >= 0 && rl_setactivebuffer(sSaveVB) == 0) {
      // The clip rectangle applies to the active buffer, so the new buffer is made active first.
      rl_setcliprect(0, sScreenWidth - 1, 0, sScreenHeight - 1);
    } else {
      LogLine("RuzudGame::SetupStatics - no save buffer: ", sSaveVB);
      sSaveVB = -1;
    }
    if (previous >= 0) rl_setactivebuffer(previous);
  }
  sPaused = 0;
  sPauseChanged = 0;
  LogLine("--- END OF RuzudGame::SetupStatics() save buffer ", sSaveVB);
}

void RuzudGame::ReleaseStatics() {
  if (sSaveVB >= 0) {
    // The screen takes over as active buffer before the save buffer goes, which is why sVBHandle
    // is cleared only afterwards.
    if (rl_getactivebuffer() == sSaveVB) rl_setactivebuffer(sVBHandle);
    rl_releasebuffer(sSaveVB);
  }
  sSaveVB = -1;
  sDirectSound = nullptr;
  sApp = nullptr;
  sGameWindow = nullptr;
  gpPlayerStat = nullptr;
  sVBHandle = -1;
  sRestoreCallback = nullptr;
}

void RuzudGame::ResetDirectSound(CDirectSoundInterface*, CGameWindow* window) {
  if (window != nullptr) window->ResetDirectSound();
}

void RuzudGame::SetPaused(int on) {
  sPaused = on;
  // AppStub::DrawPausePicture draws only while this flag is set and clears it, so switching off
  // leaves a pending mark untouched.
  if (on) sPauseChanged = 1;
}

int RuzudGame::TogglePause() {
  sPaused = sPaused ? 0 : 1;
  sPauseChanged = 1;
  return sPaused;
}

void RuzudGame::LowerEscapeDelay(int passes) {
  // A negative count would lengthen the delay instead of lowering it.
  if (passes <= 0) return;
  // From 5000, 300 passes leave 5000 - 4500 = 500; 400 passes give -1000, which is stored as 0.
  const long lowered = static_cast<long>(sEscapeDelay) - static_cast<long>(kEscapeDelayStep) * passes;
  sEscapeDelay = lowered < 0 ? 0 : static_cast<int>(lowered);
}

void* RuzudGame::GetGameWindowHandle() { return sGameWindow; }

void RuzudGame::SaveScreen() {
  if (gpPlayerStat != nullptr) {
    const int current = gpPlayerStat->GetCurrentGame();
    if (current == kGameIdProgressReport || current == kGameIdBrain || current == kGameIdBrain2 ||
        current == kGameIdBrain3 || gpPlayerStat->NextGameToPlay() == kGameIdProgressReport) {
      return;
    }
  }
  if (sVBHandle < 0 || sSaveVB < 0) return;
  // The bounds are inclusive, so columns 0..639 and rows 0..478 are copied and row 479 is left
  // out.
  rl_copybufferrect(0, sScreenWidth - 1, 0, sScreenHeight - 2, 0, sScreenHeight - 2, sVBHandle, sSaveVB);
}

void RuzudGame::RestoreScreen() {
  if (gpPlayerStat != nullptr) {
    const int current = gpPlayerStat->GetCurrentGame();
    // This list is shorter than the one in SaveScreen: kGameIdBrain2 and kGameIdBrain3 save
    // nothing, yet still get the picture saved before them.
    if (current == kGameIdBrain || current == kGameIdProgressReport) return;
  }
  if (sVBHandle < 0 || sSaveVB < 0) return;
  rl_copybufferrect(0, sScreenWidth - 1, 0, sScreenHeight - 2, 0, sScreenHeight - 2, sSaveVB, sVBHandle);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  // After a flip the other page is the drawing page: both get the picture.
  rl_copybufferrect(0, sScreenWidth - 1, 0, sScreenHeight - 2, 0, sScreenHeight - 2, sSaveVB, sVBHandle);
}
