// A scene with the three guides: the bee flies from the lower right to a
// spot at the upper left and talks over its clip (a name beginning with
// "L"), the bird at its home talks over the next clip (a name beginning
// with "P"), and the exit soldier, clicked, hops and marches off the right
// edge. Every exit message the scene pumps is written to standard error as
// "exit message: N", so a test sees that it came exactly once. Pictures and
// clips come from "bitmap\" and "audio\" under the folder it runs in; the
// scene runs until its script ends.
#include <cstdint>
#include <cstdio>

#include "platform/screen_size.h"
#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "tests/objects/clock_owner.h"
#include "tests/support/scene_screen.h"
#include "display/sprites/sprite.h"
#include "media/sound/direct_sound_interface.h"
#include "media/sound/global_sounds.h"
#include "media/sound/sound_queue.h"
#include "objects/guides/bird_guide.h"
#include "objects/guides/flying_guide.h"
#include "objects/guides/soldier_guide.h"
#include "platform/clock.h"
#include "platform/scene_runner.h"

namespace {

using platform::kScreenHeight;
using platform::kScreenWidth;
constexpr uint32_t kFrameMs = 55;
constexpr int kBeeStartX = 500, kBeeStartY = 300;
constexpr int kBeeSpotX = 150, kBeeSpotY = 120;
constexpr int kBirdHomeX = 400, kBirdHomeY = 300;
constexpr int kBirdAwayX = 40, kBirdAwayY = 40;
constexpr int kBirdVariant = 16;
constexpr int kSoldierX = 560;
constexpr const char* kBeeClip = "audio\\Lhello.wav";
constexpr const char* kBirdClip = "audio\\Pbird.wav";

void DrawSky() {
  rl_setcurrentcolor(rl_packrgb(100, 160, 230));
  rl_fillrect(0, kScreenWidth - 1, 0, kScreenHeight - 1);
}

}  // namespace

int main() {
  scenes::SceneScreen display;
  if (!display.Ok()) return -1;
  const int screen = display.Buffer();
  CSprite::SetupStatics(screen);
  CGameObject::SetupStatics(kScreenWidth, kScreenHeight);
  SetPictureFolderPrefix("");

  CDirectSoundInterface sound;
  if (!sound.Initialize(nullptr)) return 2;
  InitSoundQueue(&sound);
  InitGlobalSoundBuffer();
  // The scene's game clock, as a screen keeps one.
  objecttest::ClockOwner owner(&sound);

  CFlyingGuide bee;
  CBirdGuide bird;
  CSoldierGuide soldier;
  if (!bee.Load(&owner, kBeeStartX, kBeeStartY, CFlyingGuide::kBee) ||
      !bird.Load(&owner, kBirdAwayX, kBirdAwayY, kBirdHomeX, kBirdHomeY, kBirdVariant) ||
      !soldier.Load(kSoldierX, CSoldierGuide::kBackMessage, 0)) {
    std::fprintf(stderr, "guide pictures missing\n");
  }
  bee.SetArrivalFacing(CFlyingGuide::kFacingRight);
  bee.FlyTo(kBeeSpotX, kBeeSpotY);

  bool spoken = false;
  uint32_t last = platform::timeGetTime() - kFrameMs;
  platform::SceneHandlers handlers;
  handlers.mouse = [&](uint32_t message, uint32_t, int x, int y) {
    if (message == platform::WM_LBUTTONDOWN && soldier.IsHitBy(x, y)) soldier.Toggle();
  };
  handlers.other = [&](const platform::Msg& msg) {
    if (msg.message == static_cast<uint32_t>(soldier.GetExitMessage()))
      std::fprintf(stderr, "exit message: %u\n", msg.message);
  };
  const int code = platform::RunScene(
      [&]() {
        const uint32_t now = platform::timeGetTime();
        if (now - last < kFrameMs) return true;
        owner.clock += now - last;
        last = now;
        ServiceSoundQueue();
        if (!spoken && bee.IsAtTarget()) {
          PlaySoundQueue(2, -1, kBeeClip, -1, kBirdClip);
          spoken = true;
        }
        DrawSky();
        bird.Animate();
        bee.Animate();
        soldier.Step();
        soldier.Draw();
        rl_blittoscreen(0, kScreenWidth - 1, 0, kScreenHeight - 1, 0, kScreenHeight - 1);
        return true;
      },
      handlers);

  ClearSoundQueue();
  ReleaseAllGlobalSounds();
  sound.CleanupDirectSound();
  bee.ReleaseSprites();
  bird.ReleaseSprites();
  for (CSprite& frame : soldier.m_Frames) frame.Release();
  return code;
}
