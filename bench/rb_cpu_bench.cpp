// What the rhyming road costs while it plays, as a fraction of one core
// over 10 s: the mixed test program (sign-in and hub stand-ins) opens the
// game for a new player, who chooses one player; the introduction and the
// rules play, then the debug key's auto-play drives the child's car while
// the computer drives its own: cards turn, the bee flies, cars glide, words
// blink, slides and pop-ups play. Measured on the real clock after 90 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/program_cpu.h"

namespace {

double gPlay = 0;

// The debug keys on, in the settings the skippable opening already wrote.
bool DebugKeysOn(const std::filesystem::path& dir) {
  const std::filesystem::path settings = dir / "home" / "wimbel2" / "data" / "combine" / "PARAM.DAT";
  std::ifstream in(settings);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string tag = "#DEBUGKEYS";
  const size_t at = text.find(tag);
  if (at == std::string::npos) return false;
  text.replace(at, text.find_first_of("\r\n", at) - at, tag + " 1");
  std::ofstream(settings) << text;
  return true;
}

void BM_RhymingRoadPlay(benchmark::State& state) {
  const std::string script =
      "wait 300\ntext 9045\nkey enter\nwait 300\ntext 11\nkey h\ntext 9026\nkey enter\n"
      "wait 2500\nclick 170 165\nwait 300\nmove 630 5\nwait 300\nkey a\nwait 300000\n";
  gPlay = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", script, std::chrono::seconds(90),
                                               std::chrono::seconds(10), DebugKeysOn, "9047,9045");
}
BENCHMARK(BM_RhymingRoadPlay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("rhyming road, auto-played game: %.4f of one core\n", gPlay);
  return 0;
}
