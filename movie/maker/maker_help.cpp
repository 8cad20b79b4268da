// The edit screen's mouse-over help: the button under the cursor shows its
// "over" picture, and once the cursor has rested on it for a second and a
// half with nothing else to hear, the bird says what the button does.
#include "common/debug_log.h"
#include "media/sound/sound_wrappers.h"
#include "movie/maker/maker_game.h"

namespace {

// The help delay, on the game clock.
constexpr uint32_t kMakerHelpDelayMs = 1500;
// The path clock's picture while the cursor is on it.
constexpr int kMakerClockOverFrame = 1;

// The help lines whose pending index survives a reset (only the delay stops):
// a new delay for the same button then does not start again.
bool MakerKeepsHelpIndex(int index) {
  return (index >= 127 && index <= 132) || (index >= 134 && index <= 138) || index == 140 || index == 141;
}

}  // namespace

void MTSCENARIO5GAME::SetupHelpButtonDialog() {
  m_bHelpDelay = 0;
  m_dwTimerDelayStart = 0;
  m_nHelpSoundIndex = -1;
  m_nIndexHelpDialogButtonOld = -1;
  m_bHelpPlayed = 0;
}

void MTSCENARIO5GAME::ResetHelpButtonDialog() {
  // Only a help line is cut short: the bird's other lines (the Trash's
  // question, the Wand's remarks) are the child's answer to a click and
  // play on while the cursor moves.
  if (m_nIndexHelpDialogButtonOld >= 0 && m_Bird.IsTalking(m_nIndexHelpDialogButtonOld)) m_Bird.StopTalking();
  if (MakerKeepsHelpIndex(m_nHelpSoundIndex)) {
    m_bHelpDelay = 0;
  } else {
    SetupHelpButtonDialog();
  }
}

void MTSCENARIO5GAME::ShowIdleLook(CButtonMouseOver& button, bool down) {
  // A press animation running (Wand, Erase, Trash) keeps its down picture.
  if (button.m_nPressStep == 1 && m_nGameClock < button.m_dwPressEnd) return;
  if (down) {
    button.ButtonDown(0);
  } else {
    button.ButtonUp();
  }
}

void MTSCENARIO5GAME::ResetMouseOverHelpButtons() {
  if (!m_PathClock.m_bAnimating) m_PathClock.SetCurrentFrame(0);
  ShowIdleLook(m_Buttons[kWand], false);
  ShowIdleLook(m_Buttons[kEnlarge], m_nStatus == kStatusEnlarging);
  ShowIdleLook(m_Buttons[kShrink], m_nStatus == kStatusShrinking);
  ShowIdleLook(m_Buttons[kErase], false);
  ShowIdleLook(m_Buttons[kTrash], false);
  ShowIdleLook(m_Buttons[kPlay], m_bPlaying != 0);
  ShowIdleLook(m_Buttons[kRecord1], m_bButtonPressed[kRecord1] != 0);
  ShowIdleLook(m_Buttons[kRecord2], m_bButtonPressed[kRecord1] != 0);
  for (int k = 0; k < m_nSceneButtons; ++k) ShowIdleLook(m_SceneButtons[static_cast<size_t>(k)], k == m_nCurrentMovieID);
}

int MTSCENARIO5GAME::HelpUnderCursor(const platform::Point& point) {
  auto over = [&point](CAnimationMT& button) { return button.m_bVisible && button.CAnimationMT::IsHitBy(point); };
  if (over(m_Buttons[kErase])) {
    m_Buttons[kErase].ButtonOver();
    return 136;
  }
  if (over(m_Buttons[kPlay])) {
    if (!m_bPlaying) m_Buttons[kPlay].ButtonOver();
    return 131;
  }
  if (over(m_Buttons[kRecord1]) || over(m_Buttons[kRecord2])) {
    m_Buttons[kRecord1].ButtonOver();
    m_Buttons[kRecord2].ButtonOver();
    return 135;
  }
  if (over(m_Buttons[kTrash])) {
    m_Buttons[kTrash].ButtonOver();
    return 134;
  }
  if (over(m_PathClock)) {
    if (!m_PathClock.m_bAnimating) m_PathClock.SetCurrentFrame(kMakerClockOverFrame);
    return 127;
  }
  for (int k = 0; k < m_nSceneButtons; ++k) {
    CButtonMouseOver& scene = m_SceneButtons[static_cast<size_t>(k)];
    if (!over(scene)) continue;
    if (k != m_nCurrentMovieID) scene.ButtonOver();
    return 130;
  }
  if (over(m_Buttons[kEnlarge])) {
    if (m_nStatus != kStatusEnlarging) m_Buttons[kEnlarge].ButtonOver();
    return 140;
  }
  if (over(m_Buttons[kShrink])) {
    if (m_nStatus != kStatusShrinking) m_Buttons[kShrink].ButtonOver();
    return 141;
  }
  if (over(m_Buttons[kWand])) {
    m_Buttons[kWand].ButtonOver();
    return 128;
  }
  return -1;
}

void MTSCENARIO5GAME::MouseMoveButtonHelpS5MovieEdit(const platform::Point& point) {
  ResetMouseOverHelpButtons();
  const int index = HelpUnderCursor(point);
  if (index < 0) {
    m_nHelpSoundIndex = -1;
    ResetHelpButtonDialog();
    return;
  }
  // The same button: its delay runs already.
  if (index == m_nHelpSoundIndex) return;
  if (m_bPlaying) return;
  const bool onlyHelpSounds = m_nIndexHelpDialogButtonOld >= 0 && m_Bird.IsTalking(m_nIndexHelpDialogButtonOld);
  if (IsAnySoundPlayingOn(sDirectSound) && !onlyHelpSounds) return;
  ResetHelpButtonDialog();
  m_bHelpDelay = 1;
  m_dwTimerDelayStart = m_nGameClock;
  m_nHelpSoundIndex = index;
}

void MTSCENARIO5GAME::TimerForDelayButtonHelp() {
  if (!m_bHelpDelay || m_nGameClock - m_dwTimerDelayStart < kMakerHelpDelayMs) return;
  if (m_nIndexHelpDialogButtonOld >= 0 && m_Bird.IsTalking(m_nIndexHelpDialogButtonOld)) m_Bird.StopTalking();
  if (!IsAnySoundPlayingOn(sDirectSound) && !m_bPlaying && !m_bButtonPressed[kRecord1] && !m_bPlayPressed &&
      !m_bRecordPressed) {
    GuideSays(m_nHelpSoundIndex);
    m_nIndexHelpDialogButtonOld = m_nHelpSoundIndex;
    m_bHelpDelay = 0;
    m_bHelpPlayed = 1;
    LogLine("MTS5 help ", m_nHelpSoundIndex);
  } else {
    ResetHelpButtonDialog();
  }
}
