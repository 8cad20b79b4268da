// The movie maker's screen: the stage frame over the scene, and the hand
// cursor drawn last.
#include "display/vb/vb.h"
#include "movie/maker/maker_game.h"
#include "shell/game/hand_cursor.h"

void MTSCENARIO5GAME::DrawMovieEditScreen() {
  ClearVirtualBuffer(sVBHandle, 0);
  m_StageFrame.DrawXY(0, 0, 0);
  m_ExitGuide.Draw();
  UpdateCursor();
}

void MTSCENARIO5GAME::UpdateCursor() {
  MoveHandCursorToMouse(m_Hand, m_ptCursor);
  if (m_bCursorShown) m_Hand.Draw();
}
