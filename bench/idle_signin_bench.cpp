// What the program costs while nobody touches it: the program itself
// (Wimbel2 on the build's demo set, headless on the real clock) resting on
// the sign-in list, against two loops that only wait, one run after the
// other: the bare loop that looks for work once a millisecond (as the main
// loop once did), and a loop that sleeps until the sign-in screen's next
// frame is due (every 55 ms). Each is the process's or thread's processor
// time over 10 s of real time, as a fraction of one core; the ratios are
// printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kMeasured = std::chrono::seconds(10);
// The opening video skipped and the list's spoken prompt over.
constexpr auto kSettle = std::chrono::seconds(6);
constexpr auto kSignInFrame = std::chrono::milliseconds(55);

double gProgram = 0;
double gPolling = 0;
double gSleeping = 0;

fs::path BinFolder() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

// utime + stime of a process in clock ticks; -1 when it cannot be read.
long CpuTicks(pid_t pid) {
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

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A program folder whose settings let the opening video be skipped at once.
bool PrepareProgramFolder(const fs::path& home) {
  std::ifstream in(BinFolder().parent_path() / "data" / "combine" / "PARAM.DAT");
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string tag = "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO";
  const size_t at = text.find(tag);
  if (at == std::string::npos) return false;
  text.replace(at, text.find_first_of("\r\n", at) - at, tag + " -1");
  fs::create_directories(home / "wimbel2" / "data" / "combine");
  std::ofstream(home / "wimbel2" / "data" / "combine" / "PARAM.DAT") << text;
  return true;
}

void BM_SignInListIdle(benchmark::State& state) {
  const fs::path program = BinFolder() / "Wimbel2";
  if (access(program.c_str(), X_OK) != 0) {
    state.SkipWithError("Wimbel2 not built");
    return;
  }
  char pattern[] = "/tmp/wimbel2-idle-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  if (!PrepareProgramFolder(dir / "home")) {
    state.SkipWithError("the demo set's settings are not built");
    return;
  }
  std::ofstream(dir / "script.txt") << "wait 600\nkey esc\nwait 600000\n";
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(126);
      setenv("WIMBEL2_HEADLESS", "1", 1);
      setenv("WIMBEL2_CLOCK", "real", 1);
      setenv("WIMBEL2_SCRIPT", (dir / "script.txt").c_str(), 1);
      setenv("XDG_DATA_HOME", (dir / "home").c_str(), 1);
      if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(kSettle);
    const long before = CpuTicks(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(kMeasured);
    const long after = CpuTicks(pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const bool ranThrough = waitpid(pid, nullptr, WNOHANG) == 0;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (before < 0 || after < 0 || !ranThrough) {
      state.SkipWithError("the program ended early");
      break;
    }
    gProgram = static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  }
  state.counters["cpu_fraction_of_one_core"] = gProgram;
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_SignInListIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The reference loops run on a thread of their own, measured by its time.
template <typename Wait>
double LoopCpu(Wait wait) {
  double fraction = 0;
  std::thread loop([&] {
    const double before = ThreadCpuSeconds();
    const auto start = Clock::now();
    while (Clock::now() - start < kMeasured) wait();
    fraction = (ThreadCpuSeconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
  });
  loop.join();
  return fraction;
}

// Waits for a message that never comes, a millisecond at a time.
void BM_PollingLoopEveryMillisecond(benchmark::State& state) {
  std::mutex mutex;
  std::condition_variable ready;
  for (auto _ : state) {
    gPolling = LoopCpu([&] {
      std::unique_lock lock(mutex);
      ready.wait_for(lock, std::chrono::milliseconds(1));
    });
  }
  state.counters["cpu_fraction_of_one_core"] = gPolling;
}
BENCHMARK(BM_PollingLoopEveryMillisecond)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Sleeps until the next frame of a 55 ms frame gate, or a message.
void BM_SleepingLoopUntilNextFrame(benchmark::State& state) {
  std::mutex mutex;
  std::condition_variable ready;
  for (auto _ : state) {
    auto next = Clock::now();
    gSleeping = LoopCpu([&] {
      next += kSignInFrame;
      std::unique_lock lock(mutex);
      ready.wait_until(lock, next);
    });
  }
  state.counters["cpu_fraction_of_one_core"] = gSleeping;
}
BENCHMARK(BM_SleepingLoopUntilNextFrame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("idle sign-in list: %.4f of one core\n", gProgram);
  std::printf("bare 1 ms polling loop: %.4f of one core; the list / it = %.2f\n", gPolling,
              gPolling > 0 ? gProgram / gPolling : 0.0);
  std::printf("loop sleeping until the next 55 ms frame: %.5f of one core; the list / it = %.1f\n", gSleeping,
              gSleeping > 0 ? gProgram / gSleeping : 0.0);
  return 0;
}
