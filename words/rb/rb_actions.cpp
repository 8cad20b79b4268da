// The rhyming road's actions: each does one thing and goes on (Next), or
// arms a wait that goes on once its condition holds. A clip action and its
// wait for the voice form one step of a list.
#include <cstdlib>
#include <string>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_queue.h"
#include "players/record/player_stat.h"
#include "words/rb/rb_game.h"
#include "words/rb/rb_sounds.h"

// Makes itself the current action, so the sequence rests here until something else starts a list.
// ActChildDrives parks the sequence here while the child plays.
void RBGAME::ActIdle() { m_Seq.SetCurrent(&RBGAME::ActIdle); }

// An index outside the deck, such as the -1 left by an empty deal, gives a blank static card, so
// callers need no check of their own. A reference into m_Deck does not outlive the new deal in
// ActTurnCard.
const RBCard& RBGAME::CurrentCard() const {
  static const RBCard none;
  return m_nCard >= 0 && m_nCard < static_cast<int>(m_Deck.size()) ? m_Deck[static_cast<std::size_t>(m_nCard)]
                                                                    : none;
}

// ---- Clips and waits ----

void RBGAME::ActClips() {
  // A used-up table lets the step pass at once instead of arming a wait for a voice that was not
  // started.
  if (m_nClipIndex >= m_ClipTable.size()) {
    m_Seq.Next();
    return;
  }
  // The index moves on with each call, so the ActClips steps of a list take the table's entries in
  // order. Adding or removing such a step shifts the clips of all later ones.
  const SoundArgs& clips = m_ClipTable[m_nClipIndex++];
  PlaySoundQueueList(static_cast<int>(clips.size()), clips);
  m_Seq.Wait(&RBGAME::WaitVoice);
}

// Moves the sequence on by itself, by Next or by the voice wait, so a caller must not call Next as
// well. An empty name means there is nothing to say, and the step passes.
void RBGAME::PlayClip(const std::string& clip) {
  if (clip.empty()) {
    m_Seq.Next();
    return;
  }
  PlaySoundQueue(1, clip);
  m_Seq.Wait(&RBGAME::WaitVoice);
}

// For the word "cat" the name is "audio\rb\lcat.wav". A car off the road gives an empty name, and
// PlayClip passes over it.
void RBGAME::ActSayCarWord() { PlayClip(m_Board.WordClipName(m_Pool, Current().Square(), 'l', false)); }

void RBGAME::ActReadCard() { PlayClip(m_Pool.CardClipName(CurrentCard(), 'l')); }

// Speaks the word of the square aimed at, not the one the car stands on, so the aim must be set
// first.
void RBGAME::ActSayAimedWord() { PlayClip(m_Board.WordClipName(m_Pool, Current().TargetSquare(), 'p', false)); }

// Takes the square that ActLightNextRuleSquare last lit; for "cat" the second take is "lcat2.wav".
void RBGAME::ActSaySecondTake() { PlayClip(m_Board.WordClipName(m_Pool, m_nRuleSquare, 'l', true)); }

// The switch card passes silently: GetSymbolSquare gives it square 0, which has no symbol, so
// SymbolAt returns -1.
void RBGAME::ActNameSymbol() {
  const std::string& card = m_Pool.Word(CurrentCard());
  const int square = CRBBoard::GetSymbolSquare(card);
  const int symbol = CRBBoard::SymbolAt(square);
  if (symbol < 0) {
    m_Seq.Next();
    return;
  }
  // The symbols of squares 16, 24, 27 and 31 have the clips 40 to 43.
  static constexpr const char* kNames[] = {"audio\\l33043.wav", "audio\\l33041.wav", "audio\\l33042.wav",
                                           "audio\\l33040.wav"};
  // kNames must keep the order of CRBBoard::kSymbols. Card '@' means square 24, which is symbol 1,
  // so l33041 plays. The second clip depends on whether the car already stands on that square.
  PlaySoundQueue(2, kNames[symbol], Current().Square() == square ? "audio\\l33044.wav" : "audio\\l33045.wav");
  m_Seq.Wait(&RBGAME::WaitVoice);
}

void RBGAME::WaitVoice() {
  if (gSoundQueueActive == 0) m_Seq.Run();
}

// BeeTo starts the flight and goes on at once, so a list that needs the bee in place has to put
// this wait after it.
void RBGAME::WaitGuide() {
  if (m_Bee.IsAtTarget()) m_Seq.Run();
}

