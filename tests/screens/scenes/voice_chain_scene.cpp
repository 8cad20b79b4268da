// A scene that speaks a voice chain the way screens do: every 55 ms frame it
// runs its current step and services the voice-clip queue; a step that waits
// for the queue to fall quiet installs the next one. The clips come from
// "audio\" under the folder it runs in. It ends when the chain is over.
#include <cstdint>

#include "media/sound/direct_sound_interface.h"
#include "media/sound/sound_queue.h"
#include "platform/clock.h"
#include "platform/scene_runner.h"

namespace {

constexpr uint32_t kFrameMs = 55;

}  // namespace

int main() {
  CDirectSoundInterface sound;
  if (!sound.Initialize(nullptr)) return 2;
  InitSoundQueue(&sound);
  sound.LoadSounds(0, "audio\\hello.wav", 1, "audio\\goodbye.wav", -1);

  int step = 0;
  uint32_t last = platform::timeGetTime() - kFrameMs;
  const int code = platform::RunScene([&]() {
    const uint32_t now = platform::timeGetTime();
    if (now - last < kFrameMs) return true;
    last = now;
    switch (step) {
      case 0:  // greet with a clip by id, then one by name
        PlaySoundQueue(2, 0, -1, "audio\\name.wav");
        step = 1;
        break;
      case 1:  // when both are over, say goodbye
        if (!gSoundQueueActive) {
          PlaySoundQueue(1, 1);
          step = 2;
        }
        break;
      default:
        if (!gSoundQueueActive) return false;
        break;
    }
    ServiceSoundQueue();
    return true;
  });
  ClearSoundQueue();
  sound.CleanupDirectSound();
  return code;
}
