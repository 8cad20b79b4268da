// The flood fill of the colouring activities on a full 640x480 picture: an
// open field with a frame and a few outlined shapes, filled from a corner,
// and a picture of one-pixel cells (every other row cut by border pixels)
// whose fill leaves a seed in every cell. The reference is std::fill of the
// same 307,200 pixels; the program prints the ratio. A 1024x1024 picture of
// cells needs more seeds than the stack holds, which shows the cost of
// completing the fill by sweeping.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "display/vb/vb.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr uint16_t kBorder = 0x0000;
constexpr uint16_t kOpen = 0xFFFF;
constexpr uint16_t kFill = 0xF800;

std::vector<uint16_t> OpenField(int width, int height) {
  std::vector<uint16_t> p(static_cast<size_t>(width) * height, kOpen);
  auto frame = [&](int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x) p[y1 * width + x] = p[y2 * width + x] = kBorder;
    for (int y = y1; y <= y2; ++y) p[y * width + x1] = p[y * width + x2] = kBorder;
  };
  frame(0, 0, width - 1, height - 1);
  for (int i = 0; i < 12; ++i) frame(20 + i * 50, 40 + (i % 3) * 120, 50 + i * 50, 120 + (i % 3) * 120);
  return p;
}

std::vector<uint16_t> Cells(int width, int height) {
  std::vector<uint16_t> p(static_cast<size_t>(width) * height, kOpen);
  for (int y = 1; y < height; y += 2)
    for (int x = 1; x < width; x += 2) p[y * width + x] = kBorder;
  return p;
}

void RunFill(benchmark::State& state, const std::vector<uint16_t>& picture, int width, int height, int x, int y) {
  std::vector<uint16_t> work(picture.size());
  for (auto _ : state) {
    state.PauseTiming();
    work = picture;
    state.ResumeTiming();
    FloodFillBuffer16(work.data(), x, y, width, height, kFill, kBorder);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * width * height);
}

void BM_FloodFillScreen(benchmark::State& state) { RunFill(state, OpenField(kWidth, kHeight), kWidth, kHeight, 3, 3); }
BENCHMARK(BM_FloodFillScreen);

void BM_FloodFillScreenCells(benchmark::State& state) {
  RunFill(state, Cells(kWidth, kHeight), kWidth, kHeight, 0, 0);
}
BENCHMARK(BM_FloodFillScreenCells);

void BM_FloodFillBeyondTheSeedStack(benchmark::State& state) {
  RunFill(state, Cells(1024, 1024), 1024, 1024, 0, 0);
}
BENCHMARK(BM_FloodFillBeyondTheSeedStack)->Unit(benchmark::kMillisecond);

void BM_StdFillScreen(benchmark::State& state) {
  std::vector<uint16_t> work(static_cast<size_t>(kWidth) * kHeight, kOpen);
  for (auto _ : state) {
    std::fill(work.begin(), work.end(), kFill);
    benchmark::DoNotOptimize(work.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_StdFillScreen);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_FloodFillScreen", "BM_StdFillScreen", "full-screen fill / std::fill of the screen");
    r.PrintRatio("BM_FloodFillScreenCells", "BM_StdFillScreen", "full-screen fill of cells / std::fill of the screen");
  });
}
