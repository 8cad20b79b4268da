// What the four seasons cost: the mixed test program (headless on the real
// clock, on the build's demo set), whose hub stand-in hands over to the
// four seasons. Two stretches of 10 s are measured, each in a run of its
// own: the guided meadow of spring (after the bird's demonstration; a pot
// and an area clicked every second), and free painting reached from the
// palace with both panels moving (their buttons clicked in turn every half
// second). Each is printed at the end with its ratio to the idle sign-in
// list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/program_cpu.h"
#include "tests/screens/painting/season/season_screen.h"

namespace {

using testsupport::Script;

constexpr auto kMeasured = std::chrono::seconds(10);
const std::string kSeasons = benchsupport::ClassStart("SEASONGAME");
// "ANN" signed in by S, the four seasons started from the hub's stand-in.
const Script kIntoSeasons = Script("wait 600\nkey esc\nwait 2000\nkey s\nwait 200\ntext 9056\nkey enter\n");
constexpr int kSignInMs = 2800;

// "ANN" with the seasons' levels and palace digits given, and the debug
// keys on for the S.
std::function<bool(const std::filesystem::path&)> PrepareSeasonsPlayer(std::array<int, 4> levels, int combo) {
  return [levels, combo](const std::filesystem::path& dir) {
    CPlayerStat record;
    record.m_SeasonGame.levelFini = levels;
    record.m_SeasonGame.comboMp = combo;
    record.m_SeasonGame.firstTime = 0;
    return testsupport::WritePlayerRecord(dir / "home" / "wimbel2" / kPlayDataFolder, "ANN", record) &&
           benchsupport::SetProgramSetting(dir / "home", "#DEBUGKEYS", "1");
  };
}

double gMeadow = 0;
double gFree = 0;

void BM_SeasonGuidedMeadow(benchmark::State& state) {
  // Spring chosen; after the demonstration the bird's first area clicked
  // with its own pot, over and over (each click refused: it is filled).
  Script script = kIntoSeasons + Script().Wait(12000).Click(seasontest::SeasonButtonX(season::kSpring),
                                                             seasontest::kSeasonButtonY).Wait(50000);
  for (int i = 0; i < 20; ++i) script.Then(seasontest::Paint(demoset::season::kSpringMeadow, 0, 0, 0, 700));
  script.Wait(600000);
  gMeadow = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kSeasons, script.Lines(),
                                                 std::chrono::milliseconds(kSignInMs + 64000), kMeasured,
                                                 PrepareSeasonsPlayer({0, 0, 0, 0}, 0), "9045");
}
BENCHMARK(BM_SeasonGuidedMeadow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SeasonFreePaintingPanels(benchmark::State& state) {
  // Spring's paint button in the palace, then the two panels' buttons.
  const int leftX = season::kToolColumnX + 40, leftY = season::kLeftSliderButtonY + 18;
  const int rightX = season::kRightSliderButtonX + 40, rightY = season::kRightSliderButtonY + 18;
  Script script = kIntoSeasons + Script().Wait(16000).Click(season::KidX(season::kSpring) + 60, season::kKidsTop + 80)
                                     .Wait(3000);
  for (int i = 0; i < 30; ++i) script.Click(leftX, leftY).Wait(500).Click(rightX, rightY).Wait(500);
  script.Wait(600000);
  gFree = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kSeasons, script.Lines(),
                                               std::chrono::milliseconds(kSignInMs + 21000), kMeasured,
                                               PrepareSeasonsPlayer({3, 0, 0, 0}, 1000), "9045");
}
BENCHMARK(BM_SeasonFreePaintingPanels)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured,
                                        {{"four seasons, the guided meadow", &gMeadow},
                                         {"four seasons, free painting with both panels moving", &gFree}});
}
