// The four seasons' palace: the hub of a player who has finished a season.
// Each finished season has its paint button (free painting again), each
// other its kid (that season's painting, where the child left it). A
// season just finished sparkles and lights its mark; with all four done
// the bird offers to start over.
#include <algorithm>

#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "painting/season/season_game.h"

using namespace season;

namespace {

constexpr uint32_t kPalaceFirstPause = 1000;
constexpr uint32_t kPalaceWait = 3000;
// Used both as the buttons' running time and as the pause of step 6, so that the buttons blink for
// as long as the step waits.
constexpr uint32_t kPalaceBlinkTime = 2400;

}  // namespace

int SEASONGAME::FinishedSeasons() const {
  // The season just found has LEVELFINI 3 already: it counts once.
  return static_cast<int>(std::count(m_LevelFini.begin(), m_LevelFini.end(), kSeasonFinished));
}

// Copies visible into enabled, so the hidden one of a season's two buttons cannot be enabled by
// mistake.
void SEASONGAME::EnableAvailablePalaceButtons() {
  for (size_t s = 0; s < m_Kids.size(); ++s) {
    m_Kids[s].m_bEnabled = m_Kids[s].m_bVisible;
    m_PaintButtons[s].m_bEnabled = m_PaintButtons[s].m_bVisible;
  }
}

// Blinks the one button that stands for each season: the paint button if it is finished, the kid
// if not.
void SEASONGAME::SetPalaceButtonsBlinking(bool blinking) {
  for (size_t s = 0; s < m_Kids.size(); ++s) {
    CButtonMT& button = m_LevelFini[s] == kSeasonFinished ? m_PaintButtons[s] : m_Kids[s];
    if (blinking) {
      button.Setup(CButtonMT::kModeRunning, static_cast<int>(kPalaceBlinkTime));
      button.SetAction(&CButtonMT::CheckBlinkingMode);
      button.StartBlinking();
    } else {
      // Kept across StopBlinking(), so that stopping the blink does not decide whether the button
      // takes clicks: one that was disabled stays so until step 2036.
      const int enabled = button.m_bEnabled;
      button.StopBlinking();
      button.m_bVisible = 1;
      button.m_bEnabled = enabled;
    }
  }
}

