// The four seasons' meadow: the bird's demonstration (three flights from a
// pot to an area of the meadow, each filled), the guided meadow (each area
// only in its own colour), its pop-up and the reward animal; and the
// reminder loop every painting screen shares.
#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "media/sound/sound_wrappers.h"
#include "objects/anim/word_bird.h"
#include "objects/paint/paint_rules.h"
#include "painting/season/season_game.h"

using namespace season;

namespace {

constexpr int kDemonstrations = 3;
// Pots and areas belong together by index: flight 1 dips at entry 0 and fills area entry 0. A
// change to one table needs the matching change in the other.
constexpr std::array<platform::Point, kDemonstrations> kDemoPots{{{310, 405}, {355, 405}, {390, 405}}};
constexpr std::array<platform::Point, kDemonstrations> kDemoAreas{{{553, 104}, {559, 126}, {577, 160}}};
constexpr double kDemoFlightSpeed = 800;
constexpr int kDemoFlightTolerance = 5;
// The pointing animations' last frames, right and left.
constexpr int kPointRightLast = 57, kPointLeftLast = 49;
constexpr uint32_t kReminderPause = 30000;

}  // namespace

// Notes the current screen and the resume step, then moves to the waiting step itself. The picture
// must be loaded before the call, because its number of areas decides whether there is anything to
// wait for.
void SEASONGAME::WaitForPainting(int waiting, int resume) {
  m_pResumeTimer = m_Screen.GetCurrent();
  m_nGameStepResume = resume;
  if (m_nMaxColorFillAreas <= 0) {
    // A picture without areas (or one that could not be loaded) has
    // nothing to wait for.
    SetMyTimerGameStep(resume);
    return;
  }
  m_bDrawingPadActive = 1;
  m_bMouseClicksEnabled = 1;
  m_Bird.m_bClickable = 1;
  // A click on the bird returns to this step, and kNoStep would make the bird ignore it.
  m_nWaitingStep = waiting;
  SetMyTimerGameStep(waiting);
}

// Runs once a frame in two phases. The first waits for the bird to fall silent and then starts the
// pause; the second waits for the pause to end and says the reminder.
void SEASONGAME::RunReminderLoop(void (SEASONGAME::*remind)()) {
  if (!m_bReminderPausing) {
    if (!Quiet()) return;
    Pause(kReminderPause);
    m_bReminderPausing = 1;
    return;
  }
  // Silence is asked for again, because the bird may have begun another line during the pause,
  // such as one about a wrong colour.
  if (!PauseOver() || !Quiet()) return;
  (this->*remind)();
  // Back to the first phase, so the next 30 seconds count from the end of this reminder and not
  // from its start.
  m_bReminderPausing = 0;
}

void SEASONGAME::SayMeadowReminder() { BirdTalk(kMeadowReminderLines + m_nSeason); }
void SEASONGAME::SayPopUpReminder() { BirdTalk(kPopUpLine); }
// The far view and the close-ups share the same three opening lines but keep separate counters, so
// each goes through them in its own turn.
void SEASONGAME::SayFarViewReminder() {
  BirdTalk(kPaintReminderLines + NextVoice(sFarViewReminderCounter) % 3, kFarViewFollowUp);
}
void SEASONGAME::SayCloseupReminder() {
  BirdTalk(kPaintReminderLines + NextVoice(sCloseupReminderCounter) % 3, kCloseupFollowUp);
}

