// The sound lotto's frame: the frame gate that lets an open card video pace
// the steps, what every play-screen step ends with, the drawing and the
// presentation.

#include "display/vb/vb.h"
#include "media/sound/sound_wrappers.h"
#include "play/lotto/lotto_game.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"
#include "shell/game/video_paced_frame.h"

using namespace lotto;

int LLOTTOGAME::MillisecondsToNextFrame() const { return VideoPacedMillisecondsToNextFrame(sGate); }

void LLOTTOGAME::ProcessGame() {
  RunVideoPacedFrame(sGate, m_nGameClock, sVBHandle, [this] { m_Screen.Run(); });
}

void LLOTTOGAME::StartOpening() {
  m_nClickedButton = -1;
  m_bSwitchCategory = 0;
  m_nRewardSoundPlaying = -1;
  m_nSelectedDisc = -1;
  m_bBirdClickable = 0;
  m_Bird.StopBlinking();
  m_nNextStep = m_nSkipStep = -1;
  m_Screen.SetMyTimer(&LLOTTOGAME::TimerOpeningScreen);
}

void LLOTTOGAME::RestoreGameScreen() {
  if (m_nState == kRewardScreen) {
    DrawScreenRewardCD();
  } else {
    DrawScreenPlayGame();
  }
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

bool LLOTTOGAME::StepFlipAnimations(bool (LLOTTOGAME::*onDone)(int slot)) {
  bool running = false;
  for (int s = 0; s < kSlots; ++s) {
    CAnimationMT& flip = m_FlipAnims[static_cast<size_t>(s)];
    if (!flip.m_bAnimating) continue;
    if (flip.m_nCurrentFrame >= flip.m_nLastFrame) {
      PlaySoundOn(sDirectSound, kFlipSound);
      flip.StopAnimation();
      flip.m_bVisible = 0;
      if (onDone != nullptr) (this->*onDone)(s);
      continue;
    }
    flip.AdvanceFrame();
    running = true;
  }
  return running;
}

bool LLOTTOGAME::TurnToPattern(int slot) {
  m_Cards[static_cast<size_t>(slot)].m_bFaceUp = 0;
  return true;
}

bool LLOTTOGAME::TurnToPicture(int slot) {
  CLLottoCard& card = m_Cards[static_cast<size_t>(slot)];
  card.m_pCurrentImage = card.m_pPicture;
  card.m_bFaceUp = 1;
  return true;
}

void LLOTTOGAME::EndPlayStep(bool runButtons) {
  if (runButtons) {
    for (CButtonMouseOver& button : m_Buttons) button.DoAction();
  }
  m_Bird.DoMoveAction();
  m_Bird.DoTalkAction();
  m_Bird.AdvanceFrame();
  m_ExitGuide.Step();
  DrawScreenPlayGame();
}

void LLOTTOGAME::DrawScreenPlayGame() {
  m_Background.DrawXY(0, 0, 1);
  if (m_bShowBoard) m_Board.Draw(1);
  for (CLLottoCard& card : m_Cards) card.Draw(1);
  // The flip frames turn a card over: what lies around the narrowing card
  // is their transparent colour, so the board shows through it.
  for (CAnimationMT& flip : m_FlipAnims) flip.Draw(0);
  for (CButtonMouseOver& button : m_Buttons) button.Draw();
  m_Bird.Draw(0);
  m_ExitGuide.Draw();
  DrawHandCursor(m_Hand, m_Mouse);
}

void LLOTTOGAME::DrawScreenRewardCD() {
  m_CDBackground.DrawXY(0, 0, 1);
  // The discs that are up first, then those under the pointer or pressed,
  // so a raised disc lies over its neighbours.
  for (const bool raised : {false, true}) {
    for (CButtonMouseOver& disc : m_Discs) {
      if (disc.m_bVisible && (disc.m_nState != CButtonMouseOver::kStateUp) == raised) disc.Draw();
    }
  }
  m_Bird.Draw(0);
  m_ExitGuide.Draw();
  DrawHandCursor(m_Hand, m_Mouse);
}
