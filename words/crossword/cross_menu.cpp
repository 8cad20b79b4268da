// The crossword's menu: a bubble for a match against the bee, one for two
// players, and the demonstration's button; the bee and a waving butterfly
// stand by, and the narrator asks the child to choose.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "words/crossword/cross_game.h"

// Puts the game back to no mode, no turn and empty sides, whatever was left behind. The bee is
// placed at once instead of flying in, and input stays off until MenuStep enables it.
void CROSSGAME::EnterMenu() {
  LogLine("CROSSGAME::EnterMenu()");
  m_nMode = kModeNone;
  m_bDemo = 0;
  m_pTurn = m_pMover = nullptr;
  StopHints();
  UseBackground(kPlayBackground);
  m_Bee.Clear();
  m_Butterfly.Clear();
  m_Child.Clear();
  m_Bee.SetHomePosition(kMenuBeeX, kMenuBeeY);
  m_Bee.FlyTo(kMenuBeeX, kMenuBeeY);
  m_Bee.JumpToTarget();
  m_bInputEnabled = 0;
  m_pClickHandler = &CROSSGAME::MenuClick;
  m_pMoveHandler = nullptr;
  m_bMenuPromptDue = true;
  // MenuStep measures its input delay from this zero.
  m_Gate.m_nStepClock = 0;
  m_Steps.SetMainStep(&CROSSGAME::MenuStep);
  m_Steps.SetDraw(&CROSSGAME::DrawMenuScene);
  m_Steps.SetStep(&CROSSGAME::MenuStep);
}

void CROSSGAME::MenuStep() {
  DrawMenuScene();
  // The handler is compared too, because MenuClick clears it once a choice is made; without that
  // test, input could come on again while the click sound plays.
  if (!m_bInputEnabled && m_pClickHandler == &CROSSGAME::MenuClick && m_Gate.m_nStepClock >= kMenuInputDelay) {
    m_bInputEnabled = 1;
  }
  // The first prompt needs only IdleFor(0); later ones need the full kMenuPromptEvery, counted
  // from the reset below.
  if ((m_bMenuPromptDue && IdleFor(0)) || IdleFor(kMenuPromptEvery)) {
    m_bMenuPromptDue = false;
    PlaySoundQueue(3, crossclip::kMenuPrompt, static_cast<int>(kCrossSilence20), crossclip::kMenuChoose);
    m_nIdleTime = 0;
  }
}

void CROSSGAME::MenuClick(const platform::Point& point) {
  if (!m_bInputEnabled) return;
  if (m_ComputerBubble.IsHitBy(point)) {
    m_nChosen = kModeComputer;
  } else if (m_TwoPlayerBubble.IsHitBy(point)) {
    m_nChosen = kModeTwoPlayers;
  } else if (m_DemoButton.IsHitBy(point)) {
    // kModeNone stands for the demonstration, which StartChosen tells apart from the two matches.
    m_nChosen = kModeNone;
  } else {
    return;
  }
  LogLine("CROSSGAME::MenuClick - chosen ", m_nChosen);
  StopEverySound();
  PlaySoundQueue(1, static_cast<int>(kCrossClickSound));
  m_bInputEnabled = 0;
  m_pClickHandler = nullptr;
  m_Steps.AfterVoice(&CROSSGAME::StartChosen);
}

void CROSSGAME::StartChosen() {
  if (m_nChosen != kModeNone) {
    StartMatch(m_nChosen);
    return;
  }
  CrossGameSection* section = Section();
  // Any letter level above 1 is marked as changed, so that AnnounceFirstTurn names it before the
  // next match.
  if (section != nullptr) section->justChangedLevel = m_LetterLevel.GetLevel() == 1 ? 0 : 1;
  StartDemonstration();
}