// DrawDeck advances m_nCardFrame by one per drawn frame, so this wait depends on the deck being
// drawn. At -1 the frame stands still, which is why ActTurnCard sets it to 0 before arming the
// wait.
void RBGAME::WaitCard() {
  if (m_nCardFrame >= kCardFrames - 1) m_Seq.Run();
}

// The idle time must reach two frame intervals as well, so a bird that is not yet reported as
// playing does not end the wait by itself.
void RBGAME::WaitBird() {
  if (m_Seq.IdleTime() >= 2 * kFrameInterval && !m_Bird.IsPlayingRemote()) m_Seq.Run();
}

// An animation that did not open counts as ended, so a missing file cannot hold up the list. The
// frames are read in DrawScreen, not here.
void RBGAME::WaitFlic() {
  if (m_bFlicPlaying && m_Flic.IsOpen() && !m_Flic.IsDone()) return;
  m_bFlicPlaying = false;
  m_Flic.Close();
  m_Seq.Run();
}

void RBGAME::PlayFlic(const std::string& script) {
  // Cleared first, so that an empty script also stops DrawScreen from showing the previous
  // animation. The flag comes back below only if the script really opened.
  m_bFlicPlaying = false;
  if (script.empty()) return;
  LogLine("RBGAME::PlayFlic - ", script);
  m_Flic.OpenScript(script.c_str(), sScreenWidth, sScreenHeight, sDirectSound);
  m_bFlicPlaying = m_Flic.IsOpen();
}

// ---- The bee and the bird ----

void RBGAME::BeeTo(int x, int y, int facing) {
  // Only starts the flight. The action is over at once, and the bee goes on flying during the
  // steps that follow unless WaitGuide holds them.
  m_Bee.SetArrivalFacing(facing);
  m_Bee.FlyTo(x, y);
  m_Seq.Next();
}

void RBGAME::ActBeeBesideDeck() { BeeTo(kBesideDeckX, kBesideDeckY, CFlyingGuide::kFacingRight); }
void RBGAME::ActBeeBelowDeck() { BeeTo(kBelowDeckX, kBelowDeckY, CFlyingGuide::kFacingLeft); }
void RBGAME::ActBeeHome() { BeeTo(kBeeX, kBeeY, CFlyingGuide::kFacingLeft); }
void RBGAME::ActBeeToEnd() {
  const platform::Point at = m_Board.WordPlace(CRBCar::kEndSquare);
  BeeTo(at.x + kBeeBesideEndX, at.y + kBeeBesideEndY, CFlyingGuide::kFacingRight);
}
void RBGAME::ActBeeToSecondCar() {
  const platform::Point at = m_Board.CarPlace(m_Cars[1].Square(), 1);
  BeeTo(at.x, at.y - kBeeAboveCar, CFlyingGuide::kFacingLeft);
}
void RBGAME::ActBeeToPlus() { BeeTo(kPlusX, kPlusY - kAboveButton, CFlyingGuide::kFacingLeft); }
void RBGAME::ActBeeToMinus() { BeeTo(kMinusX, kMinusY - kAboveButton, CFlyingGuide::kFacingLeft); }
void RBGAME::ActBeeToHappy() { BeeTo(kHappyX, kHappyY - kAboveButton, CFlyingGuide::kFacingLeft); }
void RBGAME::ActBeePointTwice() {
  m_Bee.Point(2);
  m_Seq.Next();
}

void RBGAME::ActBirdRemote() {
  m_Bird.PlayRemote();
  m_Seq.Wait(&RBGAME::WaitBird);
}

// ---- The cars ----

void RBGAME::MoveCar(int car, int square) {
  // A car already on the square gets no SetSquare, so the step actions may call this freely for a
  // car that has arrived.
  CRBCar& moving = m_Cars[static_cast<std::size_t>(car)];
  if (square != moving.Square()) moving.SetSquare(square);
}

