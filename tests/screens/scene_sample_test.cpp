// The sample scene run as a whole program: its shots show the raster
// library's shapes, a transparent sprite and GDI text, and the same script
// gives the same pictures on every run.
#include <gtest/gtest.h>

#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::ReadPng;
using testsupport::Rgb;

// 5-6-5 keeps the top bits of each channel; compare what survives.
bool Near565(Rgb a, Rgb b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST(SceneSample, ShotShowsShapesSpriteAndText) {
  testsupport::TempDir dir("scene");
  const auto run = testsupport::RunProgram("scene-sample", dir.Path().string(),
                                           "wait 500\nshot one.png\nwait 400\nshot two.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto one = ReadPng((dir.Path() / "one.png").string());
  const auto two = ReadPng((dir.Path() / "two.png").string());
  ASSERT_TRUE(one && two);
  ASSERT_EQ(one->width, 640);
  ASSERT_EQ(one->height, 480);

  struct Probe {
    int x, y;
    Rgb color;
    const char* what;
  };
  const Probe probes[] = {
      {540, 80, {255, 240, 120}, "sun centre"},
      {560, 80, {255, 240, 120}, "inside the sun"},
      {600, 80, {80, 120, 200}, "sky beside the sun"},
      {90, 300, {200, 120, 60}, "house wall"},
      {130, 340, {255, 255, 255}, "door outline"},
      {140, 340, {200, 120, 60}, "inside the door"},
      {10, 450, {40, 150, 60}, "grass"},
      {300, 400, {255, 255, 255}, "first dash"},
      {305, 400, {40, 150, 60}, "gap after the first dash"},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near565(one->At(p.x, p.y), p.color))
        << p.what << " at " << p.x << "," << p.y << " is " << int(one->At(p.x, p.y).r) << ","
        << int(one->At(p.x, p.y).g) << "," << int(one->At(p.x, p.y).b);
  }

  // The title: white ink in its row band, centred, and none far to the sides.
  int inkLeft = 640, inkRight = -1;
  for (int y = 15; y < 70; ++y) {
    for (int x = 0; x < 640; ++x) {
      const Rgb c = one->At(x, y);
      if (c.r > 240 && c.g > 240 && c.b > 240) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
  }
  ASSERT_LT(inkLeft, inkRight) << "no title ink";
  EXPECT_NEAR((inkLeft + inkRight) / 2, 320, 6);
  EXPECT_GT(inkRight - inkLeft, 80);
  EXPECT_LT(inkRight - inkLeft, 250);

  // The sprite moved between the shots, so the pictures differ.
  EXPECT_NE(one->rgb, two->rgb);
}

TEST(SceneSample, SameScriptSamePictures) {
  testsupport::TempDir a("scene-a"), b("scene-b");
  const char* script = "wait 777\nshot s.png\n";
  ASSERT_EQ(testsupport::RunProgram("scene-sample", a.Path().string(), script).exitCode, 0);
  ASSERT_EQ(testsupport::RunProgram("scene-sample", b.Path().string(), script).exitCode, 0);
  const auto one = ReadPng((a.Path() / "s.png").string());
  const auto two = ReadPng((b.Path() / "s.png").string());
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->rgb, two->rgb);
}

TEST(SceneSample, EscapeEndsTheScene) {
  testsupport::TempDir dir("scene-esc");
  const auto run = testsupport::RunProgram("scene-sample", dir.Path().string(), "wait 100\nkey esc\nwait 100000\n");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
}

}  // namespace
