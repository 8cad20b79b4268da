// The art corner's input: the play screen's keys (Esc and the debug keys),
// its click dispatch (the first piece the click falls on takes it) and the
// two-click buttons, which arm on a first click and act on the second.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "painting/art/art_game.h"
#include "shell/game/leave_game.h"

using namespace art;

namespace {

// How a two-click button waits for its second click, and what the bird
// says on the first.
struct TwoClickSetting {
  bool animates;  // the print button runs its frames; the others blink
  // Handed to the button's Setup together with the wait-for-sound mode on the first click, so each
  // button kind has its own waiting time.
  int timeMs;
  // Said right after a short silence. StopButtonPrompt recognises these same prompts, so a new
  // two-click button needs its prompt in that list too.
  int prompt;
};
constexpr TwoClickSetting kIconSetting{false, 11700, kIconPrompt};
constexpr TwoClickSetting kPaintbrushSetting{false, 11100, kPaintbrushPrompt};
constexpr TwoClickSetting kPrintSetting{true, 10500, kPrintPrompt};
constexpr TwoClickSetting kMopSetting{false, 9600, kMopPrompt};

// Only icons, the paintbrush, print and mop come here through ArmOrConfirm. The one-click kinds
// (erase, shapes, forced, free) would fall to the icon's setting.
const TwoClickSetting& SettingOf(ARTGAME::Button button) {
  switch (button) {
    case ARTGAME::Button::kPaintbrush:
      return kPaintbrushSetting;
    case ARTGAME::Button::kPrint:
      return kPrintSetting;
    case ARTGAME::Button::kMop:
      return kMopSetting;
    default:
      return kIconSetting;
  }
}

}  // namespace

// ---- Keys ----

void ARTGAME::KeyDownPlayGameFunc(unsigned int character) {
  // Tested ahead of the debug switch, so Esc leaves the game whether or not the debug keys are on.
  if (character == kEscapeKey) {
    LeaveGame(true);
    return;
  }
  if (!sDebugKeys) return;
  switch (std::toupper(static_cast<int>(character))) {
    case 'Z':
      LogLine("===== Press <Z> KEY BUGS OUTPUT =====");
      if (IsOutLogOpen()) CloseOutLog();
      break;
    case 'R':
      LogLine("===== Pressed <R> KEY RESET =====");
      RestartCurrentPicture();
      break;
    case 'F':
      LogLine("===== Pressed <F> KEY FIRST TIME PLAYER =====");
      m_bFirstTimePlaying = !m_bFirstTimePlaying;
      break;
    case 'B': {
      LogLine("===== Pressed <B> KEY BRUSH =====");
      // The pictures are marked before SetupNewGame moves m_nCurrentPicture on, and the icons are
      // shown after it. From picture 1, pictures 0 and 1 become finished, the game moves to 2, and
      // icons 0 to 2 appear.
      for (int p = 0; p <= m_nCurrentPicture; ++p) m_nPictureFini[static_cast<size_t>(p)] = 1;
      SetupNewGame();
      for (int p = 0; p <= m_nCurrentPicture; ++p) {
        m_nShowPicture[static_cast<size_t>(p)] = 1;
        m_Icons[static_cast<size_t>(p)].m_bVisible = 1;
      }
      m_nPaintbrushButtonPosIndex = m_nCurrentPicture;
      break;
    }
    case 'S':
      LogLine("===== Pressed <S> KEY SHAPE =====");
      DrawCurrentShapeNow();
      break;
    case 'D':
      // Only where shapes are being found; the key means nothing elsewhere.
      if (!m_Screen.IsScreen(&ARTGAME::TimerForClickShapeScreen)) break;
      LogLine("===== Pressed <D> KEY DETAIL =====");
      SkipRemainingShapes();
      break;
    case 'P':
      LogLine("===== Pressed <P> KEY new PLAYER =====");
      m_bBrainPower = 0;
      m_bFirstTimePlaying = m_bOpeningVoice = m_bShapeVoice = 1;
      for (CButtonMT& icon : m_Icons) icon.m_bVisible = 0;
      m_nPictureFini.fill(0);
      m_nShowPicture.fill(0);
      m_nShowPicture[0] = 1;
      m_nCorrectTotal = m_nWrongTotal = 0;
      // ResetPlayGameScreen ends in SetupNewGame, which takes the current picture + 1, so -1
      // starts the new player at picture 0.
      m_nCurrentPicture = -1;
      ResetPlayGameScreen();
      break;
    default:
      break;
  }
}

