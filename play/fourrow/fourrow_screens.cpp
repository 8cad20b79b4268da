// Four in a row's first screens: the start screen, the demonstration that
// the first visit plays (or a click on the butterfly), and the mode choice.
#include <algorithm>

#include "common/debug_log.h"
#include "common/message_box.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "play/fourrow/fourrow_game.h"

namespace {

// The voices of these screens.
constexpr const char* kStartVoice = "audio\\x44002.wav";
constexpr const char* kDemoFirstVoice = "audio\\x44001.wav";
constexpr const char* kDemoCardVoice = "audio\\x44004.wav";
constexpr const char* kDemoRedCardVoice = "audio\\x44005.wav";
constexpr const char* kDemoTileVoice = "audio\\x44006.wav";
constexpr const char* kDemoCandyVoice = "audio\\x44007.wav";
constexpr const char* kDemoLinesVoice = "audio\\x44008.wav";
constexpr const char* kDemoAcrossVoice = "audio\\x44009.wav";
constexpr const char* kDemoDownVoice = "audio\\x44010.wav";
constexpr const char* kDemoDiagonalVoice = "audio\\x44011.wav";
constexpr const char* kDemoEndVoice = "audio\\x44013.wav";
constexpr const char* kModeChoiceVoice = "audio\\x44003.wav";
constexpr const char* kModeChoiceAgainVoice = "audio\\x44052.wav";
// The butterfly's actions: a point of three, and one held until it ends.
constexpr int kPointCount = 3;

// The first column of a line of four across (or row down) through `at` on
// a side of `count`: two before it, moved back as far as two after it would
// pass the side's end, never before the first.
int LineStart(int at, int count) {
  // Both ends are fitted here, counting from 0. With 7 columns, `at` 4 gives 2, a line over 2 to
  // 5. `at` 6 gives 4, moved back by 6 + 2 - 7 = 1 to 3, a line over 3 to 6. `at` 1 gives -1,
  // which the last line raises to 0.
  int start = at - 2;
  if (at + 2 > count) start -= at + 2 - count;
  return std::max(start, 0);
}

}  // namespace

// ---- The start screen --------------------------------------------------------

void FOURROWGAME::OpenStartScreen() {
  LogLine("FOURROWGAME::OpenStartScreen");
  SetHandFrame(kHandPlain);
  // Input stays off until StartScreenStep sees the step clock reach kStartInputDelay. The click
  // handler is set below all the same.
  m_bInputEnabled = 0;
  m_bShowMarks = m_bShowBubbles = false;
  m_Board.ResetForNewGame();
  CCandyPlayer& computer = Computer();
  computer.SetHomePosition(kStartHomeX, kStartHomeY);
  computer.FlyHome();
  PlaySoundQueue(1, kStartVoice);
  m_pMouseDown = &FOURROWGAME::StartScreenClick;
  m_pMouseMove = nullptr;
  m_Steps.SetStep(&FOURROWGAME::StartScreenStep);
}

void FOURROWGAME::StartScreenStep() {
  // Both limits are read off the same step clock: the first lets the child click, the second gives
  // up waiting and goes on to the mode choice without a demonstration.
  DrawScreen();
  if (m_Gate.m_nStepClock >= kStartInputDelay) m_bInputEnabled = 1;
  if (m_Gate.m_nStepClock >= kStartScreenTime) OpenModeChoice();
}

void FOURROWGAME::StartScreenClick(const platform::Point& point) {
  // A click that misses the butterfly does nothing, so the start screen keeps running towards its
  // time limit.
  if (!Computer().IsPlayerHitBy(point)) return;
  PlaySoundSlot(kFourRowClick);
  StartDemonstration();
}

// ---- The demonstration ---------------------------------------------------------

