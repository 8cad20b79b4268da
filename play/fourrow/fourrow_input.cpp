// Four in a row's clicks and keys, and the ways out.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "play/fourrow/fourrow_game.h"
#include "shell/game/game_ids.h"
#include "shell/game/leave_game.h"

namespace {

// Sends clicks, mouse moves and keys to whatever should answer them. A click is offered to the
// exit guide first and then to the handler held in m_pMouseDown, while moves go straight to
// m_pMouseMove. Esc and a click on the guide meet in LeaveGame, which picks the way out.
constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';

}  // namespace

void FOURROWGAME::HandleButtonDown(uint32_t, int x, int y) {
  // Keys do not test this flag, so Esc and pause still work while a pop-up has clicks turned off.
  if (!m_bInputEnabled) return;
  const platform::Point point{x, y};
  // The exit guide first: while he is away a click brings him back.
  if (m_Soldier.IsAway()) {
    m_Soldier.ComeBack();
    return;
  }
  if (m_Soldier.IsHitBy(point)) {
    LeaveGame(true);
    return;
  }
  if (m_pMouseDown != nullptr) (this->*m_pMouseDown)(point);
}

void FOURROWGAME::HandleMouseMove(uint32_t, int x, int y) {
  // Moves ignore m_bInputEnabled; to stop them the handler must be cleared, as StartPopup does.
  if (m_pMouseMove != nullptr) (this->*m_pMouseMove)(platform::Point{x, y});
}

void FOURROWGAME::HandleKeyDown(unsigned int character) {
  if (character == kEscape) {
    LeaveGame(false);
    return;
  }
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (!sDebugKeys) return;
  switch (character) {
    case '\\':
    case '|':
      m_bOverlay = !m_bOverlay;
      break;
    case 'v':
    case 'V':
      StartPopup();
      break;
    case 'd':
    case 'D':
    case ',':
    case '<':
      ChangeLevel(false);
      break;
    case 'u':
    case 'U':
    case '.':
    case '>':
      ChangeLevel(true);
      break;
    default:
      break;
  }
}

void FOURROWGAME::ChangeLevel(bool up) {
  if (!m_pDifficulty) return;
  if (up) {
    m_pDifficulty->LevelUp();
  } else {
    m_pDifficulty->LevelDown();
  }
  // The level is read back, so the record gets what the difficulty object settled on; Initialize
  // starts from it.
  Record().lastDifficulty = m_pDifficulty->GetLevel();
  LogLine("FOURROWGAME::ChangeLevel - level ", m_pDifficulty->GetLevel());
}

void FOURROWGAME::LeaveGame(bool walk) {
  // New brain items override `walk`. Input and steps are shut down before the brain screen is
  // called.
  if (gpPlayerStat != nullptr && gpPlayerStat->CountNewItems(kCatalogueIndex) >= 1) {
    LogLine("FOURROWGAME::LeaveGame - through the brain screen");
    m_bInputEnabled = 0;
    m_pMouseDown = m_pMouseMove = nullptr;
    m_Steps.SetStep(&FOURROWGAME::EmptyStep);
    LeaveThroughBrainScreen(*this, kGameIdBack);
    return;
  }
  if (walk) {
    m_Soldier.Leave();
  } else {
    platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
  }
}
