// The four seasons' input: Esc and the debug keys, the click dispatch (the
// first piece a click falls on takes it) and the bird's click, which
// replays what the screen's waiting step is waiting for.
#include <cctype>

#include "common/debug_log.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "painting/season/season_game.h"
#include "shell/game/leave_game.h"

using namespace season;

// ---- Keys ----

void SEASONGAME::MainKeyDownFunc(unsigned int character) {
  // Every other key is dropped here, so the debug letters do nothing while this is the key
  // handler.
  if (character != kEscapeKey) return;
  LogLine("===== Pressed ESCAPE KEY (main)=====");
  LeaveGame(true);
}

// Esc is tested before the debug switch, so it leaves the game whether or not sDebugKeys is set.
// The letters after it work only with debug keys on.
void SEASONGAME::KeyDownPlayGameFunc(unsigned int character) {
  if (character == kEscapeKey) {
    LogLine("===== Pressed ESCAPE KEY =====");
    LeaveGame(true);
    return;
  }
  if (!sDebugKeys) return;
  switch (std::toupper(static_cast<int>(character))) {
    case 'R': {
      LogLine("===== Pressed <R> KEY RESET =====");
      CloseVideo();
      StopAllGameSounds();
      m_Bird.StopTalking();
      m_nCorrect = m_nWrong = 0;
      m_bBrainPower = 0;
      m_bMouseClicksEnabled = 0;
      // The current screen is taken before the reset and set again after it, so R starts the same
      // screen over. P below resets without doing this.
      const Step running = m_Screen.GetCurrent();
      ResetPlayGameScreen();
      SetMyTimer(running);
      break;
    }
    case 'N':
    case 'S': {
      // N and S differ only in the step they read. While a screen has set neither, both hold
      // kNoStep and the key does nothing; during the demonstration both hold 2012, the bird's
      // flight home.
      const int step = std::toupper(static_cast<int>(character)) == 'N' ? m_nNextStep : m_nSkipStep;
      if (step == kNoStep) break;
      LogLine("===== Pressed debug jump to step ", step);
      CloseVideo();
      SetMyTimerGameStep(step);
      break;
    }
    case 'F':
      m_bFirstTimePlaying = !m_bFirstTimePlaying;
      break;
    case 'P':
      LogLine("===== Pressed <P> KEY new PLAYER =====");
      m_bRestart = m_bSeasonFinishedBefore = 0;
      m_LevelFini.fill(kNeverPlayed);
      m_bFirstTimePlaying = 1;
      ResetPlayGameScreen();
      break;
    case 'Z':
      if (IsOutLogOpen()) CloseOutLog();
      break;
    default:
      break;
  }
}

// ---- The click dispatch ----