// A season just finished goes through 1, 2 and 3 to 2034; otherwise the way is 2029, perhaps the
// offer to start over, then the greeting and the wait in 2033. The opening video comes back in at
// 2033. Both ways end in 2038, which has no case and waits for a click.
void SEASONGAME::TimerPalaceScreen() {
  switch (m_Screen.m_nGameStep) {
    case 0:
      m_nScreenNumber = kPalaceScreen;
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      // Cleared so that no step number left by the screen before can be jumped to here.
      m_nWaitingStep = m_nNextStep = m_nSkipStep = kNoStep;
      m_bDrawingPadActive = 0;
      m_bShowPalette = 0;
      UseHandCursor();
      LoadBitmapsPalace();
      for (size_t s = 0; s < m_Kids.size(); ++s) {
        const bool finished = m_LevelFini[s] == kSeasonFinished;
        m_Kids[s].Reset();
        m_PaintButtons[s].Reset();
        m_Kids[s].m_bVisible = finished ? 0 : 1;
        m_PaintButtons[s].m_bVisible = finished ? 1 : 0;
        // Shown but not yet clickable; steps 2034, 2035 and 2036 enable them.
        m_Kids[s].m_bEnabled = m_PaintButtons[s].m_bEnabled = 0;
      }
      m_nSeasonsDone = FinishedSeasons();
      m_bAllDone = m_nSeasonsDone > 3;
      m_nBlinkCount = 0;
      LogLine("SEASONGAME::TimerPalaceScreen - done ", m_nSeasonsDone, " just finished ", m_nKidJustFound,
              " combo ", m_nComboMP);
      PlaySoundOn(sDirectSound, kMagicSound);
      // A negative number means that no season was just finished, so the sparkle and the new mark
      // are passed over.
      if (m_nKidJustFound < 0) {
        Pause(kPalaceFirstPause);
        SetMyTimerGameStep(2029);
      } else {
        SetMyTimerGameStep(1);
      }
      break;
    case 1:
      StartAnimation(kSparkleScript);
      // Follows the animation's flag, so nothing counts as sparkling if the script did not open.
      m_bSparkling = m_bAnimationPlaying;
      PlaySoundOn(sDirectSound, kPalaceWhistle);
      SetMyTimerGameStep(2);
      break;
    case 2:
      // The whistle is waited for only while the animation plays; if that never opened or has
      // ended, a quiet bird is enough.
      if (!Quiet() || (m_bAnimationPlaying && IsSoundPlayingOn(sDirectSound, kPalaceWhistle))) break;
      m_Animation.Close();
      m_bAnimationPlaying = m_bSparkling = 0;
      StopSoundOn(sDirectSound, kPalaceWhistle);
      // Loaded after the sparkle is closed, so the new picture appears together with the fanfare.
      LoadPalacePicture(m_nComboMP);
      PlaySoundOn(sDirectSound, kTadaSound);
      SetMyTimerGameStep(3);
      break;
    case 3:
      m_bFirstTimePlaying = 0;
      BirdTalk(kSilence10, kPalacePromptLines + m_nKidJustFound, kSilence05);
      SetMyTimerGameStep(2034);
      break;
    case 2029:
      if (!PauseOver()) break;
      // Starting over is offered only with all four seasons done and m_bRestart set.
      SetMyTimerGameStep(m_bAllDone && m_bRestart ? 2030 : 2032);
      break;
    case 2030:
      if (!Quiet()) break;
      BirdTalk(kRestartLine);
      SetMyTimerGameStep(4);
      break;
    case 4:
      if (!Quiet()) break;
      Pause(kPalaceWait);
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      m_nWaitingStep = 2031;
      SetMyTimerGameStep(2031);
      break;
    case 2031:
      if (!PauseOver()) break;
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      m_nWaitingStep = kNoStep;
      SetMyTimerGameStep(2032);
      break;
    case 2032:
      if (!Quiet()) break;
      BirdTalk(kGreetingLine);
      SetMyTimerGameStep(5);
      break;
    case 5:
      if (!Quiet()) break;
      Pause(kPalaceWait);
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      m_nWaitingStep = 2033;
      SetMyTimerGameStep(2033);
      break;
    case 2033:
      if (!PauseOver()) break;
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      m_nWaitingStep = kNoStep;
      // With everything done there is no unfinished season to point out, so the blinking is left
      // out and m_nBlinkCount is still 0 in step 2036.
      SetMyTimerGameStep(m_bAllDone ? 2036 : 2034);
      break;
    case 2034:
      if (!Quiet()) break;
      // Step 2033 sends a player with all seasons done elsewhere, so this branch serves the one
      // who has just finished the fourth and comes from step 3.
      if (m_bAllDone) {
        Pause(kPalaceWait);
        PlaySoundOn(sDirectSound, kPalaceVoice);
        SetMyTimerGameStep(2035);
        break;
      }
      // Up to two seasons done gets the line for several left, three the line for the last one;
      // four was dealt with above.
      BirdTalk(m_nSeasonsDone < 3 ? kMoreSeasonsLine : kOneMoreSeasonLine);
      // A player who has been through step 2036 before may click at once; on the first visit the
      // buttons wait until the blinking is over.
      if (m_bSeasonFinishedBefore) {
        m_bMouseClicksEnabled = 1;
        EnableAvailablePalaceButtons();
      }
      SetMyTimerGameStep(6);
      break;
    case 2035:
      if (!PauseOver()) break;
      BirdTalk(kAllDonePalaceLine);
      // All four are finished here, so every kid gives way to its paint button.
      for (size_t s = 0; s < m_PaintButtons.size(); ++s) {
        m_PaintButtons[s].m_bVisible = m_PaintButtons[s].m_bEnabled = 1;
        m_Kids[s].m_bVisible = m_Kids[s].m_bEnabled = 0;
      }
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      m_nWaitingStep = 2038;
      SetMyTimerGameStep(2038);
      break;
    case 6:
      if (!Quiet()) break;
      SetPalaceButtonsBlinking(true);
      Pause(kPalaceBlinkTime);
      // Tells step 2036 that the buttons have blinked, which picks its line.
      m_nBlinkCount = 1;
      SetMyTimerGameStep(7);
      break;
    case 7:
      if (!PauseOver()) break;
      SetPalaceButtonsBlinking(false);
      SetMyTimerGameStep(2036);
      break;
    case 2036:
      if (!Quiet()) break;
      if (m_nBlinkCount > 0) {
        BirdTalk(kPlayAgainLine);
      } else {
        BirdTalk(kSilence05, kAllDoneLine);
      }
      EnableAvailablePalaceButtons();
      // From now on the opening screen's first step also sends this player straight to the palace.
      m_bSeasonFinishedBefore = 1;
      m_bMouseClicksEnabled = 1;
      m_Bird.m_bClickable = 1;
      m_nWaitingStep = 2038;
      SetMyTimerGameStep(2038);
      break;
    default:
      break;
  }
  EndPalaceFrame();
}

