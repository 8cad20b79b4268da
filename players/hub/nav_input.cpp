// The hub's clicks and keys: the first click after the start is swallowed,
// the click action of the current step, the exit soldier touched by the
// avatar, pause, Esc and the developer keys.
#include <cctype>
#include <cstring>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "players/hub/nav_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';

}  // namespace

void NAVGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (m_nFrameCounter < kClickSwallowBelow) {
    m_nFrameCounter = kClickSwallowSet;
    return;
  }
  m_bClickNotConsumed = 1;
  (this->*m_pClick)(platform::Point{x, y});
  platform::GetCursorPos(&m_Cursor);
  if (!m_bDrawSoldier || m_bChestScreen) return;

  // The soldier is touched by the avatar's figure where it stands on the
  // screen: its scene place taken modulo the screen under page scrolling.
  const int ax = ((m_Avatar.m_nX % platform::kScreenWidth) + platform::kScreenWidth) % platform::kScreenWidth;
  const int ay = ((m_Avatar.m_nY % platform::kScreenHeight) + platform::kScreenHeight) % platform::kScreenHeight;
  const int sx = m_Soldier.m_nX, sy = m_Soldier.m_nY;
  const bool touches = ax <= sx + m_Soldier.GetWidth() && sx <= ax + m_Avatar.m_nNaturalWidth &&
                       ay <= sy + m_Soldier.GetHeight() && sy <= ay + m_Avatar.m_nNaturalHeight;
  if (!touches) return;
  if (m_Soldier.m_bBlinking && m_nElapsed > kLeaveAfter) {
    LeaveForSignIn();
    return;
  }
  if (!m_Soldier.m_bBlinking && !IsSoundPlayingOn(sDirectSound, kLeavePrompt) && !IsGlobalSoundPlaying(kLeaveClip)) {
    m_nElapsed = 0;
    m_Soldier.StartBlinking();
    StopAllGameSounds();
    ClearSoundQueue();
    PlaySoundOn(sDirectSound, kLeavePrompt);
    StopSingleGlobalSound(kQuitClip);
  }
}

void NAVGAME::LeaveForSignIn() {
  LogLine("NAVGAME - back to the sign-in screen");
  if (gpPlayerStat != nullptr) {
    gpPlayerStat->m_HubPlace.avatarX = kLeftForSignIn;
    gpPlayerStat->SetNextGame(kGameIdSignIn);
  }
  platform::PostMessage(kSwitchGameMessage);
  m_pClick = &NAVGAME::NoClick;
  m_Steps.SetStep(&NAVGAME::EmptyStep);
}

void NAVGAME::HandleMouseMove(uint32_t, int, int) {}

void NAVGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    // The screen is kept while paused and put back on resuming.
    if (TogglePause()) {
      m_PauseCopy.assign(static_cast<size_t>(platform::kScreenWidth) * platform::kScreenHeight, 0);
      GrabVirtualBufferRect(sVBHandle, m_PauseCopy.data(), 0, 0, 0, 0, 0, platform::kScreenHeight,
                            platform::kScreenWidth, platform::kScreenHeight);
    } else if (!m_PauseCopy.empty()) {
      PasteFullScreenImage(sVBHandle, m_PauseCopy.data());
    }
    return;
  }
  if (character == kEscape) {
    CloseVideo();
    StopAllGameSounds();
    ClearSoundQueue();
    StopAllGlobalSounds();
    m_Soldier.StopBlinking();
    if (gpPlayerStat != nullptr) gpPlayerStat->m_HubPlace.avatarX = kLeftForSignIn;
    ResetEscapeDelay();
    if (m_pAfterVideo == nullptr) {
      LeaveForSignIn();
    } else {
      // A transition is skipped to its arrival.
      FinishVideo();
    }
    return;
  }
  if (!sDebugKeys) return;
  switch (std::toupper(static_cast<unsigned char>(character))) {
    case 'K':
      m_nDebugMode = (m_nDebugMode + 1) % 3;
      break;
    case 'A':
      m_bCentreScroll = !m_bCentreScroll;
      break;
    case 'D':
      m_bDebugOverlay = !m_bDebugOverlay;
      break;
    default:
      break;
  }
}
