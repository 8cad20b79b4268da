// The Rored Azurado's frame: the clock gate, what runs after every step
// (the bird, the buttons' presses, the flying letter, the soldier), the
// drawing back to front, and the presentation.
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"
#include "words/curtain/curtain_game.h"

using namespace curtain;

void CURTAINGAME::ProcessGame() {
  // Until the next frame is due nothing runs, neither step, sound nor drawing. The clock then
  // grows by the gate's elapsed time, not by a fixed amount.
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock += m_Gate.m_nElapsed;
  m_Screen.Run();
  EndStep();
  if (gSoundQueueActive) ServiceSoundQueue();
  // Must follow EndStep, which draws the whole screen and would paint over the black rows.
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

// Draws without running a step or moving the clock. An open flic on show still advances one frame,
// because DrawFlic reads the next frame at each draw.
void CURTAINGAME::RestoreGameScreen() {
  DrawScreen();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void CURTAINGAME::EndStep() {
  m_Bird.DoMoveAction();
  m_Bird.DoTalkAction();
  m_Bird.AdvanceFrame();
  for (CButtonMouseOver& button : m_Buttons) button.DoAction();
  m_LetterFly.Step();
  m_Soldier.Step();
  DrawScreen();
}

// Screens are recognised by their timer method, so a new screen that shows cards must be added to
// this list. The set-up flag keeps DrawScreen from reading a session's cards too early.
bool CURTAINGAME::ScreenShowsCards() const {
  if (!m_bCardsSetUp) return false;
  return m_Screen.IsScreen(&CURTAINGAME::TimerForShowingPlayGameScreen) ||
         m_Screen.IsScreen(&CURTAINGAME::TimerForShowingDemo12Screen) ||
         m_Screen.IsScreen(&CURTAINGAME::TimerForShowingDemo03Screen) ||
         m_Screen.IsScreen(&CURTAINGAME::TimerForShowingSelectSessionScreen) ||
         m_Screen.IsScreen(&CURTAINGAME::TimerForShowingChangeSessionScreen) ||
         m_Screen.IsScreen(&CURTAINGAME::TimerForShowingCorrectMatchScreen);
}

void CURTAINGAME::DrawFlic() {
  // Drawn before the open test, so the frame appears even without a flic.
  m_FlicFrame.Draw(0);
  if (!m_Flic.IsOpen()) return;
  m_Flic.ReadNextFrame();
  m_Flic.Draw(sVBHandle);
}

void CURTAINGAME::DrawScreen() {
  m_Background.Draw(1);
  for (CButtonMouseOver& button : m_Buttons) button.Draw();
  m_WordFrame.DrawFrame();
  const bool playScreen = m_Screen.IsScreen(&CURTAINGAME::TimerForShowingPlayGameScreen);
  if (ScreenShowsCards()) {
    const Session& session = CurrentSession();
    for (int i = 0; i < session.count; ++i) {
      CPictLetter& card = Card(session.letters[static_cast<size_t>(i)]);
      // The special drawing is for blinking cards on the play screen; the others keep their usual
      // face.
      if (playScreen && m_bLevel3Hint && card.m_bBlinking) {
        card.DrawHintLevel3();
      } else {
        card.DrawCard();
      }
    }
  }
  const bool matchScreen = m_Screen.IsScreen(&CURTAINGAME::TimerForShowingCorrectMatchScreen);
  if (matchScreen) m_LetterFly.Draw();
  if (m_bFlicShown && (matchScreen || m_Screen.IsScreen(&CURTAINGAME::TimerForShowingFiniScreen) ||
                       m_Screen.IsScreen(&CURTAINGAME::TimerForShowingRhymeAnimScreen))) {
    DrawFlic();
  }
  m_Bird.Draw(0);
  if (playScreen && m_bBubbleHint) {
    m_Bubble.Draw(0);
    const size_t letter = static_cast<size_t>(m_nCurrentLetter);
    // Level 0 takes the upper hints and any other level the lower ones, both indexed by the
    // current letter.
    if (m_nLevel == 0) {
      m_UpperHints[letter].Draw(0);
    } else {
      m_LowerHints[letter].Draw(0);
    }
  }
  m_Soldier.Draw();
  DrawHandCursor(m_Hand, m_Mouse);
}