// Returns true when the click fell on a visible button, even a disabled one, which takes the click
// and does nothing. False means that no button was hit.
bool SEASONGAME::ClickPalaceButton(const platform::Point& point) {
  for (int s = 0; s < kSeasons; ++s) {
    const size_t i = static_cast<size_t>(s);
    CButtonMT& kid = m_Kids[i];
    if (kid.m_bVisible && kid.IsHitBy(point)) {
      if (!kid.m_bEnabled) return true;
      LogLine("<<< clicked <SEASON KID> ", s, " level ", m_LevelFini[i]);
      PlaySoundOn(sDirectSound, kClickSound);
      m_Bird.StopTalking();
      m_nSeason = s;
      // The celebration is over: without this, the next visit to the palace would sparkle for the
      // same season again.
      m_nKidJustFound = -1;
      LoadPalacePicture(m_nComboMP);
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      m_nWaitingStep = kNoStep;
      for (CButtonMT& button : m_Kids) button.m_bVisible = 0;
      for (CButtonMT& button : m_PaintButtons) button.m_bVisible = 0;
      m_DrawBuffer.Reset();
      // The level says which part comes next, so the child goes on where it stopped; any value
      // other than these two starts with the meadow's demonstration.
      switch (m_LevelFini[i]) {
        case kFarViewNext:
          SetMyTimer(&SEASONGAME::TimerPaintFarViewScreen);
          break;
        case kCloseupsNext:
          SetMyTimer(&SEASONGAME::TimerPaintCloseupScreen);
          break;
        default:
          SetMyTimer(&SEASONGAME::TimerDemoMeadowScreen);
          break;
      }
      return true;
    }
    CButtonMT& paint = m_PaintButtons[i];
    if (paint.m_bVisible && paint.IsHitBy(point)) {
      if (!paint.m_bEnabled) return true;
      LogLine("<<< clicked <SEASON PAINTING> ", s);
      // Step 2034 may have started this voice when the last season was finished, and it could
      // still be sounding.
      if (IsSoundPlayingOn(sDirectSound, kPalaceVoice)) StopSoundOn(sDirectSound, kPalaceVoice);
      PlaySoundOn(sDirectSound, kClickSound);
      m_Bird.StopTalking();
      m_nSeason = s;
      m_bFromPalace = 1;
      m_bMouseClicksEnabled = 0;
      m_Bird.m_bClickable = 0;
      m_nWaitingStep = kNoStep;
      for (CButtonMT& button : m_Kids) button.m_bVisible = 0;
      for (CButtonMT& button : m_PaintButtons) button.m_bVisible = 0;
      SetMyTimer(&SEASONGAME::TimerFreePaintingScreen);
      return true;
    }
  }
  return false;
}

// The buttons act before the drawing, so a blink that changes in this frame is already part of the
// look recorded for it.
void SEASONGAME::EndPalaceFrame() {
  for (CButtonMT& button : m_Kids) button.DoAction();
  for (CButtonMT& button : m_PaintButtons) button.DoAction();
  RunCharacters();
  DrawPalaceScreen();
}

// Must take in whatever DrawPalaceScreen() draws. A thing that changes without being described
// here would not be noticed, and its frame could be left out.
void SEASONGAME::DescribePalaceScreen() {
  m_Frame.Begin();
  m_Frame.Add(kPalacePicture);
  m_Frame.AddFrameLook(m_PalacePicture, 0, 0);
  for (const CButtonMT& kid : m_Kids) m_Frame.AddAnimationLook(kid);
  for (const CButtonMT& button : m_PaintButtons) m_Frame.AddAnimationLook(button);
  // A playing animation reads its next frame as it draws.
  if (m_bAnimationPlaying) m_Frame.AddMoving();
  DescribeCharactersAndCursor();
}

void SEASONGAME::DrawPalaceScreen() {
  DescribePalaceScreen();
  // An unchanged frame is dropped and a partly changed one may be drawn by its changed area; the
  // full drawing below is for the rest.
  if (m_Frame.LeaveOut() || m_Frame.DrawChangedArea(sVBHandle)) return;
  m_PalacePicture.DrawXY(0, 0, 1);
  for (CButtonMT& kid : m_Kids) kid.Draw(0);
  for (CButtonMT& button : m_PaintButtons) button.Draw(0);
  DrawAnimationFrame();
  // Kept before the characters and cursor are drawn, so that the stored background does not
  // contain them.
  m_Frame.KeepBackground(sVBHandle);
  DrawCharactersAndCursor();
}
