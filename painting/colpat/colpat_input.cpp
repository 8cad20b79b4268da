// The colouring book's clicks, moves and keys: the common click handler
// every screen runs first (the exit guide, the print icon, the eraser, the
// panels and the pattern button), and the ways out.
#include "common/debug_log.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "painting/colpat/colpat_game.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/leave_game.h"

namespace {

constexpr unsigned kColPatSpace = ' ';
constexpr unsigned kColPatEscape = 27;

}  // namespace

// Each press runs through CommonClick() first, and only a click it leaves goes to the current
// screen's handler. Presses before a frame is ready, or after the game was left, are dropped.
void COLPAT::HandleButtonDown(uint32_t, int x, int y) {
  if (!m_bFrameReady || m_bLeft) return;
  const platform::Point point{x, y};
  if (m_pButtonDownHandler == &COLPAT::PaintAt) m_bPainted = 0;
  // Stands for this one click: a control that uses the click clears it, and the later tests in the
  // chain then pass over it.
  m_bClickEnabled = 1;
  m_bButtonHeld = 1;
  if (CommonClick(point)) return;
  (this->*m_pButtonDownHandler)(point);
}

void COLPAT::HandleButtonUp(uint32_t, int, int) { m_bButtonHeld = 0; }

// Needs no test of m_bLeft, because leaving swaps the handler for NoPoint.
void COLPAT::HandleMouseMove(uint32_t, int x, int y) { (this->*m_pMoveHandler)(platform::Point{x, y}); }

bool COLPAT::CommonClick(const platform::Point& point) {
  // While the guide is away, a click anywhere only calls it back and does nothing else.
  if (m_Soldier.IsAway()) {
    m_Soldier.ComeBack();
    return true;
  }
  if (m_Soldier.IsHitBy(point)) {
    StopSingleGlobalSound(kTooFarClip);
    StopSingleGlobalSound(kEraseAgainClip);
    // An armed print icon is reset, so a click on the guide also calls off a waiting print.
    if (m_PrintIcon.IsArmed()) m_PrintIcon.Reset();
    if (WordMakerHasNewItems()) {
      // The guide's own exit is skipped here, as Leave() goes through the brain screen whenever
      // there are new items.
      Leave(false);
    } else {
      m_Soldier.Toggle();
    }
    return true;
  }
  if (m_bClickEnabled) {
    switch (m_PrintIcon.HandleClick(point, [this] { Print(); })) {
      case CPrintIcon::Click::kArmed:
        m_bClickEnabled = 0;
        // Only one of the two confirmations should blink, so arming the print icon quiets the
        // eraser.
        m_EraseButton.StopBlinking();
        return true;
      case CPrintIcon::Click::kPrinted:
        m_bClickEnabled = 0;
        m_Steps.SetStep(&COLPAT::PrintWaitStep);
        return true;
      case CPrintIcon::Click::kBusy:
        return true;
      case CPrintIcon::Click::kMissed:
        break;
    }
  }
  const bool colouring = m_Steps.IsStep(&COLPAT::ColouringStep);
  if (m_bClickEnabled) {
    if (colouring ? ColouringButtonClick(point) : PatternShowClick(point)) return true;
  }
  // A click on a panel toggle comes through here too, but it has cleared m_bClickEnabled, so the
  // pattern button refuses it and it goes on to the screen's handler.
  if (PatternButtonClick(point)) return true;
  // Elsewhere: the colouring screen's painting handler takes it; the
  // pattern show has none and says so.
  if (!colouring) PlaySoundQueue(1, kNotNowSound);
  return false;
}

// Answers the colouring controls with the "not now" sound during the pattern show. The pattern
// button is left out of the test, so its click goes on to PatternButtonClick() and can end the
// show.
bool COLPAT::PatternShowClick(const platform::Point& point) {
  if (!m_EraseButton.IsHitBy(point) && !m_TopToggle.IsHitBy(point) && !m_RightToggle.IsHitBy(point) &&
      !m_TopPanel.Contains(point) && !m_RightPanel.Contains(point)) {
    return false;
  }
  PlaySoundQueue(1, kNotNowSound);
  return true;
}