// Starts the same picture over by stepping one back and letting the reset step forward again:
// picture 2 becomes 1, then 2. The animations are hidden and the drawing cleared first, so nothing
// of the old attempt stays on the screen.
void ARTGAME::RestartCurrentPicture() {
  m_FadeIn.Hide();
  m_Shape.Hide();
  m_Detail.Hide();
  m_NightFade.Hide();
  m_Reward.Hide();
  m_DrawBuffer.Reset();
  ForgetMaskColour();
  --m_nCurrentPicture;
  ResetPlayGameScreen();
}

void ARTGAME::DrawCurrentShapeNow() {
  const PictureTable& picture = m_Pictures[static_cast<size_t>(m_nCurrentPicture)];
  // Past the shapes there is no current shape to draw: the picture starts
  // again, so that its drawing is the faded-in picture the shapes go on.
  const bool beforeDetails = m_nScreenNumber == kOpeningScreen || m_nScreenNumber == kClickShapesScreen;
  if (!beforeDetails || m_nCurrentShape >= picture.shapes) RestartCurrentPicture();
  // Tested after the possible restart, because a restart puts the picture back on its opening
  // screen and the drawing must then be taken from the fade-in before a shape can go on it.
  if (m_nScreenNumber == kOpeningScreen) FinishOpeningAtOnce();
  StopShapeClicking();
  m_Screen.SetMyTimer(&ARTGAME::TimerForClickShapeScreen);
  // The step a click on the bird also uses to have the current shape drawn again. The zero pause
  // keeps it from waiting on an earlier one.
  NextStep(2002);
  Pause(0);
}

void ARTGAME::SkipRemainingShapes() {
  // The click-shapes screen before its first steps took the drawing.
  if (m_nScreenNumber == kOpeningScreen) FinishOpeningAtOnce();
  StopShapeClicking();
  // A shape index equal to the picture's shape count means all shapes are done;
  // DrawCurrentShapeNow tests the same condition to decide on a restart.
  m_nCurrentShape = m_Pictures[static_cast<size_t>(m_nCurrentPicture)].shapes;
  m_Screen.SetMyTimer(&ARTGAME::TimerForDetailShapeScreen);
}

// ---- The two-click buttons ----

void ARTGAME::ResetOtherButtons(Button button, int icon) {
  // An icon click spares the icon clicked: for icon 2 the others are reset and 2 keeps its count.
  // Without an index, kIcon leaves every icon alone, while all other kinds reset them all.
  const bool icons = button != Button::kIcon || icon >= 0;
  const bool all = button == Button::kErase || button == Button::kFree;
  for (int i = 0; i < kPictures; ++i) {
    if (icons && !(button == Button::kIcon && i == icon)) m_Icons[static_cast<size_t>(i)].Reset();
  }
  // A button is never reset by its own kind, or its first click would be lost before the second
  // came. Shape clicks reach none of these three buttons and forced colouring only the mop.
  if (all || button == Button::kIcon || button == Button::kPrint || button == Button::kMop) m_PaintbrushButton.Reset();
  if (all || button == Button::kIcon || button == Button::kPaintbrush || button == Button::kMop) m_PrintButton.Reset();
  if (all || button == Button::kIcon || button == Button::kPaintbrush || button == Button::kPrint ||
      button == Button::kForced) {
    m_MopButton.Reset();
  }
  // The two-click buttons end erasing. kErase and kFree must leave the mode alone: the eraser sets
  // it just before calling here, and free painting reads it just after.
  if (button == Button::kIcon || button == Button::kPaintbrush || button == Button::kPrint || button == Button::kMop) {
    m_bEraseMode = 0;
  }
}

