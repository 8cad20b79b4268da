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
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMeasured = std::chrono::seconds(10);
// The opening video skipped and the list's spoken prompt over.
constexpr auto kSettle = std::chrono::seconds(6);
constexpr auto kSignInFrame = std::chrono::milliseconds(55);

double gProgram = 0;
double gPolling = 0;
double gSleeping = 0;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SignInListIdle(benchmark::State& state) {
  gProgram = benchsupport::MeasureScriptedProgram(state, "Wimbel2", benchsupport::ClassStart("COMBINERGAME"),
                                                  "wait 600\nkey esc\nwait 600000\n", kSettle, kMeasured);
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
  for (auto _ : state) gSleeping = benchsupport::SleepingLoopCpu(kSignInFrame, kMeasured);
  state.counters["cpu_fraction_of_one_core"] = gSleeping;
}
BENCHMARK(BM_SleepingLoopUntilNextFrame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter&) {
    std::printf("idle sign-in list: %.5f of one core\n", gProgram);
    std::printf("bare 1 ms polling loop: %.4f of one core; the list / it = %.2f\n", gPolling,
                gPolling > 0 ? gProgram / gPolling : 0.0);
    std::printf("loop sleeping until the next 55 ms frame: %.5f of one core; the list / it = %.2f\n", gSleeping,
                gSleeping > 0 ? gProgram / gSleeping : 0.0);
  });
}
