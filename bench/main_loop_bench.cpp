// The main loop's processor use while a game gates its frames at 50 ms: the
// mixed test program (Wimbel2-testgames, built with the tests) opens with
// the sign-in screen's stand-in, which fills and presents the screen every
// 50 ms, headless on the real clock on the build's demo set, and the
// process's processor time over 10 s of real time is reported as a
// fraction of one core. A loop that spun between frames would show about
// 1.0. The run fails when a message box holds the program, when the
// stand-in is not the screen running during the measurement, or when the
// program used no processor time at all (it ran no frames).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"

namespace {

constexpr auto kWarmUp = std::chrono::milliseconds(1000);
constexpr auto kMeasured = std::chrono::seconds(10);

double gFraction = -1;

void BM_MainLoopCpuWhileGatingFrames(benchmark::State& state) {
  gFraction = benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::StandInStart(9047),
                                                   "wait 600000\n", kWarmUp, kMeasured, {}, "9047");
  if (gFraction == 0) state.SkipWithError("the program used no processor time: it ran no frames");
}
BENCHMARK(BM_MainLoopCpuWhileGatingFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter&) {
    std::printf("main loop, frames gated at 50 ms: %.4f of one core over %lld s\n", gFraction,
                static_cast<long long>(kMeasured.count()));
  });
}
