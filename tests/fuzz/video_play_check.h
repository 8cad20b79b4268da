// What the video targets check on any video the platform opened: frames and
// a size within bounds, copies that stay inside the buffer, and playing it
// through (with its sound track on a mixer the target steps itself) always
// ending at its frame count.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio_device.h"
#include "platform/video.h"

namespace fuzzsupport {

inline void CheckVideo(bool condition) {
  if (!condition) __builtin_trap();
}

// The sound device the videos play their tracks on, made once.
inline platform::AudioDevice& VideoSoundDevice() {
  static std::unique_ptr<platform::AudioDevice> device = [] {
    platform::SetAudioPacingForTests(platform::AudioPacing::kManual);
    return platform::AudioDevice::Open();
  }();
  return *device;
}

// Plays `video` through and closes it.
inline void PlayThroughAndClose(platform::HBINK video) {
  constexpr int kFrameWidth = 40;
  constexpr int kFrameHeight = 30;
  // Frames played of one input, so a file stating millions stays quick.
  constexpr uint32_t kMaxSteps = 500;
  constexpr uint16_t kGuard = 0xBEEF;

  CheckVideo(video->Frames >= 1 && video->FrameNum == 1);
  CheckVideo(video->Width >= 1 && video->Width <= platform::kMaxVideoWidth);
  CheckVideo(video->Height >= 1 && video->Height <= platform::kMaxVideoHeight);
  CheckVideo(video->FrameRate > 0 && video->FrameRateDiv > 0);

  // The screen with a guard row after it: a copy never reaches the guard.
  std::vector<uint16_t> screen(kFrameWidth * (kFrameHeight + 1), kGuard);
  std::vector<int16_t> mix(2 * 512);
  uint32_t steps = 0;
  for (; steps < kMaxSteps; ++steps) {
    if (platform::BinkDoFrame(video) != 0) {
      CheckVideo(video->FrameNum == video->Frames);
      break;
    }
    const int x = static_cast<int>(steps % 7) * 9 - 20;
    platform::BinkCopyToBuffer(video, screen.data(), kFrameWidth * 2, kFrameHeight, x, -3, platform::kBinkSurface565);
    platform::BinkWait(video);
    VideoSoundDevice().GetMixer().Mix(mix.data(), 512);
    if (video->FrameNum == video->Frames) break;
    platform::BinkNextFrame(video);
  }
  if (steps < kMaxSteps) CheckVideo(video->FrameNum == video->Frames);
  CheckVideo(std::all_of(screen.end() - kFrameWidth, screen.end(), [](uint16_t p) { return p == kGuard; }));

  platform::BinkGoto(video, 1, 0);
  platform::BinkDoFrame(video);
  platform::BinkCopyToBuffer(video, screen.data(), kFrameWidth * 2, kFrameHeight, 0, 0, platform::kBinkSurface555);
  platform::BinkClose(video);
}

}  // namespace fuzzsupport
