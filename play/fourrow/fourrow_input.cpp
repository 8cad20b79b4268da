// Four in a row's clicks and keys.
#include "play/fourrow/fourrow_game.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';

}  // namespace

void FOURROWGAME::HandleButtonDown(uint32_t, int x, int y) {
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
  if (m_pMouseMove != nullptr) (this->*m_pMouseMove)(platform::Point{x, y});
}

void FOURROWGAME::HandleKeyDown(unsigned int character) {
  if (character == kEscape) {
    LeaveGame(false);
    return;
  }
  if (character == kSpace) TogglePause();
}
