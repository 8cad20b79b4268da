// The picture puzzle's clicks, moves and keys, and the two ways out.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "play/picmatch/picmatch_game.h"
#include "players/record/player_stat.h"
#include "shell/game/leave_game.h"

namespace {

// Turns mouse and key events into puzzle actions through two swappable member pointers, one for
// clicks and one for moves, so that each screen decides what a point means. A click goes to the
// soldier first and then to the current click handler, which opens the board from the title or
// turns a piece during play. Turning the last piece right leads to the solved sequence, and
// leaving goes either by a plain message or through the brain screen, depending on whether
// m_nSolved is above zero.
constexpr unsigned kSpace = ' ';
constexpr unsigned kEscape = 27;
constexpr unsigned kCtrlN = 14;

}  // namespace

void PICMATCHGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bInputEnabled) return;
  const platform::Point point{x, y};
  // The soldier first: through the brain screen once a puzzle is solved.
  if (TakeSoldierClick(m_Soldier, point, m_nSolved > 0, [this] { ExitFlow(); })) return;
  (this->*m_pClickHandler)(point);
}

void PICMATCHGAME::HandleMouseMove(uint32_t, int x, int y) { (this->*m_pMoveHandler)(platform::Point{x, y}); }

void PICMATCHGAME::ClickTitle(const platform::Point& point) {
  if (point.x <= kStartLeft || point.x >= kStartRight || point.y <= kStartTop || point.y >= kStartBottom) return;
  StopAllGameSounds();
  ClearSoundQueue();
  PlaySoundOn(sDirectSound, kClickSound);
  // The handler is dropped before the voice is waited for, so a second click on the start area
  // cannot queue OpenBoard again.
  m_pClickHandler = &PICMATCHGAME::NoPoint;
  m_Steps.AfterVoice(&PICMATCHGAME::OpenBoard);
}

void PICMATCHGAME::ClickPlay(const platform::Point& point) {
  if (!m_bInputEnabled || !m_bClicksEnabled) return;
  if (m_Bee.IsHitBy(point)) {
    PlaySoundQueue(1, kBeeClip);
    return;
  }
  CPicMatchPiece* piece = m_Board.PieceAt(point);
  if (piece == nullptr) return;
  if (CurrentPuzzle() >= kFirstUnlockedPuzzle) {
    // Every piece moves, right or not: the puzzle is solved once all are.
    piece->NextTile();
    m_Board.m_pSelected = piece;
    PlaySoundOn(sDirectSound, kClickSound);
    if (m_Board.AllCorrect()) {
      ++m_nSolved;
      StartSolved();
    }
    return;
  }
  // Before that a piece that is right stays where it is.
  if (piece->IsCorrect()) return;
  piece->NextTile();
  m_Board.m_pSelected = piece;
  PlaySoundOn(sDirectSound, kClickSound);
  // Nothing is counted here: AfterPieceFixed raises m_nSolved once the praise has ended, if the
  // whole board is right.
  if (piece->IsCorrect()) StartPieceFixed();
}

void PICMATCHGAME::HoverPlay(const platform::Point& point) {
  CPicMatchPiece* piece = m_Board.PieceAt(point);
  // Moving within one piece ends here, so the hover sound starts only when the pointer enters
  // another piece.
  if (piece == m_Board.m_pSelected) return;
  m_Board.m_pSelected = piece;
  if (piece == nullptr) return;
  StopSoundOn(sDirectSound, kHoverSound);
  PlaySoundOn(sDirectSound, kHoverSound);
}

void PICMATCHGAME::HandlersOff() {
  m_pClickHandler = &PICMATCHGAME::NoPoint;
  m_pMoveHandler = &PICMATCHGAME::NoPoint;
}

void PICMATCHGAME::PlainExit() {
  LogLine("PICMATCHGAME::PlainExit - message ", m_Soldier.GetExitMessage());
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
}

void PICMATCHGAME::ExitFlow() {
  const int afterBrain = BackGameIdAfter(GameLeft());
  LogLine("PICMATCHGAME::ExitFlow - ", m_nSolved, " solved, after the brain screen ", afterBrain);
  if (gpPlayerStat != nullptr) {
    // One award for each solved puzzle: with m_nSolved at 3, the item is awarded three times.
    for (int i = 0; i < m_nSolved; ++i) gpPlayerStat->AwardBrainItem(kStatsIndex);
  }
  // Left once: nothing more is taken until the switch.
  m_bInputEnabled = 0;
  HandlersOff();
  LeaveThroughBrainScreen(*this, afterBrain);
  m_Steps.SetStep(&PICMATCHGAME::LeftStep);
}

void PICMATCHGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    TogglePause();
    return;
  }
  if (character == kEscape) {
    // ExitFlow sets LeftStep, so a second Escape stops here instead of awarding the same puzzles
    // again.
    if (m_Steps.IsStep(&PICMATCHGAME::LeftStep)) return;
    if (m_nSolved == 0) {
      PlainExit();
    } else {
      ExitFlow();
    }
    return;
  }
  if (!sDebugKeys) return;
  if (character == kCtrlN) {
    AdvancePuzzle();
    LoadCurrentPuzzle();
    // Clicks are refused while the pieces scramble; StartPlay turns input on again after the last
    // one.
    m_bInputEnabled = 0;
    StartScramble();
    return;
  }
  if (std::toupper(static_cast<unsigned char>(character)) == 'D') m_bDebugOverlay = !m_bDebugOverlay;
}
