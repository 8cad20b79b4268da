// The sorting machine's frames: the frame gate, play with its drag rule
// and reminder, the check and the solved picture.
#include <cstdio>

#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/sort/sort_game.h"
#include "players/record/player_stat.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

void SORTGAME::ProcessGame() {
  // Between due frames nothing below runs, so the clocks, the sound queue and the current step
  // advance together, once per frame.
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock += m_Gate.m_nElapsed;
  m_nIdle += m_Gate.m_nElapsed;
  ServiceSoundQueue();
  // Allows one new move this frame. DragRule uses it up, so two calls to it in the same frame
  // cannot swap twice.
  m_bMoveAccepted = 1;
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
  m_Steps.Run();
  if (m_bShowClock) DrawClock();
  DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// ---- Play ----

void SORTGAME::BeginPlay() {
  m_Steps.SetStep(&SORTGAME::PlayStep);
  m_bInputEnabled = 1;
  m_pDownHandler = &SORTGAME::Grab;
  m_pUpHandler = &SORTGAME::NoPoint;
  m_pMoveHandler = &SORTGAME::NoPoint;
  if (m_nCols > 0) m_Pieces[0].PlayInstruction();
  m_nIdle = 0;
}

void SORTGAME::PlayStep() {
  DrawStage();
  if (m_nHeld >= 0) DragRule(m_Cursor.x);
  // m_nIdle keeps growing while sounds play, so an overdue reminder comes as soon as all is quiet.
  // The reset below makes it repeat after another kReminderIdle.
  if (m_nIdle >= kReminderIdle && !IsAnySoundPlayingAtAll() && gSoundQueueActive == 0) {
    PlaySoundQueue(1, kReminderClip);
    m_DoneButton.StartBlinkingFor(kReminderBlinks);
    m_nIdle = 0;
  }
}

void SORTGAME::DragRule(int x) {
  if (m_nHeld < 0 || !m_bMoveAccepted) return;
  // The swap sound paces the drag: a pointer held beyond the strip moves it one place, then waits
  // for the sound to end.
  if (IsSoundPlayingOn(sDirectSound, kSwapSound)) return;
  m_bMoveAccepted = 0;
  const CSortPiece& held = m_Pieces[static_cast<size_t>(m_nHeld)];
  const int direction = SortDragDirection(x, held.m_nX, held.m_nWidth);
  // The step works on a local copy, written back only if the strip moved. With {2, 0, 1}, strip 2
  // held and pulled left, it becomes {2, 1, 0}.
  SortPositions positions = Positions();
  if (!SortDragStep(positions, m_nCols, m_nHeld, direction)) return;
  SetPositions(positions);
  PlaySoundOn(sDirectSound, kSwapSound);
}

void SORTGAME::AfterFlightDragging(Step next) {
  m_Steps.AfterCondition(
      [this] {
        // The bee's x stands in for the pointer. A strip already in place is no longer pulled,
        // though the bee flies on to its target.
        if (m_nHeld >= 0 && !m_Pieces[static_cast<size_t>(m_nHeld)].IsInPlace()) DragRule(m_Bee.m_nX);
        return m_Bee.IsAtTarget() != 0;
      },
      nullptr, next);
}

// ---- The check and the solved picture ----

void SORTGAME::Check() {
  m_DoneButton.Press();
  // A wrong answer returns early, leaving the step and handlers alone, so play simply goes on.
  if (!IsSortSolved(Positions(), m_nCols)) {
    ClearSoundQueue();
    StopAllGameSounds();
    PlaySoundQueue(2, kCheckSound, kWrongSound);
    ++m_nFailed;
    LogLine("SORTGAME::Check - not yet, ", m_nFailed, " failed");
    return;
  }
  StopSingleGlobalSound(kIntroClip);
  ClearSoundQueue();
  HandlersOff();
  PlaySoundQueue(3, kCheckSound, kRightSound, kPraiseSound);
  SetCurrentItem(CurrentItem() + 1);
  ++m_nSolved;
  ++m_nPicturesThisVisit;
  LogLine("SORTGAME::Check - solved, ", m_nSolved, " in this visit");
  DrawFinished();
  m_Steps.SetStep(&SORTGAME::SolvedStep);
}

void SORTGAME::SolvedStep() {
  DrawFinished();
  if (gSoundQueueActive != 0) return;
  PlaySoundQueue(1, kSilence01);
  m_Steps.AfterVoice(&SORTGAME::LoadAndPlay);
}

// The game has handed over; its last screen stays until the switch.
void SORTGAME::LeftStep() { DrawCurrent(); }
