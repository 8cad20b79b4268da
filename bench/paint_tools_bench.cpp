// The paint tools' per-pixel work on the painting pads of the art corner
// (448 x 311) and of a full screen (640 x 480): the fill map made from a
// drawing, an overlay laid over it, one frame of the mop's wipe (half the
// screen's columns) and the brush recoloured through its mask. Each is
// compared with a copy of the same bytes (memcpy); the program prints the
// ratios.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/paintbrush.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/scene_screen.h"
#include "tests/support/temp_dir.h"

namespace {

// The brush reference in main is looked up as "BM_CopyPixels/96/128", so a change of these sizes
// must be made in that name too.
constexpr int kBrushWidth = 96, kBrushHeight = 128;

// A drawing: white with grey outlines every 24 pixels and coloured spots.
std::vector<uint16_t> Drawing(int width, int height) {
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int r = 255, g = 255, b = 255;
      // The outline test comes first, so a grid line stays grey even where it borders a coloured
      // cell. Cells are 24 pixels square and coloured where the cell numbers add up to a multiple
      // of 5: x = 30, y = 100 lies in cell 1, 4, whose sum 5 makes it a spot.
      if (x % 24 == 0 || y % 24 == 0) r = g = b = 60;
      else if ((x / 24 + y / 24) % 5 == 0) r = 200, g = 80, b = 30;
      pixels[static_cast<size_t>(y) * width + x] = static_cast<uint16_t>(rl_packrgb(r, g, b));
    }
  }
  return pixels;
}

void BM_PrepareFillMap(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const std::vector<uint16_t> drawing = Drawing(width, height);
  CDrawBuffer16 buffer;
  // The buffer is filled before the loop, so the timing covers the making of the map and not this
  // copy.
  buffer.Copy(drawing.data(), 0, 0, width, height, 0);
  const int line = rl_packrgb(50, 50, 50);
  for (auto _ : state) {
    buffer.PrepareBufferForFloodFill(line);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PrepareFillMap)->Args({448, 311})->Args({640, 480});

void BM_Overlay(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const std::vector<uint16_t> drawing = Drawing(width, height);
  CDrawBuffer16 buffer;
  buffer.Copy(drawing.data(), 0, 0, width, height, 0);
  for (auto _ : state) {
    // The drawing laid over is the same one the buffer was filled from, at the same size.
    buffer.CopyBufferTransparent(drawing.data(), width, height);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Overlay)->Args({448, 311})->Args({640, 480});

void BM_MopWipeFrame(benchmark::State& state) {
  const std::vector<uint16_t> drawing = Drawing(640, 480);
  CDrawBuffer16 buffer;
  buffer.Copy(drawing.data(), 0, 0, 640, 480, 0);
  for (auto _ : state) {
    // 320 of the 640 columns over 480 rows, which is why main sets this against the 320 x 480
    // copy.
    buffer.EraseColorsLeftToRight(320);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MopWipeFrame);

void BM_BrushRecolour(benchmark::State& state) {
  const testsupport::TempDir dir("paint-bench");
  const std::filesystem::path folder = dir.Path() / "bitmap" / "art";
  testsupport::WriteJpegFile(folder / "handBrsh.jpg",
                             testsupport::DrawRgb(kBrushWidth, kBrushHeight, [](int x, int y) {
                               return testsupport::Rgb8{static_cast<uint8_t>(150 + x % 50), static_cast<uint8_t>(110 + y % 40), 90};
                             }),
                             kBrushWidth, kBrushHeight, testsupport::FullQualityJpeg());
  testsupport::WriteJpegFile(folder / "brshMask.jpg",
                             testsupport::DrawRgb(kBrushWidth, kBrushHeight, [](int x, int y) {
                               // The upper half of the mask is black. Below it the grey climbs by
                               // 2 a column from 80 at x = 0 to 254 at x = 87, then starts again
                               // at 80 at x = 88, so the value never overflows its byte.
                               const auto v = static_cast<uint8_t>(y < kBrushHeight / 2 ? 0 : 80 + (x * 2) % 176);
                               return testsupport::Rgb8{v, v, v};
                             }),
                             kBrushWidth, kBrushHeight, testsupport::FullQualityJpeg());
  // Set before Setup, which names its pictures relative to this folder; the prefix needs its
  // closing slash.
  SetPictureFolderPrefix(dir.Path().string() + "/");
  CPaintbrush brush;
  brush.Setup("bitmap\\art\\handBrsh.jpg", "bitmap\\art\\brshMask.jpg", 0, 0, 0);
  int turn = 0;
  for (auto _ : state) {
    // Green runs from 40 to 103 and starts again after 64 turns, so no two calls in a row ask for
    // the same colour.
    brush.SetColor(200, 40 + (turn++ & 63), 90);
    benchmark::ClobberMemory();
  }
  // The prefix is shared by the whole program and would otherwise still name this benchmark's
  // temporary folder after it returns.
  SetPictureFolderPrefix("");
}
BENCHMARK(BM_BrushRecolour);

// The reference: a copy of as many pixels.
void BM_CopyPixels(benchmark::State& state) {
  const size_t count = static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(1));
  const std::vector<uint16_t> from(count, 0x1234);
  std::vector<uint16_t> to(count);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), count * sizeof(uint16_t));
    // Nothing reads the copied pixels, so without this and the clobber the compiler could drop the
    // memcpy.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
// One size for each kind of work measured: the pad, the full screen, the mop's 320 columns and the
// brush. The sizes become part of the benchmark's name, as in "BM_CopyPixels/320/480", and main
// finds its references by those names.
BENCHMARK(BM_CopyPixels)->Args({448, 311})->Args({640, 480})->Args({320, 480})->Args({kBrushWidth, kBrushHeight});

}  // namespace

int main(int argc, char** argv) {
  // The benchmarks above make no screen of their own, so this one is set up before they run and
  // lives until main returns.
  scenes::SceneScreen screen;
  if (!screen.Ok()) return 1;
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_PrepareFillMap/448/311", "BM_CopyPixels/448/311", "fill map of the 448 x 311 pad / copy");
    r.PrintRatio("BM_PrepareFillMap/640/480", "BM_CopyPixels/640/480", "fill map of the 640 x 480 pad / copy");
    r.PrintRatio("BM_Overlay/448/311", "BM_CopyPixels/448/311", "overlay of the 448 x 311 pad / copy");
    r.PrintRatio("BM_Overlay/640/480", "BM_CopyPixels/640/480", "overlay of the 640 x 480 pad / copy");
    r.PrintRatio("BM_MopWipeFrame", "BM_CopyPixels/320/480", "one mop-wipe frame (320 columns) / copy");
    r.PrintRatio("BM_BrushRecolour", "BM_CopyPixels/96/128", "brush recolour (96 x 128) / copy");
  });
}