// Each frame runs one step; a step that still has to wait breaks out and is tried again on the
// next frame. Steps 2011 to 11 form a loop run once for each of the three flights, and
// EndPaintFrame is called on waiting frames too.
void SEASONGAME::TimerDemoMeadowScreen() {
  // Turns the flight number, which counts from 1, into a table index: flight 3 gives 2. Before the
  // first flight the number is 0 and the index is held at 0.
  const size_t demo = static_cast<size_t>(m_nDemoNumber > 0 ? m_nDemoNumber - 1 : 0);
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kDemoMeadowScreen;
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      m_nWaitingStep = kNoStep;
      UseHandCursor();
      LoadFlicMeadow(MeadowKind::kMeadow);
      m_bDrawingPadActive = 0;
      PlaySoundOn(sDirectSound, kMagicSound);
      // Both debug jumps lead to the flight home, so they skip the remaining flights but still
      // bring the bird back.
      m_nNextStep = m_nSkipStep = 2012;
      m_nDemoNumber = 0;
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kDemoIntroLines + m_nSeason);
      SetMyTimerGameStep(2011);
      break;
    case 2011: {
      if (!Quiet()) break;
      ++m_nDemoNumber;
      // The number was raised just above, after `demo` was worked out for this frame, so the index
      // is taken afresh here.
      const platform::Point pot = kDemoPots[static_cast<size_t>(m_nDemoNumber - 1)];
      const platform::Point target = BirdPointFor(m_Bird, pot.x, pot.y, 0, 0);
      if (m_nDemoNumber == 1) {
        m_Bird.FlyRight();
      } else {
        m_Bird.FlyLeft();
      }
      m_Bird.SetupFlying(target.x, target.y, kDemoFlightSpeed, kDemoFlightTolerance);
      m_Bird.SetMoveAction(&CBeeMT::FlyToTarget);
      SetMyTimerGameStep(2);
      break;
    }
    case 2:
      if (!WordBirdArrived(m_Bird)) break;
      BirdTalk(kSilence05, kDemoIntroLines + 4 * m_nDemoNumber + m_nSeason);
      Pause(300);
      SetMyTimerGameStep(3);
      break;
    case 3:
      if (!PauseOver()) break;
      if (m_nDemoNumber == 1) {
        m_Bird.FlyRightPoint();
      } else {
        m_Bird.FlyLeftPoint();
      }
      Pause(1500);
      SetMyTimerGameStep(5);
      break;
    case 5:
      // The brush dips when the finger is down (or when the pointing is
      // over, should the frame be passed).
      if (m_Bird.m_nCurrentFrame != (m_nDemoNumber == 1 ? kPointRightLast : kPointLeftLast) && !PauseOver()) break;
      PlaySoundOn(sDirectSound, kDipSound);
      Pause(700);
      SetMyTimerGameStep(6);
      break;
    case 6: {
      if (!PauseOver()) break;
      FlyWordBirdTo(m_Bird, BirdPointFor(m_Bird, kDemoAreas[demo].x, kDemoAreas[demo].y, 0, 0));
      // Sets the same target once more, this time with the demonstration's own speed and
      // tolerance.
      m_Bird.SetupFlying(m_Bird.m_nTargetX, m_Bird.m_nTargetY, kDemoFlightSpeed, kDemoFlightTolerance);
      SetMyTimerGameStep(7);
      break;
    }
    case 7:
      if (!WordBirdArrived(m_Bird)) break;
      Pause(700);
      SetMyTimerGameStep(8);
      break;
    case 8:
      if (!PauseOver()) break;
      m_Bird.FlyRightPoint();
      Pause(1500);
      SetMyTimerGameStep(9);
      break;
    case 9: {
      // Goes on at the pointing's last frame or after 1500 ms, whichever comes first, so a missed
      // frame can't stop the demonstration.
      if (m_Bird.m_nCurrentFrame != kPointRightLast && !PauseOver()) break;
      PlaySoundOn(sDirectSound, kFillSound);
      // The area takes the colour of the pot the bird dipped in.
      uint16_t red = 0, green = 0, blue = 0;
      // The pot's colour is read from the mask picture, not from a table. If the point can't be
      // read nothing is filled, and the demonstration carries on.
      if (m_Mask.GetPixelColor(kDemoPots[demo].x, kDemoPots[demo].y, red, green, blue)) {
        FillDrawingAt(m_DrawBuffer, kDemoAreas[demo].x, kDemoAreas[demo].y, rl_packrgb(red, green, blue), m_nLineColor);
      }
      m_Bird.Hover();
      Pause(700);
      SetMyTimerGameStep(11);
      break;
    }
    case 11:
      if (!PauseOver()) break;
      // After the third fill 3 < 3 is false, so the loop ends and the bird flies home.
      if (m_nDemoNumber < kDemonstrations) {
        SetMyTimerGameStep(2011);
        break;
      }
      LogLine("SEASONGAME - END OF DEMO");
      SetMyTimerGameStep(2012);
      break;
    case 2012:
      // The jump is used up here; left in place, the debug keys could start the flight home again.
      m_nNextStep = m_nSkipStep = kNoStep;
      FlyWordBirdHome(m_Bird);
      m_Bird.SetupFlying(m_Bird.m_nOrigX, m_Bird.m_nOrigY, kDemoFlightSpeed, kDemoFlightTolerance);
      m_Bird.SetMoveAction(&CBeeMT::WalkAround);
      Pause(4000);
      SetMyTimerGameStep(15);
      break;
    case 15:
      // The pause of 4000 ms is an upper limit: the screen goes on even if the bird has not
      // reached its place by then.
      if (!WordBirdArrived(m_Bird) && !PauseOver()) break;
      m_Bird.Hover();
      Pause(1000);
      SetMyTimerGameStep(16);
      break;
    case 16:
      if (!PauseOver() || !Quiet()) break;
      SetMyTimer(&SEASONGAME::TimerPaintMeadowScreen);
      break;
    default:
      break;
  }
  EndPaintFrame();
}

