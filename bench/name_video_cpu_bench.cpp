// What the name game costs while a letter video plays over its letter
// stage: the mixed test program (headless on the real clock, its sign-in
// and hub stand-ins handing over to the name game) over 10 s of real time,
// as a fraction of one core. A new player on an island of one area
// (COASTLINE) finds it after the first demonstration; the letter stage's
// demonstration then answers itself and plays the letter video, here one
// of 40 s (200 x 150, 15 frames a second, with a sound track) in a copy of
// the demo set. The idle sign-in list is the reference: the ratio to it is
// printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/media_copy.h"
#include "bench/program_cpu.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kMeasured = std::chrono::seconds(10);
constexpr int kVideoFrames = 600;
constexpr int kVideoRate = 15;
constexpr int kSoundRate = 22050;
// The video starts about 85 s after the program: the first demonstration,
// the one prompt, the stage's end and the letter stage's demonstration.
constexpr auto kSettle = std::chrono::seconds(88);

double gVideo = 0;

// The island with its last area only.
std::string OneAreaIsland(const std::string& demo) {
  std::string data = demo;
  const std::string count = "#NUMAREAS 3";
  const size_t at = data.find(count);
  if (at == std::string::npos) return "";
  data.replace(at, count.size(), "#NUMAREAS 1");
  for (const char* line : {"1 a ALPS alps.jpg 0 0 a b c audio\\name\\alps.wav 0\n",
                           "2 b BAY bay.jpg 0 100 b c a audio\\name\\bay.wav 0\n"}) {
    const size_t from = data.find(line);
    if (from == std::string::npos) return "";
    data.erase(from, std::string(line).size());
  }
  return data;
}

// A copy of the demo media whose COASTLINE letter video lasts 40 s, and
// the one-area island laid over the demo's data.
bool PrepareLongLetterVideo(const fs::path& dir) {
  demotools::VideoSpec spec;
  spec.frameRate = kVideoRate;
  spec.frameCount = kVideoFrames;
  spec.drawFrame = [](int index, demotools::RgbPicture& picture) {
    picture.Fill(240, 220, 120);
    picture.FillRect((index * 2) % 160, 40, 40, 70, 40, 60, 200);
  };
  spec.soundRate = kSoundRate;
  spec.sound = demotools::MakeTone(kSoundRate, kVideoFrames * 1000 / kVideoRate, 330.0, 6000);
  if (!benchsupport::CopyDemoMediaWithVideo(dir, "video/cl.bik", spec)) return false;
  std::ifstream demo(benchsupport::BinFolder().parent_path() / "data" / "name" / "english" / "name.dat");
  const std::string island = OneAreaIsland(std::string(std::istreambuf_iterator<char>(demo), {}));
  if (island.empty()) return false;
  const fs::path folder = dir / "home" / "wimbel2" / "data" / "name" / "english";
  fs::create_directories(folder);
  std::ofstream(folder / "name.dat") << island;
  return true;
}

void BM_NameGameLetterVideo(benchmark::State& state) {
  gVideo = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("NAMEGAME"),
                                                "wait 300\ntext 9045\nkey enter\nwait 300\ntext 9054\nkey enter\n"
                                                "wait 52000\nclick 420 320\nwait 600000\n",
                                                kSettle, kMeasured, PrepareLongLetterVideo, "9047,9045");
}
BENCHMARK(BM_NameGameLetterVideo)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured,
                                        {{"name game with a letter video (200 x 150, 15 frames a second)", &gVideo}});
}
