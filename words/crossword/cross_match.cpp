// A crossword match: the board and the sides set up, the turns, and the
// end of the match with its record, its voices and the gallery after it.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "words/crossword/cross_game.h"

// The layout number goes in first because the two loads take none themselves. The image sets
// follow the letter level, so that level must be set before this is called.
void CROSSGAME::SetUpBoard(int layout) {
  m_Board.SetLayoutNumber(layout);
  m_Board.LoadLayout();
  m_Board.LoadStripPictures();
  m_Board.SetImageSets(m_LetterLevel.GetBoardImageSet(), m_LetterLevel.GetDeckImageSet());
  m_pHoverCell = nullptr;
}

void CROSSGAME::EnterPlayScreen() {
  // Input stays off through the announcement of the first turn; OpenHumanTurn switches it on.
  m_bInputEnabled = 0;
  m_pClickHandler = &CROSSGAME::PlayClick;
  m_pMoveHandler = &CROSSGAME::PlayHover;
  m_Steps.SetMainStep(&CROSSGAME::PlayIdleStep);
  m_Steps.SetDraw(&CROSSGAME::DrawPlayScene);
  m_Steps.SetStep(&CROSSGAME::PlayIdleStep);
}

// The second rack and stack go to the butterfly with two players and to the bee otherwise. All
// three sides are emptied first, so nothing of an earlier match stays in a rack or stack, even for
// a side that does not play.
void CROSSGAME::PlaceSides(bool twoSides) {
  m_Child.Clear();
  m_Butterfly.Clear();
  m_Bee.Clear();
  m_Child.Place(kChildRackX, kChildRackY, kChildStackX, kChildStackY);
  if (twoSides) {
    m_Butterfly.Place(kOtherRackX, kOtherRackY, kOtherStackX, kOtherStackY);
    m_Bee.Place(kGuideBeeX, kGuideBeeY, kOtherStackX, kOtherStackY);
  } else {
    // The butterfly waits off the screen.
    m_Butterfly.Place(-kOtherRackX, -kOtherRackY, -kOtherStackX, -kOtherStackY);
    m_Bee.Place(kOtherRackX, kOtherRackY, kOtherStackX, kOtherStackY);
  }
}

// Every side but the child has the child as its opposite. The child's own opposite depends on the
// mode, except that in the demonstration it is the butterfly whatever the mode says.
CCrossPlayer* CROSSGAME::OtherSide(const CCrossPlayer* side) {
  if (side != &m_Child) return &m_Child;
  return m_nMode == kModeTwoPlayers || m_bDemo ? &m_Butterfly : &m_Bee;
}

bool CROSSGAME::IsComputer(const CCrossPlayer* side) const { return m_nMode == kModeComputer && side == &m_Bee; }

// The order matters: the mode decides what OtherSide returns, the levels from the record decide
// the board's images, and the sides must have their places before tiles are dealt to their slots.
// Without a record the match uses layout 1 and the levels as they stand.
void CROSSGAME::StartMatch(int mode) {
  LogLine("CROSSGAME::StartMatch - mode ", mode);
  m_nMode = mode;
  m_bDemo = 0;
  CrossGameSection* section = Section();
  int layout = 1;
  if (section != nullptr) {
    m_LetterLevel.SetLevel(section->lastLevelPlayed);
    m_Difficulty.SetLevel(section->lastDifficulty);
    layout = section->lastSectionPlayed;
  }
  UseBackground(kPlayBackground);
  PlaceSides(mode == kModeTwoPlayers);
  SetUpBoard(layout);
  m_nCorrect = m_nIncorrect = 0;
  m_WonWords.clear();
  m_bFirstWrongMoveDone = m_bPictureMistakeDone = m_bAfterExplanation = m_bInExplanation = false;

  CCrossPlayer* other = OtherSide(&m_Child);
  // Each call fills one slot, so three calls fill a rack; when the board has nothing left, a slot
  // simply stays empty.
  for (int i = 0; i < CCrossPlayer::kRackSize; ++i) m_Child.Deal(m_Board);
  for (int i = 0; i < CCrossPlayer::kRackSize; ++i) other->Deal(m_Board);
  m_Child.SortRack(false);
  other->SortRack(false);
  std::string strip;
  for (int slot = 0; slot < m_Board.GetStripCount(); ++slot) strip += " " + m_Board.WordOfPicture(slot);
  LogLine("CROSSGAME::StartMatch - layout ", m_Board.GetLayoutNumber(), " racks ", m_Child.RackLetters(), " ",
          other->RackLetters(), " strip", strip);

  // The first turn alternates from match to match.
  CCrossPlayer* first = &m_Child;
  if (section != nullptr) {
    // 0 says the child began the last match, and -1 is treated the same, so the other side begins
    // now. Against the bee a stored 0 lets the bee begin and stores 1; the next match reads 1,
    // lets the child begin and stores 0 again.
    const bool otherFirst = section->lastFirstTurnPlayer == 0 || section->lastFirstTurnPlayer == -1;
    first = otherFirst ? other : &m_Child;
    section->lastFirstTurnPlayer = otherFirst ? (mode == kModeComputer ? 1 : 3) : 0;
  }
  // Nobody has the turn while the announcement plays; m_pMover carries the side that begins over
  // to BeginFirstTurn.
  m_pTurn = nullptr;
  m_pMover = first;
  EnterPlayScreen();
  AnnounceFirstTurn();
}