// Aims the current car at the next rhyming square ahead. With rhymes on squares 9 and 15, a car on
// 4 aims at 9, because the search begins at 5.
void RBGAME::ActAimCar() {
  const RBCard& card = CurrentCard();
  const std::string& word = m_Pool.Word(card);
  // A word without its family's ending, or one that no square ahead rhymes
  // with: rhyme.dat cannot play this card, so the car stays where it is.
  const char* fault = nullptr;
  int next = -1;
  if (!m_Pool.HoldsEnding(card)) {
    fault = "Suffix not found";
  } else {
    next = m_Board.NextRhymingSquare(m_Pool, card, Current().Square());
    if (next < 0) fault = "Error: CRBBoard::GetTheNextRhymingWord";
  }
  // Without a rhyme the car aims at its own square, so no aim from an earlier turn remains and the
  // car counts as arrived.
  Current().AimAt(next >= 0 ? next : Current().Square());
  LogLine("RBGAME::ActAimCar - car ", m_nCurrentCar + 1, " card ", word, " from ", Current().Square(), " to ",
          Current().TargetSquare());
  if (fault == nullptr) {
    m_Seq.Next();
    return;
  }
  ReportOnce(fault, card.pool, word);
  // In a turn the card is passed over; the rules' explanation goes on.
  if (m_pScreen == &RBGAME::GameScreen) {
    EndTurnUnplayed();
  } else {
    m_Seq.Next();
  }
}

// Both cars get an aim in either case, because ActBothStepToAims and ActSkipIfBothAtAims look at
// both. A car that is not to move aims at its own square.
void RBGAME::ActAimSpecial() {
  const std::string& card = m_Pool.Word(CurrentCard());
  if (!card.empty() && card[0] == CRBBoard::kSwitchCard) {
    // The switch card: the cars swap squares, a square at a time.
    Current().AimAt(Other().Square());
    Other().AimAt(Current().Square());
  } else {
    const int square = CRBBoard::GetSymbolSquare(card);
    Current().AimAt(square >= 0 ? square : Current().Square());
    Other().AimAt(Other().Square());
  }
  LogLine("RBGAME::ActAimSpecial - card ", card, " car ", m_nCurrentCar + 1, " to ", Current().TargetSquare(),
          " other to ", Other().TargetSquare());
  m_Seq.Next();
}

void RBGAME::ActCarForward() {
  // Near the end the car goes straight onto its aimed square.
  const int next = Current().Square() + 1;
  const int aim = Current().TargetSquare();
  // Before kEndSquare the car goes one square, as from 10 to 11. Once next reaches kEndSquare, an
  // aim beyond it, up to kLastSquare, is reached in one move; an aim at or behind next still gives
  // a single step.
  MoveCar(m_nCurrentCar, next >= CRBCar::kEndSquare && aim > next && aim <= CRBCar::kLastSquare ? aim : next);
  m_Seq.Next();
}

void RBGAME::ActCarBack() {
  MoveCar(m_nCurrentCar, Current().Square() - 1);
  m_Seq.Next();
}

// Needs m_nTurnStart from before the car's moves, as ActNoteStart records it. The car jumps there
// instead of stepping back.
void RBGAME::ActCarToStart() {
  Current().JumpToSquare(m_nTurnStart);
  m_Seq.Next();
}

namespace {

// Works in both directions, since a special card can send a car backwards: 12 towards 9 gives 11,
// and an equal pair stays as it is.
int StepTowards(int square, int aim) { return square < aim ? square + 1 : square > aim ? square - 1 : square; }

}  // namespace

// Takes one square per call. A list repeats it behind ActSkipIfCarAtAim until the car has arrived.
void RBGAME::ActCarStepToAim() {
  MoveCar(m_nCurrentCar, StepTowards(Current().Square(), Current().TargetSquare()));
  m_Seq.Next();
}

// Both cars step in the same action, so swapping cars pass each other: 10 and 13 become 11 and 12,
// then 12 and 11, then 13 and 10. A car already on its aim stays put.
void RBGAME::ActBothStepToAims() {
  for (int car = 0; car < 2; ++car) {
    const CRBCar& moving = m_Cars[static_cast<std::size_t>(car)];
    MoveCar(car, StepTowards(moving.Square(), moving.TargetSquare()));
  }
  m_Seq.Next();
}

// Must run before the car moves: ActCarToStart, ActCompareWithStart and ActSecondPopUp measure
// against this square.
void RBGAME::ActNoteStart() {
  m_nTurnStart = Current().Square();
  m_Seq.Next();
}

void RBGAME::ActCarBlink() {
  Current().StartBlinking();
  m_Seq.Next();
}

// Stops both cars, so it does not matter whether the turn has changed since ActCarBlink.
void RBGAME::ActCarStopBlink() {
  for (CRBCar& car : m_Cars) car.StopBlinking();
  m_Seq.Next();
}

// ---- The board ----

void RBGAME::ActLightCarSquare() {
  m_Board.LightOnly(Current().Square());
  m_Seq.Next();
}