// The button's hit count must already include the present click: 1 arms, anything else confirms.
// The button is reset on confirming, so the next click on it arms it afresh.
bool ARTGAME::ArmOrConfirm(CButtonMT& button, Button kind, int icon) {
  const TwoClickSetting& setting = SettingOf(kind);
  const int count = button.m_nHitCount;
  if (count == 1) {
    ResetOtherButtons(kind, icon);
    button.Setup(CButtonMT::kModeWaitForSound, setting.timeMs);
    if (setting.animates) {
      button.SetAction(&CButtonMT::CheckAnimateMode);
    } else {
      button.SetAction(&CButtonMT::CheckBlinkingMode);
    }
    m_Bird.StopTalking();
    BirdTalk(kSilence05, setting.prompt);
    return false;
  }
  // The print button acts on its second click only; a count past it (a
  // click that came while it printed) only resets it.
  const bool acts = kind != Button::kPrint || count == 2;
  // The prompt of the first click is over once the child confirms.
  StopButtonPrompt();
  button.Reset();
  return acts;
}

// A hit count of 1 means armed. Icons count on every screen, the mop only in forced and free
// colouring, the paintbrush and print buttons only in free painting.
bool ARTGAME::IsHeld() const {
  for (const CButtonMT& icon : m_Icons) {
    if (icon.m_nHitCount == 1) return true;
  }
  if ((m_nScreenNumber == kForcedColouringScreen || m_nScreenNumber == kFreePaintingScreen) &&
      m_MopButton.m_nHitCount == 1) {
    return true;
  }
  return m_nScreenNumber == kFreePaintingScreen &&
         (m_PaintbrushButton.m_nHitCount == 1 || m_PrintButton.m_nHitCount == 1);
}

// Cuts the bird short only when the line is one of the four button prompts; any other line plays
// on.
void ARTGAME::StopButtonPrompt() {
  for (const int prompt : {kPaintbrushPrompt, kIconPrompt, kPrintPrompt, kMopPrompt}) {
    if (m_Bird.IsTalking(prompt)) {
      m_Bird.StopTalking();
      return;
    }
  }
}

void ARTGAME::UseBrushCursor() { m_bBrushCursor = 1; }
void ARTGAME::UseHandCursor() { m_bBrushCursor = 0; }

// ---- The click dispatch ----

