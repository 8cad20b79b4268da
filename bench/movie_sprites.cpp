// One frame of a movie playing: 20 movie sprites of five critters (16
// frames of 80 x 60 each, four sprites sharing each critter's frames, as
// the catalogue shares them) follow paths back and forth across the stage,
// each scaled to its depth and size and drawn clipped to the stage. The
// reference is the same 20 frames drawn at full size, unscaled, clipped the
// same way at the same places; the program prints the frame's time and its
// ratio to them, which is what the paths and the depth scaling add.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "movie/maker/movie_sprite_array.h"
#include "tests/maker/movie_owner.h"
#include "tests/support/scene_screen.h"

namespace {

constexpr int kCritters = 5;
constexpr int kSprites = 20;
constexpr int kFrames = 16;
constexpr int kFrameWidth = 80;
constexpr int kFrameHeight = 60;
constexpr int kPathPoints = 400;
constexpr uint32_t kFrameMs = 55;

// An ellipse of the critter's colour with a darker stripe that moves with
// the frame; its corners transparent.
std::vector<uint16_t> CritterFrame(int critter, int frame) {
  std::vector<uint16_t> pixels(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0);
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x) {
      const double dx = (x - 40) / 40.0, dy = (y - 30) / 30.0;
      if (dx * dx + dy * dy > 1.0) continue;
      const bool stripe = (x + frame * 5) % 20 < 4;
      pixels[static_cast<size_t>(y) * kFrameWidth + x] =
          static_cast<uint16_t>(rl_packrgb(60 + critter * 40, stripe ? 40 : 160, 200 - critter * 30));
    }
  return pixels;
}

struct Movie {
  scenes::SceneScreen display;
  int screen = display.Buffer();
  std::array<std::array<CMySpriteMT, kFrames>, kCritters> frames;
  makertest::MovieOwner owner;
  CMovieSpriteArray sprites;

  Movie() {
    CSprite::SetupStatics(screen);
    for (int c = 0; c < kCritters; ++c)
      for (int f = 0; f < kFrames; ++f) {
        const std::vector<uint16_t> pixels = CritterFrame(c, f);
        frames[c][f].m_Sprite.FSetSprite(kFrameWidth, kFrameHeight, pixels.data(), 0, 0, kFrameWidth, kFrameHeight,
                                         0, 2);
      }
    // Each sprite walks back and forth and up and down the stage, a step a
    // frame, at its own pace and size.
    for (int i = 0; i < kSprites; ++i) {
      const int x = 130 + (i * 67) % 400, y = 30 + (i * 41) % 300;
      CMovieSprite* sprite = sprites.AddToArray(&owner, i, x, y, makertest::kStage, kFrames, kFrameHeight,
                                                0.6f + (i % 5) * 0.2f, 0.4f, 0, 1, frames[i % kCritters]);
      sprite->m_ActInfo.m_bAnim = 1;
      sprite->m_ActInfo.m_nEndIndex = kPathPoints - 1;
      sprite->m_PtArrayPath.resize(kPathPoints);
      for (int p = 0; p < kPathPoints; ++p) {
        MoviePathPoint& point = sprite->m_PtArrayPath[static_cast<size_t>(p)];
        const int leg = (p / 50) % 2 == 0 ? 1 : -1;
        point.dt = p == 0 ? 0 : static_cast<int>(kFrameMs);
        point.dx = leg * (1 + i % 3);
        point.dy = leg * (i % 2 == 0 ? 1 : -1);
        point.bMirror = static_cast<uint8_t>(leg > 0);
        point.sizeFactor = sprite->m_fSizeFactor;
      }
    }
    Restart();
  }
  ~Movie() {
    sprites.Reset();
    for (auto& critter : frames)
      for (CMySpriteMT& frame : critter) frame.Release();
  }
  void Restart() {
    owner.movieClock = 0;
    for (int i = 0; i < sprites.GetSize(); ++i) {
      sprites.GetAt(i)->Reset2StartPoint();
      sprites.GetAt(i)->StartMovieSpriteAnimation(0);
    }
  }
  void NextFrame() {
    owner.movieClock += kFrameMs;
    if (owner.movieClock >= kFrameMs * (kPathPoints - 1)) Restart();
  }
};

void BM_MovieFrame(benchmark::State& state) {
  Movie movie;
  for (auto _ : state) {
    movie.NextFrame();
    for (int i = 0; i < movie.sprites.GetSize(); ++i) {
      CMovieSprite* sprite = movie.sprites.GetAt(i);
      sprite->Animate();
      sprite->DrawForAnimation(makertest::kStage);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSprites);
}
BENCHMARK(BM_MovieFrame);

void BM_UnscaledDraws(benchmark::State& state) {
  Movie movie;
  for (auto _ : state) {
    movie.NextFrame();
    for (int i = 0; i < movie.sprites.GetSize(); ++i) {
      const CMovieSprite* sprite = movie.sprites.GetAt(i);
      CMySpriteMT& frame = movie.frames[i % kCritters][static_cast<size_t>(movie.owner.movieClock / kFrameMs % kFrames)];
      frame.DrawFullInClippedRect(makertest::kStage, sprite->m_nX, sprite->m_nY, sprite->m_bShowMirrorImage);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSprites);
}
BENCHMARK(BM_UnscaledDraws);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithRatios(argc, argv, [](const benchsupport::RatioReporter& r) {
    r.PrintRatio("BM_MovieFrame", "BM_UnscaledDraws", "20 movie sprites on their paths, scaled / 20 unscaled draws");
  });
}
