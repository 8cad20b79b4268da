// The Rored Azurado's screens around a completed pair: the correct match
// (the letter flies to its cell; a completed row is said, underlined and
// animated), the finish after the last session, and the rhyme animation
// in which the child replays any row.
#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "objects/anim/word_bird.h"
#include "words/curtain/curtain_game.h"

using namespace curtain;

namespace {

// The row shows' pauses.
constexpr uint32_t kWordPause = 1500;
constexpr uint32_t kAfterFlicPause = 3000;

}  // namespace

void CURTAINGAME::OpenRowFlic(int row) {
  m_bFlicShown = 1;
  // A script that cannot be read leaves the player closed and done: the
  // screen goes on after its pause.
  m_Flic.OpenScript(kRhymePairs[static_cast<size_t>(row)].flic, 640, 480, sDirectSound);
  m_Flic.SetPosition(kFlicFrameX + kFlicInset, kFlicFrameY + kFlicInset);
}

// Called again and again until it returns true; while a wait, the bird's speech or the animation
// is not over it returns false and has changed nothing, so the caller simply asks again. Each row
// has two clips in sequence: row 3 says kPairClip + 6, then kPairClip + 7.
bool CURTAINGAME::RowShowPhase(int phase, int row, bool replay) {
  const size_t r = static_cast<size_t>(row);
  switch (phase) {
    case 0:
      if (!WaitOver()) return false;
      BirdTalk(kPairClip + 2 * row);
      m_WordFrame.ShowWordUnderlined(row, 1, kFirstWordLength[r]);
      return true;
    case 1:
    case 3:
      if (!Quiet()) return false;
      Wait(kWordPause);
      return true;
    case 2:
      if (!WaitOver()) return false;
      BirdTalk(kPairClip + 2 * row + 1);
      m_WordFrame.HideWordUnderlined();
      m_WordFrame.ShowWordUnderlined(row, 2, kSecondWordLength[r]);
      return true;
    case 4:
      if (!WaitOver()) return false;
      m_WordFrame.HideWordUnderlined();
      // Clicks other than the soldier's are ignored from here until phase 6, so another row cannot
      // be started under the running animation.
      if (replay) m_bReady = 0;
      OpenRowFlic(row);
      PlaySoundOn(sDirectSound, kFlicStartSound);
      return true;
    case 5:
      if (!m_Flic.IsDone()) return false;
      Wait(kAfterFlicPause);
      return true;
    case 6:
      if (!WaitOver()) return false;
      PlaySoundOn(sDirectSound, kFlicOverSound);
      m_bFlicShown = 0;
      m_Flic.Close();
      if (replay) {
        m_bReady = 1;
      } else {
        FlyWordBirdHome(m_Bird);
      }
      return true;
    default: return false;
  }
}

