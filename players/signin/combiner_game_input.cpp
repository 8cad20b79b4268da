// The sign-in screen's clicks and keys, and the hand-over once a player is
// chosen or made.
#include <cctype>

#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "players/list/selector.h"
#include "players/record/player_stat.h"
#include "players/signin/combiner_game.h"
#include "shell/game/game_ids.h"
#include "common/debug_log.h"

namespace {

constexpr unsigned kEscape = 27;

}  // namespace

void COMBINERGAME::HandleButtonDown(uint32_t, int x, int y) {
  if (m_nClickBlock >= 0) return;
  if (m_pClickHandler != nullptr) (this->*m_pClickHandler)(platform::Point{x, y});
}

void COMBINERGAME::SkipIntro(const platform::Point&) {
  if (!m_bIntroSkippable) return;
  CloseVideo();
  StopAllGameSounds();
  m_pSelector->StopVoice();
  if (m_pPendingStep != nullptr) (this->*m_pPendingStep)();
}

void COMBINERGAME::CancelEverything() {
  m_pSelector->CancelTyping();
  m_pSelector->CancelDelete();
  StopAllGameSounds();
  m_pSelector->StopVoice();
}

void COMBINERGAME::MouseButtonClicksSelector(const platform::Point& point) {
  // The soldier first: while he is away a click brings him back, and a click
  // on him sends him off; either way the click does nothing else.
  if (m_Soldier.IsAway() || m_Soldier.IsHitBy(point)) {
    m_Soldier.Toggle();
    return;
  }

  const int hit = m_pSelector->IsHitBy(point);
  if (hit >= 0) PlaySoundOn(sDirectSound, kMouseClickSound);
  if (hit >= 0 && hit < CSelector::kRows) {
    GoOn();
    return;
  }

  if (m_pSelector->IsParentList()) {
    if (!m_ChildrenButton.IsHitBy(point)) return;
    CancelEverything();
    m_pSelector->StopAllBlinking();
    PlaySoundOn(sDirectSound, kMouseClickSound);
    m_pSelector->OpenPlayersList();
    PlaySoundQueue(1, static_cast<int>(kSignInPromptClip));
    return;
  }

  if (!m_CurriculumButton.IsHitBy(point)) {
    m_CurriculumButton.StopBlinking();
    return;
  }
  CancelEverything();
  PlaySoundOn(sDirectSound, kMouseClickSound);
  if (!m_CurriculumButton.m_bBlinking) {
    // The first click says what the button is for; a second one while it
    // blinks opens the parents' list.
    PlaySoundQueue(1, kCurriculumClip);
    m_CurriculumButton.StartBlinking();
    m_nCurriculumBlinkTime = 0;
    return;
  }
  m_CurriculumButton.StopBlinking();
  m_pSelector->OpenParentList();
  PlaySoundQueue(1, static_cast<int>(kSignInPromptClip));
}

void COMBINERGAME::GoOn() {
  // The list and the debug key come here only once the record has taken
  // the player's name.
  if (gpPlayerStat == nullptr) return;
  CPlayerStat& record = *gpPlayerStat;
  platform::SetCurrentDirectory(record.GetProgramDir());
  record.ResetToDefaults();
  record.Load();
  record.MarkAllItemsSeen();
  record.SetNextGame(m_pSelector->IsParentList() ? kGameIdCurriculum : kGameIdHub);
  LogLine("COMBINERGAME::GoOn - ", record.GetPlayerName(), " goes on to ", record.NextGameToPlay());
  platform::PostMessage(kSwitchGameMessage);
  m_pClickHandler = nullptr;
  m_Steps.SetStep(&COMBINERGAME::EmptyStep);
}

void COMBINERGAME::HandleKeyDown(unsigned int character) {
  const bool listStep = m_Steps.IsStep(&COMBINERGAME::ListStep);
  const bool typing = listStep && m_pSelector->IsTyping();
  if (character == kEscape) {
    if (typing) {
      m_pSelector->HandleChar(character);
    } else if (listStep && m_pSelector->HasDeleteMark()) {
      m_pSelector->StopVoice();
      m_pSelector->ResetSelection();
      m_pSelector->ReadNextSelections();
    } else if (m_pPendingStep != nullptr && m_bIntroSkippable) {
      CloseVideo();
      (this->*m_pPendingStep)();
    } else if (m_Gate.m_nStepClock > kEscapeQuitTime) {
      platform::PostMessage(platform::WM_QUIT);
    }
    return;
  }
  if (typing) {
    if (m_pSelector->HandleChar(character) == 1) GoOn();
    return;
  }
  if (!sDebugKeys) return;
  switch (std::toupper(static_cast<unsigned char>(character))) {
    case 'D':
      m_bDebugOverlay = !m_bDebugOverlay;
      break;
    case 'X':
      platform::PostMessage(platform::WM_QUIT);
      break;
    case 'S':
      if (listStep && gpPlayerStat != nullptr && m_pSelector->GetRowName(0)[0] != '\0' &&
          gpPlayerStat->SetPlayer(m_pSelector->GetRowName(0))) {
        GoOn();
      }
      break;
    default:
      break;
  }
}
