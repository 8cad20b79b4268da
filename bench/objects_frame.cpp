// One frame of a busy screen's objects: 30 game objects of 64 x 64 pixels,
// four frames each, a third of them blinking, animated and drawn into the
// sprites' default buffer, and a rolling score of five digits mid-roll. The
// reference is the same 30 transparent puts made directly with the raster
// library; the program prints the frame's time and its ratio to them, which
// is what the objects add (frame choice, blink, bright copies) to the blits.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/ratio_reporter.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "display/vb/vb.h"
#include "objects/effects/rolling_number.h"
#include "objects/sprite/game_object.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSpriteSize = 64;
constexpr int kObjects = 30;
constexpr int kFramesEach = 4;

std::vector<uint16_t> Disc(int shade) {
  std::vector<uint16_t> pixels(size_t{kSpriteSize} * kSpriteSize);
  const int r = kSpriteSize / 2;
  for (int y = 0; y < kSpriteSize; ++y)
    for (int x = 0; x < kSpriteSize; ++x) {
      const int dx = x - r, dy = y - r;
      pixels[y * kSpriteSize + x] =
          dx * dx + dy * dy < r * r ? static_cast<uint16_t>(rl_packrgb(60 + shade, 120, 200 - shade)) : 0;
    }
  return pixels;
}

struct Scene {
  scenes::SceneScreen display;
  int screen = display.Buffer();
  std::array<CSprite, kFramesEach> frames;
  std::vector<std::vector<uint16_t>> pixels;
  std::array<CGameObject, kObjects> objects;
  CRollingNumber score;

  Scene() {
    CSprite::SetupStatics(screen);
    g_bBlitMode = 1;
    for (int f = 0; f < kFramesEach; ++f) {
      pixels.push_back(Disc(f * 40));
      frames[f].FSetSprite(kSpriteSize, kSpriteSize, pixels.back().data(), 0, 0, kSpriteSize, kSpriteSize, 0, 2);
    }
    for (int i = 0; i < kObjects; ++i) {
      CGameObject& object = objects[i];
      object.Setup((i * 97) % (kWidth - kSpriteSize), (i * 61) % (kHeight - kSpriteSize), 0, 0, 0, kFramesEach - 1,
                   frames);
      object.SetFrameTimeLimit(i % 3);
      if (i % 3 == 0) object.StartBlinking();
    }
    // The score's digits: the first frame cut into ten 6-pixel digits is
    // enough for timing; its roll never ends (the target keeps moving).
    for (int d = 0; d < CRollingNumber::kDigitImages; ++d) {
      score.m_Digits[d].FSetSprite(6, 21, pixels[d % kFramesEach].data(), d * 6, 0, kSpriteSize, kSpriteSize, 0, 2);
    }
    score.m_nDigitCount = 5;
    score.m_nDrawVB = screen;
    score.Place(500, 20, 0, 0);
  }
  ~Scene() {
    for (CSprite& frame : frames) frame.Release();
  }
};

void BM_ObjectsFrame(benchmark::State& state) {
  Scene scene;
  int target = 0;
  for (auto _ : state) {
    for (CGameObject& object : scene.objects) {
      object.Animate();
      object.Draw();
    }
    if (scene.score.m_nRollOffset == 0) scene.score.SetTarget(target += 11111);
    scene.score.Draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ObjectsFrame);

void BM_DirectPuts(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    rl_setactivebuffer(scene.screen);
    for (int i = 0; i < kObjects; ++i) {
      rl_setposition(scene.objects[i].m_nX, scene.objects[i].m_nY + kSpriteSize - 1);
      rl_putimageclipped(scene.pixels[i % kFramesEach].data(), kSpriteSize, kSpriteSize);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DirectPuts);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_ObjectsFrame", "BM_DirectPuts", "30 objects and a rolling score / the library's 30 puts");
  });
}