void SEASONGAME::MouseButtonClicksPlayGameScreen(const platform::Point& point) {
  // Each click first forgets the mask colour of the one before. A click that reads no mask then
  // leaves kNoColour (-99), which no colour channel can equal.
  m_nMaskRed = m_nMaskGreen = m_nMaskBlue = kNoColour;
  // The return button is tested before m_bMouseClicksEnabled, so it needs only an open pad and
  // works even while other clicks are off.
  if (m_nScreenNumber == kFreePaintingScreen && m_bDrawingPadActive && m_ReturnButton.m_bVisible &&
      m_ReturnButton.IsHitBy(point)) {
    LogLine("<<< clicked <RETURN> >>>");
    m_ReturnButton.Reset();
    m_ReturnButton.m_bVisible = 0;
    PlaySoundOn(sDirectSound, kClickSound);
    m_Bird.StopTalking();
    // The colours are read from the pad, so they are saved before the pad is closed and the palace
    // screen takes over.
    SaveUserColors();
    for (CKSlider& panel : m_Panels) panel.Reset();
    m_bDrawingPadActive = 0;
    SetMyTimer(&SEASONGAME::TimerPalaceScreen);
    return;
  }
  // The soldier also comes before the check for enabled clicks, so the child can leave while the
  // bird talks or a picture is shown.
  if (m_bExitAllowed || m_ExitGuide.IsAway()) {
    if (m_ExitGuide.IsAway()) m_pKeyDown = &SEASONGAME::KeyDownPlayGameFunc;
    if (m_ExitGuide.IsHitBy(point) && !m_ExitGuide.IsAway()) {
      m_Bird.StopTalking();
      if (!m_bBrainPower) SaveColoursOnLeaving();
    }
    if (TakeSoldierClick(m_ExitGuide, point, m_bBrainPower != 0, [this] { LeaveGame(false); })) return;
  }
  // A click closes an open video even while clicks are off, and does nothing else. On the first
  // play the opening video swallows the click and runs on.
  if (VideoOpen()) {
    if (m_nScreenNumber == kOpeningVideoScreen && m_bFirstTimePlaying) return;
    LogLine("<<< clicked: video closed >>>");
    CloseVideo();
    return;
  }
  // Everything below needs the clicks enabled. The order from here decides who gets a click where
  // pieces overlap.
  if (!m_bMouseClicksEnabled) return;
  if (m_nScreenNumber == kFindKidsScreen && ClickColourButton(point)) return;
  if ((m_nScreenNumber == kOpeningScreen || m_nScreenNumber == kChooseSeasonScreen) && ClickSeasonButton(point)) {
    return;
  }
  if (m_nScreenNumber == kFreePaintingScreen && m_bDrawingPadActive && ClickFreePaintingButton(point)) return;
  if (m_nScreenNumber == kPalaceScreen && ClickPalaceButton(point)) return;
  // The bird is tested before the pad, so a click on the bird hovering over the picture does not
  // paint the area behind it.
  if (m_Bird.m_bClickable && m_Bird.IsHitBy(point)) {
    HandleDFClickEvent();
    return;
  }
  // A click inside the pad ends here even when the pad is closed or the screen has no painting
  // rule, so it can't reach the palette test below.
  if (IsInside(kDrawingPad, point)) {
    if (!m_bDrawingPadActive) return;
    LogLine("<<< clicked <DRAWING PAD> >>> ", point.x, " ", point.y);
    switch (m_nScreenNumber) {
      case kMeadowScreen:
        ForcedPaintObjects(point);
        break;
      case kMeadowPopUpScreen:
        ForcedPaintObjectsWarning(point);
        break;
      case kFarViewScreen:
      case kCloseupScreen:
        FreePaintObjects(point);
        break;
      case kFreePaintingScreen:
        if (m_bEraseMode) {
          EraseColoredArea(point);
        } else {
          FreePainting(point);
        }
        break;
      default:
        break;
    }
    return;
  }
  // Outside free painting a colour can be taken while the pad is closed; it is enough that the
  // palette is shown and clicks are enabled.
  if (IsInside(kColourPalette, point) && m_bShowPalette) {
    LogLine("<<< clicked <COLOR PALETTE> >>>");
    // A colour taken puts the eraser down.
    if (m_nScreenNumber == kFreePaintingScreen && !m_bDrawingPadActive) return;
    m_bEraseMode = 0;
    GetPaletteColor(point);
  }
}

// Takes the first visible button under the point. A wrong colour also answers true, since the
// click was used up by the dud and the bird's line.
bool SEASONGAME::ClickColourButton(const platform::Point& point) {
  for (int s = 0; s < kSeasons; ++s) {
    CButtonMT& button = m_ColourButtons[static_cast<size_t>(s)];
    if (!button.m_bVisible || !button.IsHitBy(point)) continue;
    LogLine("<<< clicked <COLOR BUTTON> ", s, " season ", m_nSeason);
    m_Bird.StopTalking();
    // Only the button of the season now asked for is right, and only once. With m_nSeason at 1, a
    // click on button 2 is wrong, and so is one on button 0, which was coloured before.
    if (s != m_nSeason || m_bColourDone[static_cast<size_t>(s)]) {
      PlaySoundOn(sDirectSound, kDudSound);
      // The remainder keeps the offset at 0, 1 or 2, so the three lines take turns: a counter of 4
      // gives 4 % 3 = 1, the second line.
      BirdTalk(kWrongColourLines + NextVoice(sFindKidsWrongCounter) % 3);
      return true;
    }
    PlaySoundOn(sDirectSound, kClickSound);
    button.StopBlinking();
    // Made visible again after the blinking stops, so the button stays on screen whatever phase
    // the blink was in.
    button.m_bVisible = 1;
    m_bColourDone[static_cast<size_t>(s)] = 1;
    // Winter ends the round: the season goes back to spring and step 2009 follows. The other
    // seasons move on by one and go to step 2007 for the next child.
    if (m_nSeason == kWinter) {
      m_nSeason = kSpring;
      SetMyTimerGameStep(2009);
    } else {
      ++m_nSeason;
      SetMyTimerGameStep(2007);
    }
    return true;
  }
  return false;
}

