// What the face game costs while it is played: the mixed test program
// (headless on the real clock, on the build's demo set), whose hub
// stand-in hands over to the game as the town's spot does, over 10 s of
// real time as a fraction of one core: a new child's first visit, measured
// from its opening line through the introduction, the bee flying from the
// word's picture along the faces while they talk. The idle sign-in list is
// the reference: the ratio to it is printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);

double gPlay = 0;

void BM_FaceIntroduction(benchmark::State& state) {
  // "ANN" signed in by S and the game started take some 3 s.
  const std::string script =
      "wait 600\nkey esc\nwait 2000\nkey s\nwait 200\ntext 9050\nkey enter\nmove 320 300\nwait 600000\n";
  gPlay = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("FACEGAME"), script,
                                               std::chrono::milliseconds(4000), kMeasured,
                                               benchsupport::PrepareChildSignedInByS, "9045");
}
BENCHMARK(BM_FaceIntroduction)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"face game introduction", &gPlay}});
}
