// The word maker's clicks, mouse moves and keys, and the ways out.
#include "common/debug_log.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "words/wordmaker/fw_game.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';
constexpr unsigned kControlN = 14;

}  // namespace

void FWGAME::HandleButtonDown(uint32_t, int x, int y) {
  const platform::Point point{x, y};
  // While a pair is steered a click drops it, and nothing else counts.
  if (m_bSteering) {
    DropClick(point);
    return;
  }
  // The first introduction plays to its end.
  if (m_bFreshEntry && !m_bStarted && Record().hasSeenDemo == 0) return;
  if (m_Soldier.IsAway()) {
    m_Soldier.ComeBack();
    return;
  }
  if (m_Soldier.IsHitBy(point)) {
    StoreGameAndLevel();
    m_Soldier.Toggle();
    return;
  }
  (this->*m_pClick)(point);
}

void FWGAME::HandleMouseMove(uint32_t, int x, int) {
  if (!m_bSteering) return;
  // The cursor goes back to the centre; only the move counts.
  const int dx = x - sScreenWidth / 2;
  platform::SetCursorPos(sScreenWidth / 2, sScreenHeight / 2);
  if (dx != 0) Steer(dx);
}

void FWGAME::HandleKeyDown(unsigned int character) {
  if (character == kEscape) {
    LeaveWithEscape();
    return;
  }
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (!sDebugKeys) return;
  switch (character) {
    case 'd':
    case 'D':
      m_bDebugDisplay = !m_bDebugDisplay;
      break;
    case 'a':
    case 'A':
      m_bAutoPlay = !m_bAutoPlay;
      LogLine("FWGAME - auto-play ", m_bAutoPlay);
      break;
    case kControlN:
      if (m_bStarted) StartGame();
      break;
    default:
      break;
  }
}

void FWGAME::LeaveWithEscape() {
  StoreGameAndLevel();
  if (gpPlayerStat == nullptr) return;
  m_bSteering = false;
  m_pClick = &FWGAME::NoClick;
  if (gpPlayerStat->CountNewItems(kBrainIndex) >= 1) {
    LogLine("FWGAME::LeaveWithEscape - a new brain item: on to the colouring book");
    gpPlayerStat->SetNextGame(kGameIdColouringBook);
    platform::PostMessage(kSwitchGameMessage);
    return;
  }
  if (gpPlayerStat->NextGameToPlay() == kGameIdColouringBook) {
    platform::PostMessage(kSwitchGameMessage);
    return;
  }
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}
