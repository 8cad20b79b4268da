// The composition game's input: clicks go to the current screen's handlers
// (the soldier first called back while he walks off), keys pause, go back
// and, with the debug keys on, show the counters and skip ahead.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "painting/composit/composit_game.h"
#include "shell/game/hand_cursor.h"

namespace {

constexpr unsigned kCompositionSpace = ' ';
constexpr unsigned kCompositionEscape = 27;

}  // namespace

// The event's own coordinates are ignored: m_Cursor is refreshed from the hand and passed on. A
// click while the soldier is away only calls him back and never reaches the screen's handler.
void COMPOSITIONGAME::HandleButtonDown(uint32_t, int, int) {
  if (!m_bInputEnabled) return;
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
  if (m_Soldier.IsAway()) {
    m_Soldier.ComeBack();
    return;
  }
  (this->*m_pButtonDown)(m_Cursor);
}

// Unlike a press, a release is not held back by m_bInputEnabled, so a drag begun earlier can still
// end. Screens without a use for it install NoPoint.
void COMPOSITIONGAME::HandleButtonUp(uint32_t, int, int) {
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
  (this->*m_pButtonUp)(m_Cursor);
}

void COMPOSITIONGAME::HandleMouseMove(uint32_t, int, int) {
  if (!m_bMoveHandler) return;
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
  (this->*m_pMouseMove)(m_Cursor);
}

void COMPOSITIONGAME::HandleKeyDown(unsigned int character) {
  if (character == kCompositionSpace) {
    TogglePause();
    return;
  }
  if (character == kCompositionEscape) {
    if (m_bEscAllowed) Escape();
    return;
  }
  if (sDebugKeys) DebugKey(character);
}

void COMPOSITIONGAME::Escape() {
  SaveScreen();
  ResetEscapeDelay();
  // With no back step there is no earlier screen, so the game is left. Otherwise the voices stop
  // first, or they would talk on over the screen that the back step opens.
  if (m_pBackStep == nullptr) {
    PostExitMessage();
    return;
  }
  StopVoices();
  StopAllGameSounds();
  (this->*m_pBackStep)();
}

void COMPOSITIONGAME::DebugKey(unsigned int character) {
  // toupper() is defined only for EOF and values that fit an unsigned char, hence the cast.
  switch (std::toupper(static_cast<unsigned char>(character))) {
    case '\\':
    case '|':
      m_bShowCounters = !m_bShowCounters;
      return;
    case 'S':
      LogLine("COMPOSITIONGAME::DebugKey - every picture open");
      if (m_BrainList.empty()) ReadBrainList();
      UnlockAllByIndex();
      return;
    case 'N':
      LogLine("COMPOSITIONGAME::DebugKey - the story videos");
      StopVoices();
      // Lets Escape lead from the videos to the home instead of out of the game.
      m_pBackStep = &COMPOSITIONGAME::EnterFreshHome;
      StartStoryVideos();
      return;
    default:
      return;
  }
}
