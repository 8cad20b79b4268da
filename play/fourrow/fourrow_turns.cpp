// A game of four in a row: its start, the turn switch, a child's move and
// the computer's.
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "play/fourrow/fourrow_game.h"

namespace {

constexpr const char* kFirstIntroVoice = "audio\\x44020.wav";
constexpr const char* kComputerIntroVoice = "audio\\x44020a.wav";
constexpr const char* kSecondIntroVoice = "audio\\x44020b.wav";
// A side's prompt on the first turn of a game.
constexpr const char* kFirstChildFirstPrompt = "audio\\x44016.wav";
constexpr const char* kSecondChildFirstPrompt = "audio\\x44015.wav";
constexpr const char* kComputerFirstPrompt = "audio\\x44014.wav";
// Later prompts: two of each child's at random, the computer's one.
constexpr const char* kFirstChildPrompts[] = {"audio\\x44029.wav", "audio\\x44030.wav"};
// TurnSwitch picks from both children's lists with rand() % 2, so a change in the number of
// prompts has to be made there too.
constexpr const char* kSecondChildPrompts[] = {"audio\\x44038.wav", "audio\\x44039.wav"};
constexpr const char* kComputerPrompt = "audio\\x44021.wav";
constexpr const char* kMoveReminder = "audio\\x44031.wav";
// ChildClick picks with rand() % 5, which must stay equal to the number of voices here.
constexpr const char* kPraise[] = {"audio\\x44033.wav", "audio\\x44034.wav", "audio\\x44035.wav", "audio\\x44036.wav",
                                   "audio\\x44037.wav"};
constexpr const char* kWrongTileVoice = "audio\\x44032.wav";
constexpr const char* kComputerMoveVoice = "audio\\x44022.wav";
// ComputerMoveStep picks with rand() % 3, which must stay equal to the number of voices here.
constexpr const char* kComputerTakesVoices[] = {"audio\\x44023.wav", "audio\\x44024.wav", "audio\\x44025.wav"};

}  // namespace

// ---- The start of a game -------------------------------------------------------

void FOURROWGAME::StartGame(int mode) {
  LogLine("FOURROWGAME::StartGame - mode ", mode);
  // Any value but 2 becomes 1. SayModeIntro uses m_nMode - 1 as an index, so the mode must stay
  // within these two.
  m_nMode = mode == 2 ? 2 : 1;
  m_bShowBubbles = false;
  m_bInputEnabled = 0;
  m_pMouseDown = m_pMouseMove = nullptr;
  FourRowGameSection& record = Record();
  // Who starts: the side after the marker, as the turn switch runs once
  // before the first move. The marker alternates between the first child
  // and the other side; a mode's flag makes it the first child.
  int& modeFlag = m_nMode == 1 ? record.firstTimePlaying1Player : record.firstTimePlaying2Players;
  CCandyPlayer& other = m_nMode == 1 ? Computer() : m_Players[kSecondChildPlayer];
  // The side stored as current is the one that does not open. With the record at 0 the first child
  // is stored, the other side opens and the record becomes 1. The next game finds 1, stores the
  // other side, lets the first child open and writes 0. Both modes share this record, and a mode's
  // first game takes the first branch whatever it holds.
  if (modeFlag != 0 || record.wimbelWentFirstLastTime == 0) {
    m_pCurrentPlayer = &FirstChild();
    record.wimbelWentFirstLastTime = 1;
  } else {
    m_pCurrentPlayer = &other;
    record.wimbelWentFirstLastTime = 0;
  }
  // modeFlag is a reference into the record, so this clears the record's own flag. It must come
  // after the test above.
  modeFlag = 0;
  m_pOtherPlayer = m_pCurrentPlayer == &FirstChild() ? &other : &FirstChild();

  m_Board.Setup(sVBHandle, sScreenWidth, sScreenHeight);
  // The demonstration may have moved its word to the front and left it drawn, so the cards are
  // reset and shuffled for every game.
  m_Card.Reset();
  m_Card.Shuffle();
  m_Card.HideWord();
  if (m_nMode == 1) {
    Computer().SetHomePosition(kGameHomeX, kGameHomeY);
    Computer().FlyTo(kGameHomeX, kGameHomeY);
    Computer().SetArrivalFacing(CFlyingGuide::kFacingLeft);
  } else {
    Computer().SetHomePosition(kStartHomeX, kStartHomeY);
    Computer().FlyHome();
  }
  // Chooses the first-turn prompt in TurnSwitch, which clears it at once. The opening side alone
  // gets such a prompt; the other side's first turn already uses a later one.
  m_bFirstTurn = 1;
  m_nPlacedCorrectly = m_nChosenWrongly = 0;
  m_Steps.SetStep(&FOURROWGAME::SayModeIntro);
}

