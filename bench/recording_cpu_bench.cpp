// What recording a voice take costs, as a fraction of one core over 10 s:
// the recording scene takes a 40 s tone from a WIMBEL2_MIC file on the real
// clock (the capture thread delivering it, the main loop writing each
// buffer into the take and handing it back), measured after 2 s, against
// the idle sign-in list.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/program_cpu.h"
#include "platform/wave_file.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);
double gRecording = 0;

// 40 s of a 440 Hz tone, 11025 Hz 8-bit mono, in a folder of its own.
std::filesystem::path WriteBenchTone(const std::filesystem::path& dir) {
  std::vector<uint8_t> tone(11025 * 40);
  for (size_t i = 0; i < tone.size(); ++i) {
    tone[i] = static_cast<uint8_t>(128 + 90 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / 11025));
  }
  const auto bytes = platform::EncodeWave(platform::WaveFormat::Pcm(11025, 1, 8), tone.data(), tone.size());
  const std::filesystem::path path = dir / "tone.wav";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

void BM_RecordingCpu(benchmark::State& state) {
  char pattern[] = "/tmp/wimbel2-tone-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path dir = pattern;
  const std::map<std::string, std::string> env = {{"WIMBEL2_MIC", WriteBenchTone(dir).string()},
                                                  {"RECORDING_SCENE_FORMAT", "11108"}};
  for (auto _ : state) {
    std::string error;
    gRecording = benchsupport::MeasureScriptedProgramCpu((benchsupport::BinFolder() / "scene-recording").string(),
                                                         "wait 600000\n", env, std::chrono::seconds(2), kMeasured,
                                                         &error);
    if (gRecording < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["cpu_fraction_of_one_core"] = gRecording;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_RecordingCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"recording a take", &gRecording}});
}