bool SEASONGAME::ClickSeasonButton(const platform::Point& point) {
  for (int s = 0; s < kSeasons; ++s) {
    CButtonMT& button = m_SeasonButtons[static_cast<size_t>(s)];
    if (!button.m_bVisible || !button.IsHitBy(point)) continue;
    LogLine("<<< clicked <SEASON BUTTON> ", s);
    PlaySoundOn(sDirectSound, kClickSound);
    m_Bird.StopTalking();
    m_nSeason = s;
    // LoadBitmapsPalace takes a value from 0 to 3 here as a season just finished and hides its
    // mark, so an old one must not survive a new choice.
    m_nKidJustFound = -1;
    m_bMouseClicksEnabled = 0;
    m_Bird.m_bClickable = 0;
    m_nWaitingStep = kNoStep;
    // TimerPaintMeadowScreen loads the meadow only onto an empty pad, so the picture of an earlier
    // season must be cleared first.
    m_DrawBuffer.Reset();
    SetMyTimer(&SEASONGAME::TimerDemoMeadowScreen);
    return true;
  }
  return false;
}

// Silences the bird, says the line that belongs to the waiting step and enters that step again,
// which also restarts the reminder's wait. Without a waiting step the click does nothing. Cases
// that move to another screen return early, because the step set at the end would otherwise land
// on the new screen.
void SEASONGAME::HandleDFClickEvent() {
  if (m_nWaitingStep == kNoStep) return;
  LogLine("<<< clicked <BIRD> screen ", m_nScreenNumber, " waiting ", m_nWaitingStep);
  m_Bird.StopTalking();
  switch (m_nScreenNumber) {
    case kOpeningScreen:
      if (m_nWaitingStep == 2001) {
        m_bMouseClicksEnabled = 0;
        m_Bird.m_bClickable = 0;
        SetMyTimer(&SEASONGAME::TimerOpeningVideoScreen);
        return;
      }
      if (m_nWaitingStep == 2003) BirdTalk(kChooseSeasonLine);
      break;
    case kFindKidsScreen:
      if (m_nWaitingStep == 2005) {
        for (CButtonMT& button : m_ColourButtons) {
          if (button.m_bVisible) {
            button.StopBlinking();
            button.m_bVisible = 1;
          }
        }
      }
      break;
    case kChooseSeasonScreen:
      if (m_nWaitingStep == 2010) BirdTalk(kChooseSeasonLine);
      break;
    case kMeadowScreen:
      SayMeadowReminder();
      break;
    case kMeadowPopUpScreen:
      SayPopUpReminder();
      break;
    case kFarViewScreen:
      SayFarViewReminder();
      break;
    case kCloseupScreen:
      SayCloseupReminder();
      break;
    case kFreePaintingScreen:
      if (m_nWaitingStep == 2027) BirdTalk(kFreePaintLine);
      break;
    case kPalaceScreen:
      if (m_nWaitingStep == 2031) {
        LogLine("SEASONGAME - restart");
        RestartGame();
        return;
      }
      if (m_nWaitingStep == 2033) {
        m_bMouseClicksEnabled = 0;
        m_Bird.m_bClickable = 0;
        m_nWaitingStep = kNoStep;
        m_nSavedScreenNumber = kPalaceScreen;
        SetMyTimer(&SEASONGAME::TimerOpeningVideoScreen);
        return;
      }
      if (m_nWaitingStep == 2038) {
        if (m_bAllDone) {
          BirdTalk(kAllDoneLine);
        } else {
          // With three seasons done one is left, so the bird names a single one; with 0 to 2 it
          // speaks of several. The invitation to play again follows in both cases.
          BirdTalk(m_nSeasonsDone >= 3 ? kOneMoreSeasonLine : kMoreSeasonsLine, kPlayAgainLine);
        }
      }
      break;
    default:
      break;
  }
  SetMyTimerGameStep(m_nWaitingStep);
}