void FOURROWGAME::SayModeIntro() {
  // A reference, so clearing it below marks the mode as introduced, and the next game in that mode
  // goes straight to the turn switch.
  int& firstTime = m_bFirstTimeInMode[static_cast<std::size_t>(m_nMode - 1)];
  if (!firstTime) {
    TurnSwitch();
    return;
  }
  // The first child's candy, then the other side's, with a voice each.
  m_bShowMarks = false;
  FirstChild().SetCandyBlinking(true);
  PlaySoundQueue(1, kFirstIntroVoice);
  firstTime = 0;
  WaitForVoice(m_nMode == 1 ? &FOURROWGAME::SayComputerIntro : &FOURROWGAME::SaySecondChildIntro);
}

void FOURROWGAME::SayComputerIntro() {
  // The blinking passes from one side's candy to the other's along with the voice. TurnSwitch
  // stops it for all players afterwards.
  FirstChild().SetCandyBlinking(false);
  Computer().SetCandyBlinking(true);
  PlaySoundQueue(1, kComputerIntroVoice);
  WaitForVoice(&FOURROWGAME::TurnSwitch);
}

void FOURROWGAME::SaySecondChildIntro() {
  FirstChild().SetCandyBlinking(false);
  m_Players[kSecondChildPlayer].SetCandyBlinking(true);
  PlaySoundQueue(1, kSecondIntroVoice);
  WaitForVoice(&FOURROWGAME::TurnSwitch);
}

// ---- The turn switch -----------------------------------------------------------------

CCandyPlayer* FOURROWGAME::NextPlayer() {
  // Whoever is not the first child is followed by the first child, so the mode matters only in the
  // other direction.
  if (m_pCurrentPlayer != &FirstChild()) return &FirstChild();
  return m_nMode == 1 ? &Computer() : &m_Players[kSecondChildPlayer];
}

bool FOURROWGAME::HasGameEnded() {
  // A draw has two causes: a full board, or no word left in the cards that fits. TurnSwitch runs
  // this before it draws a card, so a turn does not begin on a finished board.
  return m_Board.FindFourInARow() || m_Board.IsFull() || !m_Card.AnyWordFits();
}

