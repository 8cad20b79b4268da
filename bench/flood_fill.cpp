// The flood fill of the colouring activities against a plain scanline fill
// (the same spans and seeds, on a stack that never runs out) on three
// pictures: a 640x480 line drawing filled from a corner of its field, a
// 640x480 picture of one-pixel cells (every other row cut by border pixels,
// so the fill leaves a seed in every cell) and a 1024x1024 one; both need
// more seeds at once than the fill's stack holds, the line drawing does
// not. The program prints the ratio on each picture, and std::fill of the
// screen for scale. It fails when the two fills give different pictures, or
// when a picture of cells stays within the stack (or the line drawing does
// not): then it did not measure what it names. On a busy machine,
// --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// gives steadier ratios (medians of runs mixed among each other).
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "display/vb/vb.h"
#include "tests/support/scanline_fill.h"

namespace {

constexpr uint16_t kBorder = 0x0000;
constexpr uint16_t kOpen = 0xFFFF;
constexpr uint16_t kFill = 0xF800;

struct Picture {
  const char* name;  // the benchmarks' names end in it
  int width, height;
  int x, y;  // the seed
  std::vector<uint16_t> pixels;
  bool beyondTheStack;
};

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = {
      {"Screen", 640, 480, 3, 3, testsupport::LineDrawingPicture(640, 480, kOpen, kBorder), false},
      {"ScreenCells", 640, 480, 0, 0, testsupport::OnePixelCellsPicture(640, 480, kOpen, kBorder), true},
      {"BeyondTheSeedStack", 1024, 1024, 0, 0, testsupport::OnePixelCellsPicture(1024, 1024, kOpen, kBorder), true},
  };
  return pictures;
}

// The colours as the program's fill gets them: values of the run, not
// constants the compiler could build into the plain fill alone.
uint16_t gFill = kFill;
uint16_t gBorder = kBorder;

void ProgramFill(uint16_t* pixels, const Picture& p) {
  FloodFillBuffer16(pixels, p.x, p.y, p.width, p.height, gFill, gBorder);
}

void PlainFill(uint16_t* pixels, const Picture& p) {
  testsupport::ScanlineFill(pixels, p.width, p.height, p.x, p.y, gFill, gBorder);
}

void RunFill(benchmark::State& state, const Picture& picture, void (*fill)(uint16_t*, const Picture&)) {
  std::vector<uint16_t> work(picture.pixels.size());
  for (auto _ : state) {
    state.PauseTiming();
    work = picture.pixels;
    state.ResumeTiming();
    fill(work.data(), picture);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * picture.width * picture.height);
}

void BM_StdFillScreen(benchmark::State& state) {
  std::vector<uint16_t> work(static_cast<size_t>(640) * 480, kOpen);
  for (auto _ : state) {
    std::fill(work.begin(), work.end(), kFill);
    benchmark::DoNotOptimize(work.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480);
}
BENCHMARK(BM_StdFillScreen);

// Both fills on every picture give the same pixels, and the pictures of
// cells, only they, need more seeds than the stack holds; else a message
// and false.
bool PicturesMeasureWhatTheyName() {
  bool ok = true;
  for (const Picture& p : Pictures()) {
    std::vector<uint16_t> ours = p.pixels, plain = p.pixels;
    ProgramFill(ours.data(), p);
    const size_t most = testsupport::ScanlineFill(plain.data(), p.width, p.height, p.x, p.y, kFill, kBorder);
    if (ours != plain) {
      std::fprintf(stderr, "flood fill: the fills of %s differ\n", p.name);
      ok = false;
    }
    if ((most > static_cast<size_t>(kFillStackSeeds)) != p.beyondTheStack) {
      std::fprintf(stderr, "flood fill: %s needs %zu seeds at once, the stack holds %d\n", p.name, most,
                   kFillStackSeeds);
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::DoNotOptimize(&gFill);
  benchmark::DoNotOptimize(&gBorder);
  if (!PicturesMeasureWhatTheyName()) return 1;
  for (const Picture& p : Pictures()) {
    const auto unit = p.beyondTheStack ? benchmark::kMillisecond : benchmark::kMicrosecond;
    benchmark::RegisterBenchmark((std::string("BM_FloodFill") + p.name).c_str(), RunFill, std::cref(p), &ProgramFill)
        ->Unit(unit);
    benchmark::RegisterBenchmark((std::string("BM_ScanlineFill") + p.name).c_str(), RunFill, std::cref(p), &PlainFill)
        ->Unit(unit);
  }
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    for (const Picture& p : Pictures()) {
      const std::string label = std::string("fill / plain scanline fill, ") + p.name;
      r.PrintRatio(std::string("BM_FloodFill") + p.name, std::string("BM_ScanlineFill") + p.name, label.c_str());
    }
    r.PrintRatio("BM_FloodFillScreen", "BM_StdFillScreen", "fill of the line drawing / std::fill of the screen");
  });
}
