// The sound lotto's first screens: the opening with the flip of all cards,
// the demonstration for a first-time player, and the host playing and
// asking the sound.
#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "play/lotto/lotto_game.h"

using namespace lotto;

namespace {

constexpr uint32_t kOpeningPause = 1500;
constexpr uint32_t kReturningPause = 3000;
constexpr uint32_t kFlipStartPause = 500;
// A new slot starts flipping every third tick.
constexpr int kFlipEveryTicks = 3;
// Pointing at the sound button.
constexpr int kPointOffsetX = 15;
constexpr uint32_t kPointAfter = 300;
constexpr int kPressFrame = 48;
constexpr int kSoundButtonPressTime = 300;
constexpr uint32_t kAfterPress = 800;
// The demonstration's card and the bird's flights.
constexpr int kDemoSlot = 2;
constexpr double kBirdSpeed = 400;
constexpr int kBirdTolerance = 5;
constexpr uint32_t kDemoClickPause = 800;
constexpr uint32_t kDemoBlinkTime = 1000;
constexpr int kDemoBlinkTicks = 3;

}  // namespace

// Starting at -1 makes the first call for each family give its first line. The counters are
// static, so the rotation carries on from one game to the next.
std::array<int, LLOTTOGAME::kFamilies> LLOTTOGAME::sLineCounters{-1, -1, -1, -1, -1, -1};

// Takes the lines of a family in turn: with first 66 and count 3 the calls give 66, 67, 68 and
// then 66 again.
int LLOTTOGAME::NextLine(LineFamily family, int first, int count) {
  int& counter = sLineCounters[static_cast<size_t>(family)];
  ++counter;
  return first + counter % count;
}

// Advances one phase at a time and is called again on each tick until it returns true. Callers set
// m_nPointPhase to 0 when their screen starts, so that a run cut short does not carry on from the
// middle.
bool LLOTTOGAME::PointAtSoundButton() {
  switch (m_nPointPhase) {
    case 0:
      m_Bird.SetXY(m_Bird.m_nX - kPointOffsetX, m_Bird.m_nY);
      m_Bird.FlyLeft();
      m_Screen.StartPause(kPointAfter, m_nGameClock);
      m_nPointPhase = 1;
      break;
    case 1:
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      m_Bird.FlyLeftPoint();
      m_nPointPhase = 2;
      break;
    case 2:
      // The button goes down only once the pointing animation has passed frame 48, so that the
      // press falls together with the bird's gesture.
      if (m_Bird.m_nCurrentFrame <= kPressFrame) break;
      m_Buttons[kSoundButton].StartButtonDownUpAnim(kSoundButtonPressTime);
      PlaySoundOn(sDirectSound, kClickSound);
      m_Bird.FlyLeft();
      m_Screen.StartPause(kAfterPress, m_nGameClock);
      m_nPointPhase = 3;
      break;
    default:
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      // Back to phase 0, so the next call starts a new run.
      m_nPointPhase = 0;
      return true;
  }
  return false;
}

// Remembers where to go on after the flip: TimerFlipAllCardScreen hands control back to returnStep
// at step afterStep.
void LLOTTOGAME::EnterFlipScreen(Step returnStep, int afterStep) {
  m_pReturnStep = returnStep;
  m_nAfterStep = afterStep;
  m_Screen.SetMyTimer(&LLOTTOGAME::TimerFlipAllCardScreen);
}

// ---- The opening --------------------------------------------------------

