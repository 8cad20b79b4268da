// The rhyming road's action lists: the choice of players, the introduction
// and the rules, a new game, the turns (a word card of the computer or of a
// child, a special card), the correction of a wrong move, a slide, the game
// end and the result.
#include <cstdlib>
#include <string>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "words/rb/rb_game.h"
#include "words/rb/rb_sounds.h"

using A = RBGAME;

// The action pushed here carries no group number: groups and ActClips entries match only by order.
// So call Clips at the point of the list where the sound belongs, and keep it out of a stretch
// between ActSave and ActReturn, where one entry would run several times for one group.
void RBGAME::Clips(std::vector<Action>& list, SoundArgs clips) {
  m_ClipTable.push_back(std::move(clips));
  list.push_back(&A::ActClips);
}

namespace {

// Table and index go back together. An index left over from the previous list would point past the
// first groups of the new one, so every builder calls this before its first Clips.
void ClearClips(std::vector<SoundArgs>& table, std::size_t& index) {
  table.clear();
  index = 0;
}

}  // namespace

// The list only speaks. The way on is ChoiceClick, which works while the voice still runs and cuts
// it off.
void RBGAME::OpenChoiceScreen() {
  LogLine("RBGAME::OpenChoiceScreen - previous game ", m_nPreviousGame);
  m_bChoiceScreen = true;
  m_pScreen = &A::NoScreen;
  m_pClick = &A::ChoiceClick;
  ClearClips(m_ClipTable, m_nClipIndex);
  std::vector<Action> list;
  const bool back = m_nPreviousGame == kGameIdCritters || m_nPreviousGame == kGameIdPicturePuzzle ||
                    m_nPreviousGame == kGameIdBrain;
  Clips(list, {back ? "audio\\p33032.wav" : "audio\\p33001.wav", "audio\\p33002.wav"});
  m_Seq.StartList(list);
}

void RBGAME::StartIntroduction() {
  // Read before the flag is cleared below; the choice between the long and the short greeting
  // needs the old value.
  const bool first = Record().firstTimeEntering != 0;
  LogLine("RBGAME::StartIntroduction - players ", m_nPlayers, " first time ", first ? 1 : 0);
  Record().firstTimeEntering = 0;
  ClearClips(m_ClipTable, m_nClipIndex);
  std::vector<Action> list;
  if (first) {
    Clips(list, {"audio\\honk2.wav", "audio\\l33002.wav", "audio\\p33003.wav"});
    list.push_back(&A::ActBeeToEnd);
    list.push_back(&A::WaitGuide);
    Clips(list, {"audio\\l33002B.wav", "audio\\p33004.wav", "audio\\p33005.wav"});
    list.push_back(&A::ActBeeHome);
    list.push_back(&A::WaitGuide);
  } else {
    Clips(list, {"audio\\honk2.wav", "audio\\l33015.wav"});
  }
  // Separate from the first-time flag: a child who has entered before but whose hasSeenDemo is
  // still 0 gets the short greeting and then the rules.
  list.push_back(Record().hasSeenDemo == 0 ? &A::ActStartRules : &A::ActNewGame);
  m_Seq.StartList(list);
}