void SEASONGAME::TimerPaintMeadowScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kMeadowScreen;
      // After the demonstration the meadow is still on the pad and is painted on as it stands; it
      // is loaded only when the pad is empty.
      if (m_DrawBuffer.IsEmpty()) LoadFlicMeadow(MeadowKind::kMeadow);
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kMeadowPromptLines + m_nSeason);
      SetMyTimerGameStep(2);
      break;
    case 2:
      UseBrushCursor();
      // Set to zero by hand, since step 0 may not have loaded a picture; a count left over would
      // end the meadow too early.
      m_nCounterColorFillAreas = 0;
      WaitForPainting(2013, 2014);
      break;
    case 2013:
      RunReminderLoop(&SEASONGAME::SayMeadowReminder);
      break;
    case 2014:
      // Changed before the pad opens again, because the click dispatch picks the painting rule and
      // the bird's reminder by this number.
      m_nScreenNumber = kMeadowPopUpScreen;
      LoadFlicMeadow(MeadowKind::kPopUp);
      BirdTalk(kSilence05, kPopUpLine);
      UseBrushCursor();
      WaitForPainting(2015, 2016);
      break;
    case 2015:
      RunReminderLoop(&SEASONGAME::SayPopUpReminder);
      break;
    case 2016:
      // Set as soon as the pop-up is filled, so the meadow already counts as done while the reward
      // plays. Step 99 sets the same value again.
      m_LevelFini[static_cast<size_t>(m_nSeason)] = kFarViewNext;
      m_bMouseClicksEnabled = 0;
      UseHandCursor();
      BirdTalk(kMeadowDoneLines + m_nSeason);
      SetMyTimerGameStep(22);
      break;
    case 22:
      if (!Quiet()) break;
      Pause(2000);
      SetMyTimerGameStep(23);
      break;
    case 23:
      if (!PauseOver()) break;
      m_nScreenNumber = kMeadowRewardScreen;
      LoadFlicAndPlay();
      PlaySoundOn(sDirectSound, kPauseSound);
      SetMyTimerGameStep(24);
      break;
    case 24:
      // The bird waits until the animal's animation has ended, so its line does not run over the
      // picture.
      if (AnimationPlaying()) break;
      BirdTalk(kRewardAnimalLines + m_nSeason);
      SetMyTimerGameStep(25);
      break;
    case 25:
      if (!Quiet()) break;
      Pause(2000);
      SetMyTimerGameStep(99);
      break;
    case 99:
      if (!PauseOver()) break;
      m_LevelFini[static_cast<size_t>(m_nSeason)] = kFarViewNext;
      SetMyTimer(&SEASONGAME::TimerPaintFarViewScreen);
      break;
    default:
      break;
  }
  EndPaintFrame();
}
