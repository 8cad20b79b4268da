// The paused screen: "bitmap\common\paused.jpg" centred over the game's
// last picture, drawn once each time the pause changes.
#include "display/vb/vb.h"
#include "shell/game/app_stub.h"
#include "shell/game/screen_present.h"
#include "common/debug_log.h"

void AppStub::DrawPausePicture() {
  if (!RuzudGame::sPauseChanged) return;
  // A picture that does not load is tried again at the next change of the
  // pause, not on every pass of the loop.
  RuzudGame::sPauseChanged = 0;
  if (!m_pPausePicture) {
    auto picture = std::make_unique<CDib>();
    if (!picture->LoadFile(m_szPausePictureName.c_str()) || picture->GetBits() == nullptr) {
      LogLine("AppStub::Run - no paused picture ", m_szPausePictureName);
      return;
    }
    m_pPausePicture = std::move(picture);
  }
  const int screen = RuzudGame::sVBHandle;
  PasteDib(screen, m_pPausePicture.get(), (RuzudGame::sScreenWidth - m_pPausePicture->GetWidth()) / 2,
           (RuzudGame::sScreenHeight - m_pPausePicture->GetHeight()) / 2);
  BlackOutBottomRows(screen);
  PresentScreenBuffer(screen);
  ++m_nPausePictureDraws;
  LogLine("AppStub::Run - paused picture shown");
}