// The rules are shown on a real deal, so that there are words to light and a card to turn. Clicks
// stay off because ChoiceClick has already set NoClick. The closing ActNewGame deals afresh, and
// no ActJudge stands in the list, so nothing done here counts as a move.
void RBGAME::StartRules() {
  LogLine("RBGAME::StartRules");
  DealGame();
  m_pScreen = &A::ExplanationScreen;
  m_nRuleSquare = -1;
  m_nCurrentCar = 0;
  ClearClips(m_ClipTable, m_nClipIndex);
  std::vector<Action> list = {&A::ActBeeToSecondCar, &A::WaitGuide};
  Clips(list, {"audio\\p33006.wav"});
  // The number of squares is fixed, so the pair is simply written into the list four times instead
  // of looping with ActSave and ActReturn.
  for (int square = 0; square < 4; ++square) {
    list.push_back(&A::ActLightNextRuleSquare);
    list.push_back(&A::ActSaySecondTake);
  }
  list.push_back(&A::ActUnlightAll);
  list.insert(list.end(), {&A::ActBeeBesideDeck, &A::WaitGuide, &A::ActBeePointTwice, &A::ActTurnCard, &A::WaitCard,
                           &A::ActShowCardWord, &A::ActReadCard, &A::ActAimCar, &A::ActBlinkAimed});
  Clips(list, {"audio\\p33007.wav"});
  list.insert(list.end(), {&A::ActBeeToPlus, &A::WaitGuide});
  Clips(list, {"audio\\p33008.wav"});
  list.insert(list.end(), {&A::ActSave, &A::ActSkipIfCarAtAim, &A::ActBirdRemote, &A::WaitBird, &A::ActPressPlus,
                           &A::ActCarForward, &A::ActSayCarWord, &A::ActReturn, &A::ActBeeToMinus, &A::WaitGuide});
  Clips(list, {"audio\\p33009.wav"});
  list.insert(list.end(), {&A::ActPressMinus, &A::ActCarBack, &A::ActSayCarWord, &A::ActBeeToHappy, &A::WaitGuide});
  Clips(list, {"audio\\p33010.wav"});
  list.insert(list.end(), {&A::ActPressHappy, &A::ActUnlightAll, &A::ActHideCardWord, &A::ActBeeToEnd, &A::WaitGuide,
                           &A::ActBeePointTwice});
  Clips(list, {"audio\\p33011.wav", "audio\\l33013.wav"});
  list.insert(list.end(), {&A::ActBeeHome, &A::ActMarkRulesSeen, &A::ActNewGame});
  m_Seq.StartList(list);
}

// The pools come first because squares and deck are dealt from them. The current car, the level
// and the move counts are left alone; both callers set the car to 0 themselves.
void RBGAME::DealGame() {
  m_Pool.ChoosePools(std::rand);
  m_Board.SetWords(m_Pool.DealSquares(std::rand));
  m_Deck = m_Pool.DealDeck(std::rand);
  m_nCard = -1;
  m_bShowCardWord = false;
  m_Board.ClearLit();
  m_Board.ClearBlink();
  for (CRBCar& car : m_Cars) {
    car.JumpToSquare(CRBCar::kStartSquare);
    // Square and aim agree at the start, so no aim of an earlier game is left behind.
    car.AimAt(CRBCar::kStartSquare);
    car.Show();
    car.StopBlinking();
  }
  std::string squares;
  for (int square = 0; square < kRBSquares; ++square) squares += " " + m_Pool.Word(m_Board.Word(square));
  LogLine("RBGAME::DealGame - squares", squares, " cards ", static_cast<int>(m_Deck.size()));
}

void RBGAME::NewGame() {
  LogLine("RBGAME::NewGame - players ", m_nPlayers, " level ", m_nLevel);
  DealGame();
  m_bGameOver = false;
  m_nWinner = -1;
  // Car 0 begins. With one player that is the computer's car, since ChildsTurn() then accepts only
  // car 1.
  m_nCurrentCar = 0;
  m_pScreen = &A::GameScreen;
  // GameScreen takes GameClick as the sign of a waiting turn, so until it is set neither hints nor
  // auto-play can start.
  m_pClick = &A::NoClick;
  ClearClips(m_ClipTable, m_nClipIndex);
  std::vector<Action> list;
  Clips(list, {"audio\\l33006.wav", "audio\\castart.wav"});
  list.push_back(&A::ActStartTurn);
  m_Seq.StartList(list);
}

void RBGAME::StartTurn(bool announce) {
  LogLine("RBGAME::StartTurn - car ", m_nCurrentCar + 1, " on ", Current().Square(), " other on ", Other().Square());
  // Both cars are noted, not just the current one, because a special card can move both and the
  // slide test compares each with its own starting square.
  m_TurnStartSquares = {m_Cars[0].Square(), m_Cars[1].Square()};
  m_bSlid = {};
  m_pClick = &A::NoClick;
  ClearClips(m_ClipTable, m_nClipIndex);
  std::vector<Action> list;
  if (announce) Clips(list, {kRBTurnPasses});
  // The list stops at the branch, since the rest depends on the card: ContinueWordTurn and
  // ContinueSpecialTurn start lists of their own.
  list.insert(list.end(), {&A::ActCarBlink, &A::ActNoteStart, &A::ActLightCarSquare, &A::ActBeeBesideDeck,
                           &A::WaitGuide, &A::ActBeePointTwice, &A::ActTurnCard, &A::WaitCard, &A::ActShowCardWord,
                           &A::ActBeeBelowDeck, &A::WaitGuide, &A::ActBranchOnCard});
  m_Seq.StartList(list);
}

