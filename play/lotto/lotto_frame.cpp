// The sound lotto's frame: the frame gate, the screens' drawing and the
// presentation.
#include <algorithm>

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "media/video/bink_video.h"
#include "play/lotto/lotto_game.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

using namespace lotto;

int LLOTTOGAME::MillisecondsToNextFrame() const {
  const int frame = static_cast<int>(sGate.MillisecondsUntilDue());
  if (gBink == nullptr) return frame;
  return std::min(frame, BinkMillisecondsToNextFrame(gBink));
}

void LLOTTOGAME::ProcessGame() {
  if (!sGate.IsNextFrameDue()) return;
  m_nGameClock += sGate.m_nElapsed;
  DrawScreenPlayGame();
  m_ExitGuide.Step();
  ServiceSoundQueue();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void LLOTTOGAME::StartOpening() {}

void LLOTTOGAME::RestoreGameScreen() {
  DrawScreenPlayGame();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void LLOTTOGAME::DrawScreenPlayGame() {
  m_Background.DrawXY(0, 0, 1);
  if (m_bShowBoard) m_Board.Draw(1);
  for (CLLottoCard& card : m_Cards) card.Draw(1);
  for (CAnimationMT& flip : m_FlipAnims) flip.Draw(1);
  for (CButtonMouseOver& button : m_Buttons) button.Draw();
  m_Bird.Draw(0);
  m_ExitGuide.Draw();
  DrawHandCursor(m_Hand, m_Mouse);
}
