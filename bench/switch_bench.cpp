// How long a child waits for the next screen: from the Enter that asks a
// stand-in for a game id to that game's first frame of its own, for every
// id the program has a class for, and for a stand-in under an id no game of
// the program has (the reference: what the hand-over itself costs, with a
// game that loads nothing).
//
// Each hand-over is one run of the mixed test program's code (the real
// game table with stand-ins) in a child process of its own, headless on the
// real clock, on the build's demo set: the sign-in screen is a stand-in, so
// the script's digits and Enter ask for the id after 2.5 s. The child hears
// of every presented frame; the first one presented while the player record
// names the id as the current game is the game's own (the loading clock the
// shell draws meanwhile comes before that). Its program-clock time, less the
// Enter's, goes back through a pipe, with the processor time the program
// used from its last frame before the Enter on (the hand-over's own work,
// which a loaded machine changes far less than the wall time). Each id's
// processor time is printed with its ratio to the median of the other ids'.
// For figures to compare, run it with --benchmark_repetitions=3
// --benchmark_enable_random_interleaving=true: each id's median, from runs
// mixed among the other ids', so that a machine whose load changes weighs
// on every id alike.
//
// The program fails (a message, exit code 1) when the reference id is a game
// of the program, or when an id never shows a frame of its own: then it did
// not measure what it names.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"
#include "platform/clock.h"
#include "platform/options.h"
#include "platform/present.h"
#include "platform/video_codec_load.h"
#include "shell/game/game_factory.h"
#include "shell/game/game_ids.h"
#include "shell/game/program_main.h"
#include "shell/game/ruzud_game.h"
#include "shell/program/game_table.h"
#include "tests/screens/games/test_games.h"

namespace {

namespace fs = std::filesystem;

// The Enter's time on the program clock: the start is over by then.
constexpr uint32_t kEnterMs = 2500;
// A hand-over that has not shown its game by then has failed.
constexpr auto kLongestRun = std::chrono::seconds(30);
// The reference: an id between the games' ids that no game has (the
// factory knows none under it), run by a stand-in.
constexpr int kStandInId = 9036;

// In the child: the id asked for, the pipe to the parent, and whether the
// stand-in had shown a frame before the Enter.
int gTarget = 0;
int gResultPipe = -1;
bool gReadyBeforeEnter = false;
// The process's processor time at the last frame before the Enter.
double gCpuBeforeEnterMs = 0;

double ProcessCpuMs() { return benchsupport::OwnProcessCpuSeconds() * 1000.0; }

int ClassIdOf(int id) {
  return id == kGameIdBrain1 || id == kGameIdBrain2 || id == kGameIdBrain3 ? static_cast<int>(kGameIdBrain) : id;
}

void OnPresent(const platform::FrameView&) {
  const uint32_t now = platform::timeGetTime();
  if (gpPlayerStat == nullptr) return;
  const int current = gpPlayerStat->GetCurrentGame();
  if (current != ClassIdOf(gTarget)) {
    if (now < kEnterMs) {
      gReadyBeforeEnter = true;
      gCpuBeforeEnterMs = ProcessCpuMs();
    }
    return;
  }
  // A start that ran past the Enter's time measured the start, not the hand-over.
  const int32_t took[2] = {gReadyBeforeEnter ? static_cast<int32_t>(now - kEnterMs) : -1,
                           static_cast<int32_t>(ProcessCpuMs() - gCpuBeforeEnterMs)};
  if (write(gResultPipe, took, sizeof took) != static_cast<ssize_t>(sizeof took)) std::_Exit(3);
  std::_Exit(0);
}

[[noreturn]] void RunChild(const fs::path& dir, int id, int pipe) {
  gTarget = id;
  gResultPipe = pipe;
  if (chdir(dir.c_str()) != 0) std::_Exit(126);
  setenv("WIMBEL2_HEADLESS", "1", 1);
  setenv("WIMBEL2_CLOCK", "real", 1);
  setenv("WIMBEL2_SCRIPT", (dir / "script.txt").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir / "home").c_str(), 1);
  // The run's options were read before main, in the benchmark's own folder.
  platform::ReloadOptionsFromEnvironment();
  if (getenv("SWITCH_DEBUG") == nullptr) {
    if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
  }
  RegisterActivities();
  RegisterStandIns({kGameIdSignIn, kStandInId});
  // The program's own sign-in screen opens the opening video at its start,
  // so the video module is loaded before any activity is; the stand-in
  // opens no video, so the module is loaded here as the program would have.
  std::string noVideos;
  (void)platform::LoadVideoCodec(&noVideos);
  platform::SetPresentListener(&OnPresent);
  RunWimbel2();
  std::_Exit(2);
}

