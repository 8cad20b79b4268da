// The loading scene: while a game loads its pictures, it calls
// DrawLoadingScene between the steps, and the child sees a clock spinning
// over the last picture of the previous game.
#include <cstdlib>
#include <string>

#include "display/raster/raster.h"
#include "media/sound/global_sounds.h"
#include "shell/game/app_stub.h"
#include "shell/game/screen_present.h"
#include "shell/util/debug_log.h"

namespace {

// The clock pictures, chosen by rand() % 10 + 1; the last is the default.
constexpr const char* kClockPictures[kClockFrameCount] = {
    "clk_be.jpg", "clk_bl.jpg", "clk_ca.jpg", "clk_cr.jpg", "clk_fr.jpg",
    "clk_oc.jpg", "clk_pe.jpg", "clk_sn.jpg", "clk_tu.jpg", "clk_ba.jpg",
};
constexpr const char* kClockFolder = "bitmap\\common\\";

std::string ClockPictureName(int clock) {
  int n = kClockFrameCount;  // clock 0: "clk_ba.jpg"
  if (clock == -1) n = std::rand() % kClockFrameCount + 1;
  return std::string(kClockFolder) + kClockPictures[n - 1];
}

}  // namespace

void AppStub::InitLoadingScene(int clock, int buffer) {
  LogLine("=== AppStub::InitLoadingScene()");
  ReleaseLoadingScene();
  // The previous game's last picture stays on screen under the clock.
  RuzudGame::SaveScreen();
  RuzudGame::RestoreScreen();
  const std::string name = ClockPictureName(clock);
  LogLine("Loading clock ", name);
  // The clock picture is cut into its frames here once the picture and
  // sprite classes are part of the program.
  m_nSceneBuffer = buffer;
  m_bClockSoundStarted = 0;
}

void AppStub::DrawLoadingScene() {
  if (!m_bClockSoundStarted) {
    PlaySingleGlobalSound(kClockSoundName);
    m_bClockSoundStarted = 1;
  }
  if (m_nSceneBuffer < 0) return;
  const int previous = rl_getactivebuffer();
  if (rl_setactivebuffer(m_nSceneBuffer) != 0) return;
  if (previous >= 0) rl_setactivebuffer(previous);
  BlackOutBottomRows(m_nSceneBuffer);
  PresentScreenBuffer(m_nSceneBuffer);
}

void AppStub::ReleaseLoadingScene() {}
