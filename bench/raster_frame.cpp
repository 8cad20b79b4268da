// One full-screen frame in blit mode, as a screen draws it: a 640x480
// background put opaque into the screen buffer, 30 transparent 64x64
// sprites, and the copy to the screen with `rl_blittoscreen`. The reference
// is a memcpy of the same 614,400 bytes; the program prints the frame's
// time and its ratio to that copy.
//
// The frame is presented through platform::PresentFrame; where it is still
// the placeholder that does nothing, the figure covers the library's work
// only, not the window's texture upload.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "display/raster/raster.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSpriteSize = 64;
constexpr int kSprites = 30;
constexpr size_t kFrameBytes = size_t{kWidth} * kHeight * 2;

struct Scene {
  scenes::SceneScreen display;
  int screen = display.Buffer();
  std::vector<uint16_t> background;
  std::vector<uint16_t> sprite;  // a disc: its corners are transparent

  Scene() {
    background.resize(size_t{kWidth} * kHeight);
    for (size_t i = 0; i < background.size(); ++i) background[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
    sprite.resize(size_t{kSpriteSize} * kSpriteSize);
    const int r = kSpriteSize / 2;
    for (int y = 0; y < kSpriteSize; ++y)
      for (int x = 0; x < kSpriteSize; ++x) {
        const int dx = x - r, dy = y - r;
        sprite[y * kSpriteSize + x] = dx * dx + dy * dy < r * r ? static_cast<uint16_t>(0x8000 | (x * 64 + y)) : 0;
      }
  }
};

void BM_RasterFrame(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    rl_setactivebuffer(scene.screen);
    rl_setposition(0, kHeight - 1);
    rl_putimageopaque(scene.background.data(), kWidth, kHeight);
    for (int i = 0; i < kSprites; ++i) {
      const int x = (i * 97) % (kWidth - kSpriteSize);
      const int y = (i * 61) % (kHeight - kSpriteSize);
      rl_setposition(x, y + kSpriteSize - 1);
      rl_putimagetransparent(scene.sprite.data(), kSpriteSize, kSpriteSize);
    }
    rl_blittoscreen(0, kWidth - 1, 0, kHeight - 1, 0, kHeight - 1);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(BM_RasterFrame);

void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
}
BENCHMARK(BM_MemcpyFrame);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_RasterFrame", "BM_MemcpyFrame", "frame / memcpy of the same 614400 bytes");
  });
}
