// One frame of the colouring book's pattern show once its colours drift:
// every one of 150 areas of the largest tile (the whole 640 x 330 picture)
// filled with its next colour, and the tile mirrored four ways over the
// 640 x 480 screen. The reference is one flood fill of an open 640 x 480
// screen; the program prints the ratio, and the frame's share of the
// show's 55 ms frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/ratio_reporter.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "painting/colpat/colpat_tile.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kTileWidth = 640, kTileHeight = 330;
// 15 x 10 cells: 150 areas, one seed each.
constexpr int kCellsAcross = 15, kCellsDown = 10;
constexpr double kFrameMs = 55.0;

int gScreen = -1;

uint16_t Line() { return static_cast<uint16_t>(rl_packrgb(16, 16, 16)); }

// The largest tile, every area coloured and the drift set up.
bool MakeDriftingTile(CPatternTile& tile) {
  std::vector<uint16_t> picture(static_cast<size_t>(kTileWidth) * kTileHeight, 0);
  for (int y = 0; y < kTileHeight; ++y) {
    for (int x = 0; x < kTileWidth; ++x) {
      const bool edge = x * kCellsAcross % kTileWidth < kCellsAcross || y * kCellsDown % kTileHeight < kCellsDown;
      if (edge) picture[static_cast<size_t>(y) * kTileWidth + x] = Line();
    }
  }
  if (!tile.Cut(picture.data(), kTileWidth, kTileHeight, kTileWidth, kTileHeight)) return false;
  std::srand(5);
  for (int pass = 0; pass < 3 * 400 && !tile.IsFull(); ++pass) tile.ColouringPass(Line());
  return tile.IsFull() && tile.SeedCount() == CPatternTile::kMaxSeeds;
}

void BM_DriftFrame(benchmark::State& state) {
  CPatternTile tile;
  if (!MakeDriftingTile(tile)) {
    state.SkipWithError("the tile did not fill");
    return;
  }
  for (auto _ : state) {
    tile.DriftStep(Line());
    tile.DrawTiled(gScreen, 640, 480);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DriftFrame);

// The reference: one fill of an open screen inside a frame.
void BM_FillScreen(benchmark::State& state) {
  std::vector<uint16_t> open(static_cast<size_t>(640) * 480, 0);
  for (int x = 0; x < 640; ++x) open[x] = open[static_cast<size_t>(479) * 640 + x] = Line();
  for (int y = 0; y < 480; ++y) open[static_cast<size_t>(y) * 640] = open[static_cast<size_t>(y) * 640 + 639] = Line();
  const uint16_t colours[2] = {static_cast<uint16_t>(rl_packrgb(200, 80, 40)),
                               static_cast<uint16_t>(rl_packrgb(40, 80, 200))};
  int turn = 0;
  for (auto _ : state) {
    FloodFillBuffer16(open.data(), 320, 240, 640, 480, colours[turn++ & 1], Line());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillScreen);

}  // namespace

int main(int argc, char** argv) {
  scenes::SceneScreen screen;
  if (!screen.Ok()) return 1;
  gScreen = screen.Buffer();
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_DriftFrame", "BM_FillScreen", "drift frame (150 fills of a 640 x 330 tile, tiling) / screen fill");
    const double ms = r.Seconds("BM_DriftFrame") * 1e3;
    if (ms > 0) std::printf("drift frame: %.2f ms, %.1f%% of the 55 ms frame\n", ms, 100.0 * ms / kFrameMs);
  });
}
