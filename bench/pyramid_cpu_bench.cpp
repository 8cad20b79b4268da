// What the block hunt costs while a board of 40 tiles is played: the mixed
// test program (headless on the real clock, on the build's demo set), whose
// hub stand-in hands over to the block hunt; the bird's demonstration of
// the 40-tile pyramid plays itself, pair by pair, with its hints blinking,
// and is measured over 10 s of real time as a fraction of one core. The
// idle sign-in list is the reference: the ratio to it is printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);

double gPlay = 0;

void BM_BlockHuntDemonstration(benchmark::State& state) {
  // Signed in (3 s), the game started, the demonstration chosen once the
  // start screen takes clicks; its board laid and its first lines said
  // before the measurement.
  const std::string script =
      "wait 600\nkey esc\nwait 2000\nkey s\nwait 200\ntext 9038\nkey enter\nwait 1500\nclick 520 130\n"
      "move 620 20\nwait 600000\n";
  gPlay = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("PYRAMIDGAME"),
                                               script, std::chrono::milliseconds(9000), kMeasured,
                                               benchsupport::PrepareChildSignedInByS, "9045");
}
BENCHMARK(BM_BlockHuntDemonstration)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"block hunt, 40 tiles played", &gPlay}});
}
