// The main window's input: mouse and typed characters go to the current
// game, after the shell's own keys (space pauses, M with a character
// toggles the music, Esc waits for the escape delay).
#include "display/raster/raster.h"
#include "media/video/bink_video.h"
#include "platform/input.h"
#include "shell/game/app_stub.h"
#include "shell/game/game_window.h"
#include "common/debug_log.h"

namespace {

constexpr unsigned kSpace = ' ';
constexpr unsigned kEscape = 27;

}  // namespace

bool CGameWindow::IsVideoOpen() const { return gBink != nullptr; }

void CGameWindow::OnChar(unsigned int character) {
  const unsigned c = character & 0xFF;
  if (c == kSpace && RuzudGame::PauseKeysEnabled() && RuzudGame::HotKeysEnabled()) {
    // The space is the pause key here: the game never sees it, and while a
    // video plays it does nothing at all.
    if (!IsVideoOpen()) {
      const int paused = RuzudGame::TogglePause();
      LogLine("CGameWindow::OnChar - pause ", paused);
    }
    return;
  }
  if ((platform::GetKeyState('M') & 0x8000) != 0 && RuzudGame::HotKeysEnabled()) ToggleMusic();
  if (c == kEscape) {
    if (!RuzudGame::EscapeDelayExpired()) {
      LogLine("CGameWindow::OnChar - Esc inside the escape delay ", RuzudGame::GetEscapeDelay());
      return;
    }
    RuzudGame::ResetEscapeDelay();
  }
  if (m_pGame) m_pGame->HandleKeyDown(c);
}

void CGameWindow::OnButtonDown(uint32_t flags, int x, int y) {
  if (m_pGame) m_pGame->HandleButtonDown(flags, x, y);
}

void CGameWindow::OnButtonUp(uint32_t flags, int x, int y) {
  if (m_pGame) m_pGame->HandleButtonUp(flags, x, y);
}

void CGameWindow::OnMouseMove(uint32_t flags, int x, int y) {
  if (m_pGame) m_pGame->HandleMouseMove(flags, x, y);
}

void CGameWindow::OnActivateApp(int active) {
  LogLine("CGameWindow::OnActivateApp ", active);
  if (active) {
    if (m_pApp != nullptr) m_pApp->SetActive(1);
    while (platform::ShowCursor(false) >= 0) {
    }
    if (m_nScreenVB >= 0) rl_flippage();
  } else if (m_pApp != nullptr) {
    m_pApp->SetActive(0);
  }
}
