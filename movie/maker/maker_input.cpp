// The movie maker's input: every button, move and key reaches the handler
// the showing screen installed, with the button flags of the event kept
// while it runs.
#include "movie/maker/maker_game.h"

void MTSCENARIO5GAME::HandleButtonDown(uint32_t flags, int x, int y) {
  m_nButtonFlags = flags;
  (this->*m_pButtonDown)(platform::Point{x, y});
  m_nButtonFlags = 0;
}

void MTSCENARIO5GAME::HandleButtonUp(uint32_t flags, int x, int y) {
  m_nButtonFlags = flags;
  (this->*m_pButtonUp)(platform::Point{x, y});
  m_nButtonFlags = 0;
}

void MTSCENARIO5GAME::HandleMouseMove(uint32_t flags, int x, int y) {
  m_nButtonFlags = flags;
  (this->*m_pMouseMove)(platform::Point{x, y});
  m_nButtonFlags = 0;
}

void MTSCENARIO5GAME::HandleKeyDown(unsigned int character) { (this->*m_pKeyDown)(character); }

void MTSCENARIO5GAME::DisableUserInput() {
  // Nested calls (a save inside a load's way out) keep the first pair.
  if (m_nInputDisabled++ > 0) return;
  m_pKeptButtonDown = m_pButtonDown;
  m_pKeptKeyDown = m_pKeyDown;
  m_pButtonDown = &MTSCENARIO5GAME::MouseButtonIsInactive;
  m_pKeyDown = &MTSCENARIO5GAME::KeyDownIsInactive;
}

void MTSCENARIO5GAME::RestoreUserInput() {
  if (m_nInputDisabled == 0 || --m_nInputDisabled > 0) return;
  m_pButtonDown = m_pKeptButtonDown;
  m_pKeyDown = m_pKeptKeyDown;
}
