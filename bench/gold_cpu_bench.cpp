// What the gold-cart game costs at its busiest: the mixed test program
// (headless on the real clock, on the build's demo set), whose sign-in
// stand-in hands over to the game, played on the demo's busiest level (the
// most pieces in the air and all ten spiders out) over 10 s of real time,
// as a fraction of one core, measured once the opening voice is over and
// the spiders have come down. The idle sign-in list is the reference: the
// ratio to it is printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);
constexpr const char* kBusiestLevel = "#LEVEL4";

double gBusy = 0;

// The demo's gold.dat with its busiest level as the only one, in the
// program folder under `dir`.
bool PrepareBusiestLevel(const std::filesystem::path& dir) {
  std::ifstream in(benchsupport::BinFolder().parent_path() / "data" / "gold" / "english" / "gold.dat");
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t levels = text.find("#LEVEL\n");
  const size_t busiest = text.find(kBusiestLevel);
  if (levels == std::string::npos || busiest == std::string::npos) return false;
  std::string head = text.substr(0, levels);
  const size_t count = head.find("#NUMLEVELS");
  head.replace(count, head.find('\n', count) - count, "#NUMLEVELS 1");
  const std::string values = text.substr(busiest + std::string(kBusiestLevel).size());
  const std::filesystem::path folder = dir / "home" / "wimbel2" / "data" / "gold" / "english";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "gold.dat") << head << "#LEVEL\n#LEVEL1" << values;
  return true;
}

void BM_GoldCartBusiestLevel(benchmark::State& state) {
  // Signed in by the stand-in, into the game; the first-time voice (5 s)
  // and the spiders' drop take some 9 s.
  const std::string script = "wait 300\ntext 9055\nkey enter\nwait 600000\n";
  gBusy = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("GOLDGAME"), script,
                                               std::chrono::milliseconds(10000), kMeasured, PrepareBusiestLevel,
                                               "9047,9045");
}
BENCHMARK(BM_GoldCartBusiestLevel)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"gold cart at its busiest", &gBusy}});
}
