// The crossword's clicks, mouse moves and keys, and the ways out: through
// the brain screen when a brain item waits, else by the exit soldier's
// message. With #DEBUGKEYS on, keys for testing.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/leave_game.h"
#include "words/crossword/cross_game.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';

}  // namespace

void CROSSGAME::HandleButtonDown(uint32_t, int x, int y) {
  const platform::Point point{x, y};
  if (ExitGuideClick(point)) return;
  if (m_pClickHandler != nullptr) (this->*m_pClickHandler)(point);
}

void CROSSGAME::HandleMouseMove(uint32_t, int x, int y) {
  if (m_pMoveHandler != nullptr) (this->*m_pMoveHandler)(platform::Point{x, y});
}

bool CROSSGAME::ExitGuideClick(const platform::Point& point) {
  // While the soldier walks off, a click brings him back.
  if (m_Soldier.IsAway()) {
    m_Soldier.Toggle();
    return true;
  }
  if (!m_Soldier.IsHitBy(point)) return false;
  if (m_Steps.GetMainStep() == &CROSSGAME::GalleryStep) {
    StopEverySound();
    ReleaseGalleryPictures();
    EnterMenu();
    return true;
  }
  StopAllGlobalSounds();
  ClearSoundQueue();
  if (gpPlayerStat != nullptr && gpPlayerStat->CountNewItems(kStatIndex) > 0) {
    LeaveGame();
    return true;
  }
  // The way out may have changed since the game started (a match ended
  // with the brain screen as the next game): the record is set again.
  ChooseExitMessage();
  m_Soldier.Toggle();
  return true;
}

void CROSSGAME::LeaveGame() {
  LogLine("CROSSGAME::LeaveGame()");
  m_pClickHandler = nullptr;
  m_pMoveHandler = nullptr;
  if (gpPlayerStat != nullptr && gpPlayerStat->CountNewItems(kStatIndex) > 0) {
    m_Steps.SetStep(&CROSSGAME::EmptyStep);
    LeaveThroughBrainScreen(*this, BackGameId());
    return;
  }
  const int message = ChooseExitMessage();
  m_Steps.SetStep(&CROSSGAME::EmptyStep);
  m_bInputEnabled = 0;
  platform::PostMessage(static_cast<uint32_t>(message));
}

void CROSSGAME::HandleKeyDown(unsigned int character) {
  if (character == kSpace) {
    if (PauseKeysEnabled()) TogglePause();
    return;
  }
  if (character == kEscape) {
    if (m_Steps.GetMainStep() == &CROSSGAME::GalleryStep) {
      StopEverySound();
      ReleaseGalleryPictures();
      EnterMenu();
      return;
    }
    LeaveGame();
    return;
  }
  if (sDebugKeys) HandleDebugKey(character);
}

void CROSSGAME::HandleDebugKey(unsigned int character) {
  CrossGameSection* section = Section();
  switch (std::toupper(static_cast<unsigned char>(character))) {
    case 'D':
      m_bDebugDisplay = !m_bDebugDisplay;
      break;
    case 'N':
      if (!m_Board.NextLayout()) m_Board.FirstLayout();
      if (section != nullptr) section->lastSectionPlayed = m_Board.GetLayoutNumber();
      break;
    case 'L':
      m_LetterLevel.Up();
      if (section != nullptr) section->lastLevelPlayed = m_LetterLevel.GetLevel();
      break;
    case 'K':
      m_LetterLevel.Down();
      if (section != nullptr) section->lastLevelPlayed = m_LetterLevel.GetLevel();
      break;
    case 'U':
      m_Difficulty.Up();
      if (section != nullptr) section->lastDifficulty = m_Difficulty.GetLevel();
      break;
    case 'J':
      m_Difficulty.Down();
      if (section != nullptr) section->lastDifficulty = m_Difficulty.GetLevel();
      break;
    case 'G':
      StopEverySound();
      m_WonWords.clear();
      EnterGallery();
      break;
    case 'P':
      // A new player's crossword: the demonstration comes again.
      if (section != nullptr) *section = CrossGameSection{};
      break;
    default:
      break;
  }
  LogLine("CROSSGAME::HandleDebugKey - ", static_cast<int>(character), " layout ", m_Board.GetLayoutNumber(),
          " letter level ", m_LetterLevel.GetLevel(), " difficulty ", m_Difficulty.GetLevel());
}