void ARTGAME::MouseButtonClicksPlayGameScreen(const platform::Point& point) {
  // The order of the tests below is the rule of precedence. The exit guide comes first, then the
  // buttons, which work even with m_bMouseClicksEnabled off, and last the bird, the examples, the
  // pad and the palette, which need it on.
  ForgetMaskColour();
  if (m_ExitGuide.IsAway()) {
    LogLine("<<<<< CANCEL EXITING >>>>>");
    m_pKeyDown = &ARTGAME::KeyDownPlayGameFunc;
  } else if (m_ExitGuide.IsHitBy(point)) {
    LogLine("<<<<< clicked EXIT button >>>>>");
  }
  if (TakeSoldierClick(m_ExitGuide, point, m_bBrainPower != 0, [this] { LeaveGame(false); })) return;
  // While this flag is set, clicks are dropped without a sound; only the exit guide above still
  // answers.
  if (m_bButtonBlinking) return;
  if (m_bPaintbrushOffered && m_PaintbrushButton.m_bVisible && m_PaintbrushButton.IsHitBy(point)) {
    if (ArmOrConfirm(m_PaintbrushButton, Button::kPaintbrush)) {
      m_PaintbrushButton.m_bVisible = 0;
      m_bPaintbrushOffered = 0;
      // One less than the wanted picture, since the reset moves on by one.
      m_nCurrentPicture = m_nPaintbrushButtonPosIndex - 1;
      ResetPlayGameScreen();
    }
    return;
  }
  if (ClickPictureIcon(point)) return;
  if (m_PrintButton.m_bVisible && m_PrintButton.IsHitBy(point)) {
    LogLine("  <<< clicked <PRINT> = ", m_PrintButton.m_nHitCount);
    if (!m_PrintButton.m_bEnabled) {
      // Clears the count, so a click on the disabled button does not serve as the first of two.
      m_PrintButton.Reset();
      PlaySoundOn(sDirectSound, kDudSound);
      return;
    }
    PlaySoundOn(sDirectSound, kClickSound);
    // Set before InterruptScreen, which keeps the current step, so the screen goes on at 2020 once
    // printing hands back.
    m_Screen.SetMyTimerGameStep(2020);
    m_Bird.StopTalking();
    if (ArmOrConfirm(m_PrintButton, Button::kPrint)) {
      InterruptScreen(&ARTGAME::TimerForPrintingScreen);
      PrintDrawing();
    }
    return;
  }
  if (m_EraseButton.m_bVisible && m_EraseButton.IsHitBy(point)) {
    LogLine("<<< clicked <ERASER> button> >>>");
    m_Bird.StopTalking();
    PlaySoundOn(sDirectSound, kClickSound);
    // The eraser acts on a single click, and the mode stays on until a two-click button ends it.
    m_bEraseMode = 1;
    ResetOtherButtons(Button::kErase);
    m_Brush.Reset();
    UseBrushCursor();
    return;
  }
  if (m_MopButton.m_bVisible && m_MopButton.IsHitBy(point)) {
    LogLine("  <<< clicked <MOP> = ", m_MopButton.m_nHitCount);
    if (!m_bMopEnabled) {
      m_MopButton.Reset();
      LogLine("SND_DUD");
      PlaySoundOn(sDirectSound, kDudSound);
      return;
    }
    if (ArmOrConfirm(m_MopButton, Button::kMop)) {
      // Until the flag is set again, further hits on the mop get the dud sound instead of arming
      // it.
      m_bMopEnabled = 0;
      InterruptScreen(&ARTGAME::TimerForEraserMopScreen);
    }
    return;
  }
  if (!m_bMouseClicksEnabled) {
    LogLine("MOUSE CLICK DISABLED");
    // No dud while a shape is drawing itself on the click-shapes screen; the click is just
    // ignored.
    if (!(m_nScreenNumber == kClickShapesScreen && m_Shape.m_bAdvance)) PlaySoundOn(sDirectSound, kDudSound);
    return;
  }
  if (m_Bird.m_bClickable && m_Bird.IsHitBy(point)) {
    ClickBird();
    return;
  }
  if (ClickTeacherExample(point)) return;
  if (IsInside(kDrawingPad, point)) {
    LogLine("<<< clicked <DRAWING PAD> >>>");
    StopButtonPrompt();
    // Finding shapes wins over colouring when both flags are set. Each branch first disarms
    // waiting buttons, then acts on the point.
    if (m_bShapeClickingEnabled) {
      ResetOtherButtons(Button::kShapes);
      ClickRedShapes(point);
    } else if (m_bColoringEnabled && m_nScreenNumber == kForcedColouringScreen) {
      ResetOtherButtons(Button::kForced);
      ForcedPaintObjects(point);
    } else if (m_bColoringEnabled && m_nScreenNumber == kFreePaintingScreen) {
      ResetOtherButtons(Button::kFree);
      if (m_bEraseMode) {
        EraseColoredArea(point);
      } else {
        FreePaintObjects(point);
      }
    }
    return;
  }
  if (IsInside(kColourPalette, point)) {
    LogLine("<<< clicked <COLOR PALETTE> >>>");
    // A palette click leaves armed buttons armed, unlike a click on the pad.
    if (m_bColoringEnabled && (m_nScreenNumber == kForcedColouringScreen || m_nScreenNumber == kFreePaintingScreen)) {
      GetPaletteColor(point);
    }
  }
}

