// The four seasons' free painting: the season's pictures painted with any
// colours, the eraser, the two panels, and the three buttons that explain
// themselves on a first press and act on the second: print, the mop (which
// wipes the paint away) and read (the season's poem again).
#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "objects/paint/paint_rules.h"
#include "painting/season/season_game.h"
#include "shell/game/print_drawing.h"

using namespace season;

namespace {

// Used both as the blinking time and as the pause that follows it, so the step that ends the
// blinking comes as the blinking runs out.
constexpr uint32_t kFreeBlinkTime = 2400;
constexpr int kPrintArmTime = 6000, kMopArmTime = 8000, kReadArmTime = 10000;
constexpr uint32_t kPrintingPause = 3000;
enum FreePanel { kLeftPanel = 0, kRightPanel = 1 };

// A button that runs for `ms` (its frames or its blinking) and then stops.
void ArmFreeButton(CButtonMT& button, int ms, bool animate) {
  button.Setup(CButtonMT::kModeRunning, ms);
  if (animate) {
    button.SetAction(&CButtonMT::CheckAnimateMode);
    button.StartAnimating();
  } else {
    button.SetAction(&CButtonMT::CheckBlinkingMode);
    button.StartBlinking();
  }
}

// Stopping sets the button visible by hand, so it stays shown whatever phase the blinking was in.
void BlinkFreeButton(CButtonMT& button, bool blinking) {
  if (blinking) {
    ArmFreeButton(button, static_cast<int>(kFreeBlinkTime), false);
  } else {
    button.StopBlinking();
    button.m_bVisible = 1;
  }
}

}  // namespace

// Resets the buttons, panels and drawing, then opens the season's mask and lays the saved colours
// on the fresh pad. The drawing is reset before the mask opens, so nothing from an earlier picture
// is left under the colours.
void SEASONGAME::SetupFreeDrawingPad() {
  LogLine("=== SEASONGAME::SetupFreeDrawingPad() season ", m_nSeason);
  LoadFreePaintingGraphics();
  for (CButtonMT* button : {&m_PrintButton, &m_MopButton, &m_ReadButton, &m_EraseButton, &m_SliderButtons[0],
                            &m_SliderButtons[1]}) {
    button->Reset();
    button->m_bVisible = button->m_bEnabled = 1;
  }
  for (CKSlider& panel : m_Panels) {
    panel.Reset();
    panel.m_bVisible = 0;
  }
  m_bMopAllowed = 0;
  m_DrawBuffer.Reset();
  // Without the mask no colours are loaded or painted. A fault found while loading is kept until
  // after the painting, so the entries that could be read still reach the pad.
  if (OpenMaskPicture(FreePaintingScript(m_nSeason), FreePaintingPalette(m_nSeason), false)) {
    const std::string fault = LoadUserColors();
    PaintUserColors();
    if (!fault.empty()) KeepDamagedColourFile(ColourFilePath(), fault);
  }
  m_nMaxColorFillAreas = 0;
}

