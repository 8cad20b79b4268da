// The gold-cart game's input: the mouse steering the train, the click that
// leaves by the soldier, and the keys.
#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "play/gold/gold_game.h"

namespace {

constexpr unsigned kSpace = ' ';
constexpr unsigned kEscape = 27;

}  // namespace

void GOLDGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bClicksEnabled || m_bLeaving) return;
  // While the soldier walks off a click brings him back; a click while the
  // train touches him sends him off, and the game is left once he is gone.
  if (m_Soldier.IsAway()) {
    m_Soldier.Toggle();
    return;
  }
  if (m_Soldier.Intersects(m_Train)) {
    LogLine("GOLDGAME - the train is at the soldier: leaving");
    StopAllGlobalSounds();
    ClearSoundQueue();
    m_Soldier.Leave();
    return;
  }
  (this->*m_pClickHandler)(platform::Point{x, y});
}

void GOLDGAME::HandleMouseMove(uint32_t, int x, int y) {
  if (!m_bMoveAllowed) return;
  m_bMoveAllowed = 0;
  m_PreviousPoint = m_Cursor;
  m_Cursor = platform::Point{x, y};
  m_Hand.SetPosition(x, y);
  (this->*m_pMoveHandler)(m_Cursor);
}

void GOLDGAME::SteerTrain(const platform::Point& point) {
  // The cursor went back to the centre after the last move, so the whole
  // way from there is this move, however far.
  m_nMoveSum += point.x - m_PreviousPoint.x;
  platform::SetCursorPos(kCentreX, kCentreY);
  m_Cursor = platform::Point{kCentreX, kCentreY};
  MoveTrain(m_nMoveSum);
  m_nMoveSum = 0;
}

void GOLDGAME::Leave() {
  if (m_bLeaving) return;
  m_bLeaving = true;
  LogLine("GOLDGAME - leaving, message ", m_Soldier.GetExitMessage());
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

void GOLDGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (character == kEscape) {
    StopAllGlobalSounds();
    ClearSoundQueue();
    Leave();
    return;
  }
  if (sDebugKeys && (character == '|' || character == '\\')) m_bDebugOverlay = !m_bDebugOverlay;
}
