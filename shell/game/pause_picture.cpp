// The paused screen: "bitmap\common\paused.jpg" centred over the game's
// last picture, drawn once each time the pause changes.
#include "display/raster/raster.h"
#include "shell/game/app_stub.h"
#include "shell/game/screen_present.h"
#include "shell/util/debug_log.h"

namespace {

// Puts a 16-bit picture with its top-left corner at (x, y) of `vb`, cut to
// the buffer.
void PastePicture(const CDib& picture, int vb, int x, int y) {
  const int previous = rl_getactivebuffer();
  if (rl_setactivebuffer(vb) != 0) return;
  rl_setposition(x, y + picture.GetHeight() - 1);
  rl_putimageopaque(picture.GetBits(), picture.GetAlignedWidth(), picture.GetHeight());
  if (previous >= 0) rl_setactivebuffer(previous);
}

}  // namespace

void AppStub::DrawPausePicture() {
  if (!RuzudGame::sPauseChanged) return;
  // A picture that does not load is tried again at the next change of the
  // pause, not on every pass of the loop.
  RuzudGame::sPauseChanged = 0;
  if (!m_pPausePicture) {
    auto picture = std::make_unique<CDib>();
    // Only a 16-bit (JPG) picture can go on the 16-bit screen.
    if (!picture->LoadFile(m_szPausePictureName.c_str()) || picture->GetBits() == nullptr ||
        picture->GetBytesPerPixel() != 2) {
      LogLine("AppStub::Run - no paused picture ", m_szPausePictureName);
      return;
    }
    m_pPausePicture = std::move(picture);
  }
  const int screen = RuzudGame::sVBHandle;
  PastePicture(*m_pPausePicture, screen, (RuzudGame::sScreenWidth - m_pPausePicture->GetWidth()) / 2,
               (RuzudGame::sScreenHeight - m_pPausePicture->GetHeight()) / 2);
  BlackOutBottomRows(screen);
  PresentScreenBuffer(screen);
  ++m_nPausePictureDraws;
  LogLine("AppStub::Run - paused picture shown");
}