// Runs one step a frame and ends in EndFreePaintingFrame whatever the step, so the screen keeps
// moving while a step waits. Steps 1 to 6 are the spoken tour, each waiting for quiet or for a
// pause to end; 2026 opens the pad to the child, and 2027 stays and gives the reminders.
void SEASONGAME::TimerFreePaintingScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kFreePaintingScreen;
      m_nWaitingStep = m_nNextStep = m_nSkipStep = kNoStep;
      LoadFreePaintingButtons();
      m_ReturnButton.Reset();
      m_ReturnButton.m_bVisible = m_ReturnButton.m_bEnabled = 1;
      m_bEraseMode = 0;
      UseHandCursor();
      SetHandCursor();
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      // Coming from the palace, the pad is set up here and the read button is hidden. The flag is
      // cleared at once, so a later step 0, such as the one after a poem, does not set the pad up
      // again and lose the paint.
      if (m_bFromPalace) {
        SetupFreeDrawingPad();
        m_ReadButton.m_bVisible = m_ReadButton.m_bEnabled = 0;
        m_bFromPalace = 0;
      }
      // Once any season has been finished, the child may click and paint during the tour;
      // otherwise that waits for step 2026.
      if (m_bSeasonFinishedBefore) {
        m_bMouseClicksEnabled = 1;
        m_Bird.m_bClickable = 1;
        m_bDrawingPadActive = 1;
        m_nWaitingStep = 2027;
      }
      PlaySoundOn(sDirectSound, kMagicSound);
      // Both point past the tour while it runs; step 2026 clears them, as there is then nothing
      // left to skip.
      m_nNextStep = m_nSkipStep = 2026;
      // The second press of the read button sets this flag before the poem plays. On return it is
      // used up here, and the tour is passed over.
      if (m_bPoemReplay) {
        m_bPoemReplay = 0;
        SetMyTimerGameStep(2026);
      } else {
        SetMyTimerGameStep(1);
      }
      break;
    case 1:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kFreePaintLine);
      SetMyTimerGameStep(2);
      break;
    case 2:
      if (!Quiet()) break;
      for (CButtonMT& button : m_SliderButtons) BlinkFreeButton(button, true);
      Pause(kFreeBlinkTime);
      SetMyTimerGameStep(3);
      break;
    case 3:
      if (!PauseOver()) break;
      for (CButtonMT& button : m_SliderButtons) BlinkFreeButton(button, false);
      SetMyTimerGameStep(4);
      break;
    case 4:
      if (!Quiet()) break;
      BirdTalk(kSilence05, kPrintOrWipeLine);
      SetMyTimerGameStep(5);
      break;
    case 5:
      if (!Quiet()) break;
      // Coming from the palace the read button is hidden, and blinking it would show it. The pause
      // runs either way.
      if (m_ReadButton.m_bVisible) BlinkFreeButton(m_ReadButton, true);
      Pause(kFreeBlinkTime);
      SetMyTimerGameStep(6);
      break;
    case 6:
      if (!PauseOver()) break;
      // A press during the blinking has already armed the button for its own, longer time, and
      // stopping it here would cut that short. Only an unpressed button is put back.
      if (m_ReadButton.m_nHitCount == 0 && m_ReadButton.m_bVisible) BlinkFreeButton(m_ReadButton, false);
      BirdTalk(kWipeItLine);
      SetMyTimerGameStep(2026);
      break;
    case 2026:
      // From here on there is no tour to skip, and the pad is open whichever way this step was
      // reached.
      m_nNextStep = m_nSkipStep = kNoStep;
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      m_bDrawingPadActive = 1;
      m_nWaitingStep = 2027;
      SetMyTimerGameStep(2027);
      break;
    case 2027:
      RunReminderLoop(&SEASONGAME::SayFreePaintingReminder);
      break;
    default:
      break;
  }
  EndFreePaintingFrame();
}

void SEASONGAME::SayFreePaintingReminder() { SayFarViewReminder(); }

// Shared by the painting, printing and mop screens, so the buttons, panels and mop go on moving
// while one of the others has taken over. Actions run before the drawing, which therefore shows
// their new state.
void SEASONGAME::EndFreePaintingFrame() {
  for (CButtonMT* button : {&m_PrintButton, &m_MopButton, &m_ReadButton, &m_SliderButtons[0], &m_SliderButtons[1]}) {
    button->DoAction();
  }
  // Print is the one button that ArmFreeButton is asked to animate; the mop and read buttons blink
  // instead.
  m_PrintButton.AdvanceFrame();
  for (CKSlider& panel : m_Panels) panel.DoAction();
  m_Mop.DoAction();
  RunCharacters();
  DrawFreePaintingScreen();
}

// ---- The buttons ----

bool SEASONGAME::LeftPanelBlocks(CButtonMT& button) {
  // Anything but fully closed blocks, so a panel still sliding counts too. The button is reset,
  // which keeps a blocked press from counting as the first of two, and the caller treats the click
  // as dealt with.
  if (m_Panels[kLeftPanel].m_nState == CKSlider::kClosed) return false;
  LogLine("<<< left panel not closed >>>");
  PlaySoundOn(sDirectSound, kDudSound);
  button.Reset();
  button.m_bVisible = 1;
  return true;
}

