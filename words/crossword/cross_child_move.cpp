// A child's move in the crossword (or the second player's): choosing a
// rack tile, dropping it on a cell, what a wrong cell brings (the long
// explanation once a turn, then the bee's help), the idle hints, and the
// landing of a tile that any side has played.
#include "common/debug_log.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "words/crossword/cross_game.h"

// Runs a human side's turn as a chain of steps, where each step draws or waits for a voice and
// then names the next. A click that drops the held tile on a free cell goes to RightMove or
// WrongMove by comparing letters. A right move stores cell, tile, mover and continuation in
// members, and LandingStep uses them once the tiles are at rest. A later wrong move runs through
// WrongMoveBeeFlies, WrongMoveTileBack and WrongMoveDone with input off throughout. This step
// draws the scene even when no hint is due, and after the long explanation it gives only the
// reminder.
void CROSSGAME::PlayIdleStep() {
  DrawPlayScene();
  if (m_pTurn == nullptr || IsComputer(m_pTurn) || !m_bInputEnabled) return;
  if (m_bAfterExplanation) {
    if (IdleFor(kReminderEvery)) {
      PlayClip(crossclip::kClickThePicture);
      m_nIdleTime = 0;
    }
    return;
  }
  if (!IdleFor(m_bDemo ? kDemoHintEvery : kHintEvery)) return;
  m_nIdleTime = 0;
  if (m_pTurn->GetSelectedTile() != nullptr) {
    PlaySoundQueue(2, crossclip::kDiss, m_bDemo ? crossclip::kDemoIdleWithTile : crossclip::kHintWithTile);
    m_Board.BlinkHiddenCells(true);
  } else {
    PlaySoundQueue(2, crossclip::kDiss, m_bDemo ? crossclip::kDemoIdleNoTile : crossclip::kHintNoTile);
    m_pTurn->BlinkRack(true);
  }
}

// The order of the tests decides what a click means: the bee first, then the rack, then a board
// cell. A cell counts only while a tile is held.
void CROSSGAME::PlayClick(const platform::Point& point) {
  if (!m_bInputEnabled || m_pTurn == nullptr || IsComputer(m_pTurn)) return;
  CCrossPlayer& side = *m_pTurn;
  CCrossTile* held = side.GetSelectedTile();

  if (m_Bee.IsHitBy(point)) {
    // A hint starts only in silence, but the click is used up either way, so it cannot fall
    // through to a tile or cell behind the bee.
    if (gSoundQueueActive == 0 && !IsAnySoundPlayingAtAll()) {
      const char* hint = held != nullptr ? (m_bDemo ? crossclip::kDemoBeeWithTile : crossclip::kHintWithTile)
                                         : (m_bDemo ? crossclip::kDemoBeeNoTile : crossclip::kHintNoTile);
      PlaySoundQueue(2, static_cast<int>(kCrossClickSound), hint);
    }
    return;
  }

  if (side.RackTileAt(point) != nullptr) {
    side.SelectTileAt(point);
    m_nIdleTime = 0;
    if (m_bInExplanation) {
      // A new choice cuts the long explanation short.
      m_bInExplanation = false;
      // These are the flags ExplanationDone would have set; the new step replaces the wait for the
      // voice, so they are set here instead.
      m_bAfterExplanation = true;
      // Must come before the click sound below, which it would otherwise cut off.
      StopEverySound();
      m_Steps.SetStep(&CROSSGAME::PlayIdleStep);
    }
    if (m_bDemo) PlayClip(crossclip::kDemoBeeWithTile);
    PlaySoundOn(sDirectSound, kCrossClickSound);
    return;
  }

  if (held == nullptr) return;
  CCrossTile* cell = m_Board.FreeCellAt(point);
  if (cell == nullptr) return;
  StopHints();
  if (cell->GetLetter() == held->GetLetter()) {
    RightMove(*cell, *held);
  } else {
    WrongMove(*cell, *held);
  }
}

// Keeps at most one cell lifted: the old one is put down before the new one rises. While the
// pointer stays on a cell the early return leaves it alone, so the cell speaks on entry and not at
// every mouse move.
void CROSSGAME::PlayHover(const platform::Point& point) {
  const bool holding = m_bInputEnabled && m_pTurn != nullptr && m_pTurn->GetSelectedTile() != nullptr;
  CCrossTile* cell = holding ? m_Board.FreeCellAt(point) : nullptr;
  if (cell == m_pHoverCell) return;
  if (m_pHoverCell != nullptr) {
    m_pHoverCell->m_bLifted = false;
    m_pHoverCell->ForgetSpoken();
  }
  m_pHoverCell = cell;
  if (cell == nullptr) return;
  cell->m_bLifted = true;
  cell->Speak();
}

