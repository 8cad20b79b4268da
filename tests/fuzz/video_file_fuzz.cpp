// Plays any bytes as a video file held in memory, with its sound track on a
// mixer that the target steps itself. Beyond not crashing or hanging: an
// open video has frames and a size within bounds, copies stay inside the
// buffer, and playing it through always ends at its frame count.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio_device.h"
#include "platform/video.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

constexpr int kFrameWidth = 40;
constexpr int kFrameHeight = 30;
// Frames played of one input, so a file stating millions stays quick.
constexpr uint32_t kMaxSteps = 500;
constexpr uint16_t kGuard = 0xBEEF;

platform::AudioDevice& Device() {
  static std::unique_ptr<platform::AudioDevice> device = [] {
    platform::SetAudioPacingForTests(platform::AudioPacing::kManual);
    return platform::AudioDevice::Open();
  }();
  return *device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::BinkSetSoundSystem(&Device());
  platform::HBINK video = platform::BinkOpenMemory(data, size, 0);
  if (video == nullptr) return 0;
  Check(video->Frames >= 1 && video->FrameNum == 1);
  Check(video->Width >= 1 && video->Width <= platform::kMaxVideoSide);
  Check(video->Height >= 1 && video->Height <= platform::kMaxVideoSide);
  Check(video->FrameRate > 0 && video->FrameRateDiv > 0);

  // The screen with a guard row after it: a copy never reaches the guard.
  std::vector<uint16_t> screen(kFrameWidth * (kFrameHeight + 1), kGuard);
  std::vector<int16_t> mix(2 * 512);
  uint32_t steps = 0;
  for (; steps < kMaxSteps; ++steps) {
    if (platform::BinkDoFrame(video) != 0) {
      Check(video->FrameNum == video->Frames);
      break;
    }
    const int x = static_cast<int>(steps % 7) * 9 - 20;
    platform::BinkCopyToBuffer(video, screen.data(), kFrameWidth * 2, kFrameHeight, x, -3, platform::kBinkSurface565);
    platform::BinkWait(video);
    Device().GetMixer().Mix(mix.data(), 512);
    if (video->FrameNum == video->Frames) break;
    platform::BinkNextFrame(video);
  }
  if (steps < kMaxSteps) Check(video->FrameNum == video->Frames);
  Check(std::all_of(screen.end() - kFrameWidth, screen.end(), [](uint16_t p) { return p == kGuard; }));

  platform::BinkGoto(video, 1, 0);
  platform::BinkDoFrame(video);
  platform::BinkCopyToBuffer(video, screen.data(), kFrameWidth * 2, kFrameHeight, 0, 0, platform::kBinkSurface555);
  platform::BinkClose(video);
  return 0;
}