void RBGAME::ActLightAimed() {
  m_Board.SetLit(Current().TargetSquare(), true);
  // A special card gives the other car an aim too. After a switch card both ends of the swap light
  // up; after a symbol card the other car's own square does.
  if (m_bSpecialTurn) m_Board.SetLit(Other().TargetSquare(), true);
  m_Seq.Next();
}

// Leaves the symbols alone; those go dark through ActDimSymbol.
void RBGAME::ActUnlightAll() {
  m_Board.ClearLit();
  m_Board.ClearBlink();
  m_Seq.Next();
}

void RBGAME::ActBlinkAimed() {
  m_Board.LightOnly(Current().TargetSquare());
  m_Board.SetBlink(Current().TargetSquare(), true);
  m_Seq.Next();
}

void RBGAME::ActLightNextRuleSquare() {
  // Counts up before lighting, so m_nRuleSquare must start one below the first square to be shown.
  ++m_nRuleSquare;
  m_Board.LightOnly(m_nRuleSquare);
  m_Seq.Next();
}

void RBGAME::ActLightSymbol() {
  m_Board.LightSymbol(Current().TargetSquare(), true);
  m_Seq.Next();
}

// Finds the symbol through the current aim, so it must run before the car is aimed anew, or the
// lit symbol stays lit.
void RBGAME::ActDimSymbol() {
  m_Board.LightSymbol(Current().TargetSquare(), false);
  m_Seq.Next();
}

// ---- The deck ----

void RBGAME::ActTurnCard() {
  // Going past the last card deals a new deck: with 20 cards, index 19 becomes 20 and play
  // restarts at 0. An empty deal leaves -1, for which CurrentCard gives the blank card.
  if (++m_nCard >= static_cast<int>(m_Deck.size())) {
    m_Deck = m_Pool.DealDeck(std::rand);
    m_nCard = m_Deck.empty() ? -1 : 0;
    LogLine("RBGAME::ActTurnCard - the deck dealt anew, ", static_cast<int>(m_Deck.size()), " cards");
  }
  // The word stays hidden during the flip, and frame 0 starts the animation that DrawDeck carries
  // on.
  m_bShowCardWord = false;
  m_nCardFrame = 0;
  if (sDirectSound != nullptr) sDirectSound->PlaySound(kRBCardFlip);
  LogLine("RBGAME::ActTurnCard - card ", m_nCard, " ", m_Pool.Word(CurrentCard()));
  m_Seq.Wait(&RBGAME::WaitCard);
}

void RBGAME::ActShowCardWord() {
  m_bShowCardWord = true;
  m_Seq.Next();
}

void RBGAME::ActHideCardWord() {
  m_bShowCardWord = false;
  // At -1 DrawDeck draws nothing, so the whole card disappears and not just its word.
  m_nCardFrame = -1;
  m_Seq.Next();
}

// Does not call Next, as the chosen branch carries on the sequence. m_bSpecialTurn keeps its value
// for later steps such as ActLightAimed.
void RBGAME::ActBranchOnCard() {
  m_bSpecialTurn = CurrentCard().IsSpecial();
  if (m_bSpecialTurn) {
    ContinueSpecialTurn();
  } else {
    ContinueWordTurn();
  }
}

// ---- Buttons ----

void RBGAME::ActPressPlus() {
  m_Plus.Press();
  if (sDirectSound != nullptr) sDirectSound->PlaySound(kRBClick);
  m_Seq.Next();
}

void RBGAME::ActPressMinus() {
  m_Minus.Press();
  if (sDirectSound != nullptr) sDirectSound->PlaySound(kRBClick);
  m_Seq.Next();
}

void RBGAME::ActPressHappy() {
  m_Happy.Press();
  if (sDirectSound != nullptr) sDirectSound->PlaySound(kRBHappyClick);
  m_Seq.Next();
}

// ---- Control ----

void RBGAME::ActSkipIfCarAtAim() {
  // The test stands before the steps it guards, so a car that is already on its aim is not moved
  // or pressed forward once more.
  if (Current().IsOnTargetSquare()) {
    m_Seq.SkipTo(&RBGAME::ActReturn);
  } else {
    m_Seq.Next();
  }
}

void RBGAME::ActSkipIfBothAtAims() {
  if (m_Cars[0].IsOnTargetSquare() && m_Cars[1].IsOnTargetSquare()) {
    m_Seq.SkipTo(&RBGAME::ActReturn);
  } else {
    m_Seq.Next();
  }
}

