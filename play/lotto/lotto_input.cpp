// The sound lotto's clicks and keys.
#include "play/lotto/lotto_game.h"

using namespace lotto;

namespace {

constexpr unsigned kEscape = 27;

}  // namespace

void LLOTTOGAME::KeyDownPlayGameFunc(unsigned int character) {
  if (character == kEscape) LeaveGame(true);
}

void LLOTTOGAME::MouseButtonClicksPlayGameScreen(const platform::Point& point) {
  if (m_ExitGuide.IsAway()) {
    m_ExitGuide.Toggle();
    m_pKeyDown = &LLOTTOGAME::KeyDownPlayGameFunc;
    return;
  }
  if (m_bExitAllowed && m_ExitGuide.IsHitBy(point)) LeaveGame(false);
}
