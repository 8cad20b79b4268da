// The Rored Azurado's input: clicks tested in a fixed order (the soldier,
// the bird, the session buttons, the word frame, its rows once every pair
// is done, the cards), the session buttons lit under the mouse, Esc and the
// debug keys.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "players/record/player_stat.h"
#include "words/curtain/curtain_game.h"

using namespace curtain;

namespace {

constexpr unsigned kEscape = 27;

}  // namespace

void CURTAINGAME::StopButtonsBlinking() {
  for (CButtonMouseOver& button : m_Buttons) button.StopBlinking();
}

void CURTAINGAME::ResetOtherButtons(int button) {
  for (int b = 0; b < kSessions; ++b) {
    CButtonMouseOver& other = m_Buttons[static_cast<size_t>(b)];
    // A button that is down stands for a session played or finished: it stays.
    if (b == button || other.m_nState == CButtonMouseOver::kStateDown) continue;
    other.Reset();
    other.ButtonUp();
  }
}

// Takes back a first click that no second has followed. kNoSession must be caught first, since -99
// would index outside m_Buttons. Outside the finish, the button of the session being played is
// left as it is; with session 2 in play and 4 clicked once, button 4 goes up again.
void CURTAINGAME::CancelClickedSessionButton() {
  if (m_nClickedSession == kNoSession) return;
  if (m_nClickedSession == m_nSession && m_nGameState != kStateAllDone) return;
  CButtonMouseOver& button = m_Buttons[static_cast<size_t>(m_nClickedSession)];
  button.Reset();
  button.ButtonUp();
  m_nClickedSession = kNoSession;
}

// The session is set before SetupNewGame because CurrentSession and SessionCount go by it; the
// screen comes last, so its first step finds the new game set up.
void CURTAINGAME::StartSession(int session, int step) {
  m_Buttons[static_cast<size_t>(session)].ButtonDown(1);
  m_nSession = session;
  m_nGameState = kStatePlaying;
  SetupNewGame();
  GoToScreen(&CURTAINGAME::TimerForShowingPlayGameScreen, step);
}

// Works even while the bird talks, as it first cuts off what is being said. What follows hangs on
// the state: a reply outside play, and in play the request for the current letter again.
void CURTAINGAME::ClickBird() {
  m_Bird.StopTalking();
  PlaySoundOn(sDirectSound, kRightSound);
  switch (m_nGameState) {
    case kStateOpening:
    case kStateChoosing:
      BirdTalk(kBirdClickedClip);
      StopButtonsBlinking();
      NextStep(m_nGameState == kStateOpening ? 2001 : 2004);
      break;
    case kStateAllDone:
      CancelClickedSessionButton();
      BirdTalk(kFiniBirdClickedClip);
      break;
    default:
      CancelClickedSessionButton();
      SelectLevelDialog();
      break;
  }
}

// A first click on a button is only a proposal when it would break off an unfinished session or
// the replaying of rows; elsewhere one click starts the session. A button already down is refused
// with the wrong sound, and with a spoken reason when that session is finished.
void CURTAINGAME::ClickSessionButton(int b) {
  CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
  if (button.m_nState == CButtonMouseOver::kStateDown) {
    PlaySoundOn(sDirectSound, kWrongSound);
    if (IsSessionFinished(b)) BirdTalk(kSessionDoneClip);
    return;
  }
  // Worked out before m_nClickedSession changes, or the first test would always hold. Clicking 3,
  // then 3 again gives false, then true if its count has reached 2; clicking 3, then 5 gives false
  // both times.
  const bool secondHit = m_nClickedSession == b && button.m_nHitCount >= 2;
  m_nClickedSession = b;
  ResetOtherButtons(b);
  LogLine("CURTAINGAME::ClickSessionButton - session ", b, secondHit ? ", second click" : ", first click");
  if (m_nGameState == kStateAllDone) {
    if (secondHit) {
      m_nClickedSession = kNoSession;
      m_WordFrame.Reset();
      StartSession(b, 2002);
    } else {
      button.StartButtonDownUpAnim(kButtonPressTime);
      m_WordFrame.HideWordUnderlined();
      // Step 2007 asks for the second click; 2009 drops the proposal if none comes in time.
      GoToScreen(&CURTAINGAME::TimerForShowingRhymeAnimScreen, 2007);
    }
    return;
  }
  if (m_nGameState == kStateOpening || IsSessionFinished(m_nSession) || m_bResume) {
    // Used up by this choice: from here a change away from an unfinished session needs two clicks.
    m_bResume = 0;
    m_nClickedSession = kNoSession;
    StopButtonsBlinking();
    StartSession(b, 0);
    return;
  }
  // A session is being played and is not finished: a change needs a second click.
  if (secondHit) {
    button.ButtonDown(1);
    if (!m_Screen.IsScreen(&CURTAINGAME::TimerForShowingChangeSessionScreen)) {
      m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingChangeSessionScreen);
    }
    NextStep(2005);
  } else {
    button.StartButtonDownUpAnim(kButtonPressTime);
    m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingChangeSessionScreen);
  }
}

