// The report's clicks and keys: the exit guide and the print icon on every
// screen, the column buttons of the report, the activity buttons of the
// graph, Esc, the pause and the debug keys.
#include <cctype>

#include "common/debug_log.h"
#include "platform/messages.h"
#include "players/chart/chart_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';
constexpr unsigned kCtrlN = 14;

bool HasGraph(int game) {
  for (const int index : kNoGraphIndices) {
    if (index == game) return false;
  }
  return true;
}

}  // namespace

void CHARTGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bInputEnabled) return;
  const platform::Point point{x, y};
  if (CommonClick(point)) return;
  if (m_pClick != nullptr) (this->*m_pClick)(point);
}

bool CHARTGAME::CommonClick(const platform::Point& point) {
  if (m_Soldier.IsAway()) {
    m_Soldier.ComeBack();
    return true;
  }
  if (m_Soldier.IsHitBy(point)) {
    ExitGuideAction();
    return true;
  }
  // While a page prints nothing else is taken.
  if (m_pClick == nullptr) return true;
  return m_PrintIcon.HandleClick(point, [this] { StartPrinting(); }) != CPrintIcon::Click::kMissed;
}

void CHARTGAME::ExitGuideAction() {
  if (OnGraph()) {
    EnterReport();
    return;
  }
  LeaveToBrainScreen();
}

void CHARTGAME::LeaveToBrainScreen() {
  LogLine("CHARTGAME::LeaveToBrainScreen");
  m_PrintIcon.Reset();
  m_bInputEnabled = false;
  m_pClick = nullptr;
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(kGameIdBrain);
  platform::PostMessage(kSwitchGameMessage);
}

void CHARTGAME::ReportClick(const platform::Point& point) {
  PlaceColumnButtons();
  for (int game = 0; game < kNumStatGames; ++game) {
    if (!HasGraph(game) || m_ColumnButtonPlaces[static_cast<size_t>(game)].x < 0) continue;
    if (!m_ColumnButtons[static_cast<size_t>(game)].IsHitBy(point)) continue;
    EnterGraph(game);
    return;
  }
}

void CHARTGAME::GraphClick(const platform::Point& point) {
  for (int game = 0; game < kNumStatGames; ++game) {
    if (game == m_nSelected || !m_ActivityButtons[static_cast<size_t>(game)].IsHitBy(point)) continue;
    EnterGraph(game);
    return;
  }
}

void CHARTGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (character == kEscape) {
    // Not while a page prints: the wait ends by itself.
    if (m_bInputEnabled) ExitGuideAction();
    return;
  }
  if (!sDebugKeys) return;
  if (std::toupper(static_cast<unsigned char>(character)) == 'D') {
    m_bDebugText = !m_bDebugText;
  } else if (character == kCtrlN) {
    Release();
    Initialize();
    Start();
  }
}