void FOURROWGAME::StartDemonstration() {
  LogLine("FOURROWGAME::StartDemonstration");
  m_bInputEnabled = 0;
  m_pMouseDown = m_pMouseMove = nullptr;
  FourRowGameSection& record = Record();
  // Read before the next line sets the flag, or the first visit could not be told from later ones.
  // Setting it at the start means that a demonstration broken off halfway still counts as seen.
  const bool firstTime = record.hasSeenDemo == 0;
  record.hasSeenDemo = 1;
  m_Card.StartBlinking();
  if (firstTime) {
    // The first argument is the number of entries that follow, and an entry is either a file name
    // or a sound slot. Both branches queue two, so a later visit gets a short silence where the
    // first one gets its opening voice.
    PlaySoundQueue(2, kDemoFirstVoice, kDemoCardVoice);
  } else {
    PlaySoundQueue(2, static_cast<int>(kFourRowSilence01), kDemoCardVoice);
  }
  // From here each step starts a voice, a flight or a pointing and names the step that follows it.
  // The chain goes through card, tile and candy, then the three kinds of line, and ends in
  // OpenModeChoice.
  WaitForVoice(&FOURROWGAME::DemoFlyToCard);
}

void FOURROWGAME::DemoFlyToCard() {
  Computer().FlyTo(kCardX + m_Card.GetWidth(), kCardY);
  WaitForFlight(&FOURROWGAME::DemoDrawRedCard);
}

void FOURROWGAME::DemoDrawRedCard() {
  m_Card.StopBlinking();
  // The red card, for the red button; without either the demonstration
  // cannot show a move and the mode choice follows.
  m_pDemoTile = m_Board.FindTileWith(kDemoCardWord, kDemoTileWord);
  // MoveWordToFront runs even when no tile was found, as it stands first in the test. The later
  // steps use m_pDemoTile without looking for null, so this is the check they rely on.
  if (!m_Card.MoveWordToFront(kDemoCardWord) || m_pDemoTile == nullptr) {
    LogLine("FOURROWGAME::DemoDrawRedCard - ", kNoRedCardMessage);
    ShowMessageBox(kNoRedCardMessage, 0, 0);
    OpenModeChoice();
    return;
  }
  // Turns up the word that MoveWordToFront has just put first, so this must come after that call
  // has succeeded.
  m_Card.DrawNext(kFourRowCardTurn);
  PlaySoundQueue(1, kDemoRedCardVoice);
  WaitForVoice(&FOURROWGAME::DemoFlyAboveCard);
}

void FOURROWGAME::DemoFlyAboveCard() {
  Computer().FlyTo(kCardX, kCardY - kCardApproachUp);
  WaitForFlight(&FOURROWGAME::DemoPointAtCard);
}

void FOURROWGAME::DemoPointAtCard() {
  Computer().Point(kPointCount);
  PlaySoundSlot(kFourRowClick);
  m_Steps.AfterPointing(Computer(), nullptr, &FOURROWGAME::DemoFlyToEdge);
}

void FOURROWGAME::DemoFlyToEdge() {
  Computer().FlyTo(0, kCardY);
  m_Card.SayWord();
  // The word and the flight run side by side, and either may finish last. Waiting for both keeps
  // the next voice from starting over the word or while the butterfly is still on its way.
  WaitFor([this] { return Computer().IsAtTarget() && gSoundQueueActive == 0; }, &FOURROWGAME::DemoExplainTile);
}

void FOURROWGAME::DemoExplainTile() {
  PlaySoundQueue(1, kDemoTileVoice);
  WaitForVoice(&FOURROWGAME::DemoFlyToTile);
}

void FOURROWGAME::DemoFlyToTile() {
  // The tile goes on blinking through the pointing and the candy, until the first SayLine stops
  // all blinking.
  m_pDemoTile->StartBlinking();
  // The target is the tile's right edge less kTileApproachLeft, and kTileApproachUp above its top.
  // ComputerMoveStep flies to the same spot in a real game.
  Computer().FlyTo(m_pDemoTile->m_nX + m_Board.GetTileWidth() - kTileApproachLeft,
                   m_pDemoTile->m_nY - kTileApproachUp);
  WaitForFlight(&FOURROWGAME::DemoPointAtTile);
}

