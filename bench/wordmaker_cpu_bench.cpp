// What the word maker costs while it plays, as a fraction of one core over
// 10 s:
//   - steering: the mixed test program (sign-in and hub stand-ins) opens
//     the word maker for a new player, whose introduction plays to its end;
//     a click starts the game, and the mouse then moves the falling pairs
//     left and right every 100 ms (relative moves) while they fall, land
//     and slide in anew; measured on the real clock after 30 s;
//   - the buckets screen's mosaic: 200 frames of the 640 x 480 picture put
//     coarse to fine (factor 16 down to 1, then whole), the frames of 10 s
//     at 20 a second, in-process; the reference is 200 plain full-screen
//     puts of the same picture.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/program_cpu.h"
#include "display/raster/raster.h"
#include "tests/support/scene_screen.h"
#include "words/wordmaker/fw_mosaic.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kFramesIn10s = 200;
constexpr int kMosaicStart = 16;

double gSteering = 0;
double gMosaic = 0;
double gPlainPuts = 0;

void BM_WordMakerSteering(benchmark::State& state) {
  std::string script = "wait 300\ntext 9045\nkey enter\nwait 300\ntext 5\nkey h\ntext 9025\nkey enter\n"
                       "wait 28000\nclick 320 240\nwait 1500\n";
  for (int i = 0; i < 300; ++i) script += "mrel 45 0\nwait 100\nmrel -45 0\nwait 100\n";
  gSteering =
      benchsupport::MeasureScriptedProgram(state, "Wimbel2-testgames", benchsupport::ClassStart("FWGAME"), script,
                                           std::chrono::seconds(30), std::chrono::seconds(10), {}, "9047,9045");
}
BENCHMARK(BM_WordMakerSteering)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

struct Picture {
  scenes::SceneScreen display;
  int screen = display.Buffer();
  std::vector<uint16_t> pixels;
  Picture() : pixels(size_t{kWidth} * kHeight) {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  }
};

// Seconds of processor time of 10 s of frames, over one core's 10 s.
double FractionOf10s(const benchmark::State& state, double seconds) {
  return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) / 10.0 : 0;
}

void BM_BucketsMosaic(benchmark::State& state) {
  Picture picture;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int frame = 0; frame < kFramesIn10s; ++frame) {
      PutPictureMosaic(picture.screen, picture.pixels.data(), kWidth, kHeight, kWidth,
                       std::max(kMosaicStart - frame, 1));
    }
  }
  gMosaic = FractionOf10s(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  state.counters["cpu_fraction_of_one_core"] = gMosaic;
}
BENCHMARK(BM_BucketsMosaic)->Unit(benchmark::kMillisecond);

void BM_PlainFullScreenPuts(benchmark::State& state) {
  Picture picture;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int frame = 0; frame < kFramesIn10s; ++frame) {
      rl_setactivebuffer(picture.screen);
      rl_setposition(0, kHeight - 1);
      rl_putimageopaque(picture.pixels.data(), kWidth, kHeight);
    }
  }
  gPlainPuts = FractionOf10s(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_PlainFullScreenPuts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("word maker, steering: %.4f of one core\n", gSteering);
  std::printf("buckets mosaic, 10 s of frames: %.4f of one core; / plain full-screen puts = %.2f\n", gMosaic,
              gPlainPuts > 0 ? gMosaic / gPlainPuts : 0.0);
  return 0;
}