void SEASONGAME::StartClosingOtherMPSlider(int panel) {
  // The panels are numbered 0 and 1, so 1 - panel is the other one.
  CKSlider& other = m_Panels[static_cast<size_t>(1 - panel)];
  if (other.m_nState != CKSlider::kClosed) other.StartClosing();
}

// A press turns a moving panel round. The left panel closes by moving left, so a press while it
// moves left opens it again, and a press while it moves right closes it; the right panel is the
// mirror image.
void SEASONGAME::ClickSliderButton(int panel) {
  PlaySoundOn(sDirectSound, kClickSound);
  CKSlider& slider = m_Panels[static_cast<size_t>(panel)];
  m_SliderButtons[static_cast<size_t>(panel)].Reset();
  m_SliderButtons[static_cast<size_t>(panel)].m_bVisible = 1;
  // A closed or closing panel opens; an open or opening one closes.
  const bool opens = slider.m_nState == CKSlider::kClosed ||
                     (slider.m_nState == CKSlider::kMoving && slider.m_nMoveDirection ==
                                                                  (panel == kLeftPanel ? CKSlider::kLeft
                                                                                       : CKSlider::kRight));
  LogLine("<<< clicked <PANEL BUTTON> ", panel, opens ? " opens" : " closes");
  if (opens) {
    slider.StartOpening();
    m_Bird.StopTalking();
    // The bird's current line is stopped first, so the panel's line does not have to share with
    // it.
    BirdTalk(kPanelLines + m_nSeason);
    StartClosingOtherMPSlider(panel);
  } else {
    // Closing silences the bird only if it is telling of this season's panels; another line goes
    // on.
    if (m_Bird.IsTalking(kPanelLines + m_nSeason)) m_Bird.StopTalking();
    slider.StartClosing();
  }
}

