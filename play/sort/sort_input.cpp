// The sorting machine's mouse and keys: grab, drag and drop, the bee and
// the done button, and the ways out.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "play/sort/sort_game.h"
#include "players/record/player_stat.h"
#include "shell/game/leave_game.h"

namespace {

// Turns mouse and key events into play. A click is offered to the soldier first, then to the
// current down handler; Grab installs Drop and Drag for as long as a strip is held, and Drop takes
// them off again. Both ways out set m_bLeft, switch input and handlers off and end in LeftStep, so
// nothing more is played while the program switches screens.
constexpr unsigned kSpace = ' ';
constexpr unsigned kEscape = 27;
constexpr unsigned kCtrlN = 14;
// After the brain screen the child goes back to the hub.
constexpr int kAfterBrainGame = 10026;

}  // namespace

void SORTGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bInputEnabled) return;
  const platform::Point point{x, y};
  // The soldier first: through the brain screen once a picture is solved.
  if (TakeSoldierClick(m_Soldier, point, m_nPicturesThisVisit > 0, [this] { ExitFlow(); })) return;
  (this->*m_pDownHandler)(point);
}

// Not held back by m_bInputEnabled: a strip grabbed before input was switched off can still be
// dropped.
void SORTGAME::HandleButtonUp(uint32_t, int x, int y) { (this->*m_pUpHandler)(platform::Point{x, y}); }

void SORTGAME::HandleMouseMove(uint32_t, int x, int y) {
  if (!m_bMoveAccepted) return;
  m_PreviousCursor = m_Cursor;
  (this->*m_pMoveHandler)(platform::Point{x, y});
}

void SORTGAME::Grab(const platform::Point& point) {
  if (!m_bInputEnabled || !m_bMouseEnabled) return;
  for (int i = 0; i < m_nCols; ++i) {
    CSortPiece& piece = m_Pieces[static_cast<size_t>(i)];
    // The edges themselves do not count: a strip at x 60, 160 wide, is hit from 61 to 219. A click
    // on the line between two neighbours, at 220, takes neither.
    if (point.x <= piece.m_nX || point.x >= piece.m_nX + piece.m_nWidth || point.y <= piece.m_nY ||
        point.y >= piece.m_nY + piece.m_nHeight) {
      continue;
    }
    for (CSortPiece& other : m_Pieces) other.Drop();
    piece.Pick();
    m_nHeld = i;
    m_pUpHandler = &SORTGAME::Drop;
    m_pMoveHandler = &SORTGAME::Drag;
    PlaySoundOn(sDirectSound, kGrabSound);
    m_DoneButton.StopBlinking();
    m_nIdle = 0;
    break;
  }
  if (m_Bee.IsHitBy(point)) {
    m_DoneButton.StopBlinking();
    // Only the strip that loaded the shared images keeps the voices, and that is piece 0. The
    // queue must be silent, so repeated clicks do not restart the instruction.
    if (gSoundQueueActive == 0 && m_nCols > 0) m_Pieces[0].PlayInstruction();
  }
  if (m_DoneButton.IsHitBy(point)) {
    m_DoneButton.StopBlinking();
    Check();
  }
}

void SORTGAME::Drop(const platform::Point&) {
  if (m_nHeld >= 0) m_Pieces[static_cast<size_t>(m_nHeld)].Drop();
  m_nHeld = -1;
  m_pUpHandler = &SORTGAME::NoPoint;
  m_pMoveHandler = &SORTGAME::NoPoint;
  m_pDownHandler = &SORTGAME::Grab;
  m_PreviousCursor = m_Cursor;
  PlaySoundOn(sDirectSound, kDropSound);
  m_nIdle = 0;
}

void SORTGAME::Drag(const platform::Point& point) { DragRule(point.x); }

void SORTGAME::HandlersOff() {
  m_pDownHandler = &SORTGAME::NoPoint;
  m_pUpHandler = &SORTGAME::NoPoint;
  m_pMoveHandler = &SORTGAME::NoPoint;
}

void SORTGAME::Leave() {
  // A second Esc would otherwise post the exit message or award the brain items again.
  if (m_bLeft) return;
  if (m_nPicturesThisVisit == 0) {
    PlainExit();
  } else {
    ExitFlow();
  }
}

void SORTGAME::PlainExit() {
  LogLine("SORTGAME::PlainExit - message ", m_Soldier.GetExitMessage());
  m_bLeft = true;
  m_bInputEnabled = 0;
  HandlersOff();
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
  m_Steps.SetStep(&SORTGAME::LeftStep);
}

void SORTGAME::ExitFlow() {
  LogLine("SORTGAME::ExitFlow - ", m_nPicturesThisVisit, " solved");
  if (gpPlayerStat != nullptr) {
    for (int i = 0; i < m_nPicturesThisVisit; ++i) gpPlayerStat->AwardBrainItem(kStatsIndex);
  }
  // Left once: nothing more is taken until the switch.
  m_bLeft = true;
  m_bInputEnabled = 0;
  HandlersOff();
  LeaveThroughBrainScreen(*this, kAfterBrainGame);
  m_Steps.SetStep(&SORTGAME::LeftStep);
}

void SORTGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (character == kEscape) {
    Leave();
    return;
  }
  // Once the game is left, Ctrl+N must not load an item, since BeginPlay would start play again
  // during the exit.
  if (!sDebugKeys || m_bLeft) return;
  if (character == kCtrlN) {
    SetCurrentItem(CurrentItem() + 1);
    // Takes off Drop and Drag in case a strip is held, before LoadAndSet resets m_nHeld and
    // refills the pieces.
    HandlersOff();
    LoadAndPlay();
    return;
  }
  if (std::toupper(static_cast<unsigned char>(character)) == 'D') m_bShowClock = !m_bShowClock;
}
