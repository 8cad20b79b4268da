// What the movie maker costs, as a fraction of one core over 10 s: the
// mixed test program (sign-in and composition stand-ins) hands over to the
// movie maker for a child whose first scene is earned; its stage frame and
// hand are drawn every frame, measured on the real clock after 6 s; against
// the idle sign-in list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/program_cpu.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);
constexpr const char* kStandIns = "9047,9058";
// The sign-in stand-in's child, her record loaded, handed over as the
// composition game does.
constexpr const char* kIntoTheMovieMaker = "wait 300\nkey l\ntext 9058\nkey enter\nwait 300\ntext 9059\nkey enter\n";

double gStage = 0;

bool PrepareChild(const std::filesystem::path& dir) {
  CPlayerStat record;
  record.m_Composition.pictureStatus[0] = 2;
  record.m_Composition.currentPicture = 0;
  record.m_Composition.firstTimePlayer = 0;
  return testsupport::WritePlayerRecord(dir / "home" / "wimbel2" / kPlayDataFolder, "Tester", record);
}

void BM_MovieStageCpu(benchmark::State& state) {
  gStage = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames",
                                                std::string(kIntoTheMovieMaker) + "wait 600000\n",
                                                std::chrono::seconds(6), kMeasured, PrepareChild, kStandIns);
}
BENCHMARK(BM_MovieStageCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"the movie maker's stage, idle", &gStage}});
}