void FOURROWGAME::TurnSwitch() {
  ClearSoundQueue();
  StopAllGameSounds();
  m_Card.HideWord();
  m_Board.StopAllBlinking();
  for (CCandyPlayer& player : m_Players) player.SetCandyBlinking(false);
  m_pTileUnderMouse = nullptr;
  // The handlers go before the test for the game's end, so a click meant for the last turn cannot
  // reach a finished game. They are set again below for a child's turn only.
  m_pMouseDown = m_pMouseMove = nullptr;
  DrawScreen();
  if (HasGameEnded()) {
    // Every finished game earns a brain item, so leaving goes through the
    // brain screen.
    if (gpPlayerStat != nullptr) gpPlayerStat->AwardBrainItem(kCatalogueIndex);
    m_bInputEnabled = 0;
    m_bShowMarks = false;
    // HasGameEnded does not tell why the game is over. Winning tiles mean four in a row; none
    // means a draw.
    if (m_Board.CollectWinningTiles() > 0) {
      EndWithFourInARow();
    } else {
      EndWithDraw();
    }
    return;
  }
  CCandyPlayer* next = NextPlayer();
  // Must come before the next assignment, which overwrites the side that has just moved.
  m_pOtherPlayer = m_pCurrentPlayer;
  m_pCurrentPlayer = next;
  m_bShowMarks = true;
  next->SetCandyBlinking(true);
  const char* prompt = nullptr;
  // The first child is tested before IsComputer, and what is left after both is the second child.
  if (next == &FirstChild()) {
    prompt = m_bFirstTurn ? kFirstChildFirstPrompt : kFirstChildPrompts[std::rand() % 2];
  } else if (next->IsComputer()) {
    prompt = m_bFirstTurn ? kComputerFirstPrompt : kComputerPrompt;
  } else {
    prompt = m_bFirstTurn ? kSecondChildFirstPrompt : kSecondChildPrompts[std::rand() % 2];
  }
  // Cleared after the prompt has been chosen, since the choice reads it.
  m_bFirstTurn = 0;
  PlaySoundQueue(1, prompt);
  m_Card.DrawNext(kFourRowCardTurn);
  LogLine("FOURROWGAME::TurnSwitch - kind ", next->GetKind(), " card ", m_Card.CurrentWord());
  // The computer waits for its prompt to end before it looks for a move, while a child may click
  // as soon as the handlers are set.
  if (next->IsComputer()) {
    m_bInputEnabled = 0;
    WaitForVoice(&FOURROWGAME::ComputerMoveStep);
    return;
  }
  m_bInputEnabled = 1;
  m_pMouseDown = &FOURROWGAME::ChildClick;
  m_pMouseMove = &FOURROWGAME::ChildMouseMove;
  m_Steps.SetStep(&FOURROWGAME::ChildMoveStep);
}

// ---- A child's move ---------------------------------------------------------------------

void FOURROWGAME::ChildMoveStep() {
  DrawScreen();
  bool free = false;
  // HitTile fills `free` on the left of the &&, so it is read only after it has been set. The
  // candy hand thus shows over free tiles and the plain hand elsewhere.
  const bool overTile = m_Board.HitTile(m_Mouse, &free) != nullptr && free;
  const int candyFrame = m_pCurrentPlayer == &FirstChild() ? kHandFirstCandy : kHandSecondCandy;
  SetHandFrame(overTile ? candyFrame : kHandPlain);
  // The clock goes back to 0 only when a reminder is played, so one that falls due during a pause
  // comes as soon as the pause is over.
  if (m_Gate.m_nStepClock >= kMoveReminderGap && !IsPaused()) {
    PlaySoundQueue(1, kMoveReminder);
    m_Gate.m_nStepClock = 0;
  }
}

void FOURROWGAME::ChildMouseMove(const platform::Point& point) {
  bool free = false;
  // Only the tile is kept; whether it is free is looked up again by the step and the click.
  m_pTileUnderMouse = m_Board.HitTile(point, &free);
}

