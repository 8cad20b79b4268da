// The end of a game of four in a row: the winner's voices and the level,
// the candies flown into the winner's jar, a full jar eaten, the board
// cleared, and the talking pop-ups before the mode choice opens again.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "players/record/player_stat.h"
#include "play/fourrow/fourrow_data.h"
#include "play/fourrow/fourrow_game.h"

namespace {

constexpr const char* kSpookSound = "audio\\frspook.wav";
// The winner's voices, two of each at random.
constexpr const char* kFirstChildWinsAlone[] = {"audio\\x44041.wav", "audio\\x44041a.wav"};
constexpr const char* kFirstChildWinsOfTwo[] = {"audio\\x44040.wav", "audio\\x44040a.wav"};
constexpr const char* kSecondChildWins[] = {"audio\\x44042.wav", "audio\\x44042a.wav"};
constexpr const char* kComputerWins[] = {"audio\\x44043.wav", "audio\\x44043a.wav"};
constexpr const char* kDrawOfTwo = "audio\\x44045.wav";
constexpr const char* kDrawAlone = "audio\\x44046.wav";
// Once the candies are in.
constexpr const char* kFirstChildCollected[] = {"audio\\x44049.wav", "audio\\x44049a.wav"};
constexpr const char* kSecondChildCollected[] = {"audio\\x44048.wav", "audio\\x44048a.wav"};
constexpr const char* kComputerCollected[] = {"audio\\x44047.wav", "audio\\x44047a.wav"};
constexpr const char* kJarFullVoice = "audio\\x44050.wav";
constexpr const char* kYum[] = {"audio\\yum1.wav", "audio\\yum2.wav", "audio\\yum3.wav", "audio\\yum4.wav",
                                "audio\\yum5.wav"};
// The candy's flight, its landing, the drop and the wipe.
constexpr const char* kCandyZing = "audio\\frczing.wav";
constexpr const char* kCandyMoves = "audio\\frcmov.wav";
constexpr const char* kCandyLands = "audio\\frcland.wav";
constexpr const char* kDropStart = "audio\\frdrop1.wav";
constexpr const char* kDropEnd = "audio\\frdrop2.wav";
constexpr const char* kWipeStart = "audio\\frwipe1.wav";
constexpr const char* kWipeEnd = "audio\\frwipe2.wav";
// The pop-ups' animations and voices, by character number.
constexpr const char* kPopupOpen = "flic\\fourrow\\%dopen.fls";
constexpr const char* kPopupTalk = "flic\\fourrow\\%dtalk.fls";
constexpr const char* kPopupClose = "flic\\fourrow\\%dclose.fls";
constexpr const char* kPopupVoice = "audio\\v%d%d.wav";
constexpr const char* kPopupAnswer = "audio\\v%d%da.wav";

}  // namespace

int& FOURROWGAME::RecordJarCount(const CCandyPlayer& player) {
  FourRowGameSection& record = Record();
  if (player.IsComputer()) return record.numCandiesEarnedByComputer;
  if (player.GetKind() == CCandyPlayer::kSecondChild) return record.numCandiesEarnedByPlayer2;
  return record.numCandiesEarnedByWimbel;
}

void FOURROWGAME::PassProgress() {
  if (m_nPlacedCorrectly + m_nChosenWrongly > 0 && gpPlayerStat != nullptr) {
    gpPlayerStat->AddProgress(kCatalogueIndex, m_nPlacedCorrectly, m_nChosenWrongly);
  }
  m_nPlacedCorrectly = m_nChosenWrongly = 0;
}

// ---- Four in a row, or a full board --------------------------------------------

void FOURROWGAME::EndWithFourInARow() {
  m_pWinner = &FirstChild();
  for (CCandyPlayer& player : m_Players) {
    if (&player == m_Board.GetWinningTiles().front()->m_pOwner) m_pWinner = &player;
  }
  LogLine("FOURROWGAME::EndWithFourInARow - kind ", m_pWinner->GetKind());
  m_pMouseDown = m_pMouseMove = nullptr;
  SetHandFrame(kHandPlain);
  const int pick = std::rand() % 2;
  const char* voice = nullptr;
  FourRowWinner winner = FourRowWinner::kComputer;
  if (m_pWinner == &FirstChild()) {
    voice = m_nMode == 1 ? kFirstChildWinsAlone[pick] : kFirstChildWinsOfTwo[pick];
    winner = FourRowWinner::kFirstChild;
  } else if (m_pWinner->IsComputer()) {
    voice = kComputerWins[pick];
  } else {
    voice = kSecondChildWins[pick];
    winner = FourRowWinner::kSecondChild;
  }
  PlaySoundQueue(3, static_cast<int>(kFourRowWin), voice, kSpookSound);
  if (m_pDifficulty) MoveFourRowLevel(Record(), *m_pDifficulty, m_nMode, winner);
  PassProgress();
  m_nCollecting = 0;
  WaitForVoice(&FOURROWGAME::CollectNextCandy);
}

