// Plays any bytes as a video file opened by its name, as the program opens
// its videos (the file read through its own path, not from memory), with
// its sound track on a mixer that the target steps itself
// (video_play_check.h says what is checked).
#include <cstdint>

#include "platform/video.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/video_play_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzzsupport::ScratchFolder folder("video-path-fuzz");
  if (!folder.Ok() || !folder.Write("video/ride.bik", data, size)) return 0;
  platform::BinkSetSoundSystem(&fuzzsupport::VideoSoundDevice());
  platform::HBINK video = platform::BinkOpen("video\\ride.bik", 0);
  if (video == nullptr) return 0;
  fuzzsupport::PlayThroughAndClose(video);
  return 0;
}