// Milliseconds from the Enter to the first frame of `id`; below 0 with the
// reason in `error`. `cpuMs` gets the processor time used meanwhile.
double HandOverMs(int id, std::string* error, double* cpuMs) {
  char pattern[] = "/tmp/wimbel2-switch-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    *error = "no temporary folder";
    return -1;
  }
  const fs::path dir = pattern;
  std::string script = "wait " + std::to_string(kEnterMs) + "\n";
  for (const char digit : std::to_string(id)) script += std::string("key ") + digit + "\n";
  script += "key enter\nwait 60000\n";
  std::ofstream(dir / "script.txt") << script;
  int fds[2];
  double ms = -1;
  if (pipe(fds) != 0) {
    *error = "no pipe";
  } else {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      RunChild(dir, id, fds[1]);
    }
    close(fds[1]);
    pollfd wait{fds[0], POLLIN, 0};
    int32_t took[2] = {-1, 0};
    const int ready = poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(kLongestRun).count()));
    if (ready == 1 && read(fds[0], took, sizeof took) == static_cast<ssize_t>(sizeof took)) {
      if (took[0] >= 0) {
        ms = took[0];
        *cpuMs = took[1];
      } else {
        *error = "the start was not over at the Enter";
      }
    } else {
      *error = "no frame of the game came";
    }
    close(fds[0]);
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return ms;
}

void BM_HandOver(benchmark::State& state, int id) {
  for (auto _ : state) {
    std::string error;
    double cpuMs = 0;
    const double ms = HandOverMs(id, &error, &cpuMs);
    if (ms < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(ms / 1000.0);
    state.counters["cpu_ms"] = cpuMs;
  }
}

// The ids the program has a class for, but the sign-in screen's, which the
// program opens with; `standInIsAGame` tells whether the reference's id is
// among them.
std::vector<int> ProgramIds(bool* standInIsAGame) {
  ClearGameClasses();
  RegisterActivities();
  std::vector<int> ids;
  for (int id = kGameIdWordMaker; id <= kGameIdMovieMaker; ++id) {
    if (id != kGameIdSignIn && IsGameClassRegistered(id)) ids.push_back(id);
  }
  *standInIsAGame = IsGameClassRegistered(kStandInId);
  ClearGameClasses();
  return ids;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string NameOf(int id) { return "BM_HandOver/" + std::to_string(id); }
// The name the reporter keeps a run's time under.
std::string ReportedNameOf(int id) { return NameOf(id) + "/iterations:1/manual_time"; }

}  // namespace

int main(int argc, char** argv) {
  bool standInIsAGame = false;
  const std::vector<int> ids = ProgramIds(&standInIsAGame);
  if (standInIsAGame) {
    std::fprintf(stderr, "bench-switch: the reference id %d is a game of the program; it must be an id no game has\n",
                 kStandInId);
    return 1;
  }
  for (const int id : ids) {
    benchmark::RegisterBenchmark(NameOf(id).c_str(), BM_HandOver, id)->UseManualTime()->Iterations(1)->Unit(
        benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark(NameOf(kStandInId).c_str(), BM_HandOver, kStandInId)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  return benchsupport::RunWithRatios(argc, argv, [&ids](const benchsupport::RatioReporter& r) {
    const double reference = r.Seconds(ReportedNameOf(kStandInId)) * 1000;
    std::printf("\nEnter to the game's first own frame (the stand-in's hand-over, id %d: %.0f ms, %.0f ms of "
                "processor time)\n",
                kStandInId, reference, r.Counter(ReportedNameOf(kStandInId), "cpu_ms"));
    std::map<int, double> cpuMs;
    for (const int id : ids) {
      if (r.Seconds(ReportedNameOf(id)) > 0) cpuMs[id] = r.Counter(ReportedNameOf(id), "cpu_ms");
    }
    int over100 = 0, over50 = 0;
    for (const auto& [id, cpu] : cpuMs) {
      const double ms = r.Seconds(ReportedNameOf(id)) * 1000;
      over100 += ms >= 100 ? 1 : 0;
      over50 += ms >= 50 ? 1 : 0;
      std::vector<double> others;
      for (const auto& [other, otherCpu] : cpuMs) {
        if (other != id) others.push_back(otherCpu);
      }
      const double median = Median(others);
      std::printf("  %d: %.0f ms, / the stand-in = %.2f; processor %.0f ms, / the median of the other ids (%.0f ms) = %.2f\n",
                  id, ms, reference > 0 ? ms / reference : 0.0, cpu, median, median > 0 ? cpu / median : 0.0);
    }
    std::printf("%zu ids measured: %d at 100 ms or more, %d at 50 ms or more\n", cpuMs.size(), over100, over50);
  });
}