void LLOTTOGAME::TimerOpeningScreen() {
  // Steps 0 and 1 show the cards, the flip screen returns at 2000, and from there a first-time
  // player goes to the demonstration. Others hear the opening line and pass through 3, 4 and 2001
  // to the host.
  m_nState = kOpening;
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_bInputEnabled = 0;
      m_bBirdClickable = 0;
      m_nBirdClickStep = kNoBirdClick;
      PlaySoundOn(sDirectSound, kMagicSound);
      for (CLLottoCard& card : m_Cards) card.m_bFaceUp = 1;
      m_Screen.StartPause(kOpeningPause, m_nGameClock);
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      EnterFlipScreen(&LLOTTOGAME::TimerOpeningScreen, 2000);
      // Leaves without EndPlayStep, as the next tick already belongs to the other screen.
      return;
    case 2000:
      m_nBirdClickStep = kNoBirdClick;
      if (!BirdQuiet()) break;
      if (m_bFirstTimePlaying) {
        m_Screen.SetMyTimer(&LLOTTOGAME::TimerGameDemoScreen);
        return;
      }
      BirdTalk(kSilence08, kOpeningLine);
      m_Screen.SetMyTimerGameStep(3);
      break;
    case 3:
      if (!BirdQuiet()) break;
      m_Screen.StartPause(kReturningPause, m_nGameClock);
      m_bInputEnabled = 1;
      m_bBirdClickable = 1;
      // The bird's click step is the same step that the pause in step 4 leads to, so both ways go
      // through the cleanup in 2001.
      m_nBirdClickStep = 2001;
      m_Screen.SetMyTimerGameStep(4);
      break;
    case 4:
      if (m_Screen.IsPauseOver(m_nGameClock)) m_Screen.SetMyTimerGameStep(2001);
      break;
    case 2001:
      m_pMouseMove = &LLOTTOGAME::MouseMoveButtons;
      // Input was open during the pause and is closed again for the change of screen; the host
      // screen opens it in its own step 0.
      m_bInputEnabled = 0;
      m_bBirdClickable = 0;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerHostPlaySoundScreen);
      return;
    default:
      break;
  }
  EndPlayStep();
}

// ---- The flip of all cards ----------------------------------------------

void LLOTTOGAME::TimerFlipAllCardScreen() {
  m_nState = kFlipAll;
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_bInputEnabled = 0;
      m_bBirdClickable = 0;
      m_nFlipNext = 0;
      m_nFlipTicks = 0;
      m_Screen.StartPause(kFlipStartPause, m_nGameClock);
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
      if (m_Screen.IsPauseOver(m_nGameClock)) m_Screen.SetMyTimerGameStep(2);
      break;
    case 2: {
      // Flips start on ticks 0, 3, 6, 9, 12 and 15, in the order drawn by SetupCardFlipOrder. Once
      // all six have started, the first condition fails and the ticks are no longer counted.
      if (m_nFlipNext < kSlots && m_nFlipTicks++ % kFlipEveryTicks == 0) {
        CAnimationMT& flip = m_FlipAnims[static_cast<size_t>(m_nFlipOrder[static_cast<size_t>(m_nFlipNext++)])];
        flip.SetCurrentFrame(flip.m_nFirstFrame);
        flip.m_bAnimating = 1;
        flip.m_bVisible = 1;
      }
      const bool running = StepFlipAnimations(&LLOTTOGAME::TurnToPattern);
      // Both conditions are needed: without the second one, a moment with no flip running would
      // end the screen before every slot had started.
      if (!running && m_nFlipNext >= kSlots) {
        m_Screen.SetMyTimer(m_pReturnStep);
        // The step number is set after the change of timer, so that the returning screen goes on
        // at m_nAfterStep and not at its beginning.
        m_Screen.SetMyTimerGameStep(m_nAfterStep);
        return;
      }
      break;
    }
    default:
      break;
  }
  // The flips stand in for the buttons' actions here.
  EndPlayStep(false);
}

// ---- The demonstration --------------------------------------------------

