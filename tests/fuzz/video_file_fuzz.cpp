// Plays any bytes as a video file held in memory, with its sound track on a
// mixer that the target steps itself (video_play_check.h says what is
// checked).
#include <cstdint>

#include "platform/video.h"
#include "tests/fuzz/video_play_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::BinkSetSoundSystem(&fuzzsupport::VideoSoundDevice());
  platform::HBINK video = platform::BinkOpenMemory(data, size, 0);
  if (video == nullptr) return 0;
  fuzzsupport::PlayThroughAndClose(video);
  return 0;
}
