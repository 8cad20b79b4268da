// The Rored Azurado's screens, one step function each, switching on
// m_nGameStep: the opening, choosing a session, the play screen with its
// hints, the two demonstrations and the change of session. The steps from
// 2001 up wait for the child; a click moves the screen on from there. The
// correct match, the finish and the rhyme animation are in
// curtain_match_steps.cpp.
#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "objects/anim/word_bird.h"
#include "words/curtain/curtain_game.h"

using namespace curtain;

// ---- The bird ----

platform::Point CURTAINGAME::CardBirdPoint(int letter) const {
  const CPictLetter& card = m_Cards[static_cast<size_t>(letter)];
  return BirdPointFor(m_Bird, card.m_nX, card.m_nY, card.GetWidth(), card.GetHeight());
}

// The point lies 20 left of the row's right edge and is raised by the bird's pointing offset. With
// right 200, top 100, bottom 120 and an offset of 30 it is x = 180, y = 110 - 30 + 10 = 90.
platform::Point CURTAINGAME::RowBirdPoint(int row) const {
  const platform::Rect& rect = m_WordFrame.GetRowRect(row);
  const platform::Point offset = BirdPointingOffset(m_Bird);
  return {rect.right - 20, (rect.top + rect.bottom) / 2 - offset.y + 10};
}

// Step 0 skips NextStep and leaves the step as SetMyTimer has it, so a caller names a step only to
// enter a screen partway.
void CURTAINGAME::GoToScreen(Step screen, int step) {
  m_Screen.SetMyTimer(screen);
  if (step != 0) NextStep(step);
}

// ---- Opening and choosing a session ----

void CURTAINGAME::RemindToChooseSession(int waitStep) {
  // Steps 3 to 6 are shared by the two choosing screens, whose own waiting step starts the idle
  // wait and leads to step 3. Going back to waitStep starts that wait again, so the reminder
  // repeats until a click moves the screen on.
  switch (GameStep()) {
    case 3:
      if (WaitOver()) NextStep(4);
      break;
    case 4:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kChooseSessionClip);
      NextStep(5);
      break;
    case 5: {
      if (!Quiet()) break;
      // With -1 left standing no button was free to blink, and step 6 is skipped.
      m_nLastBlinkingButton = -1;
      for (int b = 0; b < kSessions; ++b) {
        CButtonMouseOver& button = m_Buttons[static_cast<size_t>(b)];
        if (button.m_nState == CButtonMouseOver::kStateDown) continue;
        button.StartBlinking();
        m_nLastBlinkingButton = b;
      }
      NextStep(m_nLastBlinkingButton >= 0 ? 6 : waitStep);
      break;
    }
    case 6:
      // The buttons started together, so the blink count of the last one stands for all.
      if (m_nLastBlinkingButton >= 0 && m_Buttons[static_cast<size_t>(m_nLastBlinkingButton)].m_nBlinkCount < kButtonBlinks) {
        break;
      }
      StopButtonsBlinking();
      NextStep(waitStep);
      break;
    default: break;
  }
}

void CURTAINGAME::TimerForShowingOpeningScreen() {
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      Wait(1500);
      NextStep(1);
      break;
    case 1:
      if (!WaitOver()) break;
      // The introduction is spoken once; when this screen comes up again the flag is already 0 and
      // the step goes straight to waiting.
      if (m_bFirstTime) {
        BirdTalk(kIntroClip);
        m_bFirstTime = 0;
      }
      NextStep(2001);
      break;
    case 2001:
      if (!Quiet()) break;
      m_bReady = 1;
      Wait(kIdleWait);
      NextStep(3);
      break;
    default: RemindToChooseSession(2001); break;
  }
}

void CURTAINGAME::TimerForShowingSelectSessionScreen() {
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      BirdTalk(kChooseSessionAgainClip);
      NextStep(2004);
      break;
    case 2004:
      if (!Quiet()) break;
      m_bReady = 1;
      Wait(kIdleWait);
      NextStep(3);
      break;
    default: RemindToChooseSession(2004); break;
  }
}

// ---- Play ----

