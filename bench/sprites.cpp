// Drawing 100 transparent 64x64 sprites into a 640x480 buffer through
// CSprite::Draw (clipped, pixel 0 transparent), and the same with the
// brightened copy. The reference is the raster library's clipped put of the
// same pixels without the sprite record; the program prints the ratio.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSize = 64;
constexpr int kSprites = 100;

struct Scene {
  scenes::SceneScreen display;
  int screen = display.Buffer();
  std::vector<uint16_t> disc;  // a disc: its corners are transparent
  std::vector<std::unique_ptr<CSprite>> sprites;

  Scene() {
    CSprite::SetupStatics(screen);
    disc.resize(size_t{kSize} * kSize);
    const int r = kSize / 2;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const int dx = x - r, dy = y - r;
        disc[y * kSize + x] = dx * dx + dy * dy < r * r ? static_cast<uint16_t>(0x8000 | (x * 64 + y)) : 0;
      }
    for (int i = 0; i < kSprites; ++i) {
      sprites.push_back(std::make_unique<CSprite>());
      sprites.back()->FSetSprite(kSize, kSize, disc.data(), 0, 0, kSize, kSize, 0, 2);
    }
  }
  ~Scene() { ReleaseAllSprites(); }
  // Spread over the screen, some across its edges.
  static int X(int i) { return (i * 97) % (kWidth + kSize) - kSize / 2; }
  static int Y(int i) { return (i * 61) % (kHeight + kSize) - kSize / 2; }
};

void BM_SpriteDraw(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    for (int i = 0; i < kSprites; ++i) scene.sprites[i]->Draw(Scene::X(i), Scene::Y(i), scene.screen);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSprites);
}
BENCHMARK(BM_SpriteDraw);

void BM_SpriteDrawBright(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    for (int i = 0; i < kSprites; ++i) scene.sprites[i]->DrawBright(Scene::X(i), Scene::Y(i), scene.screen);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSprites);
}
BENCHMARK(BM_SpriteDrawBright);

void BM_LibraryPut(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    for (int i = 0; i < kSprites; ++i) {
      rl_setposition(Scene::X(i), Scene::Y(i) + kSize - 1);
      rl_putimageclipped(scene.disc.data(), kSize, kSize);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSprites);
}
BENCHMARK(BM_LibraryPut);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_SpriteDraw", "BM_LibraryPut", "100 sprites drawn / the library's puts");
    r.PrintRatio("BM_SpriteDrawBright", "BM_LibraryPut", "100 brightened sprites / the library's puts");
  });
}