// One step at a time: a case whose condition does not hold breaks off and is tried again at the
// next call. Steps 0 to 5 show the card, say the word and fly the letter; a completed row goes on
// through 6 to 16, an incomplete one jumps to 88, which takes the next letter or ends the session
// through 99.
void CURTAINGAME::TimerForShowingCorrectMatchScreen() {
  CPictLetter& card = Card(m_nCurrentLetter);
  const int step = GameStep();
  switch (step) {
    case 0:
      if (!Quiet()) break;
      card.ShowMatch(m_nLevel, 1);
      NextStep(2);
      break;
    case 2:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kWordClip + m_nCurrentLetter);
      NextStep(3);
      break;
    case 3:
      if (!Quiet()) break;
      PlaySoundOn(sDirectSound, kMatchShownSound);
      card.ShowUnderline();
      // The line is said once and the flag then cleared, so later matches get a 2 second pause
      // instead until something sets it again.
      if (m_bPlayMatchVO) {
        m_bPlayMatchVO = 0;
        ++sMatchLineCounter;
        BirdTalk(kSilence05, kMatchClip + sMatchLineCounter % kMatchVariants);
        // The next step waits for the line alone, not for what is left of
        // the play screen's idle wait.
        Wait(0);
      } else {
        Wait(2000);
      }
      NextStep(4);
      break;
    case 4: {
      if (!Quiet() || !WaitOver()) break;
      const Cell cell = CurrentSession().cells[static_cast<size_t>(m_nMatchedIndex)];
      const platform::Point slot = SlotPoint(cell);
      m_LetterFly.StartFlying(slot.x, slot.y);
      NextStep(5);
      break;
    }
    case 5: {
      if (!m_LetterFly.HasArrived()) break;
      PlaySoundOn(sDirectSound, m_Random() % 2 == 0 ? kLetterLandsSound : kLetterLandsSound2);
      // A negative row means that no row was completed by this letter; otherwise it names the row
      // that steps 6 to 15 show.
      m_nCompletedRow = m_WordFrame.HideUnderlineMask(m_LetterFly.GetTargetX(), m_LetterFly.GetTargetY());
      if (m_nCompletedRow < 0) {
        NextStep(88);
        break;
      }
      PlaySoundOn(sDirectSound, kRowDoneSound);
      Wait(1000);
      NextStep(6);
      break;
    }
    case 6: {
      if (!WaitOver()) break;
      const platform::Point p = RowBirdPoint(m_nCompletedRow);
      FlyWordBirdTo(m_Bird, p);
      m_Bird.FlyRightPoint();
      NextStep(7);
      break;
    }
    case 7:
      if (!WordBirdArrived(m_Bird)) break;
      m_Bird.FlyLeft();
      Wait(1000);
      NextStep(8);
      break;
    case 8:
      if (!WaitOver()) break;
      m_Bird.StopFlySound();
      m_Bird.Hover();
      Wait(1000);
      NextStep(9);
      break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      // Steps 9 to 15 are phases 0 to 6; the last sends the bird home, which step 16 waits for.
      if (RowShowPhase(step - 9, m_nCompletedRow, false)) NextStep(step + 1);
      break;
    case 16:
      if (!WordBirdArrived(m_Bird)) break;
      // Once every pair is finished there is no next letter to take, so 88 is passed over.
      if (m_bFinishedAllPairs) {
        Wait(2000);
        NextStep(99);
      } else {
        NextStep(88);
      }
      break;
    case 88:
      // In a session of 7 letters the index 6 becomes 7 here, which ends the session; a smaller
      // index leads back to the play screen.
      ++m_nSelLetterIndex;
      if (m_nSelLetterIndex < SessionCount()) {
        m_nCurrentLetter = m_nLetterOrder[static_cast<size_t>(m_nSelLetterIndex)];
        SetupFlyingLetter();
        GoToScreen(&CURTAINGAME::TimerForShowingPlayGameScreen, 2002);
        break;
      }
      m_bSessionFini[static_cast<size_t>(m_nSession)] = 1;
      Wait(1000);
      NextStep(99);
      break;
    case 99:
      if (!WaitOver()) break;
      if (!m_bFinishedAllPairs) {
        BirdTalk(kNextSessionClip, kSilence10);
        m_nGameState = kStateChoosing;
        m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingSelectSessionScreen);
      } else {
        m_nGameState = kStateAllDone;
        m_bReady = 0;
        m_Screen.SetMyTimer(&CURTAINGAME::TimerForShowingFiniScreen);
      }
      break;
    default: break;
  }
}