void CURTAINGAME::TimerForShowingPlayGameScreen() {
  switch (GameStep()) {
    case 99:
      if (Quiet()) NextStep(0);
      break;
    case 0:
      if (Quiet()) NextStep(1);
      break;
    case 1:
      // Levels 0 and 1 share one demonstration and one flag, so rising from 0 to 1 does not play
      // it again.
      if (m_nLevel < 2 && !m_bDemo12Played) {
        m_bReady = 0;
        m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingDemo12Screen);
      } else if (m_nLevel == 2 && !m_bDemo3Played) {
        m_bReady = 0;
        m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingDemo03Screen);
      } else {
        NextStep(2002);
      }
      break;
    // The demonstrations and the change of session enter here, past the check in step 1.
    case 2002:
      Wait(1000);
      NextStep(3);
      break;
    case 3:
      if (WaitOver()) NextStep(4);
      break;
    case 4: {
      if (!Quiet()) break;
      // At level 1 a remainder of 2 gives slot 72, at level 2 it gives 84; the letter's own clip
      // follows.
      const int ask = (m_nLevel < 2 ? kAskClip : kAskLevel3Clip) + m_Random() % kAskVariants;
      BirdTalk(ask, kLetterClip + m_nCurrentLetter);
      LogLine("CURTAINGAME::TimerForShowingPlayGameScreen - asking for ", static_cast<char>('A' + m_nCurrentLetter));
      NextStep(2003);
      break;
    }
    case 2003:
      // The idle wait begins only when the bird has finished, so its talking does not use up the
      // child's time.
      if (!Quiet()) break;
      m_bReady = 1;
      Wait(kIdleWait);
      NextStep(6);
      break;
    case 6:
      // The screen stays in this step until the wait runs out or a hint is requested. A second
      // wrong click in a row sets the request and returns to step 2003, so its hint comes as soon
      // as the bird is quiet, without the full wait.
      if (!Quiet()) break;
      if (WaitOver()) {
        // Waiting counts as a wrong answer of the session, not of the visit.
        m_nHintRequest = 2;
        // This count feeds ChangeGameLevel: one wrong click and one idle wait make 2, which keeps
        // the level instead of raising it.
        ++m_nSessionWrong;
      }
      if (m_nHintRequest > 0) {
        LogLine("CURTAINGAME::TimerForShowingPlayGameScreen - hint ", m_nHintRequest == 2 ? "after the wait" : "after two wrong");
        BirdTalk(kHintClip);
        NextStep(7);
      }
      break;
    case 7:
      if (!Quiet()) break;
      // Levels 0 and 1 get the bubble; at level 2 the cards still to be found blink instead, the
      // right one among them.
      if (m_nLevel < 2) {
        m_bBubbleHint = 1;
        Wait(kBubbleTime);
      } else {
        m_bLevel3Hint = 1;
        BlinkRemainingCards();
        Wait(kLevel3HintTime);
      }
      NextStep(8);
      break;
    case 8:
      if (!WaitOver()) break;
      m_bBubbleHint = 0;
      if (m_bLevel3Hint) {
        m_bLevel3Hint = 0;
        ResetRemainingCards();
      }
      // Left set, the request would bring the same hint again as soon as step 6 was reached.
      m_nHintRequest = 0;
      NextStep(2003);
      break;
    default: break;
  }
}

// ---- The demonstrations ----

void CURTAINGAME::TimerForShowingDemo12Screen() {
  // The demonstration uses the very letter the child is asked for next, so its card must be back
  // in its unmatched state before play begins.
  CPictLetter& card = Card(m_nCurrentLetter);
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      BirdTalk(kSilence10, kDemo12Clip1, kSilence05, kDemo12LetterClip, kLetterClip + m_nCurrentLetter, kSilence10);
      NextStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      BirdTalk(kDemo12Clip2, kSilence05);
      NextStep(2);
      break;
    case 2: {
      if (!Quiet()) break;
      const platform::Point p = CardBirdPoint(m_nCurrentLetter);
      FlyWordBirdTo(m_Bird, p);
      NextStep(5);
      break;
    }
    case 5:
      if (!WordBirdArrived(m_Bird)) break;
      Wait(1000);
      NextStep(6);
      break;
    case 6:
      if (!WaitOver()) break;
      m_Bird.FlyRightPoint();
      NextStep(7);
      break;
    case 7:
      // Waits for the pointing animation to pass this frame, so that the sound and the match come
      // when the wing is out.
      if (m_Bird.m_nCurrentFrame <= kPointRightDone) break;
      PlaySoundOn(sDirectSound, kRightSound);
      // Only the card's look changes: m_nSelLetterIndex and the right answers are not touched, so
      // the letter is still to be found.
      card.ShowMatch(m_nLevel, 0);
      m_nWrongInARow = 0;
      m_Bird.FlyRight();
      Wait(1000);
      NextStep(8);
      break;
    case 8:
      if (!WaitOver()) break;
      FlyWordBirdHome(m_Bird);
      NextStep(9);
      break;
    case 9:
      if (!WordBirdArrived(m_Bird)) break;
      card.Reset(m_nLevel);
      Wait(1000);
      NextStep(10);
      break;
    case 10:
      if (!WaitOver()) break;
      BirdTalk(kDemo12EndClip, kSilence10);
      NextStep(99);
      break;
    case 99:
      if (!Quiet()) break;
      // Set after the last line has ended, so a demonstration left earlier is not marked as
      // played.
      m_bDemo12Played = 1;
      m_nGameState = kStatePlaying;
      GoToScreen(&CURTAINGAME::TimerForShowingPlayGameScreen, 2002);
      break;
    default: break;
  }
}