void CROSSGAME::AnnounceFirstTurn() {
  SoundArgs clips;
  CrossGameSection* section = Section();
  // A letter level that changed is announced once, before the first turn.
  if (section != nullptr && section->justChangedLevel) {
    section->justChangedLevel = 0;
    switch (m_LetterLevel.GetLevel()) {
      case 1: clips.emplace_back(crossclip::kLevelOne); break;
      case 2: clips.emplace_back(crossclip::kLevelTwo); break;
      default:
        // A nonzero firstTimeCursive picks the first-time clip and is cleared with it, so a later
        // change to this level gets the plain one.
        if (section->firstTimeCursive == 0) {
          clips.emplace_back(crossclip::kLevelThree);
        } else {
          clips.emplace_back(crossclip::kLevelThreeFirstTime);
          clips.emplace_back(static_cast<int>(kCrossSilence10));
          section->firstTimeCursive = 0;
        }
        break;
    }
  }
  clips.emplace_back(IsChild(m_pMover) ? crossclip::kChildFirst : crossclip::kOtherFirst);
  clips.emplace_back(crossclip::kPlayALetter);
  // The count follows the list: two clips without a level change, three with one, four with the
  // first-time clip and its silence.
  PlaySoundQueueList(static_cast<int>(clips.size()), clips);
  BeeFliesBeside(*m_pMover);
  m_Steps.AfterVoice(&CROSSGAME::BeginFirstTurn);
}

// No announcement here, because AnnounceFirstTurn has already asked for a letter.
void CROSSGAME::BeginFirstTurn() { BeginTurn(m_pMover, false); }

void CROSSGAME::BeginTurn(CCrossPlayer* side, bool announce) {
  m_pTurn = side;
  m_pMover = side;
  if (side->IsRackEmpty()) {
    // Nothing left to play: the side passes, as after a move. With both
    // racks empty and nothing to deal the board is full.
    LogLine("CROSSGAME::BeginTurn - an empty rack passes");
    // Empty racks alone do not end the match: while the board still has tiles to deal, the side
    // passes and TurnChange deals to it.
    if (OtherSide(side)->IsRackEmpty() && m_Board.UndealtCount() == 0) {
      MatchEnd();
      return;
    }
    // The condition holds at once. The change is handed to the steps instead of being called,
    // since TurnChange itself calls BeginTurn.
    m_Steps.AfterCondition([] { return true; }, &CROSSGAME::TurnChange);
    return;
  }
  if (IsComputer(side)) {
    ComputerMove();
    return;
  }
  if (!announce) {
    OpenHumanTurn();
    return;
  }
  PlayClip(crossclip::kPlayALetter);
  BeeFliesBeside(*side);
  m_Steps.AfterVoice(&CROSSGAME::OpenHumanTurn);
}

// Sets the handlers and both steps again, so that the turn does not depend on what an earlier
// stage left in them.
void CROSSGAME::OpenHumanTurn() {
  m_bInputEnabled = 1;
  m_pClickHandler = &CROSSGAME::PlayClick;
  m_pMoveHandler = &CROSSGAME::PlayHover;
  m_Steps.SetMainStep(&CROSSGAME::PlayIdleStep);
  m_Steps.SetStep(&CROSSGAME::PlayIdleStep);
}

