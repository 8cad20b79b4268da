// What the painting and movie screens cost while the child does nothing:
// the mixed test program (headless on the real clock, on the build's demo
// set) resting on the colouring book, the art corner, the four seasons, the
// composition and the movie maker, each in a run of its own, its processor
// time measured over 30 s once its voices have ended; against the reference
// of a loop that sleeps until the next 55 ms frame, measured in the same
// seconds beside it. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"
#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Script;

constexpr auto kMeasured = std::chrono::seconds(30);
constexpr auto kFrame = std::chrono::milliseconds(55);
constexpr const char* kPlayer = "Tester";

// Each screen's figure, and the reference measured beside it.
struct AtRest {
  double screen = 0;
  double sleeping = 0;
};
AtRest gColouringBook, gArtCorner, gSeasons, gComposition, gMovieMaker;

// The player's record written with `fields`, and the debug keys on.
std::function<bool(const fs::path&)> PreparePlayer(const std::function<void(CPlayerStat&)>& fields) {
  return [fields](const fs::path& dir) {
    CPlayerStat record;
    if (fields) fields(record);
    return testsupport::WritePlayerRecord(dir / "home" / "wimbel2" / kPlayDataFolder, kPlayer, record) &&
           benchsupport::SetProgramSetting(dir / "home", "#DEBUGKEYS", "1");
  };
}

// From the sign-in stand-in (the record loaded) through the stand-ins and
// games of `ids`, in turn.
Script Through(std::initializer_list<int> ids) {
  Script script = Script().Wait(300).Key("l");
  for (const int id : ids) script.Text(std::to_string(id)).Key("enter").Wait(300);
  return script;
}

// The screen of class `game` reached by `script`, measured `settle` after
// it started (its voices over by then), and a loop sleeping until its next
// 55 ms frame in the same seconds.
void Measure(benchmark::State& state, AtRest& figures, const char* game, const Script& script,
             std::chrono::milliseconds settle, const std::function<bool(const fs::path&)>& prepare,
             const std::string& standIns) {
  figures.screen = benchsupport::MeasureScriptedProgram(
      state, "Wimbel2-testgames", benchsupport::ClassStart(game), script.Lines() + "wait 600000\n", settle, kMeasured,
      prepare, standIns, true, [&figures] { figures.sleeping = benchsupport::SleepingLoopCpu(kFrame, kMeasured); });
  state.counters["sleeping_loop_fraction_of_one_core"] = figures.sleeping;
}

// Picture 3 handed over by the word maker's stand-in; the welcome and the
// way to paint said; the hand resting on the picture.
void BM_ColouringBookAtRest(benchmark::State& state) {
  const Script script =
      Through({kGameIdWordMaker}) +
      Script().Text("3").Key("w").Text(std::to_string(kGameIdColouringBook)).Key("enter").Wait(300).Move(300, 200);
  Measure(state, gColouringBook, "COLPAT", script, std::chrono::seconds(11), PreparePlayer({}),
          std::to_string(kGameIdSignIn) + "," + std::to_string(kGameIdWordMaker) + "," + std::to_string(kGameIdBrain));
}
BENCHMARK(BM_ColouringBookAtRest)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A returning player's first picture: the opening over, its first shape
// drawn and named, the bird waiting for the child to click it.
void BM_ArtCornerAtRest(benchmark::State& state) {
  const Script script = Through({kGameIdArtCorner}).Move(300, 200);
  Measure(state, gArtCorner, "ARTGAME", script, std::chrono::seconds(28), PreparePlayer([](CPlayerStat& r) {
            r.m_ArtGame.firstTime = r.m_ArtGame.openingVo = r.m_ArtGame.shapeVo = 0;
          }),
          std::to_string(kGameIdSignIn) + "," + std::to_string(kGameIdHub));
}
BENCHMARK(BM_ArtCornerAtRest)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A returning player greeted, the seasons to choose from.
void BM_FourSeasonsAtRest(benchmark::State& state) {
  const Script script = Through({kGameIdFourSeasons}).Move(300, 200);
  Measure(state, gSeasons, "SEASONGAME", script, std::chrono::seconds(14), PreparePlayer([](CPlayerStat& r) {
            r.m_SeasonGame.firstTime = 0;
            r.m_SeasonGame.levelFini = {1, 0, 0, 0};
          }),
          std::to_string(kGameIdSignIn) + "," + std::to_string(kGameIdHub));
}
BENCHMARK(BM_FourSeasonsAtRest)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The home of a child with the first scene open and the demonstration
// seen, after the welcome and the status voice.
void BM_CompositionAtRest(benchmark::State& state) {
  const Script script = Through({kGameIdHub, kGameIdComposition}).Move(300, 200);
  Measure(state, gComposition, "COMPOSITIONGAME", script, std::chrono::seconds(15), PreparePlayer([](CPlayerStat& r) {
            r.SetBrainRewardStatus(9, kRewardEarnedAndAssigned);
            for (int item = 0; item < 6; ++item) r.SetItemStatus(9, item, kItemSeen);
            r.m_Composition.pictureStatus[0] = 1;
            r.m_Composition.pictureSource[0] = "ELECTRONIC_COLORING_BOOK";
            r.m_Composition.firstTimePlayerNonFreeMode = 0;
          }),
          std::to_string(kGameIdSignIn) + "," + std::to_string(kGameIdHub));
}
BENCHMARK(BM_CompositionAtRest)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The edit screen of a child whose first scene is earned, after the
// greeting.
void BM_MovieMakerAtRest(benchmark::State& state) {
  const Script script = Through({kGameIdComposition, kGameIdMovieMaker}).Move(300, 200);
  Measure(state, gMovieMaker, "MTSCENARIO5GAME", script, std::chrono::seconds(8), PreparePlayer([](CPlayerStat& r) {
            r.m_Composition.pictureStatus[0] = 2;
            r.m_Composition.currentPicture = 0;
            r.m_Composition.firstTimePlayer = 0;
          }),
          std::to_string(kGameIdSignIn) + "," + std::to_string(kGameIdComposition));
}
BENCHMARK(BM_MovieMakerAtRest)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter&) {
    const std::pair<const char*, const AtRest*> screens[] = {{"colouring book", &gColouringBook},
                                                             {"art corner", &gArtCorner},
                                                             {"four seasons", &gSeasons},
                                                             {"composition", &gComposition},
                                                             {"movie maker", &gMovieMaker}};
    bool measured = true;
    for (const auto& [label, figures] : screens) {
      if (figures->screen <= 0) continue;
      std::printf(
          "%s at rest: %.5f of one core; a loop sleeping until its next 55 ms frame, in the same seconds: "
          "%.5f; / it = %.2f\n",
          label, figures->screen, figures->sleeping, figures->sleeping > 0 ? figures->screen / figures->sleeping : 0.0);
      // A reference that cost nothing measured nothing.
      measured = measured && figures->sleeping > 0;
    }
    return measured;
  });
}