void CURTAINGAME::ClickWordFrame() {
  PlaySoundOn(sDirectSound, kLetterLandsSound2);
  if (m_nGameState == kStatePlaying) {
    CancelClickedSessionButton();
    BirdTalk(kFramePlayClip);
    return;
  }
  BirdTalk(kFrameClickedClip);
  StopButtonsBlinking();
  NextStep(m_nGameState == kStateOpening ? 2001 : 2004);
}

// Order matters here: the soldier answers at any time, the rest only once m_bReady is set, and
// while the bird talks nothing but the bird itself. A branch that takes the click returns, so one
// click has one effect.
void CURTAINGAME::MouseButtonClicksPlayGameScreen(const platform::Point& point) {
  // A click anywhere calls the soldier back and is used up by that; the keys LeaveGame cut off
  // work again.
  if (m_Soldier.IsAway()) {
    m_Soldier.Toggle();
    m_pKeyDown = &CURTAINGAME::KeyDownPlayGameFunc;
    return;
  }
  if (m_Soldier.IsHitBy(point)) {
    LeaveGame(false);
    return;
  }
  if (!m_bReady) return;
  if (m_Bird.IsOpaqueAreaHitBy(point)) {
    ClickBird();
    return;
  }
  if (m_Bird.m_bTalking) return;
  for (int b = 0; b < kSessions; ++b) {
    // The button's own test also counts the hit: two make a second click.
    if (m_Buttons[static_cast<size_t>(b)].IsOpaqueAreaHitBy(point)) {
      ClickSessionButton(b);
      return;
    }
  }
  if (m_nGameState != kStateAllDone && m_WordFrame.IsHitBy(point)) {
    ClickWordFrame();
    return;
  }
  if (m_nGameState == kStateAllDone) {
    // No row can be chosen while an animation is on show; a negative result counts as no row.
    const int row = m_bFlicShown ? -1 : m_WordFrame.RowAt(point);
    if (row >= 0) {
      CancelClickedSessionButton();
      m_Bird.StopTalking();
      PlaySoundOn(sDirectSound, kRightSound);
      m_nCompletedRow = row;
      m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingRhymeAnimScreen);
    }
    return;
  }
  // The state stays kStatePlaying during the match screen too, so the screen is also tested;
  // otherwise a card could be judged again while its letter is flying.
  if (m_nGameState == kStatePlaying && m_Screen.IsScreen(&CURTAINGAME::TimerForShowingPlayGameScreen)) {
    JudgeCardClick(point);
  }
}

void CURTAINGAME::MouseMovePlayGameScreen(const platform::Point& point) {
  for (CButtonMouseOver& button : m_Buttons) {
    // The base test: passing over a button is not a click on it.
    const bool over = button.CAnimationMT::IsOpaqueAreaHitBy(point) != 0;
    // A button in the middle of an action keeps its look until that ends, so the mouse cannot cut
    // it short.
    if (button.m_nState == CButtonMouseOver::kStateUp && over && button.m_pAction == &CAnimationMT::EmptyFunction) {
      button.ButtonOver();
    } else if (button.m_nState == CButtonMouseOver::kStateOver && !over) {
      button.ButtonUp();
    }
  }
}

void CURTAINGAME::KeyDownPlayGameFunc(unsigned int character) {
  if (character == kEscape) {
    LeaveGame(true);
    return;
  }
  if (sDebugKeys) DebugKey(character);
}

void CURTAINGAME::DebugKey(unsigned int character) {
  const int key = std::toupper(static_cast<int>(character));
  LogLine("CURTAINGAME::DebugKey - ", static_cast<char>(key));
  switch (key) {
    case 'Z': CloseOutLog(); break;
    case 'R':
      // The session again from its first letter, its letters covered.
      m_Bird.StopTalking();
      CoverSession(m_nSession);
      m_bSessionFini[static_cast<size_t>(m_nSession)] = 0;
      m_bFinishedAllPairs = 0;
      m_nGameState = kStatePlaying;
      SetupNewGame();
      GoToScreen(&CURTAINGAME::TimerForShowingPlayGameScreen, 2002);
      break;
    case 'L':
      m_Bird.StopTalking();
      // The level wraps round: with three levels, 2 goes to (2 + 1) % 3 = 0.
      m_nNextLevel = (m_nLevel + 1) % kLevels;
      m_bFinishedAllPairs = 0;
      m_bSessionFini.fill(0);
      m_WordFrame.Reset();
      for (CButtonMouseOver& button : m_Buttons) {
        button.Reset();
        button.ButtonUp();
      }
      m_nClickedSession = kNoSession;
      StartSession(0, 2002);
      break;
    case 'F':
      m_Bird.StopTalking();
      m_WordFrame.ClearAllUnderlineMasks();
      m_bSessionFini.fill(1);
      m_bFinishedAllPairs = 1;
      m_nGameState = kStateAllDone;
      m_bReady = 0;
      m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingFiniScreen);
      break;
    case 'P':
      // A new player: the opening, every flag and count cleared.
      m_Bird.StopTalking();
      // Cleared before StartShowPlayGameScreen, which reads this record again.
      if (gpPlayerStat != nullptr) gpPlayerStat->m_CurtainGame = CurtainGameSection{};
      m_bCardsSetUp = 0;
      for (CPictLetter& card : m_Cards) card.m_bVisible = 0;
      StartShowPlayGameScreen();
      break;
    default: break;
  }
}
