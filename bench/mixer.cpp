// The cost of mixing many sounds at once, as a fraction of real time: how
// long mixing one second of audio takes, in seconds (the "realtime_fraction"
// counter; 1.0 would take the whole of one core).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mixer.h"

namespace {

constexpr int kSounds = 32;
constexpr size_t kCallbackFrames = 1024;  // what the audio device asks for at a time
constexpr uint32_t kSourceSeconds = 2;

void MixManySounds(benchmark::State& state, uint32_t rate, uint16_t channels, uint16_t bits) {
  platform::Mixer mixer(platform::kMixerRate);
  const platform::WaveFormat format = platform::WaveFormat::Pcm(rate, channels, bits);
  std::vector<uint8_t> data(static_cast<size_t>(rate) * kSourceSeconds * format.blockAlign);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 37);
  std::vector<std::unique_ptr<platform::SoundBuffer>> sounds;
  for (int i = 0; i < kSounds; ++i) {
    sounds.push_back(mixer.CreateSoundBuffer(format, data.data(), data.size()));
    sounds.back()->SetVolume(-600 * (i % 3));
    sounds.back()->Play(platform::DSBPLAY_LOOPING);
  }
  std::vector<int16_t> out(kCallbackFrames * platform::kMixerChannels);
  const size_t callbacksPerSecond = platform::kMixerRate / kCallbackFrames;
  std::chrono::duration<double> mixing{0};
  for (auto _ : state) {
    // One second of audio per iteration.
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < callbacksPerSecond; ++i) mixer.Mix(out.data(), kCallbackFrames);
    mixing += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(out.data());
  }
  const double audioSeconds =
      static_cast<double>(state.iterations()) * callbacksPerSecond * kCallbackFrames / platform::kMixerRate;
  state.counters["realtime_fraction"] = mixing.count() / audioSeconds;
}

void BM_Mix32_22050Mono16(benchmark::State& state) { MixManySounds(state, 22050, 1, 16); }
void BM_Mix32_44100Stereo16(benchmark::State& state) { MixManySounds(state, 44100, 2, 16); }
void BM_Mix32_11025Mono8(benchmark::State& state) { MixManySounds(state, 11025, 1, 8); }

BENCHMARK(BM_Mix32_22050Mono16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32_44100Stereo16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32_11025Mono8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
