// The letter matching's frame: the clock gate, the step, what runs after
// it (the bird, the soldier), the drawing back to front and the presentation.
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"
#include "words/lettermatch/match_game.h"

using namespace lettermatch;

void MATCHGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  // Reached on due frames only, so the game clock stands still between them and everything within
  // one step sees the same time.
  m_nGameClock += m_Gate.m_nElapsed;
  m_Screen.Run();
  EndStep();
  if (gSoundQueueActive) ServiceSoundQueue();
  // Has to follow the drawing in EndStep and precede the presentation, or the bottom rows would
  // show what was drawn there.
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void MATCHGAME::EndStep() {
  m_Bird.DoMoveAction();
  m_Bird.DoTalkAction();
  m_Bird.AdvanceFrame();
  m_Soldier.Step();
  DrawScreen();
}

void MATCHGAME::DrawScreen() {
  m_Background.Draw(1);
  for (CParentObject& mother : m_Mothers) mother.Draw(0);
  const bool demo = m_Screen.IsScreen(&MATCHGAME::TimerForShowingDemoScreen);
  for (int i = 0; i < kPairs; ++i) {
    // In the demo the asked baby is held back and drawn after the others, so none of them covers
    // it. An index of -1 holds back nobody.
    if (demo && i == m_nSelLetterIndex) continue;
    m_Babies[static_cast<size_t>(i)].Draw(0);
  }
  if (demo && m_nSelLetterIndex >= 0) AskedBaby().Draw(0);
  m_Bird.Draw(0);
  if (m_bHintShown && m_Screen.IsScreen(&MATCHGAME::TimerForShowingPlayGameScreen) && m_nSelLetterIndex >= 0) {
    m_Bubble.Draw(0);
    CMySpriteMT& card = m_BabyCards[CardIndex(AskedBaby().m_nCardSlot)];
    card.m_Sprite.DrawDefault(kBubbleX + kHintCardX, kBubbleY + kHintCardY);
  }
  if (m_bFlicPlaying && m_Flic.IsOpen()) {
    // Each drawn screen takes one frame from the film, so an extra DrawScreen call would move the
    // film on.
    m_Flic.ReadNextFrame();
    m_Flic.Draw(sVBHandle);
  }
  m_Soldier.Draw();
  DrawHandCursor(m_Hand, m_Mouse);
}
