// The art corner's colouring screens: forced colouring by day and by night
// (105), the comparison of the two drawings (106), free painting (107),
// printing (108) and the mop. Printing and the mop interrupt a screen and
// hand it back at the step it was on.
#include <algorithm>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "media/sound/sound_wrappers.h"
#include "objects/sprite/message.h"
#include "painting/art/art_game.h"
#include "shell/print/printing_progress.h"

using namespace art;

namespace {

// The reminders come after 20 s without a finished prompt.
constexpr uint32_t kReminderMs = 20000;
// The forced reminder points at the example once only this many areas
// are left.
constexpr int kAreasLeftForExample = 3;
// The message while a page prints.
constexpr const char* kWaitingPrint = "WAITING PRINT";
// The level goes into all three colour channels, so 16 gives a near-black grey. In blit mode
// CMessage uses its own height and weight in place of these.
constexpr int kWaitingX = 5, kWaitingY = 25, kWaitingHeight = 15, kWaitingWeight = 700, kWaitingLevel = 16;

}  // namespace

// ---- Forced colouring (105) ----

void ARTGAME::SayForcedReminder(int areas) {
  // A brush of 0, 0, 0 counts as no colour picked, and the example line is then said however few
  // areas are filled. With a brush colour and 10 areas, that line is said from 7 filled on, and
  // the pick-and-click line before that.
  const bool noColour = m_Brush.m_nRed == 0 && m_Brush.m_nGreen == 0 && m_Brush.m_nBlue == 0;
  BirdTalk(kSilence05, noColour || m_nCounterColorFillAreas >= areas - kAreasLeftForExample ? kLookAtTheExampleLine
                                                                                             : kPickAndClickLine);
}

// The common end of both colouring timers. The drawing comes last, after the step and the actions
// have changed the state it shows.
void ARTGAME::EndColouringFrame() {
  RunIconActions();
  m_MopButton.DoAction();
  RunCharacters();
  DrawPlayGameScreen();
}

// Runs the steps that day and night share; their numbers come from the table, hence the chain of
// tests instead of a switch. True means the step was one of these, even if it only waited, and the
// caller must then skip its own switch.
bool ARTGAME::RunForcedColouringStep(const ForcedColouringSteps& steps, int areas) {
  const int step = m_Screen.m_nGameStep;
  if (step == steps.reminderWait) {
    // The 20 seconds start only once it is quiet, so a long line does not eat into them. The two
    // reminder steps then hand over to each other without end; neither leads to the reward.
    if (!Quiet()) return true;
    Pause(kReminderMs);
    NextStep(steps.reminder);
  } else if (step == steps.reminder) {
    if (!PauseOver() || !Quiet() || IsHeld()) return true;
    SayForcedReminder(areas);
    NextStep(steps.reminderWait);
  } else if (step == steps.reward) {
    if (!Quiet()) return true;
    OpenReward(steps.rewardNumber);
    m_Reward.m_bShow = 1;
    NextStep(steps.rewardOver);
  } else if (step == steps.rewardOver) {
    if (!m_Reward.player.IsDone() || !Quiet() || IsHeld()) return true;
    BirdTalk(kSilence05, kWholePictureLine);
    NextStep(step + 1);
  } else if (step == steps.rewardOver + 1) {
    if (!Quiet()) return true;
    Pause(2000);
    NextStep(step + 1);
  } else if (step == steps.rewardOver + 2) {
    if (!PauseOver() || !Quiet() || IsHeld()) return true;
    BirdTalk(steps.lastLine);
    // The step after this one belongs to the caller: 3 + 3 = 6 by day, 6 + 3 = 9 by night.
    NextStep(step + 1);
  } else {
    return false;
  }
  return true;
}

