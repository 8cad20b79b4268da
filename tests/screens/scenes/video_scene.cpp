// A scene that plays a video the way screens do: "video\clip.bis" under the
// video root, which the data-path library gives the glue as the shell does
// (the folder the scene runs in), its frames copied straight to the screen at
// (kVideoX, kVideoY) over a plain background, paced by BinkWait with
// BinkIdleSleep between frames. A click skips the video (it is closed); the
// R key rewinds it to its first frame. Standard error tells what happened
// when, on the program clock:
//   frame N at T      frame N was shown
//   ended at T        the last frame was shown
//   skipped at T      a click closed the video
//   rewound at T      the R key took it back to frame 1
//   no video          it could not be opened
#include <cstdint>
#include <cstdio>

#include "platform/screen_size.h"
#include "display/raster/raster.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "media/sound/sound_wrappers.h"
#include "media/video/bink_video.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/scene_runner.h"
#include "common/paths/data_paths.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
constexpr int kVideoX = 200;
constexpr int kVideoY = 150;
constexpr uint32_t kIdleSleepUs = 500;
constexpr uint32_t kVideoFlags = 0x80000;

enum class Step { kOpen, kPlay, kIdle };

}  // namespace

int main() {
  CDirectSoundInterface sound;
  if (!sound.Initialize(nullptr)) return 2;
  SetGlobalDirectSound(sound.GetDirectSoundPtr());
  InitSoundQueue(&sound);
  InitGlobalSoundBuffer();

  rl_setdisplaymode(kScreenWidth, kScreenHeight, 16, 0);
  rl_initdirectdraw();
  rl_setdibformat(16);
  const int screen = rl_createbuffer(kScreenWidth, kScreenHeight);
  rl_setactivebuffer(screen);
  rl_setcurrentcolor(rl_packrgb(0, 0, 128));
  rl_fillrect(0, kScreenWidth - 1, 0, kScreenHeight - 1);
  rl_blittoscreen(0, kScreenWidth - 1, 0, kScreenHeight - 1, 0, kScreenHeight - 1);
  platform::Surface* primary = raster::PrimarySurface();

  SetDataRootListener([](DataRoot root, const char* path) {
    if (root == DataRoot::kVideo) BinkSetVideoPath(path);
  });
  SetVideoPath(".\\");
  BinkInit(kScreenWidth, kScreenHeight);

  Step step = Step::kOpen;
  platform::SceneHandlers handlers;
  handlers.mouse = [&](uint32_t message, uint32_t, int, int) {
    if (message == platform::WM_LBUTTONDOWN && gBink != nullptr) {
      BinkCloseVideo();
      std::fprintf(stderr, "skipped at %u\n", platform::timeGetTime());
      step = Step::kIdle;
    }
  };
  handlers.character = [&](uint8_t c) {
    if ((c == 'r' || c == 'R') && gBink != nullptr) {
      BinkRewind();
      std::fprintf(stderr, "rewound at %u\n", platform::timeGetTime());
    }
  };

  const int code = platform::RunScene(
      [&]() {
        switch (step) {
          case Step::kOpen:
            if (BinkOpenScript("video\\clip.bis", gDirectSound, kVideoFlags, 0)) {
              step = Step::kPlay;
            } else {
              std::fprintf(stderr, "no video\n");
              step = Step::kIdle;
            }
            break;
          case Step::kPlay: {
            if (BinkWait(gBink)) {
              BinkIdleSleep(kIdleSleepUs);
              ServiceSoundQueue();
              break;
            }
            const uint32_t shown = BinkGetFrameNum(gBink);
            const int more = BinkShowFrame(&primary, kBinkCopyToSurface, kVideoX, kVideoY);
            std::fprintf(stderr, "frame %u at %u\n", shown, platform::timeGetTime());
            if (!more) {
              std::fprintf(stderr, "ended at %u\n", platform::timeGetTime());
              BinkCloseVideo();
              step = Step::kIdle;
            }
            break;
          }
          case Step::kIdle:
            ServiceSoundQueue();
            break;
        }
        return true;
      },
      handlers);

  BinkShutdown();
  SetDataRootListener(nullptr);
  ClearSoundQueue();
  ReleaseAllGlobalSounds();
  rl_deactivatebuffers();
  rl_releasebuffer(screen);
  rl_shutdowndirectdraw();
  sound.CleanupDirectSound();
  return code;
}