// Tries the buttons one after another, and the first visible one under the point takes the click.
// True means the click was used, even when the press was refused with the dud sound; false means
// no button lay there. The hit counts are read after IsHitBy, with 1 standing for the first press.
bool SEASONGAME::ClickFreePaintingButton(const platform::Point& point) {
  if (m_PrintButton.m_bVisible && m_PrintButton.IsHitBy(point)) {
    LogLine("<<< clicked <PRINT> ", m_PrintButton.m_nHitCount);
    if (LeftPanelBlocks(m_PrintButton)) return true;
    if (!m_PrintButton.m_bEnabled) {
      PlaySoundOn(sDirectSound, kDudSound);
      m_PrintButton.Reset();
      m_PrintButton.m_bVisible = 1;
      return true;
    }
    PlaySoundOn(sDirectSound, kClickSound);
    m_Bird.StopTalking();
    // Coming from the palace the read button is hidden; its state is kept across the Reset so that
    // a press on print does not bring it out.
    const int readShown = m_ReadButton.m_bVisible;
    m_MopButton.Reset();
    m_ReadButton.Reset();
    m_MopButton.m_bVisible = 1;
    m_ReadButton.m_bVisible = readShown;
    // The left panel is known to be closed by now, so naming it here closes the right one.
    StartClosingOtherMPSlider(kLeftPanel);
    // Taken before the Reset below, so that the second press can still be told apart.
    const int hits = m_PrintButton.m_nHitCount;
    if (hits == 1) {
      ArmFreeButton(m_PrintButton, kPrintArmTime, true);
      BirdTalk(kSilence05, kPrintLine);
    } else {
      m_PrintButton.Reset();
      m_PrintButton.m_bVisible = 1;
      if (hits == 2) {
        // The screen is interrupted before the page is sent: the step is saved and clicks are
        // turned off first, so no press can start a second print meanwhile.
        InterruptScreen(&SEASONGAME::TimerPrintingScreen);
        PrintDrawing();
      }
    }
    return true;
  }
  if (m_EraseButton.m_bVisible && m_EraseButton.IsHitBy(point)) {
    LogLine("<<< clicked <ERASER> >>>");
    PlaySoundOn(sDirectSound, kClickSound);
    m_EraseButton.Reset();
    m_EraseButton.m_bVisible = 1;
    // The eraser needs no second press: erasing starts at once and lasts until the mode is
    // cleared, as step 0 of this screen does.
    m_bEraseMode = 1;
    m_Brush.Reset();
    UseBrushCursor();
    return true;
  }
  if (m_MopButton.m_bVisible && m_MopButton.IsHitBy(point)) {
    LogLine("<<< clicked <MOP> ", m_MopButton.m_nHitCount, " allowed ", m_bMopAllowed);
    if (LeftPanelBlocks(m_MopButton)) return true;
    // Until the mop is allowed, a press is refused and the count reset, so it never serves as the
    // explaining first press.
    if (!m_bMopAllowed) {
      PlaySoundOn(sDirectSound, kDudSound);
      m_MopButton.Reset();
      m_MopButton.m_bVisible = 1;
      return true;
    }
    m_Bird.StopTalking();
    if (m_MopButton.m_nHitCount == 1) {
      ArmFreeButton(m_MopButton, kMopArmTime, false);
      BirdTalk(kMopLine);
    } else {
      m_MopButton.Reset();
      m_MopButton.m_bVisible = 1;
      // Cleared before the wiping starts, so the mop refuses further presses until it is allowed
      // again.
      m_bMopAllowed = 0;
      InterruptScreen(&SEASONGAME::TimerEraserMopScreen);
    }
    return true;
  }
  if (m_ReadButton.m_bVisible && m_ReadButton.IsHitBy(point)) {
    LogLine("<<< clicked <READ> ", m_ReadButton.m_nHitCount);
    if (LeftPanelBlocks(m_ReadButton)) return true;
    m_Bird.StopTalking();
    if (m_ReadButton.m_nHitCount == 1) {
      ArmFreeButton(m_ReadButton, kReadArmTime, false);
      BirdTalk(kReadOutLines + m_nSeason);
    } else {
      m_ReadButton.Reset();
      m_ReadButton.m_bVisible = 1;
      // The poem replaces this screen without saving its step, unlike print and the mop. The flag
      // is what lets step 0 go straight to 2026 afterwards, which opens clicks, bird and pad
      // again.
      m_bPoemReplay = 1;
      m_bMouseClicksEnabled = 0;
      m_bDrawingPadActive = 0;
      m_Bird.m_bClickable = 0;
      m_nWaitingStep = kNoStep;
      SetMyTimer(&SEASONGAME::TimerPoemVideoScreen);
    }
    return true;
  }
  for (int panel = kLeftPanel; panel <= kRightPanel; ++panel) {
    CButtonMT& button = m_SliderButtons[static_cast<size_t>(panel)];
    if (button.m_bVisible && button.IsHitBy(point)) {
      ClickSliderButton(panel);
      return true;
    }
  }
  return false;
}

// ---- Printing and the mop ----

void SEASONGAME::InterruptScreen(Step screen) {
  // The three values must be read before SetMyTimer below puts the new screen in. There is room
  // for one interruption only: a second one before ResumeInterruptedScreen would overwrite them,
  // and turning the handlers to NoClick keeps clicks from starting one.
  m_nSavedGameStep = m_Screen.m_nGameStep;
  m_nSavedScreenNumber = m_nScreenNumber;
  m_pSavedTimer = m_Screen.GetCurrent();
  m_pButtonDown = &SEASONGAME::NoClick;
  m_pMouseMove = &SEASONGAME::NoClick;
  SetMyTimer(screen);
}

// The step is set after the timer, so the screen goes on where it was, say at 2027, and does not
// begin again at step 0 with its sound and tour.
void SEASONGAME::ResumeInterruptedScreen() {
  m_nScreenNumber = m_nSavedScreenNumber;
  m_pButtonDown = &SEASONGAME::MouseButtonClicksPlayGameScreen;
  SetMyTimer(m_pSavedTimer);
  SetMyTimerGameStep(m_nSavedGameStep);
}

int SEASONGAME::PrintDrawing() {
  LogLine("=== SEASONGAME::PrintDrawing()");
  // The leading :: picks the global function; without it the method would be looked up and not the
  // one that prints.
  return ::PrintDrawing(m_DrawBuffer, kPrintTitle, kNoPrinterVoice);
}