void LLOTTOGAME::TimerGameDemoScreen() {
  m_nState = kDemo;
  CLLottoCard& card = m_Cards[kDemoSlot];
  CButtonMouseOver& soundButton = m_Buttons[kSoundButton];
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_bBirdClickable = 0;
      m_bInputEnabled = 0;
      // Skipping leads to the same step as the normal end in step 14, so the demonstration's board
      // is replaced either way.
      m_nNextStep = m_nSkipStep = 2003;
      m_nPointPhase = 0;
      BirdTalk(kSilence05, kDemoFirstLine);
      m_Screen.SetMyTimerGameStep(1);
      break;
    case 1:
      // The order of the tests matters: pointing does not advance while the bird is still busy
      // with its line.
      if (!BirdQuiet() || !PointAtSoundButton()) break;
      // The sound asked is the one SetupDemo put first in the list, 100 + 6 = 106 for card 6 of
      // category 0.
      PlaySoundQueue(1, AskedSound());
      m_Screen.SetMyTimerGameStep(2);
      break;
    case 2:
      if (!BirdQuiet()) break;
      BirdTalk(kDemoFirstLine + 1);
      m_Screen.SetMyTimerGameStep(3);
      break;
    case 3:
      if (!BirdQuiet()) break;
      // To the right edge of the demonstration's card, pointing at it.
      m_Bird.SetupFlying(card.m_nX + kCardWidth - 40, card.m_nY + kCardHeight / 2, kBirdSpeed, kBirdTolerance);
      // The target is (278, 209) for slot 2 at (39, 152): 39 + 279 - 40, and 152 plus 115 / 2
      // rounded down to 57. Step 4 waits until it is reached.
      m_Bird.SetMoveAction(&CBeeMT::FlyToTarget);
      m_Bird.FlyLeft();
      m_Screen.SetMyTimerGameStep(4);
      break;
    case 4:
      if (!m_Bird.m_bReachedTarget) break;
      m_Bird.Hover();
      BirdTalk(kDemoFirstLine + 2);
      m_Screen.SetMyTimerGameStep(5);
      break;
    case 5:
      if (!BirdQuiet()) break;
      m_Bird.FlyLeftPoint();
      m_Screen.StartPause(kPointAfter, m_nGameClock);
      m_Screen.SetMyTimerGameStep(6);
      break;
    case 6:
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      PlaySoundOn(sDirectSound, kClickSound);
      m_Screen.StartPause(kDemoClickPause, m_nGameClock);
      m_Screen.SetMyTimerGameStep(7);
      break;
    case 7:
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      m_Bird.Hover();
      // No click has chosen a card here, so the current card is set by hand before the video
      // screen is entered. Control comes back at step 2002.
      m_nCurrentCard = kDemoSlot;
      EnterCardVideoScreen(&LLOTTOGAME::TimerGameDemoScreen, 2002);
      return;
    case 2002: {
      // The demonstration does not go through JudgeCard, so it starts the flip itself and leaves
      // the correct and wrong totals alone.
      CAnimationMT& flip = m_FlipAnims[kDemoSlot];
      flip.SetCurrentFrame(flip.m_nFirstFrame);
      flip.m_bAnimating = 1;
      flip.m_bVisible = 1;
      m_Screen.SetMyTimerGameStep(8);
      break;
    }
    case 8:
      // StepFlipAnimations reports whether a flip is still running, so the next line waits until
      // the picture side is reached.
      if (StepFlipAnimations(&LLOTTOGAME::TurnToPicture)) break;
      BirdTalk(kDemoFirstLine + 3);
      m_Screen.SetMyTimerGameStep(9);
      break;
    case 9:
      if (!BirdQuiet()) break;
      PlaySoundOn(sDirectSound, kClickSound);
      m_Screen.StartPause(kDemoClickPause, m_nGameClock);
      m_Screen.SetMyTimerGameStep(10);
      break;
    case 10:
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      PlaySoundQueue(1, card.m_nRewardSoundId);
      m_Screen.SetMyTimerGameStep(11);
      break;
    case 11:
      if (!BirdQuiet()) break;
      BirdTalk(kDemoFirstLine + 4);
      m_Screen.SetMyTimerGameStep(12);
      break;
    case 12:
      if (!BirdQuiet()) break;
      // The sound button blinks between its first two looks.
      soundButton.SetFrameRange(0, 1);
      soundButton.SetFrameTimeLimit(kDemoBlinkTicks);
      soundButton.m_bAnimating = 1;
      m_Screen.StartPause(kDemoBlinkTime, m_nGameClock);
      m_Screen.SetMyTimerGameStep(13);
      break;
    case 13:
      // Runs on each tick, before the pause is tested, so that the button keeps blinking while
      // step 13 waits.
      soundButton.AdvanceFrame();
      if (!m_Screen.IsPauseOver(m_nGameClock)) break;
      // Undoes the blinking set up in step 12, so that the button is back in its normal look and
      // timing for play.
      soundButton.StopAnimation();
      soundButton.SetFrameTimeLimit(0);
      soundButton.ButtonUp();
      m_Bird.SetupFlying(m_Bird.m_nOrigX, m_Bird.m_nOrigY, kBirdSpeed, kBirdTolerance);
      m_Bird.SetMoveAction(&CBeeMT::FlyToTarget);
      m_Bird.FlyRight();
      m_Screen.SetMyTimerGameStep(14);
      break;
    case 14:
      if (!m_Bird.m_bReachedTarget) break;
      m_Bird.Hover();
      m_Screen.SetMyTimerGameStep(2003);
      break;
    case 2003:
      // Drops the demonstration's board: with index and set past their ends and the category one
      // back, SetupNextCardMatch deals the recorded category. A recorded category 0 becomes -1 and
      // then 0 again.
      m_nSoundListIndex = kSlots;
      m_nCardSet = kSets;
      m_nCategory = RecordCategory() - 1;
      SetupNextCardMatch();
      // The demonstration turned this slot to its picture, so it is put back for the real set.
      m_Cards[kDemoSlot].m_bFaceUp = 0;
      m_Screen.SetMyTimerGameStep(15);
      break;
    case 15:
      if (!BirdQuiet()) break;
      m_pMouseMove = &LLOTTOGAME::MouseMoveButtons;
      // Makes the host introduce the set before playing its first sound.
      m_bAnnouncement = 1;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerHostPlaySoundScreen);
      return;
    default:
      break;
  }
  // The demonstration runs the sound button and the flipping card.
  m_Buttons[kSoundButton].DoAction();
  EndPlayStep(false);
}

