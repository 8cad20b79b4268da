// What the critter collection costs while it is played, as a fraction of
// one core over 10 s: the mixed test program (sign-in and hub stand-ins)
// opens the game for a new player, whose title and demonstration play to
// their end; the three step buttons are then clicked in turn, one click
// every 400 ms (each step draws another critter's strip, near matches say
// their lines), measured on the real clock after 40 s; against the idle
// sign-in list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);

double gPlay = 0;

void BM_CritterPlayCpu(benchmark::State& state) {
  std::string script = "wait 300\ntext 9045\nkey enter\nwait 300\ntext 9028\nkey enter\n"
                       "wait 2300\nclick 320 240\nmove 620 420\nwait 36000\n";
  for (int i = 0; i < 40; ++i) {
    for (const int y : {127, 227, 327}) script += "click 440 " + std::to_string(y) + "\nmove 620 420\nwait 400\n";
  }
  gPlay = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("CRITGAME"), script,
                                               std::chrono::seconds(40), kMeasured, {}, "9047,9045");
}
BENCHMARK(BM_CritterPlayCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"the critter collection in play", &gPlay}});
}
