// The main loop's processor use while a game gates its frames at 50 ms: the
// shell's program with its test games (Wimbel2-testgames, built with the
// tests) runs headless on the real clock, and the process's user and system
// time over 10 s of real time (/proc/<pid>/stat) is reported as a fraction
// of one core. A loop that spun between frames would show about 1.0. The
// program gets the media it looks for at start (the id files and the
// loading clock's pictures), so no message box holds it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/program_cpu.h"
#include "tests/support/jpeg_files.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kWarmUp = std::chrono::milliseconds(1000);
constexpr auto kMeasured = std::chrono::seconds(10);

std::string TestGamesProgram() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / "Wimbel2-testgames").string();
}

// A grey JPEG picture of width x height (the loading clock's pictures, so
// that no missing-file message holds the start up).
void WriteGreyJpeg(const fs::path& path, int width, int height) {
  testsupport::WriteJpegFile(path, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3, 160), width,
                             height);
}

// The media roots the program insists on finding in the run's folder: the
// id files, and PATHS.TXT in the program folder pointing at them; and a
// catalogue of brains without sections.
bool PrepareMedia(const fs::path& dir) {
  const fs::path program = dir / "home" / "wimbel2";
  std::string paths;
  for (const char* folder : {"bitmap", "audio", "video", "flic", "mus", "flicnav"}) {
    fs::create_directories(dir / "media" / folder);
    std::ofstream(dir / "media" / folder / "wimbel2.id") << "Wimbel2\n";
  }
  for (const char* key : {"#BITMAP_PATH", "#AUDIO_PATH", "#VIDEO_PATH", "#FLIC_PATH", "#MUSIC_PATH",
                          "#NAV_FLIC_PATH", "#OPENING_FLIC_PATH"}) {
    paths += std::string(key) + " " + (dir / "media").string() + "/\n";
  }
  fs::create_directories(dir / "media" / "bitmap" / "common");
  for (const char* clock : {"clk_be", "clk_bl", "clk_ca", "clk_cr", "clk_fr", "clk_oc", "clk_pe", "clk_sn",
                            "clk_tu", "clk_ba"}) {
    WriteGreyJpeg(dir / "media" / "bitmap" / "common" / (std::string(clock) + ".jpg"), 320, 32);
  }
  fs::create_directories(program / "data" / "brain" / "english");
  std::ofstream(program / "PATHS.TXT") << paths;
  std::ofstream(program / "data" / "brain" / "english" / "brain.dat") << "#BRAIN1\n#NUMGAMES 0\n";
  return true;
}

void BM_MainLoopCpuWhileGatingFrames(benchmark::State& state) {
  double fraction = 0;
  for (auto _ : state) {
    std::string error;
    fraction = benchsupport::MeasureScriptedProgramCpu(
        TestGamesProgram(), "wait 60000\n", {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}, kWarmUp,
        kMeasured, &error, PrepareMedia);
    if (fraction < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["cpu_fraction_of_one_core"] = fraction;
  std::printf("main loop, frames gated at 50 ms: %.3f of one core over %lld s\n", fraction,
              static_cast<long long>(kMeasured.count()));
}
BENCHMARK(BM_MainLoopCpuWhileGatingFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