void CURTAINGAME::TimerForShowingDemo03Screen() {
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kDemo3Clip1);
      NextStep(1);
      break;
    case 1: {
      if (!Quiet()) break;
      // Drawing below SessionCount() keeps clear of the kNoEntry place in a 7-letter order. The
      // letter is kept in a member because the later steps run in separate calls and must use the
      // same card.
      m_nDemoLetter = m_nLetterOrder[static_cast<size_t>(m_Random() % SessionCount())];
      const int l = m_nDemoLetter;
      BirdTalk(kSilence05, kDemo3Clip2, kLetterClip + l, kSilence10, kDemo3Clip3, kWordClip + l, kDemo3WordClip,
               kLetterClip + l, kSilence05, kDemo12Clip2);
      NextStep(2);
      break;
    }
    case 2: {
      if (!Quiet()) break;
      const platform::Point p = CardBirdPoint(m_nDemoLetter);
      FlyWordBirdTo(m_Bird, {p.x - 20, p.y});
      NextStep(3);
      break;
    }
    case 3:
      if (!WordBirdArrived(m_Bird)) break;
      Wait(1000);
      NextStep(4);
      break;
    case 4:
      if (!WaitOver()) break;
      m_Bird.FlyRightPoint();
      NextStep(5);
      break;
    case 5:
      if (m_Bird.m_nCurrentFrame <= kPointRightDone) break;
      PlaySoundOn(sDirectSound, kRightSound);
      Card(m_nDemoLetter).ShowMatch(m_nLevel, 0);
      m_Bird.StopFlySound();
      m_Bird.FlyRight();
      Wait(1000);
      NextStep(6);
      break;
    case 6:
      if (!WaitOver()) break;
      // Unlike in the other demonstration the bird stays beside the matched card while it
      // explains, and flies home only after step 8 finds it quiet.
      m_Bird.Hover();
      Wait(1000);
      NextStep(7);
      break;
    case 7:
      if (!WaitOver()) break;
      BirdTalk(kDemo3Clip4, kSilence05);
      NextStep(8);
      break;
    case 8:
      if (!Quiet()) break;
      FlyWordBirdHome(m_Bird);
      NextStep(9);
      break;
    case 9:
      if (!WordBirdArrived(m_Bird)) break;
      // Undoes the ShowMatch of step 5, once the bird is home.
      Card(m_nDemoLetter).Reset(m_nLevel);
      Wait(1000);
      NextStep(10);
      break;
    case 10:
      if (!WaitOver()) break;
      BirdTalk(kDemo3EndClip);
      NextStep(99);
      break;
    case 99:
      if (!Quiet()) break;
      m_bDemo3Played = 1;
      m_nGameState = kStatePlaying;
      GoToScreen(&CURTAINGAME::TimerForShowingPlayGameScreen, 2002);
      break;
    default: break;
  }
}

// ---- Changing the session ----

void CURTAINGAME::TimerForShowingChangeSessionScreen() {
  switch (GameStep()) {
    case 0:
      if (!Quiet()) break;
      BirdTalk(kChangeSessionClip);
      NextStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      Wait(kChangeSessionTime);
      NextStep(2);
      break;
    case 2:
      // No second click in time: the session being played stays.
      if (!WaitOver()) break;
      // The button of the session being played is left as it is; the one clicked meanwhile is
      // reset, and play goes on with the same letter.
      ResetOtherButtons(m_nSession);
      m_nClickedSession = kNoSession;
      NextStep(99);
      break;
    // No step here leads to 2005; it is entered from outside, with m_nClickedSession holding the
    // session to change to.
    case 2005:
      // A session left unfinished gets its button raised and its letters in the frame covered
      // again, while a finished one keeps both. This has to come before m_nSession is overwritten
      // below.
      if (!IsSessionFinished(m_nSession)) {
        CButtonMouseOver& button = m_Buttons[static_cast<size_t>(m_nSession)];
        button.Reset();
        button.ButtonUp();
        CoverSession(m_nSession);
      }
      m_nGameState = kStatePlaying;
      m_nSession = m_nClickedSession;
      m_nClickedSession = kNoSession;
      // Reads m_nSession to load and place the cards, so it must follow the assignment.
      SetupNewGame();
      NextStep(99);
      break;
    case 99: GoToScreen(&CURTAINGAME::TimerForShowingPlayGameScreen, 2002); break;
    default: break;
  }
}
