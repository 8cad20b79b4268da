// Four in a row's frames: the frame gate, the hand, the screen's drawing and
// the difficulty overlay.
#include <cstdio>

#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "platform/gdi.h"
#include "play/fourrow/fourrow_game.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

void FOURROWGAME::ProcessGame() {
  if (!m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  ServiceSoundQueue();
  UpdateHand();
  m_Steps.Run();
  if (m_bOverlay) DrawDifficultyOverlay();
  DrawHandCursor(m_Hand);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void FOURROWGAME::UpdateHand() {
  platform::GetCursorPos(&m_Mouse);
  PlaceHandCursorOnScreen(m_Hand, m_Mouse, m_nHotSpotX, m_nHotSpotY);
}

void FOURROWGAME::ShowScreenStep() { DrawScreen(); }

void FOURROWGAME::DrawScreen() {
  CopyBackgroundToMainBuffer();
  m_Board.AdvanceAppearance();
  m_Board.Draw(m_pTileUnderMouse);
  m_Card.Animate();
  m_Card.DrawCard();
  m_Soldier.Draw();
  m_Soldier.Step();
  m_Players[kFirstChildPlayer].DrawPlayer(sVBHandle, false, false);
  if (m_nMode == 2) m_Players[kSecondChildPlayer].DrawPlayer(sVBHandle, false, false);
  m_Players[kComputerPlayer].DrawPlayer(sVBHandle, false, false, m_nMode != 2);
}

void FOURROWGAME::RestoreGameScreen() {
  m_Steps.Draw();
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void FOURROWGAME::DrawDifficultyOverlay() {}