void FOURROWGAME::DemoPointAtTile() {
  Computer().Point(kPointCount);
  PlaySoundSlot(kFourRowClick);
  m_Steps.AfterPointing(Computer(), nullptr, &FOURROWGAME::DemoPlaceCandy);
}

void FOURROWGAME::DemoPlaceCandy() {
  // The candy is placed on the game's own board with the computer as its owner, by the same call
  // that real moves use.
  m_Board.PlaceCandy(*m_pDemoTile, &Computer());
  m_Card.HideWord();
  PlaySoundQueue(1, kDemoCandyVoice);
  Computer().FlyHome();
  WaitFor([this] { return Computer().IsAtTarget() && gSoundQueueActive == 0; }, &FOURROWGAME::DemoExplainLines);
}

void FOURROWGAME::DemoExplainLines() {
  PlaySoundQueue(1, kDemoLinesVoice);
  WaitForVoice(&FOURROWGAME::DemoBlinkAcross);
}

void FOURROWGAME::BlinkLine(const std::array<CFourRowTile*, kFourInARow>& line) {
  // A line may have gaps, as the callers fill it from board lookups; an empty entry is skipped
  // rather than followed.
  for (CFourRowTile* tile : line) {
    if (tile != nullptr) tile->StartBlinking();
  }
  // The silence is part of the queue that the caller then waits for, so the line goes on blinking
  // for that long after its sound and before SayLine stops it.
  PlaySoundQueue(2, static_cast<int>(kFourRowDemoLine), static_cast<int>(kFourRowSilence20));
}

void FOURROWGAME::SayLine(const char* voice, Step next) {
  // Ends the blinking of the line just shown before its name is spoken, so the next line starts on
  // a quiet board.
  m_Board.StopAllBlinking();
  PlaySoundQueue(1, voice);
  WaitForVoice(next);
}

void FOURROWGAME::DemoBlinkAcross() {
  const int row = m_pDemoTile->m_nRow;
  // The line need not start at the demonstration's tile but takes it in: on 7 columns a tile in
  // column 5 gives columns 3 to 6.
  const int start = LineStart(m_pDemoTile->m_nColumn, m_Board.GetColumns());
  std::array<CFourRowTile*, kFourInARow> line{};
  for (int i = 0; i < kFourInARow; ++i) line[static_cast<std::size_t>(i)] = m_Board.Tile(row, start + i);
  BlinkLine(line);
  WaitForVoice(&FOURROWGAME::DemoSayAcross);
}

void FOURROWGAME::DemoSayAcross() { SayLine(kDemoAcrossVoice, &FOURROWGAME::DemoBlinkDown); }

void FOURROWGAME::DemoBlinkDown() {
  const int column = m_pDemoTile->m_nColumn;
  // The same placing as across, with the row moving along the side and the column fixed.
  const int start = LineStart(m_pDemoTile->m_nRow, m_Board.GetRows());
  std::array<CFourRowTile*, kFourInARow> line{};
  for (int i = 0; i < kFourInARow; ++i) line[static_cast<std::size_t>(i)] = m_Board.Tile(start + i, column);
  BlinkLine(line);
  WaitForVoice(&FOURROWGAME::DemoSayDown);
}

void FOURROWGAME::DemoSayDown() { SayLine(kDemoDownVoice, &FOURROWGAME::DemoBlinkDiagonal); }

