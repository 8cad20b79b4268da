// The processor time a program takes while it runs as a child of the
// benchmark: started in a folder with variables of its own, left to settle,
// then measured over a stretch of real time from /proc/<pid>/stat; and the
// scripted headless run of one of our programs that the "processor time
// over 10 s" benchmarks measure, checked as run_checks.h says.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/run_checks.h"
#include "players/record/player_stat.h"
#include "tests/support/screen_run.h"

namespace benchsupport {

// utime + stime of a process in clock ticks; -1 when it cannot be read.
inline long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold blanks.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = -1, stime = -1;
  // Field 3 (state) is the first here; utime and stime are fields 14 and 15.
  for (int n = 3; n <= 15 && fields >> field; ++n) {
    if (n == 14) utime = std::stol(field);
    if (n == 15) stime = std::stol(field);
  }
  return utime < 0 || stime < 0 ? -1 : utime + stime;
}

// This process's own processor time so far, in seconds (all its threads).
inline double OwnProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor time of each of a process's threads in nanoseconds, from
// /proc/<pid>/task/<tid>/schedstat: far finer than the clock ticks, which
// an idle program uses only a few of in 10 s.
inline std::map<std::string, long long> ThreadCpuNanoseconds(pid_t pid) {
  std::map<std::string, long long> threads;
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    long long ns = -1;
    if (in >> ns && ns >= 0) threads[task.path().filename().string()] = ns;
  }
  return threads;
}

// The processor seconds a process's threads used between two readings of
// ThreadCpuNanoseconds; below 0 when a thread of the first reading had
// ended by the second (its last part is not known).
inline double ThreadCpuSecondsBetween(const std::map<std::string, long long>& before,
                                      const std::map<std::string, long long>& after) {
  long long used = 0;
  for (const auto& [thread, ns] : before) {
    if (after.find(thread) == after.end()) return -1;
  }
  for (const auto& [thread, ns] : after) {
    const auto it = before.find(thread);
    used += ns - (it == before.end() ? 0 : it->second);
  }
  return static_cast<double>(used) * 1e-9;
}

// The longest a run may take to write the line its settle time counts from.
constexpr auto kLongestStart = std::chrono::seconds(120);

// Runs `program` in `folder` with `env` added to the environment (its
// standard error kept in the folder's "stderr.txt"), waits for
// `expect.settleFrom` in its debug log (when named) and then `settle`, and
// returns the fraction of one core it used over the next `measured`; then
// ends it. Below 0, with the reason in `error`, when it could not be
// started, ended before the measurement did, or did not show what `expect`
// asks (run_checks.h).
inline double MeasureProgramCpu(const std::string& program, const std::filesystem::path& folder,
                                const std::map<std::string, std::string>& env, std::chrono::milliseconds settle,
                                std::chrono::milliseconds measured, const RunExpectations& expect, std::string* error) {
  const std::filesystem::path errors = folder / "stderr.txt";
  const pid_t pid = fork();
  if (pid < 0) {
    *error = "the program could not be started";
    return -1;
  }
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (FILE* kept = std::freopen(errors.c_str(), "w", stderr)) (void)kept;
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  auto end = [pid] {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  };
  if (!expect.settleFrom.empty() &&
      !WaitForLine(expect.debugLog, expect.settleFrom, pid, std::chrono::milliseconds(kLongestStart))) {
    end();
    *error = "the program never wrote \"" + expect.settleFrom + "\" to its debug log";
    if (const auto dialog = DialogLine(FileTextFrom(errors))) *error += " (" + *dialog + ")";
    return -1;
  }
  std::this_thread::sleep_for(settle);
  const size_t logAtStart = FileSizeOf(expect.debugLog);
  const long before = CpuTicks(pid);
  const auto threadsBefore = ThreadCpuNanoseconds(pid);
  const auto start = std::chrono::steady_clock::now();
  std::thread beside;
  if (expect.beside) beside = std::thread(expect.beside);
  std::this_thread::sleep_for(measured);
  const long after = CpuTicks(pid);
  const auto threadsAfter = ThreadCpuNanoseconds(pid);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (beside.joinable()) beside.join();
  const size_t logAtEnd = FileSizeOf(expect.debugLog);
  const bool ranThrough = waitpid(pid, nullptr, WNOHANG) == 0;
  end();
  const std::string log = expect.debugLog.empty() ? std::string() : FileTextFrom(expect.debugLog);
  if (const auto dialog = DialogLine(FileTextFrom(errors)).value_or(DialogLine(log).value_or("")); !dialog.empty()) {
    *error = "the program showed a dialog: " + dialog;
    return -1;
  }
  if (before < 0 || after < 0 || !ranThrough) {
    *error = "the program ended early";
    return -1;
  }
  if (!expect.screen.empty()) {
    const std::string measuredLog = log.substr(0, std::min(log.size(), logAtEnd));
    if (const auto problem =
            ScreenProblem(measuredLog, expect.screen, expect.screenWhenMeasuring ? logAtStart : measuredLog.size(),
                          logAtEnd, !expect.screenWhenMeasuring)) {
      *error = *problem;
      return -1;
    }
  }
  // The threads' own times where every thread lived through the
  // measurement, else the process's clock ticks, which count ended
  // threads too.
  const double threadSeconds = ThreadCpuSecondsBetween(threadsBefore, threadsAfter);
  if (threadSeconds >= 0 && !threadsAfter.empty()) return threadSeconds / seconds;
  return static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
}

