// The sorting stage drawn: the strips with their outlines, the held strip
// under the crane, the hint bubble, the guides and the done button; and
// the finished picture.
#include <cstdio>

#include "display/vb/vb.h"
#include "play/sort/sort_game.h"
#include "shell/game/debug_overlay.h"

void SORTGAME::DrawStage() {
  CopyBackgroundToMainBuffer();
  CSortPiece::DrawStageImage(sVBHandle);
  if (m_nCols > 0) m_Pieces[0].DoStep();
  for (int i = 0; i < m_nCols; ++i) {
    if (i != m_nHeld) m_Pieces[static_cast<size_t>(i)].DrawStrip(true);
  }
  if (m_nHeld >= 0 && m_nHeld < m_nCols) {
    CSortPiece& held = m_Pieces[static_cast<size_t>(m_nHeld)];
    held.DrawStrip(true);
    m_Crane.SetPosition(held.m_nX - kCraneLeft, held.m_nY - m_Crane.GetHeight());
    m_Crane.DrawTo(sVBHandle);
  }
  CSortPiece::DrawBubble(sVBHandle);
  DrawGuides();
  sRestoreCallback = [this] { DrawStage(); };
}

void SORTGAME::DrawFinished() {
  CopyBackgroundToMainBuffer();
  CSortPiece::DrawStageImage(sVBHandle);
  if (m_nCols > 0) m_Pieces[0].DoStep();
  for (int i = 0; i < m_nCols; ++i) m_Pieces[static_cast<size_t>(i)].DrawStrip(false);
  CSortPiece::DrawStageOutline(sVBHandle);
  CSortPiece::DrawBubble(sVBHandle);
  DrawGuides();
  sRestoreCallback = [this] { DrawFinished(); };
}

void SORTGAME::DrawGuides() {
  m_Soldier.Step();
  m_Soldier.Draw();
  // A press shows the button's pressed image until its countdown ends.
  if (m_DoneButton.m_nState == CGameButton::kStatePressed) {
    m_DoneButton.DrawTo(sVBHandle);
  } else {
    m_DoneButton.Draw();
  }
  m_Bee.Animate();
  m_Bee.DoAction();
}

// The picture of the moment: the stage or the finished picture (only the
// background before either is drawn).
void SORTGAME::DrawCurrent() {
  if (sRestoreCallback) {
    sRestoreCallback();
  } else {
    CopyBackgroundToMainBuffer();
  }
}

void SORTGAME::DrawClock() {
  char text[48];
  std::snprintf(text, sizeof text, "LAPSTIME=%u", m_nGameClock);
  DrawDebugText(sVBHandle, text);
}
