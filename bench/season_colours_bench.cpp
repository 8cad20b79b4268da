// The four seasons' saved colours painted back onto the pad: spring's 95
// areas filled from their seeds (on the grid of twenty cells the demo's
// free-painting picture has, each cell outlined in its own colour), against
// one fill of the whole pad. The program prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "bench/ratio_reporter.h"
#include "display/raster/raster.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/paint_rules.h"
#include "painting/season/season_colours.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kPadWidth = 640, kPadHeight = 480;

// The cell of the grid under a screen point, or -1 outside every cell.
int GridCell(int x, int y) {
  if (x < 95 || y < 21) return -1;
  const int column = (x - 95) / 100, row = (y - 21) / 66;
  if (column > 4 || row > 3 || (x - 95) % 100 >= 92 || (y - 21) % 66 >= 58) return -1;
  return row * 5 + column;
}

PaintColour CellColour(int cell) { return {40 + 10 * cell, 200 - 6 * cell, 100 + 7 * (cell % 5)}; }

// White cells outlined in their own colour, on white (stored bottom row
// first, as the pad keeps it).
std::vector<uint16_t> GridPicture() {
  std::vector<uint16_t> pixels(static_cast<size_t>(kPadWidth) * kPadHeight, static_cast<uint16_t>(rl_packrgb(255, 255, 255)));
  for (int y = 0; y < kPadHeight; ++y) {
    for (int x = 0; x < kPadWidth; ++x) {
      const int cell = GridCell(x, y);
      if (cell < 0) continue;
      const bool edge = GridCell(x - 2, y) != cell || GridCell(x + 2, y) != cell || GridCell(x, y - 2) != cell ||
                        GridCell(x, y + 2) != cell;
      if (!edge) continue;
      const auto c = CellColour(cell);
      pixels[static_cast<size_t>(kPadHeight - 1 - y) * kPadWidth + x] = static_cast<uint16_t>(rl_packrgb(c.red, c.green, c.blue));
    }
  }
  return pixels;
}

std::optional<PaintColour> GridMask(int x, int y) {
  const int cell = GridCell(x, y);
  if (cell < 0) return std::nullopt;
  const auto c = CellColour(cell);
  return PaintColour{c.red, c.green, c.blue};
}

void BM_PaintSpringsSavedColours(benchmark::State& state) {
  scenes::SceneScreen screen;
  const std::vector<uint16_t> picture = GridPicture();
  CDrawBuffer16 pad;
  pad.Copy(picture.data(), 0, 0, kPadWidth, kPadHeight, CDrawBuffer16::kOpaque);
  const std::vector<int> colours(static_cast<size_t>(season::ColourFileCount(season::kSpring)), rl_packrgb(200, 30, 30));
  for (auto _ : state) {
    pad.ResetOrigBuffer();
    benchmark::DoNotOptimize(season::PaintSavedColours(pad, season::kSpring, colours, GridMask));
  }
}
BENCHMARK(BM_PaintSpringsSavedColours);

void BM_OneFillOfThePad(benchmark::State& state) {
  scenes::SceneScreen screen;
  const std::vector<uint16_t> blank(static_cast<size_t>(kPadWidth) * kPadHeight, static_cast<uint16_t>(rl_packrgb(255, 255, 255)));
  CDrawBuffer16 pad;
  pad.Copy(blank.data(), 0, 0, kPadWidth, kPadHeight, CDrawBuffer16::kOpaque);
  const int red = rl_packrgb(200, 30, 30), border = rl_packrgb(50, 50, 50);
  for (auto _ : state) {
    pad.ResetOrigBuffer();
    FillDrawingAt(pad, 320, 240, red, border);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OneFillOfThePad);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_PaintSpringsSavedColours", "BM_OneFillOfThePad",
                 "spring's saved colours (95 fills) / one fill of the pad");
  });
}