// The reference of what a program that waits costs: a loop on a thread of
// its own that sleeps until the next frame of a frame gate every `frame`
// (or a message that never comes), for `measured`; its processor time as a
// fraction of one core.
inline double SleepingLoopCpu(std::chrono::milliseconds frame, std::chrono::milliseconds measured) {
  using Clock = std::chrono::steady_clock;
  auto threadSeconds = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  double fraction = 0;
  std::thread loop([&] {
    std::mutex mutex;
    std::condition_variable ready;
    const double before = threadSeconds();
    const auto start = Clock::now();
    auto next = start;
    while (Clock::now() - start < measured) {
      next += frame;
      std::unique_lock lock(mutex);
      ready.wait_until(lock, next);
    }
    fraction = (threadSeconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
  });
  loop.join();
  return fraction;
}

// One of our programs run headless on the real clock in a fresh folder
// under /tmp, which holds its input script ("script.txt", from `script`)
// and its home (XDG_DATA_HOME "home"); `prepare` may lay more files into
// the folder first, and `moreEnv` adds variables. `expect` names what the
// run must show (its debug log is found in the home); when it names the
// line the settle time counts from, the script is held at that line too
// (it starts with an `await` of it). Returns the fraction of one core the
// program used over `measured` after `settle`, or below 0 with the reason
// in `error`. The folder is removed afterwards.
inline double MeasureScriptedProgramCpu(const std::string& program, const std::string& script,
                                        const std::map<std::string, std::string>& moreEnv,
                                        std::chrono::milliseconds settle, std::chrono::milliseconds measured,
                                        std::string* error,
                                        const std::function<bool(const std::filesystem::path&)>& prepare = {},
                                        RunExpectations expect = {}) {
  namespace fs = std::filesystem;
  if (access(program.c_str(), X_OK) != 0) {
    *error = fs::path(program).filename().string() + " not built";
    return -1;
  }
  char pattern[] = "/tmp/wimbel2-cpu-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    *error = "no temporary folder";
    return -1;
  }
  const fs::path dir = pattern;
  double fraction = -1;
  if (prepare && !prepare(dir)) {
    *error = "the program's folder could not be prepared";
  } else {
    const std::string& hold = expect.holdScriptAt.empty() ? expect.settleFrom : expect.holdScriptAt;
    std::ofstream(dir / "script.txt") << (hold.empty() ? "" : "await " + hold + "\n") << script;
    std::map<std::string, std::string> env = {{"WIMBEL2_HEADLESS", "1"},
                                              {"WIMBEL2_CLOCK", "real"},
                                              {"WIMBEL2_SCRIPT", (dir / "script.txt").string()},
                                              {"XDG_DATA_HOME", (dir / "home").string()}};
    for (const auto& [name, value] : moreEnv) env[name] = value;
    if (!expect.settleFrom.empty() || !expect.screen.empty()) expect.debugLog = dir / "home" / "wimbel2" / "OutLog.dat";
    fraction = MeasureProgramCpu(program, dir, env, settle, measured, expect, error);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return fraction;
}

// The folder of the running benchmark (the build's bin folder).
inline std::filesystem::path BinFolder() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// Sets one setting of the program folder under `home` (an XDG_DATA_HOME):
// its settings file, or the build's demo settings when it has none yet, with
// `tag`'s value replaced. False when neither can be read or the tag is not
// there.
inline bool SetProgramSetting(const std::filesystem::path& home, const std::string& tag, const std::string& value) {
  const std::filesystem::path own = home / "wimbel2" / "data" / "combine" / "PARAM.DAT";
  std::ifstream in(std::filesystem::exists(own) ? own
                                                : BinFolder().parent_path() / "data" / "combine" / "PARAM.DAT");
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t at = text.find(tag);
  if (at == std::string::npos) return false;
  text.replace(at, text.find_first_of("\r\n", at) - at, tag + " " + value);
  std::filesystem::create_directories(own.parent_path());
  std::ofstream(own) << text;
  return true;
}

// A program folder under `home` whose settings let the opening video be
// skipped at once. False when the demo settings are not built.
inline bool PrepareSkippableIntro(const std::filesystem::path& home) {
  return SetProgramSetting(home, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", "-1");
}

// One scripted run of a program of the build's bin folder, headless on the
// real clock, in a fresh temporary folder whose program folder lets the
// opening video be skipped: `prepare` (when given) adds to that folder,
// `standIns` names the mixed test program's stand-ins. `screen` is the
// start line of the screen measured (ClassStart("ARTGAME")). The script
// and `settle` count from the first screen's start (the sign-in screen's,
// or its stand-in's): a script that skips the opening video does so 600 ms
// after the video opened, however slowly the program started. With
// `settleFromScreen`, `settle` counts from `screen`'s own start instead (the
// script still from the first screen's): a screen measured at rest once
// its voices have ended, however long the way there took. Its processor
// time over `measured` after `settle`, as a fraction of one core, also
// stored in the benchmark's counter; -1 after the benchmark's error when it
// could not be measured or the run did not show `screen` (see
// run_checks.h). `beside` runs on a thread of its own while the
// measurement lasts (a reference measured in the same seconds).
inline double MeasureScriptedProgram(benchmark::State& state, const std::string& program, const std::string& screen,
                                     const std::string& script, std::chrono::milliseconds settle,
                                     std::chrono::milliseconds measured,
                                     const std::function<bool(const std::filesystem::path&)>& prepare = {},
                                     const std::string& standIns = "", bool settleFromScreen = false,
                                     const std::function<void()>& beside = {}) {
  std::map<std::string, std::string> env;
  if (!standIns.empty()) env["WIMBEL2_STAND_INS"] = standIns;
  RunExpectations expect;
  expect.beside = beside;
  expect.settleFrom = FirstScreenStart(standIns);
  expect.screen = screen;
  if (settleFromScreen) {
    expect.holdScriptAt = expect.settleFrom;
    expect.settleFrom = screen;
  }
  double fraction = -1;
  for (auto _ : state) {
    std::string error;
    fraction = MeasureScriptedProgramCpu((BinFolder() / program).string(), script, env, settle, measured, &error,
                                         [&prepare](const std::filesystem::path& dir) {
                                           return PrepareSkippableIntro(dir / "home") && (!prepare || prepare(dir));
                                         },
                                         expect);
    if (fraction < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["cpu_fraction_of_one_core"] = fraction;
  return fraction;
}

// The reference of the "processor time over 10 s" benchmarks: the sign-in
// list of the real program, idle.
inline double MeasureIdleSignInList(benchmark::State& state, std::chrono::milliseconds measured) {
  return MeasureScriptedProgram(state, "Wimbel2", ClassStart("COMBINERGAME"), "wait 600\nkey esc\nwait 600000\n",
                                std::chrono::seconds(6), measured, {}, "");
}

// Runs the program's benchmarks and, after them, the idle list over
// `measured`; then prints the idle list's figure and, for each measured
// screen (its label and where its figure is kept), its figure and its ratio
// to the idle list. 1 for arguments it does not know, and when a benchmark
// failed (its reason is printed).
inline int RunCpuBenchmarks(int argc, char** argv, std::chrono::milliseconds measured,
                            const std::vector<std::pair<const char*, const double*>>& screens) {
  double idle = 0;
  benchmark::RegisterBenchmark("BM_IdleSignInList",
                               [&idle, measured](benchmark::State& state) {
                                 idle = MeasureIdleSignInList(state, measured);
                               })
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->UseRealTime();
  return RunWithRatios(argc, argv, [&](const RatioReporter&) {
    std::printf("idle sign-in list: %.4f of one core\n", idle);
    for (const auto& [label, figure] : screens) {
      std::printf("%s: %.4f of one core; / the idle list = %.1f\n", label, *figure, idle > 0 ? *figure / idle : 0.0);
    }
  });
}

// A prepare step for MeasureScriptedProgram: a child "ANN" on the sign-in
// list and the debug keys on, so that the script's "key s" signs her in
// (a fresh program folder has nobody to sign in, and S is a debug key).
inline bool PrepareChildSignedInByS(const std::filesystem::path& dir) {
  if (!testsupport::WritePlayerRecord(dir / "home" / "wimbel2" / kPlayDataFolder, "ANN", CPlayerStat())) return false;
  // The debug keys on, for the S.
  return SetProgramSetting(dir / "home", "#DEBUGKEYS", "1");
}

}  // namespace benchsupport
