// What the art corner costs: the mixed test program (headless on the real
// clock, on the build's demo set), whose hub stand-in hands over to the art
// corner. A new player plays the house as in the runs: the opening, the
// nine shapes clicked, the details; then three stretches of 10 s are
// measured, each in a run of its own: the demonstration (the bird's two
// flights, the fill and the wipe), forced colouring by day (a pot and an
// area clicked every second) and the mop (an area painted, the mop's two
// clicks, its sweep, over and over). Each is printed at the end with its
// ratio to the idle sign-in list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/program_cpu.h"
#include "tests/screens/painting/art/art_screen.h"

namespace {

using testsupport::Script;

constexpr auto kMeasured = std::chrono::seconds(10);
const std::string kArt = benchsupport::ClassStart("ARTGAME");
// A new player made on the sign-in list (its paintbrush, a name, Enter),
// the art corner started from the hub's stand-in, and the house's shapes
// found.
const Script kIntoTheShapes = Script(
    "wait 600\nkey esc\nwait 2000\nclick 268 28\nwait 600\ntext ANN\nkey enter\nwait 2000\n"
    "text 9040\nkey enter\n").Wait(29000) + arttest::ClickShapes(0);
// From the art corner's start: the shapes take 29 s + 81 s, the details
// about 15 s, then the demonstration's flights come 20 s into it and
// forced colouring starts some 35 s into it.
constexpr int kStartMs = 5200;
constexpr auto kDemoFlights = std::chrono::milliseconds(kStartMs + 134000);
constexpr auto kForcedColouring = std::chrono::milliseconds(kStartMs + 160000);

double gDemo = 0;
double gForced = 0;
double gMop = 0;

void BM_ArtDemonstration(benchmark::State& state) {
  const Script script = kIntoTheShapes + Script().Wait(600000);
  gDemo = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kArt, script.Lines(), kDemoFlights,
                                               kMeasured, {}, "9045");
}
BENCHMARK(BM_ArtDemonstration)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ArtForcedColouring(benchmark::State& state) {
  // Every day area coloured, a second apart, from just before the measure.
  const demoset::PaintDrawing& house = *demoset::art::kArtPictures[0].drawing;
  Script script = kIntoTheShapes + Script().Wait(48000);
  for (const demoset::PaintArea& area : house.areas) {
    if (area.day.red == 0 && area.day.green == 0 && area.day.blue == 0) continue;
    script.Then(arttest::PickPot(0, area.day, false)).Click(area.seedX, area.seedY).Wait(700);
  }
  script.Wait(600000);
  gForced = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kArt, script.Lines(), kForcedColouring,
                                                 kMeasured, {}, "9045");
}
BENCHMARK(BM_ArtForcedColouring)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ArtMopSweep(benchmark::State& state) {
  // The grass painted, then the mop's two clicks; again every 3 s.
  const demoset::PaintArea& grass = demoset::art::kArtPictures[0].drawing->areas[1];
  Script script = kIntoTheShapes + Script().Wait(48000);
  for (int i = 0; i < 12; ++i) {
    script.Then(arttest::PickPot(0, grass.day, false))
        .Click(grass.seedX, grass.seedY)
        .Wait(300)
        .Click(arttest::kMopX, arttest::kMopY)
        .Wait(300)
        .Click(arttest::kMopX, arttest::kMopY)
        .Wait(2100);
  }
  script.Wait(600000);
  gMop = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kArt, script.Lines(), kForcedColouring,
                                              kMeasured, {}, "9045");
}
BENCHMARK(BM_ArtMopSweep)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured,
                                        {{"art corner, the demonstration", &gDemo},
                                         {"art corner, forced colouring", &gForced},
                                         {"art corner, the mop sweeping", &gMop}});
}