// Looks at both cars, because a special card can also move the one whose turn it is not. On a win
// StartGameEnd takes over, and Next is not called.
void RBGAME::ActEndIfAtEnd() {
  if (m_Cars[0].IsAtEnd() || m_Cars[1].IsAtEnd()) {
    StartGameEnd();
    return;
  }
  m_Seq.Next();
}

// Goes on only when neither car has to slide; otherwise StartSlide takes over the sequence.
void RBGAME::ActSlideTest() {
  const int car = CarToSlide(m_nCurrentCar, m_TurnStartSquares, {m_Cars[0].Square(), m_Cars[1].Square()}, m_bSlid);
  if (car >= 0) {
    StartSlide(car);
    return;
  }
  m_Seq.Next();
}

void RBGAME::HelperActionHandleCarBeforeSliding() {
  const int car = m_nSlidingCar;
  // The negative index is tested before it is used on m_Cars. Without a car on a slide the step
  // passes and nothing is hidden or played.
  if (car < 0 || !CRBBoard::IsSlide(m_Cars[static_cast<std::size_t>(car)].Square())) {
    ShowMessageBox("ERROR: HelperActionHandleCarBeforeSliding\nNo car is at slide");
    m_Seq.Next();
    return;
  }
  CRBCar& sliding = m_Cars[static_cast<std::size_t>(car)];
  const int from = sliding.Square();
  const int to = m_Board.GetTargetSlideSquare(from);
  const int look = car == 0 ? 1 : m_nPlayers == 2 ? 3 : 2;
  LogLine("RBGAME::HelperActionHandleCarBeforeSliding - car ", car + 1, " from ", from, " to ", to);
  // Being hidden also tells WaitSlide that the car has not landed yet.
  sliding.Hide();
  PlaySoundQueue(1, to > from ? "audio\\snake2.wav" : "audio\\snake1.wav");
  // The name joins look, start, "_" and target: look 1 from 5 to 20 gives "cw15_20.fls". Each such
  // combination needs its own script.
  PlayFlic("flic\\rb\\cw" + std::to_string(look) + std::to_string(from) + "_" + std::to_string(to) + ".fls");
  m_Seq.Next();
}

// Works in stages over several frames: it lets the animation end, lands the car, then holds the
// list until the sound queue is idle.
void RBGAME::WaitSlide() {
  if (m_bFlicPlaying && m_Flic.IsOpen() && !m_Flic.IsDone()) return;
  if (m_bFlicPlaying) {
    m_bFlicPlaying = false;
    m_Flic.Close();
  }
  CRBCar& sliding = m_Cars[static_cast<std::size_t>(m_nSlidingCar)];
  // The landing must happen once, although this wait runs again while the sound plays. Slides join
  // squares both ways, so a second jump would take a car that landed on 20 back to 5.
  if (!sliding.IsVisible()) {
    // A missing animation counts as ended: the car still lands.
    sliding.JumpToSquare(m_Board.GetTargetSlideSquare(sliding.Square()));
    sliding.Show();
  }
  if (gSoundQueueActive == 0) m_Seq.Next();
}

void RBGAME::ActCutAnimation() {
  // Uses the previous square, since the car has already landed. Both ends of a slide share one
  // script; any other square gives an empty name, and PlayFlic then shows nothing.
  PlayFlic(CRBBoard::CutAnimation(m_Cars[static_cast<std::size_t>(m_nSlidingCar)].PreviousSquare()));
  m_Seq.Next();
}

void RBGAME::HelperActionChangeTurns() {
  LogLine("HelperActionChangeTurns->CgangeTurns");
  // Swaps 0 and 1. This must come before StartTurn, which starts the turn for the car that is now
  // current.
  m_nCurrentCar = 1 - m_nCurrentCar;
  StartTurn(true);
}

void RBGAME::ActCompareWithStart() {
  const int aim = Current().TargetSquare();
  // An aim equal to the turn's start gives an empty name, so nothing is said and the step passes.
  PlayClip(aim < m_nTurnStart ? "audio\\l33047.wav" : aim > m_nTurnStart ? "audio\\l33046.wav" : "");
}

// The second car in the lead has one clip for both modes; the first car's clip depends on the
// number of players. A tie is passed over in silence.
void RBGAME::ActCompareCars() {
  const int first = m_Cars[0].Square(), second = m_Cars[1].Square();
  PlayClip(second > first   ? "audio\\p33022.wav"
           : first > second ? (m_nPlayers == 1 ? "audio\\p33021.wav" : "audio\\p33023.wav")
                            : "");
}