void RBGAME::ContinueWordTurn() {
  ClearClips(m_ClipTable, m_nClipIndex);
  // The child's list has no ending of its own. The click on the happy face runs JudgeMove, which
  // starts FinishRightMove or StartCorrection, and those pass the turn.
  if (ChildsTurn()) {
    m_Seq.StartList({&A::ActReadCard, &A::ActAimCar, &A::ActChildDrives});
    return;
  }
  // ActSave to ActReturn is a loop of one square a pass, left through ActSkipIfCarAtAim: a car on
  // 4 aimed at 7 makes three passes, and one already there makes none. The move never goes through
  // JudgeMove, so it is not counted.
  m_Seq.StartList({&A::ActReadCard, &A::ActAimCar, &A::ActLightAimed, &A::ActSayAimedWord, &A::ActSave,
                   &A::ActSkipIfCarAtAim, &A::ActBirdRemote, &A::WaitBird, &A::ActPressPlus, &A::ActCarForward,
                   &A::ActSayCarWord, &A::ActReturn, &A::ActPressHappy, &A::ActUnlightAll, &A::ActCarStopBlink,
                   &A::ActCompareWithStart, &A::ActCompareCars, &A::ActEndIfAtEnd, &A::ActSlideTest,
                   &A::HelperActionChangeTurns});
}

// The same list serves child and computer, with no buttons and no judging. The loop ends only when
// both cars have arrived, so one that gets there early does not stop the other.
void RBGAME::ContinueSpecialTurn() {
  ClearClips(m_ClipTable, m_nClipIndex);
  m_Seq.StartList({&A::ActPopUp, &A::WaitFlic, &A::ActNameSymbol, &A::ActAimSpecial, &A::ActLightAimed,
                   &A::ActSave, &A::ActSkipIfBothAtAims, &A::ActBothStepToAims, &A::ActSayCarWord, &A::ActReturn,
                   &A::ActLightSymbol, &A::ActCompareCars, &A::ActDimSymbol, &A::ActCompareWithStart,
                   &A::ActSecondPopUp, &A::WaitFlic, &A::ActUnlightAll, &A::ActCarStopBlink, &A::ActEndIfAtEnd,
                   &A::ActSlideTest, &A::HelperActionChangeTurns});
}

void RBGAME::FinishRightMove() {
  ClearClips(m_ClipTable, m_nClipIndex);
  std::vector<Action> list;
  // The + 1 makes the last praise reachable: for ids 5 to 8 the remainder is 0 to 3.
  Clips(list, {kRBPraiseFirst + std::rand() % (kRBPraiseLast - kRBPraiseFirst + 1)});
  list.insert(list.end(), {&A::ActUnlightAll, &A::ActCarStopBlink, &A::ActEndIfAtEnd, &A::ActSlideTest,
                           &A::HelperActionChangeTurns});
  m_Seq.StartList(list);
}

