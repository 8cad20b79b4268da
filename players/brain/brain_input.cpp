// The brain screen's clicks and keys: the sections' voices, the buttons,
// the exit guide, Esc and the debug keys.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/messages.h"
#include "players/brain/brain_game.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"

namespace {

// Routes clicks and keys to whatever the brain screen is doing now. The click and Escape targets
// are method pointers that the screen's steps set and clear, so input that arrives while a pointer
// is null is dropped. While browsing, a click is tried against the buttons in a fixed order and,
// if none is hit, against the section under it.
constexpr unsigned kEscape = 27;

}  // namespace

void BRAINGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (m_pClickHandler != nullptr) (this->*m_pClickHandler)(platform::Point{x, y});
}

void BRAINGAME::BrowseClick(const platform::Point& point) {
  if (m_Soldier.IsHitBy(point)) {
    PlaySoundSlot(kBrainClickSound);
    StartLeaving();
    return;
  }
  if (m_CertificateButton.IsVisible() && m_CertificateButton.IsHitBy(point)) {
    PlaySoundSlot(kBrainClickSound);
    m_CertificateButton.StopBlinking();
    OpenCertificate();
    return;
  }
  if (m_NoteButton.IsVisible() && m_NoteButton.IsHitBy(point)) {
    PlaySoundSlot(kBrainClickSound);
    PlayLongRewardVideo();
    return;
  }
  if (m_CharacterButton.IsHitBy(point)) {
    PlaySoundSlot(kBrainClickSound);
    RestoreGameScreen();
    StopVoices();
    gpPlayerStat->SetBrainNumber(m_nBrain);
    gpPlayerStat->SetNextGame(kGameIdProgressReport);
    // The posted message leaves this screen running for a while, so clicks, Escape and the frame's
    // step are shut off first.
    m_pClickHandler = nullptr;
    m_pEscapeHandler = nullptr;
    m_Steps.SetStep(&BRAINGAME::EmptyStep);
    platform::PostMessage(kSwitchGameMessage);
    return;
  }
  SayAboutSection(GetSectionUnderPoint(point));
}

void BRAINGAME::SayAboutSection(int index) {
  // A negative index means no section was hit. A click while voices still talk is ignored, so
  // repeated clicks don't pile up clips.
  if (index < 0 || gSoundQueueActive != 0) return;
  const BrainSection& section = m_Sections[static_cast<size_t>(index)];
  if (gpPlayerStat->CountSeenItems(section.statIndex) < 1) return;
  if (ItemsLeft(*gpPlayerStat, section) > 0) {
    QueueVoices({section.itemsLeftClip.c_str(), PlayMoreClip()});
  } else {
    QueueVoices({section.filledClip.c_str()});
  }
}

void BRAINGAME::HandleKeyDown(unsigned int character) {
  if (character == kEscape) {
    if (m_pEscapeHandler != nullptr) (this->*m_pEscapeHandler)();
    return;
  }
  if (!sDebugKeys) return;
  switch (std::toupper(static_cast<unsigned char>(character))) {
    case 'D':
      m_bDebugOverlay = !m_bDebugOverlay;
      break;
    case 'N':
      // Works only while browsing, so it can't break into a video or a blink.
      if (m_Steps.IsStep(&BRAINGAME::BrowseStep)) PlayLongRewardVideo();
      break;
    case 'S':
      // Takes a brain number counted from 1, whichever brain is on show.
      FinishBrain(1);
      break;
    case 'T':
      FinishBrain(2);
      break;
    case 'M':
      FinishBrain(3);
      break;
    case 'Q':
      platform::PostMessage(platform::WM_QUIT);
      break;
    default:
      break;
  }
}
