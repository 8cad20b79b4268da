// The cost of showing a 640x480 video frame: decoding it and converting it
// into a 16-bit screen buffer, as a fraction of the time the frame is on the
// screen (the "display_fraction" counter: 1.0 would leave no time for
// anything else at the clip's 15 frames a second). The clip is made first
// with the demo set's writer: the pictures the demo set's videos hold
// (labelled shapes over a gradient), with and without a sound track.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "demo/tools/video_writer.h"
#include "platform/audio_device.h"
#include "platform/video.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFramesPerSecond = 15;
constexpr int kFrames = 45;
constexpr int kSoundRate = 22050;

std::filesystem::path ClipPath(bool withSound) {
  return std::filesystem::temp_directory_path() /
         ("wimbel2-bench-video-" + std::to_string(getpid()) + (withSound ? "-sound" : "") + ".bik");
}

// Writes the clip once per run into the temporary folder.
std::string Clip(bool withSound) {
  const std::filesystem::path path = ClipPath(withSound);
  if (std::filesystem::exists(path)) return path.string();
  demotools::VideoSpec spec;
  spec.width = kWidth;
  spec.height = kHeight;
  spec.frameRate = kFramesPerSecond;
  spec.frameCount = kFrames;
  spec.drawFrame = [](int index, demotools::RgbPicture& picture) {
    for (int y = 0; y < kHeight; y += 8) {
      picture.FillRect(0, y, kWidth, 8, static_cast<uint8_t>(y / 2), 90, static_cast<uint8_t>(255 - y / 2));
    }
    for (int i = 0; i < 6; ++i) {
      const int x = (index * 9 + i * 97) % (kWidth - 120);
      const int y = 40 + i * 70;
      picture.FillRect(x, y, 120, 50, static_cast<uint8_t>(40 * i), 200, static_cast<uint8_t>(30 * i));
      picture.FillRect(x + 10, y + 15, 100, 20, 255, 255, 255);
    }
  };
  if (withSound) {
    spec.soundRate = kSoundRate;
    spec.sound = demotools::MakeTone(kSoundRate, kFrames * 1000 / kFramesPerSecond, 330.0, 9000);
  }
  const std::string error = demotools::WriteVideo(path.string(), spec);
  if (!error.empty()) return {};
  return path.string();
}

void ShowFrames(benchmark::State& state, bool withSound) {
  const std::string path = Clip(withSound);
  if (path.empty()) {
    state.SkipWithError("the clip could not be written");
    return;
  }
  std::unique_ptr<platform::AudioDevice> device;
  if (withSound) {
    platform::SetAudioPacingForTests(platform::AudioPacing::kManual);
    device = platform::AudioDevice::Open();
  }
  platform::BinkSetSoundSystem(device.get());
  platform::HBINK video = platform::BinkOpen(path.c_str(), 0);
  if (video == nullptr) {
    state.SkipWithError(platform::BinkGetError());
    return;
  }
  std::vector<uint16_t> screen(static_cast<size_t>(kWidth) * kHeight);
  std::vector<int16_t> mix(2 * 4096);
  std::chrono::duration<double> busy{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    platform::BinkDoFrame(video);
    platform::BinkCopyToBuffer(video, screen.data(), kWidth * 2, kHeight, 0, 0, platform::kBinkSurface565);
    platform::BinkWait(video);
    busy += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(screen.data());
    if (device != nullptr) {
      // The sound the frame lasts, as the device would take it.
      device->GetMixer().Mix(mix.data(), platform::kMixerRate / kFramesPerSecond);
    }
    if (video->FrameNum == video->Frames) {
      platform::BinkGoto(video, 1, 0);
    } else {
      platform::BinkNextFrame(video);
    }
  }
  platform::BinkClose(video);
  platform::BinkSetSoundSystem(nullptr);
  device.reset();
  platform::SetAudioPacingForTests(std::nullopt);
  const double displaySeconds = static_cast<double>(state.iterations()) / kFramesPerSecond;
  state.counters["display_fraction"] = busy.count() / displaySeconds;
  state.counters["ms_per_frame"] = busy.count() * 1000.0 / static_cast<double>(state.iterations());
}

void BM_ShowFrame640x480(benchmark::State& state) { ShowFrames(state, false); }
void BM_ShowFrame640x480WithSound(benchmark::State& state) { ShowFrames(state, true); }

BENCHMARK(BM_ShowFrame640x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowFrame640x480WithSound)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (bool withSound : {false, true}) {
    std::error_code ignored;
    std::filesystem::remove(ClipPath(withSound), ignored);
  }
  return 0;
}