void FOURROWGAME::DemoBlinkDiagonal() {
  // From the tile itself: down-right, else down-left, up-right, up-left,
  // the first direction with four tiles.
  for (const CFourRowTile::Link direction :
       {CFourRowTile::kDownRight, CFourRowTile::kDownLeft, CFourRowTile::kUpRight, CFourRowTile::kUpLeft}) {
    std::array<CFourRowTile*, kFourInARow> line{};
    CFourRowTile* tile = m_pDemoTile;
    int count = 0;
    // Follows the links in one direction, the demonstration's tile being the first of the four.
    // The walk ends at the board's edge, where the link is null, or once the line is filled.
    for (; tile != nullptr && count < kFourInARow; tile = tile->m_pLinks[direction])
      line[static_cast<std::size_t>(count++)] = tile;
    // The edge came too soon. The next direction begins again with an empty line, so no tile of
    // this one is carried over.
    if (count < kFourInARow) continue;
    BlinkLine(line);
    WaitForVoice(&FOURROWGAME::DemoSayDiagonal);
    return;
  }
  LogLine("FOURROWGAME::DemoBlinkDiagonal - ", kNoDiagonalMessage);
  ShowMessageBox(kNoDiagonalMessage, 0, 0);
  // Called directly, as there is no line sound to wait for; the diagonal is still explained, just
  // without a line blinking.
  DemoSayDiagonal();
}

void FOURROWGAME::DemoSayDiagonal() { SayLine(kDemoDiagonalVoice, &FOURROWGAME::DemoEnd); }

void FOURROWGAME::DemoEnd() {
  PlaySoundQueue(1, kDemoEndVoice);
  WaitForVoice(&FOURROWGAME::OpenModeChoice);
}

// ---- The mode choice ---------------------------------------------------------------

void FOURROWGAME::OpenModeChoice() {
  LogLine("FOURROWGAME::OpenModeChoice");
  m_bInputEnabled = 0;
  m_bShowMarks = false;
  // This screen is reached from the start screen's time limit, from the demonstration's end and
  // from its early exit, so blinking, voices and the flight are all put in order here whatever
  // state they were left in.
  for (CCandyPlayer& player : m_Players) player.SetCandyBlinking(false);
  m_Board.StopAllBlinking();
  m_Card.StopBlinking();
  ClearSoundQueue();
  m_bShowBubbles = true;
  SetHandFrame(kHandPlain);
  // FlyHome makes the home position the target and JumpToTarget then skips the flight, so the
  // order matters.
  Computer().FlyHome();
  Computer().JumpToTarget();
  m_pMouseDown = &FOURROWGAME::ModeChoiceClick;
  m_pMouseMove = nullptr;
  m_Steps.SetStep(&FOURROWGAME::ModeChoiceStep);
  // The first reminder comes at once.
  m_Gate.m_nStepClock = kModeReminderStart;
  // Measures the input delay. It is kept apart from m_nStepClock, which ModeChoiceStep sets back
  // to 0 with each reminder.
  m_nTimeInStep = 0;
}

void FOURROWGAME::ModeChoiceStep() {
  DrawScreen();
  if (m_nTimeInStep >= kModeInputDelay) m_bInputEnabled = 1;
  // The clock is not set back while a sound holds the reminder up, so an overdue reminder starts
  // on the first step that finds silence.
  if (m_Gate.m_nStepClock < kModeReminderGap || IsAnySoundPlayingAtAll() || gSoundQueueActive) return;
  m_Gate.m_nStepClock = 0;
  // SayModeIntro clears a mode's flag when it gives that mode's introduction, so the longer
  // reminder is heard once either mode has been played.
  if (m_bFirstTimeInMode[0] && m_bFirstTimeInMode[1]) {
    PlaySoundQueue(2, static_cast<int>(kFourRowSilence01), kModeChoiceVoice);
  } else {
    PlaySoundQueue(2, kModeChoiceAgainVoice, kModeChoiceVoice);
  }
}

void FOURROWGAME::ModeChoiceClick(const platform::Point& point) {
  if (m_Bubbles[0].IsOpaqueAreaHitBy(point)) {
    PlaySoundQueue(2, static_cast<int>(kFourRowClick), static_cast<int>(kFourRowSilence10));
    StartGame(1);
  } else if (m_Bubbles[1].IsOpaqueAreaHitBy(point)) {
    PlaySoundSlot(kFourRowClick);
    StartGame(2);
  }
}
