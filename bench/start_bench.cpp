// What the program's start costs: Wimbel2 started in a fresh program
// folder (its first start, so the opening video plays whole before the list
// of players), headless on the real clock, on the build's demo set; its
// processor time over its first 1.5 s and over its first 10 s of real time.
// The reference is a loop that sleeps until the sign-in screen's next frame
// (every 55 ms) over the same time. The opening video's own work, each of
// its frames decoded and converted into a 16-bit screen once, is measured
// apart: the first 10 s should cost little more than that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/program_cpu.h"
#include "bench/ratio_reporter.h"
#include "platform/video.h"

namespace {

constexpr auto kFirstMoments = std::chrono::milliseconds(1500);
constexpr auto kFirstSeconds = std::chrono::seconds(10);
constexpr auto kSignInFrame = std::chrono::milliseconds(55);

double gMoments = -1, gSeconds = -1, gLoopMoments = -1, gLoopSeconds = -1, gVideo = -1;

// The start measured from the program's first moment: over 10 s the
// sign-in screen must have come; over the first moments it may not have.
double StartCpu(benchmark::State& state, std::chrono::milliseconds measured, bool screenCame) {
  benchsupport::RunExpectations expect;
  if (screenCame) expect.screen = benchsupport::ClassStart("COMBINERGAME");
  expect.screenWhenMeasuring = false;
  double fraction = -1;
  for (auto _ : state) {
    std::string error;
    fraction =
        benchsupport::MeasureScriptedProgramCpu((benchsupport::BinFolder() / "Wimbel2").string(), "wait 600000\n", {},
                                                std::chrono::milliseconds(0), measured, &error, {}, expect);
    if (fraction < 0) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["cpu_fraction_of_one_core"] = fraction;
  return fraction;
}

void BM_StartFirstMoments(benchmark::State& state) { gMoments = StartCpu(state, kFirstMoments, false); }
void BM_StartFirstSeconds(benchmark::State& state) { gSeconds = StartCpu(state, kFirstSeconds, true); }
void BM_SleepingLoopFirstMoments(benchmark::State& state) {
  for (auto _ : state) gLoopMoments = benchsupport::SleepingLoopCpu(kSignInFrame, kFirstMoments);
}
void BM_SleepingLoopFirstSeconds(benchmark::State& state) {
  for (auto _ : state) gLoopSeconds = benchsupport::SleepingLoopCpu(kSignInFrame, kFirstSeconds);
}

// The opening video of the demo set, every frame decoded and put into a
// 640x480 16-bit screen: its processor seconds.
void BM_OpeningVideoFrames(benchmark::State& state) {
  const std::string path = (benchsupport::BinFolder().parent_path() / "demo-media" / "video" / "signin.bik").string();
  std::vector<uint16_t> screen(640 * 480);
  for (auto _ : state) {
    const double before = benchsupport::OwnProcessCpuSeconds();
    platform::HBINK video = platform::BinkOpen(path.c_str(), 0);
    if (video == nullptr) {
      state.SkipWithError(platform::BinkGetError());
      return;
    }
    for (;;) {
      platform::BinkDoFrame(video);
      platform::BinkCopyToBuffer(video, screen.data(), 640 * 2, 480, 0, 0, platform::kBinkSurface565);
      benchmark::DoNotOptimize(screen.data());
      if (video->FrameNum >= video->Frames) break;
      platform::BinkNextFrame(video);
    }
    platform::BinkClose(video);
    gVideo = benchsupport::OwnProcessCpuSeconds() - before;
  }
}

BENCHMARK(BM_OpeningVideoFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartFirstMoments)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SleepingLoopFirstMoments)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_StartFirstSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SleepingLoopFirstSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void Report(const char* what, double seconds, double program, double loop) {
  if (program < 0) return;
  std::printf("%s: %.3f of one core (%.2f s of processor time); the sleeping loop %.4f; / it = %.0f\n", what, program,
              program * seconds, loop, loop > 0 ? program / loop : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter&) {
    Report("the first 1.5 s", 1.5, gMoments, gLoopMoments);
    Report("the first 10 s (opening video, then the list)", 10, gSeconds, gLoopSeconds);
    if (gVideo >= 0 && gSeconds >= 0) {
      std::printf("the opening video's frames decoded and converted: %.2f s of processor time; the first 10 s / it = "
                  "%.1f\n",
                  gVideo, gVideo > 0 ? gSeconds * 10 / gVideo : 0.0);
    }
  });
}