void RBGAME::StartCorrection() {
  // Worked out now, before ActCarToStart moves the car. The unmoved case is tested first, or it
  // would pass for stopping short. With start 10 and aim 14, square 10 gives l33025, 17 gives
  // l33023 and 12 gives l33024.
  const int square = Current().Square(), aim = Current().TargetSquare();
  // Went past the square, stopped short of it, or did not move at all.
  const char* how = square == m_nTurnStart ? "audio\\l33025.wav"
                    : square > aim         ? "audio\\l33023.wav"
                                           : "audio\\l33024.wav";
  LogLine("RBGAME::StartCorrection - car ", m_nCurrentCar + 1, " on ", square, " aimed at ", aim);
  ClearClips(m_ClipTable, m_nClipIndex);
  std::vector<Action> list;
  Clips(list, {"audio\\l33021.wav", how});
  list.insert(list.end(), {&A::ActCarToStart, &A::ActLightAimed});
  Clips(list, {"audio\\l33022.wav"});
  list.insert(list.end(), {&A::ActSayAimedWord, &A::ActSave, &A::ActSkipIfCarAtAim, &A::ActCarStepToAim,
                           &A::ActSayCarWord, &A::ActReturn});
  Clips(list, {"audio\\l33026.wav", "audio\\l33026B.wav"});
  // The corrected car now stands on its aim, so it can win or slide just as after a right move.
  list.insert(list.end(), {&A::ActUnlightAll, &A::ActCarStopBlink, &A::ActEndIfAtEnd, &A::ActSlideTest,
                           &A::HelperActionChangeTurns});
  m_Seq.StartList(list);
}

void RBGAME::StartSlide(int car) {
  m_nSlidingCar = car;
  // Marked before the list runs, because the list tests for slides again. Each car slides at most
  // once a turn, so at most two slides follow each other before the turn passes.
  m_bSlid[static_cast<std::size_t>(car)] = true;
  ClearClips(m_ClipTable, m_nClipIndex);
  m_Seq.StartList({&A::HelperActionHandleCarBeforeSliding, &A::WaitSlide, &A::ActCutAnimation, &A::WaitFlic,
                   &A::ActEndIfAtEnd, &A::ActSlideTest, &A::HelperActionChangeTurns});
}

void RBGAME::EndTurnUnplayed() {
  LogLine("RBGAME::EndTurnUnplayed - car ", m_nCurrentCar + 1, " stays on ", Current().Square());
  m_pClick = &A::NoClick;
  ClearClips(m_ClipTable, m_nClipIndex);
  // No end or slide test here: the car has not moved.
  m_Seq.StartList({&A::ActUnlightAll, &A::ActCarStopBlink, &A::HelperActionChangeTurns});
}

void RBGAME::StartGameEnd() {
  const int winner = CheckWinning(m_nCurrentCar, {m_Cars[0].Square(), m_Cars[1].Square()});
  if (winner < 0) {
    ReportOnce("ERROR: Check Winning", -1, "");
    // No new list replaces the running one, so it must be stepped on by hand; the slide test and
    // the change of turns still follow.
    m_Seq.Next();
    return;
  }
  // Drops the rest of the turn, so that no slide or change of turns comes after the win.
  m_Seq.End();
  m_bGameOver = true;
  m_nWinner = winner;
  m_pClick = &A::NoClick;
  LogLine("RBGAME::StartGameEnd - car ", winner + 1, " on ", m_Cars[static_cast<std::size_t>(winner)].Square());
  ClearClips(m_ClipTable, m_nClipIndex);
  std::vector<Action> list;
  Clips(list, {kRBEnd, "audio\\tada.wav"});
  const bool one = m_nPlayers == 1;
  if (winner == 0) {
    Clips(list, one ? SoundArgs{"audio\\l33031.wav", kRBSilence05, "audio\\p33024.wav", "audio\\p33033.wav"}
                    : SoundArgs{"audio\\l33033.wav", kRBSilence10, "audio\\p33029.wav", "audio\\p33028.wav"});
  } else {
    Clips(list, one ? SoundArgs{"audio\\l33032.wav", kRBSilence05, "audio\\p33026.wav"}
                    : SoundArgs{"audio\\l33032.wav", kRBSilence05, "audio\\p33027.wav", kRBSilence05,
                                "audio\\p33028.wav"});
  }
  // WaitScroll holds the result flic back while ResultScreen brings m_nScrollX down to 0 in steps
  // of 10, and WaitVoice lets the closing words finish before ActLeave.
  list.insert(list.end(), {&A::ActMoveLevel, &A::ActStartResult, &A::WaitScroll, &A::ActResultFlic, &A::WaitFlic,
                           &A::ActClosingVoice, &A::WaitVoice, &A::ActLeave});
  m_Seq.StartList(list);
}
