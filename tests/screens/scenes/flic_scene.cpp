// A scene that plays a FLIC animation the way screens do: every 100 ms
// frame it reads the next animation frame while there is one, paints its
// background, draws the animation at its script position and presents the
// screen. The script "flic\wave.fls" (under the folder it runs in) names the
// animation and its frame sounds, which play from "audio\" there. Each
// frame read is written to standard error as "frame N at T" with the
// program's clock. The last frame stays on screen until the input script
// ends.
#include <cstdint>
#include <cstdio>

#include "platform/screen_size.h"
#include "display/raster/raster.h"
#include "media/flic/flic_play.h"
#include "common/paths/data_paths.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "platform/clock.h"
#include "platform/scene_runner.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
constexpr uint32_t kFrameMs = 100;

}  // namespace

int main() {
  rl_setdisplaymode(kScreenWidth, kScreenHeight, 16, 0);
  rl_initdirectdraw();
  rl_setdibformat(16);
  const int screen = rl_createbuffer(kScreenWidth, kScreenHeight);
  if (screen < 0) return 2;

  CDirectSoundInterface sound;
  if (!sound.Initialize(nullptr)) return 2;
  InitSoundQueue(&sound);
  InitGlobalSoundBuffer();
  SetFlicPath("flic\\");
  SetNavFlicPath("flicnav\\");

  CFlcPlay flic;
  if (!flic.OpenScript("wave.fls", kScreenWidth, kScreenHeight, &sound)) return 3;

  uint32_t last = platform::timeGetTime() - kFrameMs;
  const int code = platform::RunScene([&]() {
    const uint32_t now = platform::timeGetTime();
    if (now - last < kFrameMs) return true;
    last = now;
    if (flic.ReadNextFrame()) std::fprintf(stderr, "frame %d at %u\n", flic.GetCurrentFrame(), now);
    rl_setactivebuffer(screen);
    rl_setcurrentcolor(rl_packrgb(40, 90, 160));
    rl_fillrect(0, kScreenWidth - 1, 0, kScreenHeight - 1);
    flic.Draw(screen);
    rl_blittoscreen(0, kScreenWidth - 1, 0, kScreenHeight - 1, 0, kScreenHeight - 1);
    return true;
  });

  flic.Close();
  ReleaseAllGlobalSounds();
  InitSoundQueue(nullptr);
  sound.CleanupDirectSound();
  rl_deactivatebuffers();
  rl_releasebuffer(screen);
  rl_shutdowndirectdraw();
  return code;
}