void CROSSGAME::TurnChange() {
  m_Bee.FlyHome();
  m_bInputEnabled = 0;
  // Tested before the deal, so a finished board goes straight to the end of the match.
  if (m_Board.IsComplete()) {
    MatchEnd();
    return;
  }
  m_bFirstWrongMoveDone = m_bPictureMistakeDone = m_bAfterExplanation = m_bInExplanation = false;
  StopHints();
  // m_pTurn still names the side that has just moved. It gets its one new tile now, at the end of
  // its own turn, and not when its next turn begins.
  CCrossPlayer* mover = m_pTurn != nullptr ? m_pTurn : &m_Child;
  mover->Deal(m_Board);
  mover->SortRack(false);
  BeginTurn(OtherSide(mover), true);
}

// The counts of right and wrong moves feed the letter level, the brain item and the progress, so
// they are cleared only after those. The record is saved once every field of the section is set,
// and the gallery opens after the voice.
void CROSSGAME::MatchEnd() {
  LogLine("CROSSGAME::MatchEnd - child ", m_Child.PictureCount(), " other ", OtherSide(&m_Child)->PictureCount(),
          " correct ", m_nCorrect, " incorrect ", m_nIncorrect);
  m_pTurn = nullptr;
  m_bInputEnabled = 0;
  StopHints();
  CrossGameSection* section = Section();

  if (gpPlayerStat != nullptr) AppendCrossGallery(gpPlayerStat->GetRecordDir(), m_WonWords);
  if (section != nullptr) {
    MoveCrossLetterLevel(m_LetterLevel, m_nIncorrect, m_nDownAfterErrors, m_nUpBelowErrors,
                         m_bLetterLevelLoweredThisVisit, *section);
  }
  // A match without a single counted move earns no brain item and leaves the next game as it was.
  if (gpPlayerStat != nullptr && m_nCorrect + m_nIncorrect > 0) {
    gpPlayerStat->AwardBrainItem(kStatIndex);
    gpPlayerStat->SetAfterBrainGame(kGameIdBack);
    gpPlayerStat->SetNextGame(kGameIdBrain);
    gpPlayerStat->AddProgress(kStatIndex, m_nCorrect, m_nIncorrect);
  }
  m_nCorrect = m_nIncorrect = 0;
  // The board moves on to the next layout, from the last back to the first. Its number is stored
  // below and is where the next match starts.
  if (!m_Board.NextLayout()) m_Board.FirstLayout();

  // The winner is decided by pictures won, not by right moves: 4 to 3 is a win for the child,
  // while 3 to 3 plays the tie clip but leaves childWon false.
  const int child = m_Child.PictureCount();
  const int other = OtherSide(&m_Child)->PictureCount();
  // A tie counts as the child's loss.
  const bool childWon = child > other;
  if (m_nMode == kModeComputer) {
    PlaySoundQueue(3, crossclip::kGameOver[std::rand() % 2], static_cast<int>(kCrossSilence10),
                   childWon ? crossclip::kChildAhead : child == other ? crossclip::kTieWithBee : crossclip::kBeeAhead);
  } else {
    PlaySoundQueue(4, crossclip::kTwoPlayerOver[std::rand() % 2], crossclip::kTwoPlayerCount,
                   static_cast<int>(kCrossSilence10),
                   childWon ? crossclip::kChildAhead
                            : child == other ? crossclip::kTwoPlayerTie : crossclip::kButterflyAhead);
  }
  if (section != nullptr) {
    section->lastLevelPlayed = m_LetterLevel.GetLevel();
    section->lastSectionPlayed = m_Board.GetLayoutNumber();
    // Only a match against the bee passes through here. It is handed m_Difficulty, so the level is
    // stored after it.
    if (m_nMode == kModeComputer) ApplyCrossMatchResult(*section, m_Difficulty, childWon);
    section->lastDifficulty = m_Difficulty.GetLevel();
  }
  SaveRecord();
  m_Steps.AfterVoice(&CROSSGAME::EnterGallery);
}