// Shows row 0 as an example and then hands over to the rhyme animation. Clicks stay off meanwhile,
// as callers clear m_bReady on the way in and this screen sets it only at step 15.
void CURTAINGAME::TimerForShowingFiniScreen() {
  const int step = GameStep();
  switch (step) {
    case 0:
      if (!Quiet()) break;
      ResetForNextCompleteRhymeGame();
      BirdTalk(kSilence05, kFiniClip1, kSilence05, kFiniClip2);
      NextStep(1);
      break;
    case 1: {
      if (!Quiet()) break;
      // To the first row, a little left of the slot past its end.
      m_nCompletedRow = 0;
      const platform::Point past = SlotPoint({kRowLength[0] + 1, 0});
      FlyWordBirdTo(m_Bird, {past.x - 20, RowBirdPoint(0).y});
      m_Bird.FlyRightPoint();
      NextStep(3);
      break;
    }
    case 3:
      if (!WordBirdArrived(m_Bird)) break;
      m_Bird.FlyLeft();
      Wait(1000);
      NextStep(4);
      break;
    case 4:
      if (!WaitOver()) break;
      m_Bird.FlyLeftPoint();
      NextStep(5);
      break;
    case 5:
      // Goes on at frame 49 or later, when the last left-pointing frame has been passed.
      if (m_Bird.m_nCurrentFrame <= kPointLeftDone) break;
      PlaySoundOn(sDirectSound, kRightSound);
      m_Bird.StopFlySound();
      m_Bird.FlyLeft();
      Wait(1000);
      NextStep(6);
      break;
    case 6:
      if (!WaitOver()) break;
      m_Bird.Hover();
      Wait(1000);
      NextStep(7);
      break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      if (RowShowPhase(step - 7, m_nCompletedRow, false)) NextStep(step + 1);
      break;
    case 14:
      if (!WordBirdArrived(m_Bird)) break;
      BirdTalk(kSilence05, kFiniClip3, kSilence05);
      NextStep(15);
      break;
    case 15:
      if (!Quiet()) break;
      m_bReady = 1;
      // Enters at the idle wait; step 0 would replay the row still held in m_nCompletedRow.
      GoToScreen(&CURTAINGAME::TimerForShowingRhymeAnimScreen, 2006);
      break;
    default: break;
  }
}

// Three loops meet at 2006, the idle wait: 7 and 8 remind the child, 0 and 10 to 15 show a clicked
// row, and 2007 to 2009 wait for a second click on a session button.
void CURTAINGAME::TimerForShowingRhymeAnimScreen() {
  const int step = GameStep();
  switch (step) {
    case 2006:
      Wait(kIdleWait);
      NextStep(7);
      break;
    case 7:
      if (!WaitOver()) break;
      BirdTalk(kFiniReminderClip);
      NextStep(8);
      break;
    case 8:
      if (Quiet()) NextStep(2006);
      break;
    // A row clicked: its pair said, underlined and animated.
    case 0:
      if (!Quiet()) break;
      // Does phase 0's work itself, since that phase would first sit out what is left of an idle
      // wait of up to 20 seconds. Step 10 then takes up at phase 1.
      BirdTalk(kPairClip + 2 * m_nCompletedRow);
      m_WordFrame.ShowWordUnderlined(m_nCompletedRow, 1, kFirstWordLength[static_cast<size_t>(m_nCompletedRow)]);
      NextStep(10);
      break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      if (RowShowPhase(step - 9, m_nCompletedRow, true)) NextStep(step == 15 ? 2006 : step + 1);
      break;
    // A first click on a session button: the bird asks for a second.
    case 2007:
      if (!Quiet()) break;
      BirdTalk(kFiniSessionClip);
      NextStep(2008);
      break;
    case 2008:
      if (!Quiet()) break;
      Wait(kChangeSessionTime);
      NextStep(2009);
      break;
    case 2009:
      if (!WaitOver()) break;
      // No second click came in time, so the button goes up and the next click counts as a first.
      // The choice may already have been cancelled by a click on the bird, and kNoSession is no
      // index into m_Buttons.
      if (m_nClickedSession != kNoSession) {
        CButtonMouseOver& button = m_Buttons[static_cast<size_t>(m_nClickedSession)];
        button.Reset();
        button.ButtonUp();
      }
      m_nClickedSession = kNoSession;
      NextStep(2006);
      break;
    default: break;
  }
}
