// The loading scene: while a game loads its pictures, it calls
// DrawLoadingScene between the steps, and the child sees a clock spinning
// over the last picture of the previous game.
#include <cstdlib>
#include <memory>
#include <string>

#include "display/pictures/picture_cache.h"
#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"
#include "media/sound/global_sounds.h"
#include "shell/game/app_stub.h"
#include "shell/game/screen_present.h"
#include "common/debug_log.h"

namespace {

// The clock pictures, chosen by rand() % 10 + 1; the last is the default.
// Each holds the clock's ten frames side by side.
constexpr const char* kClockPictures[kClockFrameCount] = {
    "clk_be.jpg", "clk_bl.jpg", "clk_ca.jpg", "clk_cr.jpg", "clk_fr.jpg",
    "clk_oc.jpg", "clk_pe.jpg", "clk_sn.jpg", "clk_tu.jpg", "clk_ba.jpg",
};
constexpr const char* kClockFolder = "bitmap\\common\\";

// The clock picture's place in kClockPictures.
int ClockPictureIndex(int clock) {
  int n = kClockFrameCount;  // clock 0: "clk_ba.jpg"
  if (clock == -1) n = std::rand() % kClockFrameCount + 1;
  return n - 1;
}

}  // namespace

void AppStub::InitLoadingScene(int clock, int buffer) {
  LogLine("=== AppStub::InitLoadingScene()");
  ReleaseLoadingScene();
  // The previous game's last picture stays on screen under the clock.
  RuzudGame::SaveScreen();
  RuzudGame::RestoreScreen();
  const int index = ClockPictureIndex(clock);
  const std::string name = std::string(kClockFolder) + kClockPictures[index];
  LogLine("Loading clock ", name);
  // The clock pictures never change: each one decoded is kept for the next
  // screens (and decoded again only when its file changed).
  const std::shared_ptr<const CDib> shared = LoadSharedPicture(name.c_str(), true);
  const CDib& picture = *shared;
  if (picture.GetBits() != nullptr) {
    m_KeptClocks[static_cast<size_t>(index)] = shared;
    const int frameWidth = picture.GetWidth() / kClockFrameCount;
    for (int i = 0; i < kClockFrameCount; ++i) {
      m_ClockFrames[i].FSetSprite(frameWidth, picture.GetHeight(), picture.GetBits(), frameWidth * i, 0,
                                  picture.GetAlignedWidth(), picture.GetHeight(), 0, picture.GetBytesPerPixel());
    }
    m_nFrameCount = kClockFrameCount;
    m_ClockObject.Setup((RuzudGame::sScreenWidth - frameWidth) / 2, (RuzudGame::sScreenHeight - picture.GetHeight()) / 2,
                        0, 0, 0, kClockFrameCount - 1, m_ClockFrames);
  }
  m_nSceneBuffer = buffer;
  m_bClockSoundStarted = 0;
}

void AppStub::DrawLoadingScene() {
  if (!m_bClockSoundStarted) {
    PlaySingleGlobalSound(kClockSoundName);
    m_bClockSoundStarted = 1;
  }
  if (m_nSceneBuffer < 0) return;
  if (m_nFrameCount > 0) {
    {
      // The previous frame is wiped with a disc of the program's dark grey.
      vb::ActiveBuffer active(m_nSceneBuffer);
      if (active) {
        rl_setcurrentcolor(rl_packrgb(16, 16, 16));
        rl_setposition(RuzudGame::sScreenWidth / 2, RuzudGame::sScreenHeight / 2);
        rl_fillellipse(m_ClockObject.GetWidth() / 2 - 2, m_ClockObject.GetHeight() / 2 - 2);
      }
    }
    m_ClockObject.DrawTo(m_nSceneBuffer);
    m_ClockObject.Animate();
  }
  BlackOutBottomRows(RuzudGame::sVBHandle);
  PresentScreenBuffer(RuzudGame::sVBHandle);
}

void AppStub::ReleaseLoadingScene() {
  for (CSprite& frame : m_ClockFrames) frame.Release();
  m_ClockObject.Release();
  m_nFrameCount = 0;
}
