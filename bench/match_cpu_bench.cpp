// What the letter matching costs while the babies walk out: the mixed test
// program (headless on the real clock, on the build's demo set), whose hub
// stand-in hands over to the game as the hall's spot does, over 10 s of
// real time as a fraction of one core: a new player's opening said, then
// measured from just before the walk out, through the walk and the bird's
// offer to show how to play. The idle sign-in list is the reference: the
// ratio to it is printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);

double gWalk = 0;

void BM_MatchWalkOut(benchmark::State& state) {
  // Signed in (3 s), the game started; the opening and the arrival take
  // some 28 s before the babies set off.
  const std::string script =
      "wait 600\nkey esc\nwait 2000\nkey s\nwait 200\ntext 3\nkey h\ntext 9029\nkey enter\nmove 620 20\nwait 600000\n";
  gWalk = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("MATCHGAME"),
                                               script, std::chrono::milliseconds(30000), kMeasured,
                                               benchsupport::PrepareChildSignedInByS, "9045");
}
BENCHMARK(BM_MatchWalkOut)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"letter matching walk out", &gWalk}});
}