void FOURROWGAME::EndWithDraw() {
  LogLine("FOURROWGAME::EndWithDraw");
  m_pMouseDown = m_pMouseMove = nullptr;
  SetHandFrame(kHandPlain);
  PlaySoundQueue(3, static_cast<int>(kFourRowDraw), m_nMode == 2 ? kDrawOfTwo : kDrawAlone, kSpookSound);
  PassProgress();
  WaitForVoice(&FOURROWGAME::OpenModeChoice);
}

// ---- The candies fly into the winner's jar -----------------------------------------

void FOURROWGAME::CollectNextCandy() {
  const auto tiles = m_Board.GetWinningTiles();
  while (m_nCollecting < static_cast<int>(tiles.size()) && tiles[static_cast<std::size_t>(m_nCollecting)]->m_bTakenByJar)
    ++m_nCollecting;
  if (m_nCollecting >= static_cast<int>(tiles.size())) {
    CandiesCollected();
    return;
  }
  CFourRowTile& tile = *tiles[static_cast<std::size_t>(m_nCollecting)];
  // A candy that finds the jar full still flies and lands, but is not
  // counted: the jar is full, and the winner eats.
  if (!m_pWinner->AddCandy()) LogLine("FOURROWGAME::CollectNextCandy - the jar is full");
  RecordJarCount(*m_pWinner) = m_pWinner->GetJarCount();
  tile.m_bTakenByJar = 1;
  m_pWinner->StartCandyFlight(tile);
  PlaySingleGlobalSound(kCandyZing);
  PlaySingleGlobalSound(kCandyMoves);
  WaitFor([this] { return m_pWinner->IsCandyLanded(); }, &FOURROWGAME::CandyLanded);
}

void FOURROWGAME::CandyLanded() {
  StopSingleGlobalSound(kCandyMoves);
  PlaySingleGlobalSound(kCandyLands);
  ++m_nCollecting;
  WaitFor([this] { return m_pWinner->IsJarCaughtUp(); }, &FOURROWGAME::CollectNextCandy);
}

void FOURROWGAME::CandiesCollected() {
  const int pick = std::rand() % 2;
  const char* voice = m_pWinner == &FirstChild() ? kFirstChildCollected[pick]
                      : m_pWinner->IsComputer()  ? kComputerCollected[pick]
                                                 : kSecondChildCollected[pick];
  m_Board.StopAllHighlights();
  if (m_pWinner->IsJarFull()) {
    PlaySoundQueue(2, voice, kJarFullVoice);
    WaitForVoice(&FOURROWGAME::EatCandies);
    return;
  }
  PlaySoundQueue(1, voice);
  WaitForVoice(&FOURROWGAME::DropCandies);
}

void FOURROWGAME::EatCandies() {
  LogLine("FOURROWGAME::EatCandies - kind ", m_pWinner->GetKind());
  PlaySoundQueue(1, kYum[std::rand() % 5]);
  m_pWinner->EmptyJar();
  RecordJarCount(*m_pWinner) = 0;
  WaitForVoice(&FOURROWGAME::DropCandies);
}

// ---- The board is cleared ---------------------------------------------------------------

void FOURROWGAME::DropCandies() {
  PlaySoundQueue(1, kDropStart);
  m_Board.StartCandyDrop(sDirectSound, {&FirstChild(), &m_Players[kSecondChildPlayer], &Computer()});
  WaitFor([this] { return m_Board.AdvanceAnimations(); }, &FOURROWGAME::WipeBoard);
}

void FOURROWGAME::WipeBoard() {
  m_Board.ClearCandies();
  PlaySoundQueue(2, kDropEnd, kWipeStart);
  m_Board.StartLid(sDirectSound);
  WaitFor([this] { return m_Board.AdvanceAnimations(); }, &FOURROWGAME::WipeEnded);
}