bool COLPAT::ColouringButtonClick(const platform::Point& point) {
  if (m_EraseButton.IsHitBy(point)) {
    PlaySingleGlobalSound(kPrintIconClickSound);
    m_bClickEnabled = 0;
    // Above 0 means the first click came less than kConfirmMs ago. The first click sets 10000 and
    // starts the blinking; a second one while some of that is left starts the wipe, and after it
    // has run out a click counts as a first one again.
    if (m_nEraseCountdown > 0) {
      // The second click: the squeegee.
      StopPrompts();
      m_nEraseCountdown = 0;
      m_EraseButton.StopBlinking();
      if (m_PrintIcon.IsArmed()) m_PrintIcon.Reset();
      StartWipe();
      return true;
    }
    ClearSoundQueue();
    StopSingleGlobalSound(kWelcomeClip);
    StopSingleGlobalSound(kHowToClip);
    PlaySingleGlobalSound(kEraseAgainClip);
    m_nEraseCountdown = kConfirmMs;
    StopSingleGlobalSound(kPrintAgainPrompt);
    StopSingleGlobalSound(kNoPrinterClip);
    m_EraseButton.StartBlinking();
    // Arming the eraser resets the print icon, so that one confirmation at most is waiting.
    if (m_PrintIcon.IsArmed()) m_PrintIcon.Reset();
    return true;
  }
  // The panels and their toggles are not taken: the painting handler
  // leaves clicks in the panels alone.
  if (m_TopToggle.IsHitBy(point)) {
    m_bClickEnabled = 0;
    ToggleTopPanel();
  } else if (m_RightToggle.IsHitBy(point)) {
    m_bClickEnabled = 0;
    ToggleRightPanel();
  } else if (m_TopPanel.Contains(point)) {
    PlaySingleGlobalSound(kPanelSound);
    m_TopPanel.Close();
    m_TopToggle.SetOn(false);
  } else if (m_RightPanel.Contains(point)) {
    PlaySingleGlobalSound(kPanelSound);
    m_RightPanel.Close();
    m_RightToggle.SetOn(false);
  }
  return false;
}

void COLPAT::ToggleTopPanel() {
  PlaySingleGlobalSound(kPanelSound);
  // The button shows what Toggle() returns, true for opening. The other panel is closed in either
  // case, so the two are never both told to open.
  m_TopToggle.SetOn(m_TopPanel.Toggle());
  m_RightPanel.Close();
  m_RightToggle.SetOn(false);
}

void COLPAT::ToggleRightPanel() {
  PlaySingleGlobalSound(kPanelSound);
  m_RightToggle.SetOn(m_RightPanel.Toggle());
  m_TopPanel.Close();
  m_TopToggle.SetOn(false);
}

bool COLPAT::PatternButtonClick(const platform::Point& point) {
  // The button also stays dead while a sound queue is playing, even if it is hit.
  if (!m_bClickEnabled || !m_PatternButton.IsHitBy(point) || gSoundQueueActive != 0) return false;
  m_bClickEnabled = 0;
  if (!m_Steps.IsStep(&COLPAT::ColouringStep)) {
    m_PatternButton.SetOn(false);
    // The same button ends the show: in any step but colouring it leads back to the colouring
    // screen.
    EnterColouring();
    return true;
  }
  // Without a tile (colors.dat said why when the picture loaded) there is
  // no pattern to show.
  if (!m_Tile.HasTile()) {
    PlaySoundQueue(1, kNotNowSound);
    return true;
  }
  m_PatternButton.SetOn(true);
  EnterPatternShow();
  return true;
}