void FOURROWGAME::ChildClick(const platform::Point& point) {
  if (m_Card.IsHitBy(point)) {
    // A click on a card lying face down draws the next word, and the board is scored after that,
    // as the score needs the new word. On an open card the click repeats the word.
    if (m_Card.IsFaceDown()) {
      m_Card.DrawNext(kFourRowCardTurn);
      // The scan of the child's chances, for the overlay's numbers.
      m_Board.ScoreBoard(m_pCurrentPlayer, m_pOtherPlayer, m_Card.CurrentWord());
    } else {
      m_Card.SayWord();
    }
    return;
  }
  bool free = false;
  CFourRowTile* tile = m_Board.HitTile(point, &free);
  // A click beside the board, on a taken tile or before a card is open is ignored and does not
  // count as a wrong choice.
  if (m_Card.IsFaceDown() || tile == nullptr || !free) return;
  const bool firstChild = m_pCurrentPlayer == &FirstChild();
  if (tile->AcceptsCard(m_Card.CurrentWord())) {
    LogLine("FOURROWGAME::ChildClick - takes ", tile->m_nRow, " ", tile->m_nColumn);
    m_Board.PlaceCandy(*tile, m_pCurrentPlayer);
    // Drops what is left of the prompt or a reminder, so the praise is not kept waiting behind it.
    ClearSoundQueue();
    PlaySoundQueue(3, static_cast<int>(kFourRowSilence10), kPraise[std::rand() % 5],
                   static_cast<int>(kFourRowSilence10));
    m_bInputEnabled = 0;
    // The turn passes only after the praise has ended. Without this the child could place a second
    // candy in the meantime.
    m_pMouseDown = m_pMouseMove = nullptr;
    if (firstChild) ++m_nPlacedCorrectly;
    SetHandFrame(kHandPlain);
    WaitForVoice(&FOURROWGAME::TurnSwitch);
    return;
  }
  LogLine("FOURROWGAME::ChildClick - wrong tile ", tile->m_nRow, " ", tile->m_nColumn);
  // The step and the handlers stay as they are after a wrong tile, so the child tries again with
  // the same word.
  StopAllGameSounds();
  PlaySoundQueue(3, static_cast<int>(kFourRowWrongTile), kWrongTileVoice, m_Card.WordClip("xa", 6));
  // Only the first child's moves count for progress.
  if (firstChild) ++m_nChosenWrongly;
}

// ---- The computer's move ------------------------------------------------------------------

void FOURROWGAME::ComputerMoveStep() {
  const FourRowMove move =
      m_Board.FindComputerMove(&Computer(), &FirstChild(), m_Card.CurrentWord(), *m_pDifficulty);
  m_pMoveTile = move.tile;
  if (m_pMoveTile == nullptr) {
    // No free tile fits: the turn switch ends the game.
    TurnSwitch();
    return;
  }
  LogLine("FOURROWGAME::ComputerMoveStep - takes ", m_pMoveTile->m_nRow, " ", m_pMoveTile->m_nColumn);
  PlaySoundQueue(4, kComputerMoveVoice, m_Card.WordClip("x", 7), static_cast<int>(kFourRowSilence10),
                 kComputerTakesVoices[std::rand() % 3]);
  // Marks the chosen tile during the flight; ComputerArrives takes the mark off.
  m_pMoveTile->m_bHighlighted = 1;
  Computer().FlyTo(m_pMoveTile->m_nX + m_Board.GetTileWidth() - kTileApproachLeft,
                   m_pMoveTile->m_nY - kTileApproachUp);
  WaitForFlight(&FOURROWGAME::ComputerArrives);
}

void FOURROWGAME::ComputerArrives() {
  m_pMoveTile->m_bHighlighted = 0;
  // Added behind the voices that ComputerMoveStep queued, which may still be playing when the
  // flight ends. The wait below covers that whole queue, so the candy is not placed before the
  // computer has finished speaking.
  AppendSoundQueue(1, static_cast<int>(kFourRowSilence10));
  Computer().PointForever();
  WaitForVoice(&FOURROWGAME::ComputerTakesTile);
}

void FOURROWGAME::ComputerTakesTile() {
  m_Board.PlaceCandy(*m_pMoveTile, &Computer());
  m_pMoveTile->StartBlinking();
  PlaySoundQueue(1, static_cast<int>(kFourRowClick));
  WaitForVoice(&FOURROWGAME::ComputerFliesHome);
}

void FOURROWGAME::ComputerFliesHome() {
  // PointForever, begun on arrival, has no end of its own, so it is stopped here before the flight
  // home.
  Computer().StopPointing();
  m_pMoveTile->StopBlinking();
  Computer().FlyHome();
  Computer().SetArrivalFacing(m_nMode == 1 ? CFlyingGuide::kFacingLeft : CFlyingGuide::kFacingRight);
  // The turn passes once the butterfly is home, so the child's turn does not begin with it still
  // over the board.
  WaitForFlight(&FOURROWGAME::TurnSwitch);
}
