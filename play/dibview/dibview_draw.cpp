// The viewer's frames: the shown picture, its two buttons, the guide and
// the hand, one frame every 50 ms.
#include "common/debug_log.h"
#include "display/vb/vb.h"
#include "media/sound/sound_queue.h"
#include "play/dibview/dibview_game.h"
#include "shell/game/app_stub.h"
#include "shell/game/hand_cursor.h"
#include "shell/game/screen_present.h"

void DIBVIEW::ProcessGame() {
  // Once the viewer has posted its way out, nothing more is drawn over
  // the cleared screen.
  if (m_bLeft || !m_Gate.IsNextFrameDue()) return;
  m_nGameClock = m_Gate.m_nGameClock;
  ServiceSoundQueue();
  UpdateHandCursor(m_Hand, m_nHandHalfWidth, m_nHandHeight, m_Cursor);
  if (m_pStep != nullptr) (this->*m_pStep)();
  if (m_bHandShown) DrawHandCursor(m_Hand);
  // A page change shows one frame of the loading clock over the new
  // picture: its present is this frame's. (A second present in the same
  // frame would show, in flip mode, the page drawn before the change.)
  if (m_bChanged) {
    LogLine("DIBVIEW::ProcessGame - loading clock frame");
    m_bChanged = 0;
    if (sApp != nullptr) {
      sApp->DrawLoadingScene();
      return;
    }
  }
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
}

void DIBVIEW::DrawScreen() {
  // A page whose picture could not be loaded shows empty, not the page
  // before it.
  if (m_Picture.GetBits() == nullptr) ClearToDarkGrey(sVBHandle);
  PasteFullScreenDib(sVBHandle, &m_Picture);
  m_PreviousButton.DrawTo(sVBHandle);
  m_NextButton.DrawTo(sVBHandle);
  m_Soldier.Step();
  m_Soldier.Draw();
}

void DIBVIEW::ClearScreenToDarkGrey() {
  ClearToDarkGrey(sVBHandle);
  BlackOutBottomRows(sVBHandle);
  PresentScreenBuffer(sVBHandle);
  ClearToDarkGrey(sVBHandle);
}