void ARTGAME::TimerForForcedDayColorScreen() {
  const PictureTable& picture = m_Pictures[static_cast<size_t>(m_nCurrentPicture)];
  // The reminder at 2011-2012, the reward from 2013, then 3-5.
  static constexpr ForcedColouringSteps kDaySteps{2011, 2012, 2013, 1, 3, kNowAtNightLine};
  // A shared step still needs its frame run and drawn, so this way out also goes through
  // EndColouringFrame.
  if (RunForcedColouringStep(kDaySteps, picture.dayAreas)) {
    EndColouringFrame();
    return;
  }
  switch (m_Screen.m_nGameStep) {
    case 0:
      // A step that must wait breaks out of the switch: the frame is still drawn, and the same
      // step is tried again on the next call.
      if (!Quiet() || IsHeld()) break;
      m_bShowDrawingPad = 1;
      LoadDayPalette();
      m_DayPalette.m_bVisible = m_DayTeacher.m_bVisible = 1;
      m_bDayTeacherClickable = 1;
      m_nPaletteMode = kDayPalette;
      m_nWrongClicks = 0;
      m_Brush.Reset();
      UseBrushCursor();
      m_MopButton.m_bVisible = 1;
      m_bMouseClicksEnabled = 1;
      m_nScreenNumber = kForcedColouringScreen;
      m_bColoringEnabled = 1;
      BirdTalk(kDayColouringLine);
      m_Bird.m_bClickable = 1;
      NextStep(2011);
      break;
    // Follows shared step 5 and lets the last line finish before the night takes over. By night
    // the number 6 means the wait for the reward, so step numbers cannot be carried from one timer
    // to the other.
    case 6:
      if (Quiet()) m_Screen.SetMyTimer(&ARTGAME::TimerForForcedNightColorScreen);
      break;
    default:
      break;
  }
  EndColouringFrame();
}

void ARTGAME::TimerForForcedNightColorScreen() {
  const PictureTable& picture = m_Pictures[static_cast<size_t>(m_nCurrentPicture)];
  // The reminder at 2014-2015, the reward from 2016, then 6-8.
  static constexpr ForcedColouringSteps kNightSteps{2014, 2015, 2016, 2, 6, kNightDoneLine};
  if (RunForcedColouringStep(kNightSteps, picture.nightAreas)) {
    EndColouringFrame();
    return;
  }
  switch (m_Screen.m_nGameStep) {
    case 0:
      if (!Quiet() || IsHeld()) break;
      OpenNightFade();
      Pause(3000);
      NextStep(1);
      break;
    case 1:
      if (!PauseOver() || !Quiet() || IsHeld()) break;
      m_nPaletteMode = kNightPalette;
      m_DayPalette.m_bVisible = m_DayTeacher.m_bVisible = 0;
      m_Brush.Reset();
      m_bShowDrawingPad = 0;
      m_DrawBuffer.ResetOrigBuffer();
      m_Reward.Hide();
      LoadNightPalette();
      PlaySoundOn(sDirectSound, kMagicSound);
      LogLine("SHOW 2nd FRAME NIGHT-COLORED FADEOUT FLIC");
      // The film is only shown here. Its m_bAdvance follows in step 3, after the spoken line and a
      // pause of one second.
      m_NightFade.m_bShow = 1;
      // The palette and the mop stay hidden during the film; step 4 brings them back together with
      // the drawing pad.
      m_NightPalette.m_bVisible = 0;
      m_MopButton.m_bVisible = 0;
      m_NightTeacher.m_bVisible = 1;
      BirdTalk(kSilence10, kNightColouringLine);
      NextStep(2);
      break;
    case 2:
      if (!Quiet() || IsHeld()) break;
      Pause(1000);
      NextStep(3);
      break;
    case 3:
      if (!PauseOver()) break;
      m_NightFade.m_bAdvance = 1;
      NextStep(4);
      break;
    case 4:
      if (!m_NightFade.player.IsDone()) break;
      LogLine("FINISH NIGHT-COLORED FADEOUT FLIC");
      m_NightFade.m_bShow = m_NightFade.m_bAdvance = 0;
      m_bShowDrawingPad = 1;
      m_NightPalette.m_bVisible = 1;
      m_bNightTeacherClickable = 1;
      // The count starts again for the night, because SayForcedReminder compares it with the
      // night's number of areas. Fills left over from the day would bring the example line too
      // early.
      m_nCounterColorFillAreas = 0;
      m_nWrongClicks = 0;
      PlaySoundOn(sDirectSound, kMagicSound);
      m_MopButton.m_bVisible = 1;
      m_Bird.m_bClickable = 1;
      m_bColoringEnabled = 1;
      NextStep(2014);
      break;
    case 9:
      if (!Quiet()) break;
      Pause(5000);
      NextStep(10);
      break;
    case 10:
      if (PauseOver() && !IsHeld()) m_Screen.SetMyTimer(&ARTGAME::TimerForCompareDayNiteDrawingScreen);
      break;
    default:
      break;
  }
  EndColouringFrame();
}

// ---- Comparison (106) ----

platform::Rect ARTGAME::CompareExampleRect(bool night) const {
  // The night example is placed by the width of the day sprite, so the day sprite must be loaded
  // even when only the night rectangle is wanted. Both share the same top edge.
  const CKSprite& day = m_DayTeacher.m_Sprite;
  const int x = night ? day.mWidth + kCompareNightGap : kCompareDayX;
  const CKSprite& sprite = night ? m_NightTeacher.m_Sprite : day;
  return {x, kCompareY, x + sprite.mWidth, kCompareY + sprite.mHeight};
}

