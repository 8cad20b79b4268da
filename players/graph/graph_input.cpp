// The graph's clicks and keys.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/music.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "players/graph/graph_game.h"
#include "shell/game/game_window.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';
constexpr unsigned kCtrlN = 14;

}  // namespace

void GRAPHGAME::HandleButtonDown(uint32_t, int x, int y) {
  const platform::Point point{x, y};
  // The soldier first: while he is away a click brings him back, and a
  // click on him sends him off; his walk off the screen ends it.
  if (m_Soldier.IsAway() || m_Soldier.IsHitBy(point)) {
    m_Soldier.Toggle();
    return;
  }
  for (int game = 0; game < kNumStatGames; ++game) {
    if (!m_bButtonLoaded[static_cast<size_t>(game)] || !m_Buttons[static_cast<size_t>(game)].IsHitBy(point)) continue;
    SelectGame(game);
    PlaySoundOn(sDirectSound, kClickSound);
    return;
  }
}

void GRAPHGAME::SelectGame(int game) {
  m_Buttons[static_cast<size_t>(m_nSelected)].SetOn(false);
  m_Buttons[static_cast<size_t>(game)].SetOn(true);
  m_nSelected = game;
  LogLine("GRAPHGAME::SelectGame - ", game);
}

void GRAPHGAME::ToggleMusic() {
  CGameWindow* window = GetGameWindow();
  if (window == nullptr) return;
  // A held M has toggled the music in the window already, unless the hot
  // keys are off.
  if (!HotKeysEnabled()) window->ToggleMusic();
  if (window->IsMusicOn()) {
    PlayMusic(kMusic);
  } else {
    StopMusic();
  }
}

void GRAPHGAME::HandleKeyDown(unsigned int character) {
  if (character == kEscape) {
    platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
    return;
  }
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (std::toupper(static_cast<unsigned char>(character)) == 'M') {
    ToggleMusic();
    return;
  }
  if (!sDebugKeys) return;
  if (std::toupper(static_cast<unsigned char>(character)) == 'D') {
    m_bDebugOverlay = !m_bDebugOverlay;
  } else if (character == kCtrlN) {
    Release();
    Initialize();
    Start();
  }
}