void COLPAT::UpdateHand(const platform::Point& point) {
  const bool overControl = m_Soldier.IsHitBy(point) || m_PrintIcon.IsHitBy(point) || m_TopToggle.IsHitBy(point) ||
                           m_RightToggle.IsHitBy(point) || m_PatternButton.IsHitBy(point) ||
                           m_EraseButton.IsHitBy(point) || m_TopPanel.Contains(point) || m_RightPanel.Contains(point);
  ShowPointingHand(overControl);
}

void COLPAT::DisarmConfirmations() {
  // With the countdown at 0, the next click on the eraser asks again and does not wipe.
  m_nEraseCountdown = 0;
  m_EraseButton.StopBlinking();
  if (m_PrintIcon.IsArmed()) m_PrintIcon.Reset();
  StopSingleGlobalSound(kPrintAgainPrompt);
  StopSingleGlobalSound(kNoPrinterClip);
  StopSingleGlobalSound(kEraseAgainClip);
}

void COLPAT::StopPrompts() {
  for (const char* prompt : {kWelcomeClip, kHowToClip, kEraseAgainClip, kPrintAgainPrompt, kNoPrinterClip}) {
    StopSingleGlobalSound(prompt);
  }
}

void COLPAT::HandlersOff() {
  // NoPoint and not null, because the click and move methods call through these pointers without a
  // test.
  m_pButtonDownHandler = &COLPAT::NoPoint;
  m_pMoveHandler = &COLPAT::NoPoint;
}

bool COLPAT::WordMakerHasNewItems() const {
  return gpPlayerStat != nullptr && gpPlayerStat->CountNewItems(kWordMakerIndex) > 0;
}

void COLPAT::Leave(bool byEscape) {
  // A second Esc or click must not post the exit message or start the brain screen again.
  if (m_bLeft) return;
  if (WordMakerHasNewItems()) {
    const int next = gpPlayerStat->NextGameToPlay();
    // Only the word maker and the curriculum are kept as the game after the brain screen; any
    // other answer becomes kGameIdBack.
    const int afterBrain = next == kGameIdWordMaker || next == kGameIdCurriculum ? next : kGameIdBack;
    LogLine("COLPAT::Leave - through the brain screen, then ", afterBrain);
    m_bLeft = true;
    HandlersOff();
    LeaveThroughBrainScreen(*this, afterBrain);
    m_Steps.SetStep(&COLPAT::LeftStep);
    return;
  }
  // A click on the guide ends here when there are no new items, since the guide then handles its
  // own exit; only Esc goes on to post the message.
  if (!byEscape) return;
  LogLine("COLPAT::Leave - message ", m_Soldier.GetExitMessage());
  m_bLeft = true;
  HandlersOff();
  platform::PostMessage(static_cast<uint32_t>(m_Soldier.GetExitMessage()));
  m_Steps.SetStep(&COLPAT::LeftStep);
}

void COLPAT::HandleKeyDown(unsigned int character) {
  // Tested before m_bLeft, so the pause key works even after the game was left.
  if (character == kColPatSpace) {
    TogglePause();
    return;
  }
  if (character == kColPatEscape) {
    Leave(true);
    return;
  }
  if (!sDebugKeys || m_bLeft) return;
  if (character == 'R' && m_Steps.IsStep(&COLPAT::PatternStep)) {
    m_Tile.ColouringPass(m_nLineColour);
    return;
  }
  if (character == 'N' || character == 'n') {
    if (gpPlayerStat != nullptr) {
      // Wraps round after the last picture: 4 gives 5, and 5 gives 6, which is over kPictureCount
      // and becomes 1. The record is changed first because LoadPicture() takes its number from
      // there.
      const int next = gpPlayerStat->m_nWordMakerGameNumber + 1;
      gpPlayerStat->m_nWordMakerGameNumber = next > kPictureCount ? 1 : next;
    }
    LoadPicture();
  }
}
