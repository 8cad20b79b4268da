// The sound lotto's play: the play screen with its judging, the card video,
// switching the card set (and the game completed), and the wait after a
// button's first click.
#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "play/lotto/lotto_game.h"

using namespace lotto;

namespace {

// Screens here are step machines run again and again: each call switches on m_Screen.m_nGameStep,
// does a little and names the step to go on with. Waiting steps test BirdQuiet, IsPauseOver or a
// playing sound and break, so nothing blocks. The play screen lets TimerHostPlaySoundScreen ask
// for a sound, judges the card at step 2009, and goes on to the next sound or, after the last one,
// to TimerRewardCDScreen. The video and flip screens are told which screen to return to and at
// which step. All of them share the clicked button, the current card and the input flags.
constexpr uint32_t kRepeatAfter = 30000;
constexpr uint32_t kRewardPause = 800;
constexpr uint32_t kGameCompletedPause = 19300;
constexpr uint32_t kWaitClickPause = 3000;
constexpr int kAllButtons = 99;

}  // namespace

// A break leads to EndPlayStep at the bottom, while a return skips it because another screen has
// just been installed. Keep that pairing when adding steps.
void LLOTTOGAME::TimerPlayGameScreen() {
  m_nState = kPlay;
  // Null when no valid card is current. Step 9 then leaves out the reward sound, but the steps
  // still run on to 2013.
  CLLottoCard* card = m_nCurrentCard >= 0 && m_nCurrentCard < kSlots ? &m_Cards[static_cast<size_t>(m_nCurrentCard)]
                                                                      : nullptr;
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_bExitAllowed = 1;
      m_bInputEnabled = 1;
      m_bBirdClickable = 1;
      m_nBirdClickStep = 2007;
      m_nNextStep = 2006;
      m_nSkipStep = 2013;
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
    case 2006:
      if (!BirdQuiet()) break;
      m_nBirdClickStep = 2007;
      m_bInputEnabled = 1;
      m_bBirdClickable = 1;
      m_Screen.SetMyTimerGameStep(2007);
      break;
    case 2007:
      // The repeat pause must not start while anything is still heard, so the full 30000 counts
      // from the end of the last sound.
      if (!BirdQuiet() || IsSoundPlayingOn(sDirectSound, AskedSound()) ||
          (m_nRewardSoundPlaying >= 0 && IsSoundPlayingOn(sDirectSound, m_nRewardSoundPlaying))) {
        break;
      }
      m_Screen.StartPause(kRepeatAfter, m_nGameClock);
      m_Screen.SetMyTimerGameStep(3);
      break;
    case 3:
      if (!m_Screen.IsPauseOver(m_nGameClock) || !BirdQuiet()) break;
      // Nothing clicked for a while: the sound again, without the announcement.
      m_bAnnouncement = 0;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerHostPlaySoundScreen);
      return;
    // Steps 2008, 4 and 5 lead to the asked sound after one frame's pause and the end of any
    // reward sound. Unlike the repeat in step 3, this way sets m_bAnnouncement.
    case 2008:
      m_Screen.StartPause(kFrameInterval, m_nGameClock);
      m_Screen.SetMyTimerGameStep(4);
      break;
    case 4:
      if (m_Screen.IsPauseOver(m_nGameClock)) m_Screen.SetMyTimerGameStep(5);
      break;
    case 5:
      if (m_nRewardSoundPlaying >= 0 && IsSoundPlayingOn(sDirectSound, m_nRewardSoundPlaying)) break;
      m_nRewardSoundPlaying = -1;
      m_bAnnouncement = 1;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerHostPlaySoundScreen);
      return;
    case 2009: {
      // Input stays off from the judging on. A match keeps it off until this screen is left, a
      // first wrong card gives it back in step 2011, and a second in a row only in step 2006,
      // after the longer answer.
      m_bInputEnabled = 0;
      m_bBirdClickable = 0;
      m_nSkipStep = 2013;
      const Judgement judgement = JudgeCard();
      LogLine("LLOTTOGAME - card ", m_nCurrentCard, judgement == Judgement::kMatch ? " matches" : " is wrong");
      m_Screen.SetMyTimerGameStep(judgement == Judgement::kMatch               ? 2010
                                  : judgement == Judgement::kWrongSecondInARow ? 2012
                                                                               : 2011);
      break;
    }
    case 2010:
      // Called once a tick until it reports no card still turning. Only then does the step move
      // on, so the line below is spoken once.
      if (StepFlipAnimations(&LLOTTOGAME::TurnToPicture)) break;
      m_nNextStep = m_nSkipStep = 2013;
      BirdTalk(kSilence05, NextLine(kMatchFamily, kMatchFirstLine, 4));
      m_Screen.SetMyTimerGameStep(8);
      break;
    case 8:
      if (!BirdQuiet()) break;
      // The reward sound is kept apart from the bird's line: step 8 waits for the bird, step 9 for
      // a pause of 800, and step 10 for the sound queue to run empty.
      m_Screen.StartPause(kRewardPause, m_nGameClock);
      m_Screen.SetMyTimerGameStep(9);
      break;
    case 9:
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      if (card != nullptr) PlaySoundQueue(1, card->m_nRewardSoundId);
      m_Screen.SetMyTimerGameStep(10);
      break;
    case 10:
      if (gSoundQueueActive) break;
      m_Screen.SetMyTimerGameStep(2013);
      break;
    case 2011:
      BirdTalk(NextLine(kWrongFamily, kWrongFirstLine, 3));
      m_bInputEnabled = 1;
      m_bBirdClickable = 1;
      m_Screen.SetMyTimerGameStep(6);
      break;
    case 2012:
      // The lids are laid: the longer answer.
      BirdTalk(NextLine(kWrongFamily, kWrongFirstLine, 3), kSilence05, kLidsLine);
      m_Screen.SetMyTimerGameStep(6);
      break;
    case 6:
      if (BirdQuiet()) m_Screen.SetMyTimerGameStep(2006);
      break;
    case 2013:
      // The index counts from 0, so with six slots 0 to 4 lead to another sound and 5 means the
      // set is done.
      if (m_nSoundListIndex >= kSlots - 1) {
        BirdTalk(kSilence05, NextLine(kLastCardFamily, kLastCardFirstLine, 2));
        m_Screen.SetMyTimerGameStep(11);
        break;
      }
      SetupNextCardMatch();
      m_bAnnouncement = 1;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerHostPlaySoundScreen);
      return;
    case 11:
      if (!BirdQuiet()) break;
      // Tells the reward screen that a finished set opened it, so that it runs EarnSetReward and
      // may light the new discs.
      m_bRewardByCDButton = 0;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerRewardCDScreen);
      return;
    default:
      break;
  }
  EndPlayStep();
}