void ARTGAME::TimerForCompareDayNiteDrawingScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      if (!Quiet() || IsHeld()) break;
      m_nScreenNumber = kCompareScreen;
      // The night's reward is over: free painting must not show it again.
      m_Reward.Hide();
      m_Bird.m_bClickable = 0;
      PlaySoundOn(sDirectSound, kMagicSound);
      UseHandCursor();
      m_DayTeacher.m_bVisible = m_NightTeacher.m_bVisible = 1;
      m_bDayTeacherClickable = m_bNightTeacherClickable = 0;
      Pause(2000);
      NextStep(1);
      break;
    case 1:
      if (!PauseOver() || !Quiet() || IsHeld()) break;
      BirdTalk(kCompareLine);
      // The examples take clicks from the moment the line starts, not after it has ended.
      m_bDayTeacherClickable = m_bNightTeacherClickable = 1;
      NextStep(2018);
      break;
    // The question repeats in a ring: 2018 asks, 2017 starts the 20 seconds once it is quiet, and
    // 3 goes back to 2018. None of the three leads to 2019, the step that answers a choice.
    case 2018:
      if (!Quiet() || IsHeld()) break;
      BirdTalk(kSilence10, kChooseOneLine);
      NextStep(2017);
      break;
    case 2017:
      if (!Quiet()) break;
      Pause(kReminderMs);
      NextStep(3);
      break;
    case 3:
      if (PauseOver()) NextStep(2018);
      break;
    case 2019:
      if (!Quiet() || IsHeld()) break;
      // A choice of 1 is the night, and any other value gets the day's line. The choice is cleared
      // only after it has been read here.
      BirdTalk(kSilence05, m_nChosenExample == 1 ? kNightChosenLine : kDayChosenLine);
      m_nChosenExample = -1;
      NextStep(4);
      break;
    case 4:
      if (!Quiet()) break;
      Pause(2000);
      NextStep(5);
      break;
    case 5:
      if (PauseOver() && !IsHeld()) m_Screen.SetMyTimer(&ARTGAME::TimerForFreePaintingScreen);
      break;
    default:
      break;
  }
  RunIconActions();
  RunCharacters();
  DrawCompareDayNiteScreen();
}

// ---- Free painting (107) ----

int ARTGAME::FirstUnfinishedShownPicture() const {
  // Goes by picture number and passes over pictures whose icon is hidden. With icons 0 and 1 shown
  // and only 0 finished, the answer is 1.
  for (int p = 0; p < kPictures; ++p) {
    const size_t i = static_cast<size_t>(p);
    if (m_Icons[i].m_bVisible && !m_nPictureFini[i]) return p;
  }
  return kNoPicture;
}

// Names the one button whose blink count step 5 watches, following the choice made in step 4.
// Where step 4 sets all the shown icons blinking, icon 0 is watched on behalf of them all.
CAnimationMT& ARTGAME::FreePaintingBlinker() {
  if (m_bPaintbrushOffered) return m_PaintbrushButton;
  const int unfinished = FirstUnfinishedShownPicture();
  return m_Icons[static_cast<size_t>(unfinished < 1 ? 0 : unfinished)];
}

