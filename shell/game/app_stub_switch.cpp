// The game factory: the current game is replaced by the one the player
// record names, always in the order save screen, end old, create new,
// initialise, record the ids, start.
#include "platform/input.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_factory.h"
#include "shell/game/game_ids.h"
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

// The class that runs a game id: the three brain ids all open the brain screen.
int ClassIdOf(int id) {
  if (id == kGameIdBrain1 || id == kGameIdBrain2 || id == kGameIdBrain3) return kGameIdBrain;
  return id;
}

}  // namespace

void AppStub::ResolveBackId() {
  CPlayerStat& record = m_pMainWnd->GetPlayerStat();
  if (record.NextGameToPlay() != kGameIdBack) return;
  record.SetNextGame(record.m_nCurriculumMode ? kGameIdCurriculum : kGameIdHub);
}

int AppStub::SwitchGame() {
  LogLine("=== AppStub::SwitchGame()");
  if (!m_pMainWnd) return 0;
  CGameWindow& window = *m_pMainWnd;
  RuzudGame::SaveScreen();
  const int id = window.GetPlayerStat().NextGameToPlay();
  LogLine("AppStub::SwitchGame - next game ", id);
  window.EndGame();
  while (platform::ShowCursor(false) >= 0) {
  }
  if (StartGameById(id)) return 1;

  // A game that cannot run leaves no broken game behind: the hub, or the
  // sign-in screen when the hub cannot run either, takes its place.
  for (const int fallback : {static_cast<int>(kGameIdHub), static_cast<int>(kGameIdSignIn)}) {
    if (fallback == id) continue;
    LogLine("AppStub::SwitchGame - falling back to ", fallback);
    if (StartGameById(fallback)) return 0;
  }
  LogLine("AppStub::SwitchGame - no game can run; the program ends");
  m_bEndRequested = true;
  return 0;
}

bool AppStub::StartGameById(int id) {
  CGameWindow& window = *m_pMainWnd;
  CPlayerStat& record = window.GetPlayerStat();
  window.SetCurrentGameId(id);
  record.SetStartingGame(id);
  const int classId = ClassIdOf(id);
  if (id == kGameIdShipRide) record.SetRideVideo(kShipRideVideo);
  if (id == kGameIdTrainRide) record.SetRideVideo(kTrainRideVideo);
  // Set whether or not the block hunt can be made.
  if (id == kGameIdBlockHunt) record.m_nBlockHuntFlag = 1;

  window.SetGame(CreateGameObject(classId));
  if (window.GetGame() == nullptr) {
    LogLine("AppStub::SwitchGame - no game object for ", id);
    ShowMessageBox(kSwitchFailedText, 0, 0);
    return false;
  }
  if (!window.InitGame()) {
    window.DiscardGame();
    ShowMessageBox(kSwitchFailedText, 0, 0);
    return false;
  }
  record.SetPreviousGame(record.GetCurrentGame());
  record.SetCurrentGame(classId);
  window.StartGame();
  LogLine("--- END OF AppStub::SwitchGame() now ", classId, " after ", record.GetPreviousGame());
  return true;
}
