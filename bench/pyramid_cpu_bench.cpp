// What the block hunt costs while a board of 40 tiles is played: the mixed
// test program (headless on the real clock, on the build's demo set), whose
// hub stand-in hands over to the block hunt; the bird's demonstration of
// the 40-tile pyramid plays itself, pair by pair, with its hints blinking,
// and is measured over 10 s of real time as a fraction of one core. The
// idle sign-in list is the reference: the ratio to it is printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/program_cpu.h"
#include "players/record/player_stat.h"

namespace {

// A child on the sign-in list, whom the debug key S signs in (the debug
// keys on).
bool WriteChild(const std::filesystem::path& dir) {
  const std::filesystem::path data = dir / "home" / "wimbel2" / kPlayDataFolder;
  const std::filesystem::path folder = data / (std::string("ANN") + kRecordFolderSuffix);
  std::filesystem::create_directories(folder);
  FILE* file = std::fopen((folder / kRecordFileName).c_str(), "w");
  if (file == nullptr) return false;
  CPlayerStat().WriteRecordFile(file);
  std::fclose(file);
  std::ifstream in(folder / kRecordFileName);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string userTag = "#USERNAME ";
  if (text.rfind(userTag, 0) == 0) text.insert(userTag.size(), "ANN");
  std::ofstream(folder / kRecordFileName) << text;
  std::ofstream(data / "players.dat") << " ANN#!";
  // The debug keys on, for the S.
  const std::filesystem::path param = dir / "home" / "wimbel2" / "data" / "combine" / "PARAM.DAT";
  std::ifstream paramIn(param);
  std::string settings((std::istreambuf_iterator<char>(paramIn)), std::istreambuf_iterator<char>());
  const size_t at = settings.find("#DEBUGKEYS 0");
  if (at == std::string::npos) return false;
  settings.replace(at, 12, "#DEBUGKEYS 1");
  std::ofstream(param) << settings;
  return true;
}

constexpr auto kMeasured = std::chrono::seconds(10);

double gPlay = 0;

void BM_BlockHuntDemonstration(benchmark::State& state) {
  // Signed in (3 s), the game started, the demonstration chosen once the
  // start screen takes clicks; its board laid and its first lines said
  // before the measurement.
  const std::string script =
      "wait 600\nkey esc\nwait 2000\nkey s\nwait 200\ntext 9038\nkey enter\nwait 1500\nclick 520 130\n"
      "move 620 20\nwait 600000\n";
  gPlay = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", script, std::chrono::milliseconds(9000),
                                               kMeasured, WriteChild, "9045");
}
BENCHMARK(BM_BlockHuntDemonstration)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured, {{"block hunt, 40 tiles played", &gPlay}});
}