void ARTGAME::TimerForFreePaintingScreen() {
  // Worked out anew on each call, so the steps below follow a change in the icons or the finished
  // marks at once.
  const int unfinished = FirstUnfinishedShownPicture();
  switch (m_Screen.m_nGameStep) {
    case 0:
      if (!Quiet() || IsHeld()) break;
      LoadFreePalette();
      m_DayTeacher.m_bVisible = m_NightTeacher.m_bVisible = 0;
      NextStep(1);
      break;
    case 1: {
      PlaySoundOn(sDirectSound, kMagicSound);
      m_bShowDrawingPad = 1;
      m_nPaletteMode = kFreePalette;
      m_DayPalette.m_bVisible = m_NightPalette.m_bVisible = 0;
      m_FreePaletteSprite.m_bVisible = 1;
      m_PrintButton.m_bVisible = m_PrintButton.m_bEnabled = 1;
      m_EraseButton.m_bVisible = m_EraseButton.m_bEnabled = 1;
      // A picture counts as shown while its icon is.
      int shown = 0, finished = 0;
      for (int p = 0; p < kPictures; ++p) {
        const size_t i = static_cast<size_t>(p);
        if (!m_Icons[i].m_bVisible) continue;
        ++shown;
        if (m_nPictureFini[i]) ++finished;
      }
      LogLine("ARTGAME free painting - shown ", shown, " finished ", finished, " unfinished ", unfinished);
      // The paintbrush is offered when all shown pictures are finished and some are still hidden:
      // 2 shown and 2 finished will do, 2 shown and 1 finished will not. The flag keeps a later
      // pass through this step from placing the button again.
      if (shown == finished && shown < kPictures && !m_bPaintbrushOffered) {
        m_nPaintbrushButtonPosIndex = finished;
        // The button takes the place of the icon after the current picture, held to the last
        // icon's place: picture 0 gives place 1, while the last picture gives its own.
        m_PaintbrushButton.SetXY(IconX(std::min(m_nCurrentPicture + 1, kPictures - 1)), m_PaintbrushButton.m_nY);
        m_PaintbrushButton.m_bVisible = m_PaintbrushButton.m_bEnabled = 1;
        m_bPaintbrushOffered = 1;
      }
      m_DrawBuffer.ResetOrigBuffer();
      m_Brush.Reset();
      UseBrushCursor();
      m_nScreenNumber = kFreePaintingScreen;
      m_bColoringEnabled = 1;
      NextStep(2);
      break;
    }
    case 2:
      if (!Quiet() || IsHeld()) break;
      BirdTalk(kPaintFreelyLine);
      NextStep(3);
      break;
    case 3:
      if (!Quiet() || IsHeld()) break;
      if (m_bPaintbrushOffered) {
        BirdTalk(kSilence05, kPaintbrushOfferLine);
      } else {
        BirdTalk(kSilence05, unfinished < 1 ? kPaintAgainLine : kNotFinishedLine);
      }
      NextStep(4);
      break;
    case 4:
      if (!Quiet() || IsHeld()) break;
      m_bButtonBlinking = 1;
      if (m_bPaintbrushOffered) {
        // The qualified name calls the CAnimationMT version itself, whatever the button's class
        // declares under the same name.
        m_PaintbrushButton.CAnimationMT::StartBlinking();
      } else if (unfinished < 1) {
        for (CButtonMT& icon : m_Icons) {
          if (icon.m_bVisible) icon.CAnimationMT::StartBlinking();
        }
      } else {
        m_Icons[static_cast<size_t>(unfinished)].CAnimationMT::StartBlinking();
      }
      NextStep(5);
      break;
    case 5: {
      const CAnimationMT& blinker = FreePaintingBlinker();
      // Waits for silence and for the watched button's third blink. A button that is hidden or no
      // longer blinking does not hold the step, so the screen cannot get stuck on it.
      if (!Quiet() || (blinker.m_bVisible && blinker.m_bBlinking && blinker.m_nBlinkCount <= 2)) break;
      m_PaintbrushButton.StopBlinking();
      for (CButtonMT& icon : m_Icons) icon.StopBlinking();
      m_bButtonBlinking = 0;
      BirdTalk(kPrintOrMopLine);
      m_Bird.m_bClickable = 1;
      NextStep(2020);
      break;
    }
    case 2020:
      if (!Quiet()) break;
      Pause(kReminderMs);
      NextStep(2021);
      break;
    case 2021:
      // The offered paintbrush comes before an unfinished picture. Only the unfinished picture
      // takes the detour through steps 6 and 7, where its icon blinks; the other two reminders go
      // straight back to the 20-second wait.
      if (!PauseOver() || !Quiet() || IsHeld()) break;
      if (m_bPaintbrushOffered) {
        BirdTalk(kSilence05, kPaintbrushReminderLine);
        NextStep(2020);
      } else if (unfinished > 0) {
        BirdTalk(kSilence05, kNotFinishedLine);
        NextStep(6);
      } else {
        BirdTalk(kSilence05, kAnyWayLine);
        NextStep(2020);
      }
      break;
    case 6:
      if (!Quiet() || IsHeld()) break;
      if (unfinished > 0) m_Icons[static_cast<size_t>(unfinished)].CAnimationMT::StartBlinking();
      m_bButtonBlinking = 1;
      NextStep(7);
      break;
    case 7: {
      // Index 0 merely gives the reference something valid to bind to; the test below ignores that
      // icon when unfinished is not above 0.
      const CAnimationMT& icon = m_Icons[static_cast<size_t>(unfinished > 0 ? unfinished : 0)];
      if (unfinished > 0 && icon.m_bBlinking && icon.m_nBlinkCount < 3) break;
      for (CButtonMT& each : m_Icons) each.StopBlinking();
      m_bButtonBlinking = 0;
      NextStep(2020);
      break;
    }
    default:
      break;
  }
  // Reached from every step, waiting or not, so the buttons and characters keep running while a
  // step holds.
  RunIconActions();
  m_PaintbrushButton.DoAction();
  m_PrintButton.DoAction();
  m_MopButton.DoAction();
  m_PrintButton.AdvanceFrame();
  RunCharacters();
  DrawPlayGameScreen();
}

