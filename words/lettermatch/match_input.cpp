// The letter matching's input: clicks tested in a fixed order (the soldier,
// the bird, the babies, the mothers), Esc and the debug keys.
#include <cctype>
#include <cstdlib>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "words/lettermatch/match_game.h"
#include "words/lettermatch/match_sounds.h"

using namespace lettermatch;

namespace {

constexpr unsigned kEscape = 27;

}  // namespace

// Stops the bird only when it is speaking a reminder, so a click handler can start its own speech.
// Other speech is left alone.
void MATCHGAME::CutReminder() {
  if (!m_bReminderTalking) return;
  m_Bird.StopTalking();
  m_bReminderTalking = 0;
}

// One mistake feeds four counts with different lives: m_nTries is cleared by a right answer,
// m_nGameWrong by the next set-up after NextSession has judged the level by it, and m_nTotalWrong
// lasts until the visit is saved.
void MATCHGAME::CountWrong() {
  ++m_nTries;
  ++m_nGameWrong;
  ++m_nTotalWrong;
  ++m_nWrongSinceReview;
}

void MATCHGAME::MouseButtonClicksPlayGameScreen(const platform::Point& point) {
  // While the soldier is away, a click anywhere only toggles him and gives the keys back to the
  // play handler. It never reaches the figures.
  if (m_Soldier.IsAway()) {
    m_Soldier.Toggle();
    m_pKeyDown = &MATCHGAME::KeyDownPlayGameFunc;
    return;
  }
  if (m_Soldier.IsHitBy(point)) {
    LeaveGame(false);
    return;
  }
  // Clicks are ignored while the bird speaks, except during a reminder, which may be cut short.
  // The soldier is tested earlier, so the child can leave even during speech.
  if (m_Bird.m_bTalking && !m_bReminderTalking) return;
  // Any click that gets this far puts the reminder off, even one that hits nothing: at clock 10000
  // it moves to 33400.
  m_nReminderTime = m_nGameClock + kReminderRepeat;
  if (m_Bird.IsOpaqueAreaHitBy(point)) {
    CutReminder();
    // An offered demo takes precedence over repeating the question, and taking it uses up the
    // offer.
    if (m_bDemoOffered) {
      PlaySoundOn(sDirectSound, kRightSound);
      m_bDemoOffered = 0;
      m_bDemoShown = 1;
      m_Screen.SetMyTimer(&MATCHGAME::TimerForShowingDemoScreen);
    } else if (m_bWaiting) {
      SelectLevelDialog();
    }
    return;
  }
  // ClickBaby indexes the figures by m_nSelLetterIndex, which is -1 after set-up, so figures may
  // be clicked only while an answer is awaited.
  if (!m_bWaiting) return;
  // Where figures or cards overlap, the lower index wins, and a baby wins over a mother.
  for (int i = 0; i < kPairs; ++i) {
    if (m_Babies[static_cast<size_t>(i)].IsFigureOrCardHit(point)) {
      ClickBaby(i);
      return;
    }
  }
  for (int i = 0; i < kPairs; ++i) {
    if (m_Mothers[static_cast<size_t>(i)].IsFigureOrCardHit(point)) {
      ClickMother(i);
      return;
    }
  }
}

void MATCHGAME::ClickBaby(int i) {
  CutReminder();
  CChildObject& baby = m_Babies[static_cast<size_t>(i)];
  LogLine("MATCHGAME::ClickBaby - ", i, " slot ", baby.m_nCardSlot, " asked ", AskedBaby().m_nCardSlot);
  if (baby.m_nCardSlot == AskedBaby().m_nCardSlot) {
    PlaySoundOn(sDirectSound, kRightSound);
    ++m_nMatchedPairs;
    ++m_nTotalRight;
    ++m_nRightInGame;
    // Ends the wait, so no other figure can be clicked while this baby walks back.
    m_bWaiting = 0;
    m_nTries = 0;
    m_bHintShown = 0;
    baby.StartWalkAnim();
    baby.StartMoveBackward();
    AskedMother().m_Card.StopBlinking();
    baby.m_Card.visible = 0;
    m_Screen.SetMyTimer(&MATCHGAME::TimerForShowingMovingChildScreen);
    PlaySoundLoopOn(sDirectSound, CurrentScene().walkSound);
    return;
  }
  PlaySoundOn(sDirectSound, kWrongSound);
  CountWrong();
  // The first mistake on an item gets one of three try-again clips, the second and later ones the
  // hint. Wrong mothers count too, so a wrong mother followed by a wrong baby already brings the
  // hint.
  if (m_nTries >= 2) {
    BirdTalk(kHintClip);
    m_bHintShown = 1;
    m_nHintEnd = m_nGameClock + kHintTime;
  } else {
    BirdTalk(kTryAgainClip + std::rand() % 3);
  }
}

void MATCHGAME::ClickMother(int i) {
  CutReminder();
  PlaySoundOn(sDirectSound, kWrongSound);
  LogLine("MATCHGAME::ClickMother - ", i, " asked ", m_nSelLetterIndex);
  // Clicking the asked mother plays the wrong sound but is not counted, so it cannot lower the
  // level or bring on the hint.
  if (i == m_nSelLetterIndex) {
    BirdTalk(kAskedMotherClip);
    return;
  }
  CountWrong();
  BirdTalk(CurrentScene().wrongMotherClip);
}

void MATCHGAME::KeyDownPlayGameFunc(unsigned int character) {
  if (character == kEscape) {
    LeaveGame(true);
    return;
  }
  if (!sDebugKeys) return;
  const int key = std::toupper(static_cast<int>(character));
  LogLine("MATCHGAME::KeyDownPlayGameFunc - ", static_cast<char>(key));
  switch (key) {
    case 'N':
      m_nGame = (m_nCurScene + 1) % kScenes;
      m_bKeepPosition = 1;
      ResetPlayGameScreen();
      break;
    case 'L':
      m_nLevel = (m_nCurLevel + 1) % kLevels;
      ResetPlayGameScreen();
      break;
    case 'C':
      m_nCase = (m_nCurCase + 1) % kCases;
      ResetPlayGameScreen();
      break;
    // The current values are copied back because NextSession may already have moved the position
    // on to the next game.
    case 'R':
      m_nGame = m_nCurScene;
      m_nLevel = m_nCurLevel;
      m_nCase = m_nCurCase;
      ResetPlayGameScreen();
      break;
    case 'P':
      // The record must be emptied before StartShowPlayGameScreen, which reads the position and
      // status from it.
      if (gpPlayerStat != nullptr) gpPlayerStat->m_MatchGame = MatchGameSection{};
      StopAllSoundsOn(sDirectSound);
      ClearSoundQueue();
      m_Bird.Reset();
      m_Bird.ResetOrigXY();
      StartShowPlayGameScreen();
      NextSession();
      SetupNewGame();
      break;
    case 'Z': CloseOutLog(); break;
    default: break;
  }
}

// Goes straight to SetupNewGame without NextSession, so the game played is exactly the position
// the key handler stored.
void MATCHGAME::ResetPlayGameScreen() {
  StopAllSoundsOn(sDirectSound);
  CancelSoundQueue();
  ClearSoundQueue();
  m_Bird.StopTalking();
  m_Bird.ResetOrigXY();
  m_Bird.Hover();
  m_bKeepPosition = 0;
  SetupNewGame();
}
