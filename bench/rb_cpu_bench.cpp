// What the rhyming road costs while it plays, as a fraction of one core
// over 10 s, against the idle sign-in list: the mixed test program (sign-in
// and hub stand-ins) opens the game for a new player, who chooses one
// player; the introduction and the rules play, then the debug key's
// auto-play drives the child's car while the computer drives its own:
// cards turn, the bee flies, cars glide, words blink, slides and pop-ups
// play. Measured on the real clock after 90 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);

double gPlay = 0;

void BM_RhymingRoadPlay(benchmark::State& state) {
  const std::string script =
      "wait 300\ntext 9045\nkey enter\nwait 300\ntext 11\nkey h\ntext 9026\nkey enter\n"
      "wait 2500\nclick 170 165\nwait 300\nmove 630 5\nwait 300\nkey a\nwait 300000\n";
  gPlay = benchsupport::MeasureScriptedProgram(
      state, "Wimbel2-testgames", benchsupport::ClassStart("RBGAME"), script, std::chrono::seconds(90), kMeasured,
      [](const std::filesystem::path& dir) { return benchsupport::SetProgramSetting(dir / "home", "#DEBUGKEYS", "1"); },
      "9047,9045");
}
BENCHMARK(BM_RhymingRoadPlay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"rhyming road, auto-played game", &gPlay}});
}
