// The curriculum screen's clicks and keys.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "players/curriculum/curriculum_file.h"
#include "players/curriculum/curriculum_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/page_screen.h"

namespace {

constexpr unsigned kEscape = 27;
constexpr unsigned kSpace = ' ';

}  // namespace

// The current view decides what a click means: ShowMenu and OpenCategory install the handler, and
// a null one drops the click.
void CURRICULUMGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (m_pClickHandler != nullptr) (this->*m_pClickHandler)(platform::Point{x, y});
}

void CURRICULUMGAME::MenuClick(const platform::Point& point) {
  // The soldier first: while he is away a click brings him back, and a
  // click on him sends him off (to the sign-in screen).
  if (m_Soldier.IsAway() || m_Soldier.IsHitBy(point)) {
    m_Soldier.Toggle();
    return;
  }
  for (size_t i = 0; i < m_MenuButtons.size(); ++i) {
    if (!m_MenuButtons[i].IsHitBy(point)) continue;
    PlaySoundOn(sDirectSound, kPageClickSound);
    // The button's place in the array is the category's index, so m_MenuButtons and
    // kCurriculumCategoryTags must keep the same order.
    OpenCategory(kCurriculumCategoryTags[i]);
    return;
  }
}

void CURRICULUMGAME::PageClick(const platform::Point& point) {
  // Here the soldier only changes the view, with no switch message. The page's pictures stay
  // loaded until the next OpenCategory or Release.
  if (m_Soldier.IsHitBy(point)) {
    ShowMenu();
    return;
  }
  // The head covers the buttons that have scrolled under it.
  if (point.y < m_Head.GetHeight()) return;
  for (const PageButton& page : m_PageButtons) {
    if (!page.button->IsHitBy(point)) continue;
    PlaySoundOn(sDirectSound, kPageClickSound);
    LogLine("CURRICULUMGAME::PageClick - start ", page.startId, " at offset ", m_nScroll);
    if (gpPlayerStat != nullptr) {
      gpPlayerStat->SetNextGame(page.startId);
      // Saved with the target, so that Start can bring the page back to this offset.
      gpPlayerStat->m_nCurriculumScroll = m_nScroll;
    }
    // Cleared before posting, so an immediate second click cannot start another activity while the
    // message waits.
    m_pClickHandler = nullptr;
    platform::PostMessage(kSwitchGameMessage);
    return;
  }
}

void CURRICULUMGAME::LeaveToSignIn() {
  // Stored before the message is posted, so the target is in place whenever the switch is handled.
  if (gpPlayerStat != nullptr) gpPlayerStat->SetNextGame(kGameIdSignIn);
  m_pClickHandler = nullptr;
  platform::PostMessage(kSwitchGameMessage);
}

void CURRICULUMGAME::HandleKeyDown(unsigned int character) {
  if (character == kEscape) {
    // The running step tells page from menu. On the menu, a null handler means the switch is
    // already posted, so a repeated Esc does not post it again.
    if (m_Steps.IsStep(&CURRICULUMGAME::PageStep)) {
      ShowMenu();
    } else if (m_pClickHandler != nullptr) {
      LeaveToSignIn();
    }
    return;
  }
  if (character == kSpace) {
    TogglePause();
    return;
  }
  // The cast keeps the argument within the range std::toupper accepts; both d and D toggle the
  // overlay.
  if (sDebugKeys && std::toupper(static_cast<unsigned char>(character)) == 'D') m_bDebugOverlay = !m_bDebugOverlay;
}