// Keeps the return screen and step in members until the video ends. There is one such pair, so a
// second call before then replaces the first.
void LLOTTOGAME::EnterCardVideoScreen(Step returnStep, int afterStep) {
  m_pReturnStep = returnStep;
  m_nAfterStep = afterStep;
  m_Screen.SetMyTimer(&LLOTTOGAME::TimerCardVideoScreen);
}

void LLOTTOGAME::TimerCardVideoScreen() {
  m_nState = kCardVideo;
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_bExitAllowed = 0;
      m_bInputEnabled = 0;
      m_bBirdClickable = 0;
      m_nBirdClickStep = kNoBirdClick;
      m_Hand.Hide();
      // The bird finishes its line before the video is loaded. Until then each tick ends in
      // EndPlayStep as usual.
      if (!BirdQuiet()) break;
      // A video that cannot be opened is reported by the video glue and
      // counts as finished: the card is judged all the same.
      LoadBinkCardPatternVideo(0);
      m_Screen.SetMyTimerGameStep(1);
      // The screen as it stands, without the hand, under the video.
      DrawScreenPlayGame();
      return;
    case 1: {
      platform::Surface* primary = GetPrimarySurface();
      // While the video has frames to show, the return skips EndPlayStep, which keeps the play
      // screen's step from running during the video.
      if (gBink != nullptr && BinkShowFrame(&primary, kBinkCopyToSurface, m_VideoCard.m_nX, m_VideoCard.m_nY)) {
        return;
      }
      if (gBink != nullptr) BinkCloseVideo();
      m_bExitAllowed = 1;
      m_bInputEnabled = 1;
      m_bBirdClickable = 1;
      m_Hand.Show();
      // The screen is set first and the step after it, so the returning screen goes on at
      // m_nAfterStep.
      m_Screen.SetMyTimer(m_pReturnStep);
      m_Screen.SetMyTimerGameStep(m_nAfterStep);
      break;
    }
    default:
      break;
  }
  EndPlayStep();
}