// Holds the clicks off while the bird finishes speaking and for kPrintingPause after that, then
// hands back to the interrupted screen. The screen number set in step 0 is what
// SaveColoursOnLeaving looks for.
void SEASONGAME::TimerPrintingScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kPrintingScreen;
      SetMyTimerGameStep(1);
      break;
    case 1:
      if (!Quiet()) break;
      Pause(kPrintingPause);
      SetMyTimerGameStep(2);
      break;
    case 2:
      if (!PauseOver()) break;
      ResumeInterruptedScreen();
      break;
    default:
      break;
  }
  EndFreePaintingFrame();
}

void SEASONGAME::TimerEraserMopScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_pButtonDown = &SEASONGAME::NoClick;
      m_pMouseMove = &SEASONGAME::NoClick;
      m_Mop.StartMoveRight();
      SetMyTimerGameStep(1);
      break;
    case 1:
      // The pad is wiped up to the mop's right edge (held to the pad).
      WipeDrawingUpTo(m_DrawBuffer, m_Mop.m_nWipeX);
      // Tested after the wipe, so the pad is wiped with the mop's final position before the step
      // moves on.
      if (m_Mop.m_bReachedEnd) {
        LogLine("SEASONGAME - mop reached the right side");
        SetMyTimerGameStep(2);
      }
      break;
    case 2:
      // The mop has reached the end but is still on its way back; control returns to the child
      // only once it is idle.
      if (m_Mop.m_nState != CMopEraser::kIdle) break;
      LogLine("SEASONGAME - mop back");
      m_Brush.Reset();
      m_DrawBuffer.ResetOrigBuffer();
      ResumeInterruptedScreen();
      break;
    default:
      break;
  }
  EndFreePaintingFrame();
}

void SEASONGAME::DescribeFreePaintingScreen() {
  m_Frame.Begin();
  // What the printing screen shows while the page goes out is not told
  // by this description.
  if (m_Screen.IsScreen(&SEASONGAME::TimerPrintingScreen)) m_Frame.AddMoving();
  m_Frame.Add(kFreePaintingPicture);
  m_Frame.AddFrameLook(m_Background, 0, 0);
  m_Frame.Add(m_DrawBuffer.IsEmpty() ? 0 : 1);
  if (!m_DrawBuffer.IsEmpty()) m_Frame.AddDrawingLook(m_DrawBuffer);
  m_Frame.Add(m_bShowPalette);
  if (m_bShowPalette) m_Frame.AddFrameLook(m_Palette, m_Palette.m_nX, m_Palette.m_nY);
  // The same buttons as in DrawFreePaintingScreen; a button added to one list belongs in the
  // other, or its changes may not reach the screen.
  for (const CButtonMT* button : {&m_PrintButton, &m_MopButton, &m_ReadButton, &m_EraseButton, &m_ReturnButton,
                                  &m_SliderButtons[0], &m_SliderButtons[1]}) {
    m_Frame.AddAnimationLook(*button);
  }
  for (const CKSlider& panel : m_Panels) m_Frame.AddAnimationLook(panel);
  m_Frame.AddAnimationLook(m_Mop);
  DescribeCharactersAndCursor();
}

void SEASONGAME::DrawFreePaintingScreen() {
  DescribeFreePaintingScreen();
  if (m_Frame.LeaveOut() || m_Frame.DrawChangedArea(sVBHandle)) return;
  m_Background.DrawXY(0, 0, 1);
  if (!m_DrawBuffer.IsEmpty()) m_DrawBuffer.Draw(sVBHandle);
  if (m_bShowPalette) m_Palette.Draw(0);
  for (CButtonMT* button : {&m_PrintButton, &m_MopButton, &m_ReadButton, &m_EraseButton, &m_ReturnButton,
                            &m_SliderButtons[0], &m_SliderButtons[1]}) {
    button->Draw(0);
  }
  // Drawn after the buttons, so a panel that slides out covers them, and the mop then passes over
  // both.
  for (CKSlider& panel : m_Panels) panel.Draw(0);
  m_Mop.Draw(0);
  m_Frame.KeepBackground(sVBHandle);
  DrawCharactersAndCursor();
}
