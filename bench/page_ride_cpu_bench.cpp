// What the curriculum page and a ride cost while they play: the program
// (headless on the real clock, on the build's demo set) over 10 s of real
// time, as a fraction of one core.
//   - a scrolling page: Wimbel2, a parent signed in, the first category's
//     page scrolling down and up under the cursor the whole time;
//   - a ride: the mixed test program, whose hub stand-in starts the ship
//     ride, on a copy of the demo set whose ship video lasts 14 s (the
//     demo's lasts 3), 640 x 480 at 15 frames a second with a sound track.
// The idle sign-in list (bench-idle_signin) is the reference: the ratios to
// it are printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "bench/media_copy.h"
#include "bench/program_cpu.h"
#include "demo/tools/video_writer.h"
#include "tests/support/screen_run.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kMeasured = std::chrono::seconds(10);
constexpr int kRideFrames = 210;
constexpr int kRideRate = 15;
constexpr int kSoundRate = 22050;

double gPage = 0;
double gRide = 0;



// A copy of the demo media whose ship ride lasts 14 s.
bool PrepareLongRide(const fs::path& dir) {
  demotools::VideoSpec spec;
  spec.frameRate = kRideRate;
  spec.frameCount = kRideFrames;
  spec.drawFrame = [](int index, demotools::RgbPicture& picture) {
    picture.Fill(90, 160, 220);
    picture.FillRect((index * 3) % 520, 300, 120, 80, 200, 60, 60);
    picture.FillRect(0, 380, 640, 100, 40, 90, 160);
  };
  spec.soundRate = kSoundRate;
  spec.sound = demotools::MakeTone(kSoundRate, kRideFrames * 1000 / kRideRate, 262.0, 6000);
  return benchsupport::CopyDemoMediaWithVideo(dir, "video/ship.bik", spec);
}

double RunMeasured(benchmark::State& state, const std::string& program, const std::string& screen,
                   const std::string& script, std::chrono::milliseconds settle, bool longRide,
                   const std::string& standIns) {
  return benchsupport::MeasureScriptedProgram(state, program, screen, script, settle, kMeasured,
                                              longRide ? PrepareLongRide : std::function<bool(const fs::path&)>{},
                                              standIns);
}

void BM_ScrollingCurriculumPage(benchmark::State& state) {
  // The parent signs in (6 s), opens the first category, and the cursor
  // takes turns in the lower and the upper band: 2.5 s scroll 400 pixels.
  std::string script =
      "wait 600\nkey esc\nwait 2000\nclick 300 78\nwait 500\nclick 300 78\nwait 500\nclick 320 25\n"
      "text dad\nkey enter\nwait 1500\nclick 110 179\nwait 400\n";
  for (int turn = 0; turn < 20; ++turn) script += "move 320 450\nwait 2500\nmove 320 50\nwait 2500\n";
  gPage = RunMeasured(state, "Wimbel2", benchsupport::ClassStart("CURRICULUMGAME"), script,
                      std::chrono::milliseconds(6500), false, "");
}
BENCHMARK(BM_ScrollingCurriculumPage)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ShipRide(benchmark::State& state) {
  gRide =
      RunMeasured(state, "Wimbel2-testgames", benchsupport::ClassStart("VIDEORIDEGAME"),
                  "wait 300\ntext 9031\nkey enter\nwait 600000\n", std::chrono::milliseconds(1500), true, "9047,9045");
}
BENCHMARK(BM_ShipRide)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured,
                                        {{"scrolling curriculum page", &gPage},
                                         {"ship ride (640 x 480, 15 frames a second)", &gRide}});
}