void RBGAME::ActPopUp() {
  // The mask gives 0 to 3, so the scripts spopup0 to spopup3 are needed. The step does not wait
  // for the animation; a list needs WaitFlic for that.
  PlayFlic("flic\\rb\\spopup" + std::to_string(std::rand() & 3) + ".fls");
  m_Seq.Next();
}

void RBGAME::ActSecondPopUp() {
  // The second pop-up appears only when the aim lies ahead of the turn's start.
  if (Current().TargetSquare() > m_nTurnStart) {
    PlayFlic("flic\\rb\\sbpopup" + std::to_string(std::rand() & 3) + ".fls");
  }
  m_Seq.Next();
}

// Hands the turn to the child, or in auto-play runs a list that does the same by itself: it
// ignores clicks, presses plus and steps until the car is on its aim, then presses the happy face
// and has the move judged.
void RBGAME::ActChildDrives() {
  LogLine("RBGAME::ActChildDrives - car ", m_nCurrentCar + 1, m_bAutoPlay ? " (auto-play)" : "");
  if (m_bAutoPlay) {
    m_pClick = &RBGAME::NoClick;
    m_Seq.StartList({&RBGAME::ActSave, &RBGAME::ActSkipIfCarAtAim, &RBGAME::ActPressPlus, &RBGAME::ActCarStepToAim,
                     &RBGAME::ActSayCarWord, &RBGAME::ActReturn, &RBGAME::ActPressHappy, &RBGAME::ActJudge});
    return;
  }
  m_pClick = &RBGAME::GameClick;
  m_pScreen = &RBGAME::GameScreen;
  // The hint flag and the idle time start afresh, so waiting during earlier steps does not count
  // against the child.
  m_bClickHintGiven = false;
  m_Seq.ClearIdleTime();
  m_Seq.SetCurrent(&RBGAME::ActIdle);
}

void RBGAME::ActMarkRulesSeen() {
  Record().hasSeenDemo = 1;
  m_Seq.Next();
}

void RBGAME::ActNewGame() { NewGame(); }
void RBGAME::ActStartRules() { StartRules(); }
void RBGAME::ActStartTurn() { StartTurn(false); }

void RBGAME::ActMoveLevel() {
  const int before = m_nLevel;
  m_nLevel = NextLevel(m_nLevel, m_nRightInRow, m_nWrongInRow);
  // Kept in the player's record, from which Initialize takes the level of the next visit.
  Record().lastLevelPlayed = m_nLevel;
  LogLine("RBGAME::ActMoveLevel - level ", before, " -> ", m_nLevel);
  m_Seq.Next();
}

void RBGAME::ActStartResult() {
  m_bResultScreen = true;
  // The scroll starts just beyond the right edge; WaitScroll lets the list go on once it has
  // reached 0.
  m_nScrollX = sScreenWidth;
  m_pScreen = &RBGAME::ResultScreen;
  m_Seq.Next();
}

void RBGAME::WaitScroll() {
  if (m_nScrollX <= 0) m_Seq.Run();
}

void RBGAME::ActResultFlic() {
  // The numbers match the car pictures of LoadCars: the second car is car2, the first car1 with
  // one player and car3 with two.
  const int look = m_nWinner == 1 ? 2 : m_nPlayers == 1 ? 1 : 3;
  PlayFlic("flic\\rb\\car" + std::to_string(look) + ".fls");
  m_Seq.Next();
}

void RBGAME::ActClosingVoice() {
  // The same test on the same counts chooses the way out in LeaveAfterGame, so award and exit
  // agree as long as the counts do not change in between.
  const bool earned = EarnsBrainItem(m_nRight, m_nWrong);
  LogLine("RBGAME::ActClosingVoice - right ", m_nRight, " wrong ", m_nWrong, " brain item ", earned ? 1 : 0);
  if (earned && gpPlayerStat != nullptr) gpPlayerStat->AwardBrainItem(kCatalogueIndex);
  if (!earned) {
    if (m_nWinner == 1) {
      PlaySoundQueue(2, "audio\\l33034.wav", "audio\\l33035.wav");
    } else {
      PlaySoundQueue(1, "audio\\l33035.wav");
    }
  } else {
    PlaySoundQueue(1, m_nWinner == 0 ? "audio\\l33036.wav" : "audio\\l33034.wav");
  }
  m_Seq.Next();
}

void RBGAME::ActLeave() {
  // The sequence ends before leaving, so no further step of the list follows.
  m_Seq.End();
  LeaveAfterGame();
}