void LLOTTOGAME::TimerSwitchCardSetScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0: {
      m_nState = kSwitchSet;
      m_bInputEnabled = 0;
      m_bBirdClickable = 0;
      // Only the game completed's pause holds this screen up.
      m_Screen.ResetPause();
      // A category button was clicked: the sound index and the set are put one past their last
      // values, and the category one below the wanted one. The button kFirstCategoryButton + 2
      // gives 1, and the first button gives -1, so m_nCategory is no valid index until
      // SetupNextCardMatch has run.
      if (m_bSwitchCategory && m_nClickedButton >= kFirstCategoryButton && m_nClickedButton < kCDButton) {
        m_nSoundListIndex = kSlots;
        m_nCardSet = kSets;
        m_nCategory = m_nClickedButton - kFirstCategoryButton - 1;
        m_bSwitchCategory = 0;
        m_nClickedButton = -1;
      }
      // m_nCardSet still holds its value from before SetupNextCardMatch. The cards are cleared
      // after a second set or a category switch, which has just stored kSets, but not when a first
      // set is left.
      if (m_nCardSet > 0) {
        PlaySoundOn(sDirectSound, kMagicSound);
        for (CLLottoCard& card : m_Cards) {
          card.m_pCurrentImage = nullptr;
          card.m_bFaceUp = 1;
        }
      }
      // Copied because SetupNextCardMatch may change m_nCategory. Going from the first to the
      // second set of one category leaves both tests below false, and the bird says nothing.
      const int category = m_nCategory;
      SetupNextCardMatch();
      if (m_nCardSet == 0 || m_nCategory != category) {
        if (!m_bGameCompleted) {
          BirdTalk(kSilence05, kResumeFirstLine + m_nCategory);
        } else {
          m_nState = kGameCompleted;
          BirdTalk(kSilence05, kGameCompletedLine);
          // Cleared at once so that the completed line is spoken a single time. The mouse handlers
          // set here hold until step 1 calls SetPlayHandlers.
          m_bGameCompleted = 0;
          m_pButtonDown = &LLOTTOGAME::MouseClickNewGameScreen;
          m_pMouseMove = &LLOTTOGAME::MouseMoveButtons;
          m_nBirdClickStep = 0;
          ResetOtherButtons(kAllButtons);
          m_Screen.StartPause(kGameCompletedPause, m_nGameClock);
        }
      }
      m_Screen.SetMyTimerGameStep(1);
      break;
    }
    case 1:
      // Without a completed game no pause is running, and the bird's line alone decides how long
      // this takes.
      if (!m_Screen.IsPauseOver(m_nGameClock) || !BirdQuiet()) break;
      SetPlayHandlers();
      SetupCardFlipOrder();
      m_bAnnouncement = 1;
      m_nState = kSwitchSet;
      EnterFlipScreen(&LLOTTOGAME::TimerHostPlaySoundScreen, 0);
      return;
    default:
      break;
  }
  for (int b = 0; b < kCDButton; ++b) m_Buttons[static_cast<size_t>(b)].DoAction();
  EndPlayStep(false);
}

// Gives the player time for a second click: the bird explains the button, then 3000 pass with
// input on. If nothing else takes over, the first click is forgotten and play resumes.
void LLOTTOGAME::TimerWaitUserClickScreen() {
  m_nState = kWaitClick;
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_bBirdClickable = 0;
      m_nBirdClickStep = kNoBirdClick;
      m_bInputEnabled = 1;
      BirdTalk(m_nClickedButton == kCDButton ? kCDButtonLine : kCategoryButtonLine);
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
      if (!BirdQuiet()) break;
      m_Screen.StartPause(kWaitClickPause, m_nGameClock);
      m_Screen.SetMyTimerGameStep(2);
      break;
    case 2:
      if (!m_Screen.IsPauseOver(m_nGameClock) || !BirdQuiet()) break;
      if (m_nClickedButton >= 0 && m_nClickedButton < kButtons) {
        CButtonMouseOver& button = m_Buttons[static_cast<size_t>(m_nClickedButton)];
        // With category 2 being played, the button kFirstCategoryButton + 2 goes back down and any
        // other clicked button comes up.
        const bool played = m_nClickedButton == kFirstCategoryButton + m_nCategory;
        button.Reset();
        // The button of the category being played stays down.
        if (played) {
          button.ButtonDown(0);
        } else {
          button.ButtonUp();
        }
      }
      // Cleared only after the button has been put back, since the index is needed for that.
      m_nClickedButton = -1;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerPlayGameScreen);
      return;
    default:
      break;
  }
  for (int b = 0; b < kCDButton; ++b) m_Buttons[static_cast<size_t>(b)].DoAction();
  EndPlayStep(false);
}
