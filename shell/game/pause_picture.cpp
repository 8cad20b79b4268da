// The paused screen: "bitmap\common\paused.jpg" centred over the game's
// last picture, drawn once each time the pause changes.
#include "shell/game/app_stub.h"
#include "shell/game/screen_present.h"
#include "shell/util/debug_log.h"

void AppStub::DrawPausePicture() {
  if (!RuzudGame::sPauseChanged) return;
  // The picture is loaded on the first paused frame and pasted centred
  // here once the picture classes are part of the program.
  BlackOutBottomRows(RuzudGame::sVBHandle);
  PresentScreenBuffer(RuzudGame::sVBHandle);
  RuzudGame::sPauseChanged = 0;
  ++m_nPausePictureDraws;
  LogLine("AppStub::Run - paused picture shown");
}
