// The bee at work: its own move against the child (the cell from the move
// search, the demonstration's 'F'), shown step by step (it flies to the
// tile, points, takes it, flies to the cell, points and drops it), and
// the guiding it does elsewhere: flying beside a rack, or pointing at
// something before it speaks.
#include <cstdlib>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "words/crossword/cross_computer.h"
#include "words/crossword/cross_game.h"

namespace {

// Where the bee stops by a tile it is about to take.
constexpr int kTileRightInset = 15;
constexpr int kAboveTile = 30;
// From the cell's top right corner the bee moves this far up and left.
constexpr int kDropOffset = 25;
constexpr int kPointCount = 3;

}  // namespace

void CROSSGAME::BeePointsThenSays(double x, double y, SoundArgs clips, Step next) {
  m_BeeClips = std::move(clips);
  m_pAfterBeeSays = next;
  m_Bee.FlyTo(x, y);
  m_Steps.AfterFlight(m_Bee, &CROSSGAME::BeePointArrived);
}

void CROSSGAME::BeePointArrived() {
  m_Bee.Point(kPointCount);
  m_Steps.AfterPointing(m_Bee, &CROSSGAME::BeePointDone);
}

void CROSSGAME::BeePointDone() {
  PlaySoundQueueList(static_cast<int>(m_BeeClips.size()), m_BeeClips);
  m_Steps.AfterVoice(m_pAfterBeeSays);
}

void CROSSGAME::BeeFliesBeside(const CCrossPlayer& player) {
  m_Bee.FlyTo(player.RackRight() + 8, player.RackY() - m_Bee.GetHeight() + 16);
}

void CROSSGAME::ComputerMove() {
  CCrossPlayer& mover = *m_pMover;
  m_bInputEnabled = 0;
  CCrossTile* cell = nullptr;
  int slot = -1;
  if (m_bDemo) {
    // The demonstration always plays an 'F'.
    cell = m_Board.FindFreeF();
    slot = mover.SlotOfLetter('F');
    if (cell != nullptr && slot < 0) ShowMessageBox("Error::Can't find player tile F");
  } else {
    cell = CrossBestMove(m_Board, mover, *OtherSide(&mover), m_Difficulty.GetSwitches());
    if (cell != nullptr) {
      slot = mover.SlotOfLetter(cell->GetLetter());
      if (slot < 0) ShowMessageBox("Error::GetRightMostTile returned NULL");
    }
  }
  if (cell == nullptr || slot < 0) {
    // No move can be made: the demonstration ends, a match goes on.
    if (m_bDemo) {
      DemoFinish();
    } else {
      TurnChange();
    }
    return;
  }
  m_pTargetCell = cell;
  m_pMoveTile = mover.RackTile(slot);
  if (!m_bDemo && mover.TileCount() > 1) {
    PlaySoundQueue(3, crossclip::kBeeThinks[std::rand() % 3], crossclip::kBeeChooses[std::rand() % 3],
                   crossclip::Letter(cell->GetLetter()));
  }
  m_Bee.FlyTo(m_pMoveTile->m_nX + m_Board.GetTileWidth() - kTileRightInset, m_pMoveTile->m_nY - kAboveTile);
  m_Steps.AfterCondition([this] { return gSoundQueueActive == 0 && m_Bee.IsAtTarget(); },
                         &CROSSGAME::ComputerPointsAtTile);
}

void CROSSGAME::ComputerPointsAtTile() {
  m_Bee.Point(kPointCount);
  m_Steps.AfterPointing(m_Bee, &CROSSGAME::ComputerTakesTile);
}

void CROSSGAME::ComputerTakesTile() {
  PlaySoundOn(sDirectSound, kCrossClickSound);
  if (m_bDemo) {
    PlayClip(crossclip::kDemoTakeF);
  } else {
    PlaySoundQueue(2, crossclip::kBeeTakes[std::rand() % 3], crossclip::Letter(m_pMoveTile->GetLetter()));
  }
  m_Steps.AfterVoice(&CROSSGAME::ComputerFliesToCell);
}

void CROSSGAME::ComputerFliesToCell() {
  m_pMoveTile->StartBlinking();
  if (m_bDemo) {
    PlayClip(crossclip::kDemoPutF);
  } else {
    PlaySoundQueue(2, crossclip::kDiss, static_cast<int>(kCrossSilence10));
  }
  m_Bee.FlyTo(m_pTargetCell->m_nX + m_Board.GetTileWidth(), m_pTargetCell->m_nY);
  m_Steps.AfterCondition([this] { return gSoundQueueActive == 0 && m_Bee.IsAtTarget(); },
                         &CROSSGAME::ComputerMovesUpLeft);
}

void CROSSGAME::ComputerMovesUpLeft() {
  m_Bee.FlyTo(m_Bee.m_dX - kDropOffset, m_Bee.m_dY - kDropOffset);
  m_Steps.AfterFlight(m_Bee, &CROSSGAME::ComputerPointsAtCell);
}

void CROSSGAME::ComputerPointsAtCell() {
  m_Bee.Point(kPointCount);
  m_Steps.AfterPointing(m_Bee, &CROSSGAME::ComputerDrops);
}

void CROSSGAME::ComputerDrops() {
  PlaySoundOn(sDirectSound, kCrossClickSound);
  PlaySoundOn(sDirectSound, kCrossSwapSound);
  m_pMoveTile->StopBlinking();
  m_pMoveTile->SetTileTarget(m_pTargetCell->m_dX, m_pTargetCell->m_dY);
  m_pAfterLanding = &CROSSGAME::ComputerLanded;
  m_Steps.SetStep(&CROSSGAME::LandingStep);
}

void CROSSGAME::ComputerLanded() {
  m_Bee.FlyHome();
  if (m_bDemo) {
    DemoAfterBeeMove();
  } else {
    AfterMove();
  }
}
