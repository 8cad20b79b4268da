// The crossword's demonstration: on layout 1 the bee shows the board, the
// words across and down, the pictures and the two racks, plays the
// butterfly's 'F' itself, and then lets the child play the child's 'F'.
// Nothing in it is counted. The menu follows.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "words/crossword/cross_game.h"

namespace {

// The bee stays this far from what it shows.
constexpr int kBeeGap = 6;
constexpr int kDemoLayout = 1;

}  // namespace

void CROSSGAME::StartDemonstration() {
  LogLine("CROSSGAME::StartDemonstration()");
  m_bDemo = 1;
  m_nMode = kModeNone;
  m_pTurn = m_pMover = nullptr;
  UseBackground(kPlayBackground);
  PlaceSides(true);
  SetUpBoard(kDemoLayout);
  m_WonWords.clear();
  m_bFirstWrongMoveDone = m_bPictureMistakeDone = m_bAfterExplanation = m_bInExplanation = false;

  // Each side gets an 'F' (the butterfly the first, the child the next),
  // then two tiles dealt as in a match.
  CCrossPlayer* sides[] = {&m_Butterfly, &m_Child};
  int given = 0;
  for (int row = 0; row < m_Board.GetRows() && given < 2; ++row) {
    for (int column = 0; column < m_Board.GetColumns() && given < 2; ++column) {
      if (m_Board.Cell(row, column).GetLetter() != 'F') continue;
      sides[given++]->TakeTile(m_Board.DealTileOf(row, column));
    }
  }
  for (CCrossPlayer* side : sides) {
    while (side->TileCount() < CCrossPlayer::kRackSize && side->Deal(m_Board) != nullptr) {
    }
    side->SortRack(true);
  }
  LogLine("CROSSGAME::StartDemonstration - racks ", m_Child.RackLetters(), " ", m_Butterfly.RackLetters());

  EnterPlayScreen();
  PlaySoundQueue(2, crossclip::kDemoWelcome, static_cast<int>(kCrossSilence05));
  m_Steps.AfterVoice(&CROSSGAME::DemoShowBoard);
}

void CROSSGAME::DemoShowBoard() {
  // Beside the first row, on the right.
  const CCrossTile& first = m_Board.Cell(0, 0);
  const int right = first.m_nX + m_Board.GetColumns() * m_Board.GetTileWidth();
  BeePointsThenSays(right + kBeeGap, first.m_nY - m_Bee.GetHeight() / 2, {crossclip::kDemoBoard},
                    &CROSSGAME::DemoShowColumn);
}

void CROSSGAME::DemoShowColumn() {
  // Beside the first column, on the left.
  const CCrossTile& first = m_Board.Cell(0, 0);
  BeePointsThenSays(first.m_nX - m_Bee.GetWidth() - kBeeGap, first.m_nY + m_Board.GetTileHeight(),
                    {crossclip::kDiss, crossclip::kDemoDown}, &CROSSGAME::DemoShowPictures);
}

void CROSSGAME::DemoShowPictures() {
  BeePointsThenSays(CCrossBoard::kStripSlotWidth, CCrossBoard::kStripBottom + kBeeGap,
                    {static_cast<int>(kCrossSilence20), crossclip::kDemoPictures}, &CROSSGAME::DemoShowYourRack);
}

void CROSSGAME::DemoShowYourRack() {
  BeePointsThenSays(m_Child.RackRight() + kBeeGap, m_Child.RackY() - m_Bee.GetHeight(),
                    {crossclip::kDiss, crossclip::kDemoYourRack}, &CROSSGAME::DemoShowOtherRack);
}

void CROSSGAME::DemoShowOtherRack() {
  BeePointsThenSays(m_Butterfly.RackX(0) - m_Bee.GetWidth() - kBeeGap, m_Butterfly.RackY() - m_Bee.GetHeight(),
                    {crossclip::kDemoOtherRack}, 
                    &CROSSGAME::DemoBeeMoves);
}

void CROSSGAME::DemoBeeMoves() {
  m_pTurn = m_pMover = &m_Butterfly;
  ComputerMove();
}

void CROSSGAME::DemoAfterBeeMove() {
  m_pTurn = nullptr;
  m_Board.ClearCompletedWords();
  PlaySoundQueue(4, crossclip::kDiss, crossclip::kDemoWordWon, static_cast<int>(kCrossSilence20),
                 crossclip::kDemoYourTurn);
  BeeFliesBeside(m_Child);
  m_Steps.AfterVoice(&CROSSGAME::DemoChildsTurn);
}

void CROSSGAME::DemoChildsTurn() {
  m_pTurn = m_pMover = &m_Child;
  m_Child.BlinkRack(true);
  OpenHumanTurn();
}

void CROSSGAME::DemoAfterChildMove() {
  m_pTurn = nullptr;
  m_bInputEnabled = 0;
  m_Board.ClearCompletedWords();
  m_Bee.FlyHome();
  // After the praise the move brought.
  m_Steps.AfterVoice(&CROSSGAME::DemoClosing);
}

void CROSSGAME::DemoClosing() {
  PlaySoundQueue(3, crossclip::kDemoMostPictures, static_cast<int>(kCrossSilence20), crossclip::kDemoLetsPlay);
  m_Steps.AfterVoice(&CROSSGAME::DemoFinish);
}

void CROSSGAME::DemoFinish() {
  LogLine("CROSSGAME::DemoFinish()");
  StopHints();
  EnterMenu();
}