void FOURROWGAME::WipeEnded() {
  PlaySoundQueue(1, kWipeEnd);
  WaitForVoice(&FOURROWGAME::StartPopup);
}

// ---- The pop-ups --------------------------------------------------------------------------

CFourRowTile* FOURROWGAME::PopupTile() {
  const int columns = std::max(m_Board.GetColumns() / 2, 1);
  const int rows = std::max(m_Board.GetRows() / 2, 1);
  const int column = 2 * (std::rand() % columns);
  const int row = 2 * (std::rand() % rows);
  return m_Board.Tile(row, column);
}

void FOURROWGAME::StartPopup() {
  m_bInputEnabled = 0;
  m_pMouseDown = m_pMouseMove = nullptr;
  m_bShowMarks = m_bShowBubbles = false;
  FourRowGameSection& record = Record();
  // A pop-up number out of the catalogue's range starts again at the first;
  // without pop-ups, or without the section, the mode choice opens.
  int number = record.lastPopupSequence;
  if (number < 1 || number > m_nPopupCount) number = 1;
  int first = 0;
  int second = 0;
  const platform::UniqueFile data(platform::OpenFile(kFourRowDataFile, "rt"));
  if (m_nPopupCount < 1 || !ReadFourRowPopup(data.get(), number, &first, &second)) {
    LogLine("FOURROWGAME::StartPopup - no pop-up ", number);
    OpenModeChoice();
    return;
  }
  LogLine("FOURROWGAME::StartPopup - ", number, ": ", first, " and ", second);
  record.lastPopupSequence = number + 1 > m_nPopupCount ? 1 : number + 1;
  m_nPopupCharacters[0] = first;
  m_nPopupCharacters[1] = second;
  m_nPopupTurn = 0;
  m_pPopupTile = nullptr;
  PopupOpen();
}

void FOURROWGAME::OpenPopupAnimation(const char* format) {
  char name[64];
  std::snprintf(name, sizeof name, format, m_nPopupCharacters[m_nPopupTurn]);
  m_bPopupShowing = m_Popup.OpenScript(name, sScreenWidth, sScreenHeight, sDirectSound) != 0;
  m_Popup.SetPosition(m_PopupPlace.x, m_PopupPlace.y);
}

void FOURROWGAME::PlayPopupAnimation(const char* format, Step next) {
  OpenPopupAnimation(format);
  // A missing animation ends its wait at once.
  WaitFor(
      [this] {
        if (!m_bPopupShowing || m_Popup.IsDone()) return true;
        m_Popup.ReadNextFrame();
        return false;
      },
      next);
}

void FOURROWGAME::PopupOpen() {
  // The second character never stands where the first one did.
  // (A board has four spots at least: two rows and two columns of them.)
  const CFourRowTile* tile = PopupTile();
  while (m_pPopupTile != nullptr && tile == m_pPopupTile) tile = PopupTile();
  m_pPopupTile = tile;
  m_PopupPlace = {tile->m_nX - kPopupLeft, tile->m_nY - kPopupUp};
  PlayPopupAnimation(kPopupOpen, &FOURROWGAME::PopupTalk);
}

void FOURROWGAME::PopupTalk() {
  char voice[64];
  std::snprintf(voice, sizeof voice, m_nPopupTurn == 0 ? kPopupVoice : kPopupAnswer, m_nPopupCharacters[0],
                m_nPopupCharacters[1]);
  PlaySoundQueue(1, voice);
  OpenPopupAnimation(kPopupTalk);
  // The character talks as long as its voice: the talk plays again until
  // the voice has ended.
  WaitFor(
      [this] {
        if (m_bPopupShowing && m_Popup.IsDone() && gSoundQueueActive != 0) m_Popup.Rewind();
        if (m_bPopupShowing && !m_Popup.IsDone()) {
          m_Popup.ReadNextFrame();
          return false;
        }
        return gSoundQueueActive == 0;
      },
      &FOURROWGAME::PopupClose);
}

void FOURROWGAME::PopupClose() { PlayPopupAnimation(kPopupClose, &FOURROWGAME::PopupEnded); }

void FOURROWGAME::PopupEnded() {
  m_bPopupShowing = false;
  m_Popup.Close();
  if (m_nPopupTurn == 0) {
    m_nPopupTurn = 1;
    PopupOpen();
    return;
  }
  OpenModeChoice();
}
