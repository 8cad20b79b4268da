// What the movie maker costs, as a fraction of one core over 10 s: the
// mixed test program (sign-in and composition stand-ins) hands over to the
// movie maker for a child whose first scene is earned; measured on the real
// clock after 6 s, against the idle sign-in list: the edit screen idle, a
// movie of 20 critters walking their paths (Play pressed as it starts), the
// demonstration a first-time player is shown, and the same movie playing on
// the sound stage while the voice is recorded (silence, headless) from 19 s on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/program_cpu.h"
#include "tests/support/media_files.h"
#include "tests/support/movie_bytes.h"

namespace {

constexpr auto kMeasured = std::chrono::seconds(10);
constexpr const char* kStandIns = "9047,9058";
const std::string kMovieMaker = benchsupport::ClassStart("MTSCENARIO5GAME");
// The sign-in stand-in's child, her record loaded, handed over as the
// composition game does.
constexpr const char* kIntoTheMovieMaker = "wait 300\nkey l\ntext 9058\nkey enter\nwait 300\ntext 9059\nkey enter\n";

double gStage = 0;
double gPlaying = 0;
double gDemo = 0;
double gRecording = 0;
// On to the sound stage once the greeting is over; record asked and
// confirmed once its explanation and blinking are over.
constexpr const char* kRecordOnStage =
    "wait 7000\nclick 395 414\nwait 9000\nclick 422 422\nwait 1000\nclick 422 422\nwait 600000\n";
// The Play button.
constexpr const char* kPressPlay = "click 334 414\n";

bool PrepareChildSeen(const std::filesystem::path& dir, int firstTimePlayer) {
  CPlayerStat record;
  record.m_Composition.pictureStatus[0] = 2;
  record.m_Composition.currentPicture = 0;
  record.m_Composition.firstTimePlayer = firstTimePlayer;
  return testsupport::WritePlayerRecord(dir / "home" / "wimbel2" / kPlayDataFolder, "Tester", record);
}

bool PrepareChild(const std::filesystem::path& dir) { return PrepareChildSeen(dir, 0); }

// A child in the movie maker for the first time: the demonstration runs.
bool PrepareNewChild(const std::filesystem::path& dir) { return PrepareChildSeen(dir, 1); }

// And her first movie: 20 frogs in four rows, each hopping to and fro for
// 30 s, a point every 55 ms.
bool PrepareChildWithMovie(const std::filesystem::path& dir) {
  if (!PrepareChild(dir)) return false;
  std::vector<testsupport::SpriteRecord> records;
  for (int i = 0; i < 20; ++i) {
    testsupport::SpriteRecord frog;
    frog.endFrame = 15;
    frog.enable = frog.anim = 1;
    frog.x = frog.placedX = 140 + 90 * (i % 5);
    frog.y = frog.placedY = 60 + 75 * (i / 5);
    frog.heightOrig = 40;
    frog.sizeOrig = 0.8f;
    frog.advanceFrame = 1;
    for (int p = 0; p < 545; ++p) frog.path.push_back({55, (p / 20) % 2 ? -2 : 2, 0, 1, 0, 0.8f});
    frog.end = static_cast<int>(frog.path.size()) - 1;
    frog.total = 55 * frog.end;
    records.push_back(frog);
  }
  const std::filesystem::path movie = dir / "home" / "wimbel2" / kPlayDataFolder / "Tester.REC" / "movie00.dat";
  testsupport::WriteText(movie.string(), testsupport::MovieBytes(0, 1, records));
  return true;
}

void BM_MovieStageCpu(benchmark::State& state) {
  gStage = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kMovieMaker,
                                                std::string(kIntoTheMovieMaker) + "wait 600000\n",
                                                std::chrono::seconds(6), kMeasured, PrepareChild, kStandIns);
}
BENCHMARK(BM_MovieStageCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_MoviePlayingCpu(benchmark::State& state) {
  gPlaying = benchsupport::MeasureScriptedProgram(
      state, "Wimbel2-testgames", kMovieMaker,
      std::string(kIntoTheMovieMaker) + "wait 1500\n" + kPressPlay + "wait 600000\n", std::chrono::seconds(6),
      kMeasured, PrepareChildWithMovie, kStandIns);
}
BENCHMARK(BM_MoviePlayingCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_MovieDemoCpu(benchmark::State& state) {
  gDemo = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", kMovieMaker,
                                               std::string(kIntoTheMovieMaker) + "wait 600000\n",
                                               std::chrono::seconds(6), kMeasured, PrepareNewChild, kStandIns);
}
BENCHMARK(BM_MovieDemoCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_MovieRecordingCpu(benchmark::State& state) {
  gRecording = benchsupport::MeasureScriptedProgram(
      state, "Wimbel2-testgames", kMovieMaker, std::string(kIntoTheMovieMaker) + kRecordOnStage,
      std::chrono::seconds(19), kMeasured, PrepareChildWithMovie, kStandIns);
}
BENCHMARK(BM_MovieRecordingCpu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunCpuBenchmarks(argc, argv, kMeasured,
                                        {{"the movie maker's stage, idle", &gStage},
                                         {"20 critters playing", &gPlaying},
                                         {"the first-time demonstration", &gDemo},
                                         {"recording while 20 critters play", &gRecording}});
}