// ---- Printing (108) and the mop ----

void ARTGAME::InterruptScreen(Step screen) {
  m_nSavedGameStep = m_Screen.m_nGameStep;
  m_nSavedScreenNumber = m_nScreenNumber;
  m_pButtonDown = &ARTGAME::NoClick;
  m_pMouseMove = &ARTGAME::NoClick;
  m_Screen.SetMyTimer(screen);
}

void ARTGAME::ResumeInterruptedScreen() {
  m_nScreenNumber = m_nSavedScreenNumber;
  m_pButtonDown = &ARTGAME::MouseButtonClicksPlayGameScreen;
  m_Screen.SetMyTimer(m_Screen.GetPrevious());
  // The saved step is put back after the timer is set, so that the screen goes on where it
  // stopped, for example at 2020, instead of going through its set-up again.
  NextStep(m_nSavedGameStep);
}

void ARTGAME::TimerForPrintingScreen() {
  bool resumed = false;
  switch (m_Screen.m_nGameStep) {
    case 0:
      if (!Quiet()) break;
      m_nScreenNumber = kPrintingScreen;
      Pause(3000);
      NextStep(1);
      break;
    case 1:
      if (!PauseOver()) break;
      ResumeInterruptedScreen();
      resumed = true;
      break;
    default:
      break;
  }
  m_PrintButton.DoAction();
  m_PrintButton.AdvanceFrame();
  m_MopButton.DoAction();
  RunCharacters();
  DrawPlayGameScreen();
  // On the call that hands the screen back, the printing picture must no longer cover it. The step
  // number could not tell this, because it is already that of the resumed screen, which may itself
  // be 1.
  if (resumed) return;
  // The screen under the printing picture, as the colouring book shows it
  // while its page goes out: every frame of the wait covers the screen
  // drawn anew.
  ShowPrintingProgressBar(sVBHandle);
  // Step 1 begins with the pause, so the message appears in the very frame that starts the three
  // seconds, but not while step 0 still waits for silence. It is written after the picture, which
  // would otherwise cover it.
  if (m_Screen.m_nGameStep == 1) {
    CMessage message;
    message.DisplayMessage(kWaitingPrint, kWaitingX, kWaitingY, "Courier New", kWaitingHeight,
                           platform::Rgb(kWaitingLevel, kWaitingLevel, kWaitingLevel), kWaitingWeight, 0);
  }
}

void ARTGAME::TimerForEraserMopScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_pButtonDown = &ARTGAME::NoClick;
      m_pMouseMove = &ARTGAME::NoClick;
      m_Mop.StartMoveRight();
      NextStep(1);
      break;
    case 1:
      if (Quiet()) NextStep(2);
      break;
    case 2: {
      // The wipe is held to the drawing, which starts at x 0.
      LogLine("   m_EraserMop rightX = ", std::clamp(m_Mop.m_nWipeX, 0, m_DrawBuffer.m_nWidth));
      WipeDrawingUpTo(m_DrawBuffer, m_Mop.m_nWipeX);
      // Tested after the wipe, so the last stretch of the drawing is wiped before the step moves
      // on.
      if (m_Mop.m_bReachedEnd) {
        LogLine("MOP REACHED RIGHT SIDE");
        NextStep(3);
      }
      break;
    }
    case 3:
      // Painting stays closed until the mop is idle again, not just until the wipe has reached the
      // end.
      if (m_Mop.m_nState != CMopEraser::kIdle) break;
      LogLine("MOP RETURNED");
      m_nWrongClicks = 0;
      // The wiped areas no longer count as filled, so a forced colouring that is resumed counts
      // from 0 again.
      m_nCounterColorFillAreas = 0;
      m_bColoringEnabled = 1;
      m_Brush.Reset();
      UseBrushCursor();
      m_bMouseClicksEnabled = 1;
      m_DrawBuffer.ResetOrigBuffer();
      ResumeInterruptedScreen();
      break;
    default:
      break;
  }
  // Runs after the switch, so step 2 wipes up to the position that the previous frame's action
  // left behind.
  m_Mop.DoAction();
  RunCharacters();
  DrawEraserMopScreen();
}
