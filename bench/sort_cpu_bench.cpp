// What the sorting machine costs while a child drags a strip: the mixed test
// program (headless on the real clock, on the build's demo set), whose hub
// stand-in hands over to the machine. A new player sees the bee sort the
// first picture; on the second (two strips) a strip is held and dragged
// from one end of the stage to the other and back every half second,
// measured over 10 s of real time as a fraction of one core; beside it the
// same machine over the same stretch with nobody touching it. Both are
// printed at the end with their ratio to the idle sign-in list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);
const std::string kSort = benchsupport::ClassStart("SORTGAME");
// A new player made on the sign-in list (its paintbrush, a name, Enter),
// the machine started from the hub's stand-in, the demonstration over and
// the second picture's instruction said.
constexpr auto kSettle = std::chrono::seconds(38);
const std::string kIntoTheMachine =
    "wait 600\nkey esc\nwait 2000\nclick 268 28\nwait 600\ntext ANN\nkey enter\nwait 2000\n"
    "text 9035\nkey enter\nwait 33000\n";

double gDragged = 0;
double gIdle = 0;

void BM_SortStripDragged(benchmark::State& state) {
  // The left strip of the stage (x 70-550) held, then pulled past the
  // right strip and back, over and over.
  std::string script = kIntoTheMachine + "move 190 260\nwait 100\ndown 190 260\n";
  for (int i = 0; i < 40; ++i) script += i % 2 == 0 ? "wait 500\nmove 480 260\n" : "wait 500\nmove 120 260\n";
  script += "wait 600000\n";
  gDragged =
      benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kSort, script, kSettle, kMeasured, {}, "9045");
}
BENCHMARK(BM_SortStripDragged)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SortIdle(benchmark::State& state) {
  gIdle = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kSort, kIntoTheMachine + "wait 600000\n",
                                               kSettle, kMeasured, {}, "9045");
}
BENCHMARK(BM_SortIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(
      argc, argv, kMeasured,
      {{"sorting machine, a strip dragged", &gDragged}, {"sorting machine, nobody touching it", &gIdle}});
}
