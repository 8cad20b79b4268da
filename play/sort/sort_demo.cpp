// The sorting machine's demonstration on the first visit: the bee carries
// each strip to its column, then presses the done button.
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/sort/sort_game.h"

void SORTGAME::StartDemonstration() {
  m_bFirstPass = 1;
  PlaySoundQueue(1, kDemoClipA);
  m_Steps.AfterVoice(nullptr, &SORTGAME::DemoPick);
}

namespace {

// The first piece, in piece order, that stands off its column; -1 when the
// picture is whole.
int FirstPieceOffColumn(const SortPositions& positions, int cols) {
  for (int i = 0; i < cols; ++i) {
    if (positions[static_cast<size_t>(i)] != i) return i;
  }
  return -1;
}

}  // namespace

void SORTGAME::DemoPick() {
  m_bInputEnabled = 0;
  const int next = FirstPieceOffColumn(Positions(), m_nCols);
  if (next < 0) {
    DemoToDone();
    return;
  }
  const CSortPiece& piece = m_Pieces[static_cast<size_t>(next)];
  m_Bee.FlyTo(piece.m_nX, piece.m_nY + kBeeBelowStrip);
  // Nothing moves while the bee flies: the same piece is the one taken.
  m_Steps.AfterFlight(m_Bee, nullptr, &SORTGAME::DemoTake);
}

void SORTGAME::DemoTake() {
  const int next = FirstPieceOffColumn(Positions(), m_nCols);
  m_Bee.PointAndHold(kBeeHoldPoints);
  for (CSortPiece& piece : m_Pieces) piece.Drop();
  m_Pieces[static_cast<size_t>(next)].Pick();
  m_nHeld = next;
  PlaySoundOn(sDirectSound, kGrabSound);
  if (m_bFirstPass) AppendSoundQueue(1, kDemoClipB);
  m_Steps.AfterVoice(nullptr, &SORTGAME::DemoCarry);
}

void SORTGAME::DemoCarry() {
  const CSortPiece& held = m_Pieces[static_cast<size_t>(m_nHeld)];
  // The strip that stands where the held one belongs.
  const int target = SortStripAt(Positions(), m_nCols, held.GetColumn());
  const CSortPiece& there = m_Pieces[static_cast<size_t>(target < 0 ? m_nHeld : target)];
  m_Bee.FlyTo(there.m_nX, there.m_nY + kBeeBelowStrip);
  AfterFlightDragging(&SORTGAME::DemoPut);
}

void SORTGAME::DemoPut() {
  if (m_nHeld >= 0) m_Pieces[static_cast<size_t>(m_nHeld)].Drop();
  m_nHeld = -1;
  PlaySoundQueue(2, kDropSound, kSilence01);
  m_Bee.StopPointing();
  if (m_bFirstPass) AppendSoundQueue(1, kDemoClipC);
  m_bFirstPass = 0;
  m_Steps.AfterVoice(nullptr, &SORTGAME::DemoPick);
}

void SORTGAME::DemoToDone() {
  m_Bee.FlyTo(m_DoneButton.m_nX, m_DoneButton.m_nY);
  AppendSoundQueue(1, kDemoClipD);
  m_Steps.AfterCondition([this] { return gSoundQueueActive == 0 && m_Bee.IsAtTarget(); }, nullptr,
                         &SORTGAME::DemoPressDone);
}

void SORTGAME::DemoPressDone() {
  m_Bee.Point(1);
  m_Bee.FlyHome();
  m_Bee.SetArrivalFacing(CFlyingGuide::kFacingLeft);
  Check();
  AppendSoundQueue(1, kDemoClipE);
}
