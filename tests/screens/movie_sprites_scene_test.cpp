// The movie sprites scene run as a program in both presentation modes: the
// shots show the sprite half off the stage cut at the stage's edge,
// mirrored and scaled by its depth, the other full size, facing its own
// way, with its selection outline (dotted in flip mode); presses on the
// sprites hit only where they are opaque, their tops included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/screens/scenes/movie_sprites_scene.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// The scene's names stay qualified: a unity build puts other tests' own
// constants of the same names beside them.
using testsupport::PngImage;
using testsupport::Rgb;

// 5-6-5 keeps the top bits of each channel.
bool Near(Rgb a, const int* c) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  return close(a.r, c[0]) && close(a.g, c[1]) && close(a.b, c[2]);
}

constexpr int kSelect[3] = {146, 146, 182};

// Where a colour shows in a part of the shot.
struct Found {
  int left = 640, right = -1, top = 480, bottom = -1, count = 0;
};
Found Find(const PngImage& shot, const int* colour, int x0, int x1, int y0 = 0, int y1 = 479) {
  Found f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (Near(shot.At(x, y), colour)) {
        f.left = std::min(f.left, x);
        f.right = std::max(f.right, x);
        f.top = std::min(f.top, y);
        f.bottom = std::max(f.bottom, y);
        ++f.count;
      }
  return f;
}

struct MovieSceneRun {
  PngImage shot;
  std::string said;
};

MovieSceneRun RunScene(const char* mode) {
  testsupport::TempDir dir(std::string("moviescene-") + mode);
  const auto run = testsupport::RunProgram(
      "scene-movie_sprites", dir.Path().string(),
      "wait 200\nshot sprites.png\nclick 420 30\nclick 450 30\nclick 450 55\nclick 140 305\nclick 110 305\nwait 100\n",
      {{"MOVIE_SCENE_MODE", mode}});
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  auto shot = testsupport::ReadPng((dir.Path() / "sprites.png").string());
  EXPECT_TRUE(shot.has_value());
  return {shot ? *shot : PngImage{}, run.standardError};
}

void CheckShot(const MovieSceneRun& run, bool dotted) {
  const PngImage& shot = run.shot;
  ASSERT_EQ(shot.width, 640);

  // The clipped sprite: 54 x 36 at its depth, from x 100, cut at the
  // stage's left edge 124; mirrored, its head at its right end.
  const Found body = Find(shot, moviescene::kBody, 0, 300);
  EXPECT_EQ(body.left, 124);
  EXPECT_EQ(body.right, 100 + 54 - 1);
  EXPECT_EQ(body.top, 300);
  EXPECT_EQ(body.bottom, 300 + 36 - 1);
  const Found head = Find(shot, moviescene::kHead, 0, 300);
  EXPECT_GT(head.left, 140);
  EXPECT_EQ(head.right, 153);
  // Mirrored, its empty top half is on the left.
  EXPECT_EQ(Find(shot, moviescene::kBody, 124, 126, 300, 310).count, 0);
  EXPECT_TRUE(Near(shot.At(120, 320), moviescene::kBackground));

  // The selected sprite: full size at the stage's top, head on the left.
  const Found whole = Find(shot, moviescene::kBody, 300, 639);
  EXPECT_GE(whole.left, 400);  // the outline's left side covers column 400
  EXPECT_LE(whole.left, 401);
  EXPECT_EQ(whole.right, 459);
  EXPECT_EQ(whole.bottom, 64);
  const Found itsHead = Find(shot, moviescene::kHead, 300, 639);
  EXPECT_LE(itsHead.left, 401);
  EXPECT_LE(itsHead.right, 410);

  // Its outline from (400, 25) to (460, 65): solid in blit mode, dotted
  // (three on, three off) in flip mode, on each of its four sides.
  struct Side {
    const char* what;
    Found found;
    int length;
  };
  const Side sides[] = {
      {"top", Find(shot, kSelect, 402, 458, 25, 25), 57},
      {"bottom", Find(shot, kSelect, 402, 458, 65, 65), 57},
      {"left", Find(shot, kSelect, 400, 400, 27, 63), 37},
      {"right", Find(shot, kSelect, 460, 460, 27, 63), 37},
  };
  for (const Side& side : sides) {
    if (dotted) {
      EXPECT_NEAR(side.found.count, side.length / 2, 3) << side.what;
    } else {
      EXPECT_EQ(side.found.count, side.length) << side.what;
    }
  }
  // Nothing of the sprites outside the stage.
  EXPECT_EQ(Find(shot, moviescene::kBody, 0, 123).count + Find(shot, moviescene::kBody, 601, 639).count, 0);
  EXPECT_EQ(Find(shot, moviescene::kBody, 0, 639, 0, 24).count + Find(shot, moviescene::kBody, 0, 639, 367, 479).count, 0);

  EXPECT_EQ(run.said,
            "press 420 30: sprite 1\n"
            "press 450 30: nothing\n"
            "press 450 55: sprite 1\n"
            "press 140 305: sprite 0\n"
            "press 110 305: nothing\n");
}

TEST(MovieSpritesScene, FlipModeDrawsClippedMirroredAndADottedOutline) { CheckShot(RunScene("flip"), true); }

TEST(MovieSpritesScene, BlitModeDrawsTheSameWithTheLibrarysOutline) { CheckShot(RunScene("blit"), false); }

}  // namespace