// A hit on a visible icon is used up even when it only gives the dud during the demonstration, so
// it never reaches what lies below.
bool ARTGAME::ClickPictureIcon(const platform::Point& point) {
  for (int p = 0; p < kPictures; ++p) {
    CButtonMT& icon = m_Icons[static_cast<size_t>(p)];
    if (!icon.m_bVisible || !icon.IsHitBy(point)) continue;
    LogLine("  <<< clicked <PIC ICON[", p, "]");
    if (m_bDemoPlaying) {
      LogLine("PLAYING DEMO");
      icon.Reset();
      PlaySoundOn(sDirectSound, kDudSound);
      return true;
    }
    if (ArmOrConfirm(icon, Button::kIcon, p)) {
      m_nCurrentPicture = p - 1;
      ResetPlayGameScreen();
    }
    return true;
  }
  return false;
}

void ARTGAME::ClickBird() {
  LogLine("<<< clicked <BIRD> button >>>");
  m_Bird.StopTalking();
  PlaySoundOn(sDirectSound, kFillSound);
  switch (m_nScreenNumber) {
    case kDemoScreen:
      LogLine("   HELP DEMO");
      m_Screen.SetMyTimerGameStep(2010);
      break;
    case kClickShapesScreen:
      if (!m_bShapeClickingEnabled) break;
      LogLine("   CLICK RED SHAPE");
      m_Bird.m_bClickable = 0;
      // Shape clicks and the bird go off before the shape is hidden and step 2002 entered, so the
      // child cannot click a shape that is about to be drawn again.
      m_bShapeClickingEnabled = 0;
      m_Shape.Hide();
      m_Screen.SetMyTimerGameStep(2002);
      Pause(0);
      break;
    case kForcedColouringScreen:
      Pause(0);
      // Day and night colouring have separate steps, hence the choice by palette mode.
      m_Screen.SetMyTimerGameStep(m_nPaletteMode == kNightPalette ? 2015 : 2012);
      break;
    case kFreePaintingScreen:
      BirdTalk(kSilence05, kAnyColourLine);
      break;
    default:
      break;
  }
}

bool ARTGAME::ClickTeacherExample(const platform::Point& point) {
  for (const bool night : {false, true}) {
    CMySpriteMT& example = night ? m_NightTeacher : m_DayTeacher;
    if (!example.m_bVisible) continue;
    const bool comparing = m_nScreenNumber == kCompareScreen;
    // On the comparison screen the examples are tested against that screen's own rectangles, not
    // the sprites' usual places.
    if (comparing ? !IsInside(CompareExampleRect(night), point) : !example.IsHitBy(point)) continue;
    // By day and by night only the current example is shown.
    if (!comparing && night != (m_nPaletteMode == kNightPalette)) continue;
    LogLine("<<< clicked <TEACHER EXAMPLE> i = ", night ? 1 : 0);
    if (!(night ? m_bNightTeacherClickable : m_bDayTeacherClickable)) {
      LogLine("DUD");
      PlaySoundOn(sDirectSound, kDudSound);
    } else if (m_nScreenNumber == kForcedColouringScreen) {
      LogLine("FORCED COLORING");
      PlaySoundOn(sDirectSound, kClickSound);
      BirdTalk(kTeacherExampleLine);
    } else if (comparing) {
      LogLine("COMPARE DRAWINGS");
      PlaySoundOn(sDirectSound, kFillSound);
      m_nChosenExample = night ? 1 : 0;
      // Both examples go off with the first choice, so a second click cannot change
      // m_nChosenExample while step 2019 handles it.
      m_bDayTeacherClickable = m_bNightTeacherClickable = 0;
      m_Screen.SetMyTimerGameStep(2019);
    }
    return true;
  }
  return false;
}
