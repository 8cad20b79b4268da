// What the Rored Azurado costs while it plays: the mixed test program
// (headless on the real clock, on the build's demo set), whose hub
// stand-in hands over to the game as the hall's spot does, over 10 s of
// real time as a fraction of one core: a new player's first set chosen,
// measured while the bird says the demonstration, flies to the card and
// back, and asks for the first letter. The idle sign-in list is the
// reference: the ratio to it is printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);

double gPlay = 0;

void BM_CurtainDemonstration(benchmark::State& state) {
  // Signed in (3 s), the game started, the opening said (12 s), the third
  // set chosen; the measurement starts 1 s later, as the demonstration does.
  const std::string script =
      "wait 600\nkey esc\nwait 2000\nkey s\nwait 200\ntext 6\nkey h\ntext 9041\nkey enter\nwait 12000\n"
      "click 332 456\nmove 620 300\nwait 600000\n";
  gPlay = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("CURTAINGAME"),
                                               script, std::chrono::milliseconds(16000), kMeasured,
                                               benchsupport::PrepareChildSignedInByS, "9045");
}
BENCHMARK(BM_CurtainDemonstration)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"Rored Azurado demonstration", &gPlay}});
}