// ---- The host plays and asks the sound ----------------------------------

void LLOTTOGAME::TimerHostPlaySoundScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nState = kHostPlays;
      m_bInputEnabled = 1;
      m_bBirdClickable = 1;
      m_nBirdClickStep = 0;
      // During the announcement and the pointing, skipping goes to 2004, where the bird is put
      // back and the asking begins.
      m_nNextStep = m_nSkipStep = 2004;
      m_nPointPhase = 0;
      // The flag is cleared once used, so coming back to this screen within a set goes straight to
      // the sound. A second set gets its own line first and the usual announcement in step 1.
      if (!m_bAnnouncement) {
        m_Screen.SetMyTimerGameStep(2);
      } else if (m_bSecondSetAnnouncement) {
        m_bSecondSetAnnouncement = 0;
        m_bAnnouncement = 0;
        BirdTalk(kSilence08, kSecondSetLine);
        m_Screen.SetMyTimerGameStep(1);
      } else {
        m_bAnnouncement = 0;
        BirdTalk(kSilence08, NextLine(kAnnounceFamily, kAnnounceFirstLine, 3));
        m_Screen.SetMyTimerGameStep(2);
      }
      break;
    case 1:
      if (!BirdQuiet()) break;
      BirdTalk(kSilence05, NextLine(kAnnounceFamily, kAnnounceFirstLine, 3));
      m_Screen.SetMyTimerGameStep(2);
      break;
    case 2:
      if (!BirdQuiet() || !PointAtSoundButton()) break;
      LogLine("LLOTTOGAME - the host plays sound ", AskedSound());
      PlaySoundQueue(1, AskedSound());
      m_Screen.SetMyTimerGameStep(2004);
      break;
    case 2004:
      // PointAtSoundButton moves the bird 15 to the left, and a skip can arrive in the middle of
      // that, so its place is restored here for both ways.
      m_Bird.ResetOrigXY();
      m_Bird.Hover();
      // From here on, skipping passes over the asking line and goes straight to play.
      m_nNextStep = m_nSkipStep = 2005;
      m_Screen.SetMyTimerGameStep(12);
      break;
    case 12:
      // The asked sound may also be playing on sDirectSound, which the bird's own state does not
      // tell, so both are waited for before the host speaks.
      if (!BirdQuiet() || IsSoundPlayingOn(sDirectSound, AskedSound())) break;
      BirdTalk(NextLine(kAskFamily, kAskFirstLine, 3));
      m_nState = kHostAsks;
      m_Screen.SetMyTimerGameStep(2005);
      break;
    case 2005:
      if (!BirdQuiet()) break;
      m_Screen.SetMyTimer(&LLOTTOGAME::TimerPlayGameScreen);
      return;
    default:
      break;
  }
  EndPlayStep();
}