void CROSSGAME::RightMove(CCrossTile& cell, CCrossTile& tile) {
  LogLine("CROSSGAME::RightMove - ", cell.GetLetter(), " at ", cell.m_nRow, ",", cell.m_nColumn);
  // Input goes off before PlayHover is called below: without input PlayHover finds no cell for any
  // point, and so the lifted cell is put down.
  m_bInputEnabled = 0;
  m_bInExplanation = false;
  PlaySoundOn(sDirectSound, kCrossClickSound);
  PlaySoundOn(sDirectSound, kCrossSwapSound);
  if (m_bDemo) {
    PlayClip(crossclip::kDemoRightMove);
  } else if (IsChild(m_pTurn)) {
    ++m_nCorrect;
  }
  PlayHover(platform::Point{-1, -1});
  // LandingStep works from these members some frames later, so the cell and the tile must stay in
  // place until the tile has landed.
  m_pTargetCell = &cell;
  m_pMoveTile = &tile;
  m_pMover = m_pTurn;
  tile.SetTileTarget(cell.m_dX, cell.m_dY);
  m_pAfterLanding = m_bDemo ? &CROSSGAME::DemoAfterChildMove : &CROSSGAME::AfterMove;
  m_Steps.SetStep(&CROSSGAME::LandingStep);
}

void CROSSGAME::WrongMove(CCrossTile& cell, CCrossTile& tile) {
  LogLine("CROSSGAME::WrongMove - ", tile.GetLetter(), " on ", cell.GetLetter());
  if (IsChild(m_pTurn) && !m_bDemo) ++m_nIncorrect;
  m_pMoveTile = &tile;
  // Input stays on during the first explanation, so the player can cut it short by choosing
  // another tile. Later mistakes in the turn switch input off until WrongMoveDone.
  if (!m_bFirstWrongMoveDone) {
    // The long explanation, once a turn: "that is ..., but this is ...".
    m_bFirstWrongMoveDone = true;
    m_bInExplanation = true;
    PlaySoundQueue(5, crossclip::kWrongThatIs, crossclip::Letter(tile.GetLetter()), crossclip::kWrongButThisIs,
                   crossclip::Letter(cell.GetLetter()), crossclip::kWrongTryAgain);
    m_Steps.AfterVoice(&CROSSGAME::ExplanationDone);
    return;
  }
  m_bInputEnabled = 0;
  PlayClip(m_bDemo ? crossclip::kDemoWrongMove : crossclip::kWrongAgain);
  m_Steps.AfterVoice(&CROSSGAME::WrongMoveBeeFlies);
}

void CROSSGAME::ExplanationDone() {
  m_bInExplanation = false;
  m_bAfterExplanation = true;
}

void CROSSGAME::WrongMoveBeeFlies() {
  const CCrossTile* cell = m_pMoveTile != nullptr ? m_Board.FindFreeCellOf(m_pMoveTile->GetLetter()) : nullptr;
  // With no free cell for this letter there is nothing to point at, so the tile goes back at once.
  if (cell == nullptr) {
    WrongMoveTileBack();
    return;
  }
  const int level = m_LetterLevel.GetLevel();
  // Letter levels 1, 2 and 3 take clips 0, 1 and 2; anything higher would also take clip 2.
  const char* clip = m_bDemo ? crossclip::kDemoPointAtCell : crossclip::kWrongPointByLevel[level <= 2 ? level - 1 : 2];
  // The bee overlaps the cell's top-right corner by 10 pixels each way. For a cell at (200, 150),
  // 40 wide, and a bee 60 high, this gives (230, 100).
  BeePointsThenSays(cell->m_nX + m_Board.GetTileWidth() - 10, cell->m_nY - m_Bee.GetHeight() + 10, {clip},
                    &CROSSGAME::WrongMoveTileBack);
}

void CROSSGAME::WrongMoveTileBack() {
  PlayClip(crossclip::kWrongTileBack);
  if (m_pTurn != nullptr) m_pTurn->Deselect();
  PlayHover(platform::Point{-1, -1});
  m_Bee.FlyHome();
  m_Steps.AfterVoice(&CROSSGAME::WrongMoveDone);
}

void CROSSGAME::WrongMoveDone() { m_bInputEnabled = 1; }

// Stops all three racks, so the caller need not know which side was blinking.
void CROSSGAME::StopHints() {
  m_Board.BlinkHiddenCells(false);
  m_Child.BlinkRack(false);
  m_Butterfly.BlinkRack(false);
  m_Bee.BlinkRack(false);
}

void CROSSGAME::LandingStep() {
  DrawPlayScene();
  // Runs again each frame until the mover's whole rack is at rest, not only the played tile.
  if (m_pMover == nullptr || !m_pMover->AllRackTilesAtRest()) return;
  PlaySoundOn(sDirectSound, kCrossLidSound);
  if (m_pTargetCell != nullptr && m_pMoveTile != nullptr) {
    // The cell takes over the tile before the tile leaves the rack, and the search for completed
    // words comes after both so that it sees the new letter.
    m_Board.MarkUncovered(*m_pTargetCell, *m_pMoveTile);
    m_pMover->RemoveTile(m_pMoveTile);
  }
  m_Board.FindCompletedWords(true);
  // The continuation is copied and cleared, and the main step set, before it is called. It may set
  // a step or a landing of its own, which would be overwritten if this were done afterwards.
  const Step after = m_pAfterLanding;
  m_pAfterLanding = nullptr;
  m_Steps.SetStep(m_Steps.GetMainStep());
  if (after != nullptr) (this->*after)();
}
