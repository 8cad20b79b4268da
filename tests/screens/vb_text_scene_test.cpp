// The text scene run as a whole program in both presentation modes: flip
// mode's shot must hold GDI text at each line's height and alignment (the
// same picture as GDI draws from those settings), blit mode's shot the
// demo bitmap fonts placed by the size flags, the drop under y and the
// justification from the alignment flags.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "demo/tools/fgf_writer.h"
#include "platform/gdi.h"
#include "platform/shot.h"
#include "tests/screens/scenes/vb_text_scene_texts.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::PngImage;
using testsupport::ReadPng;
using testsupport::Rgb;
using textscene::kTexts;
using textscene::SceneText;

constexpr int kW = 640, kH = 480;

// 5-6-5 keeps the top bits of each channel.
bool Near(Rgb a, int r, int g, int b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  return close(a.r, r) && close(a.g, g) && close(a.b, b);
}

PngImage Shot(const char* mode) {
  testsupport::TempDir dir(std::string("textscene-") + mode);
  const auto run = testsupport::RunProgram("scene-vb_text", dir.Path().string(), "wait 300\nshot text.png\n",
                                           {{"VB_SCENE_MODE", mode}});
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(run.standardError, "");
  auto shot = ReadPng((dir.Path() / "text.png").string());
  EXPECT_TRUE(shot && shot->width == kW && shot->height == kH);
  return shot ? *shot : PngImage{};
}

// The columns of a line's ink in the shot: pixels near its colour in the
// rows y .. y + rows - 1.
std::pair<int, int> InkColumns(const PngImage& shot, const SceneText& t, int rows) {
  int left = kW, right = -1;
  for (int y = std::max(t.y, 0); y < std::min(t.y + rows, kH); ++y) {
    for (int x = 0; x < kW; ++x) {
      if (Near(shot.At(x, y), t.red, t.green, t.blue)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

TEST(TextScene, FlipModeWritesGdiTextAtItsHeightAndAlignment) {
  const PngImage shot = Shot("flip");
  ASSERT_EQ(shot.width, kW);

  // The same picture drawn directly with GDI from the lines' settings.
  platform::Surface expected(kW, kH, platform::PixelFormat::Rgb565());
  {
    platform::Dc dc(expected);
    const int* bg = textscene::kBackground;
    const int* band = textscene::kBand;
    dc.FillSolidRect(0, 0, kW, kH, platform::Rgb(bg[0], bg[1], bg[2]));
    dc.FillSolidRect(0, textscene::kBandTop, kW, textscene::kBandBottom, platform::Rgb(band[0], band[1], band[2]));
    dc.SetBkMode(platform::TRANSPARENT);
    for (const SceneText& t : kTexts) {
      platform::FontSpec wanted;
      wanted.height = t.height;
      wanted.weight = t.weight;
      wanted.face = "Arial";
      dc.SelectFont(platform::CreateFont(wanted));
      dc.SetTextColor(platform::Rgb(t.red, t.green, t.blue));
      dc.SetTextAlign(t.alignment);
      int x = t.x;
      if (x < 0) x = ((t.boxWidth - dc.GetTextExtent(t.text).cx) >> 1) + 11;
      dc.TextOut(x, t.y, t.text);
    }
    // The flip that keeps the back buffer blacks out the last two rows.
    dc.FillSolidRect(0, kH - 2, kW, kH, 0);
  }
  testsupport::TempDir dir("textscene-expected");
  const std::string path = (dir.Path() / "expected.png").string();
  ASSERT_TRUE(platform::WritePngShot(path, {expected.Pixels(), kW, kH, expected.Pitch(), expected.Format()}));
  const auto reference = ReadPng(path);
  ASSERT_TRUE(reference);
  EXPECT_TRUE(reference->rgb == shot.rgb) << "the shot differs from GDI's text";

  // And the rules themselves, read from the shot: each line's ink lies in
  // its font's height under y and sits on x as its alignment says.
  for (const SceneText& t : kTexts) {
    SCOPED_TRACE(t.text);
    const auto [left, right] = InkColumns(shot, t, t.height);
    ASSERT_LT(left, right) << "no ink";
    EXPECT_EQ(InkColumns(shot, {t.text, t.x, t.y - 30, 30, 0, t.red, t.green, t.blue, 0, 0, 0, 0}, 30).second, -1)
        << "nothing above the line";
    switch (t.alignment) {
      case platform::TA_CENTER:
        EXPECT_NEAR((left + right) / 2, t.x, 3);
        break;
      case platform::TA_RIGHT:
        EXPECT_LE(right, t.x);
        EXPECT_GE(right, t.x - 4);
        break;
      default:
        if (t.x < 0) {
          EXPECT_NEAR((left + right) / 2, 11 + t.boxWidth / 2, 3) << "centred in its box";
        } else {
          EXPECT_GE(left, t.x);
          EXPECT_LE(left, t.x + 4);
        }
    }
  }
  for (int x = 0; x < kW; ++x) ASSERT_TRUE(Near(shot.At(x, kH - 1), 0, 0, 0));
}

std::optional<demotools::FgfFont> DemoFont(const char* name) {
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  std::ifstream in(std::string(build ? build : "build") + "/fonts/" + name, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return demotools::DecodeFgf(bytes);
}

TEST(TextScene, BlitModeWritesTheBitmapFontsJustified) {
  const PngImage shot = Shot("blit");
  ASSERT_EQ(shot.width, kW);
  const auto small = DemoFont("cognac10.fgf"), medium = DemoFont("royal15.fgf"), large = DemoFont("regal18.fgf");
  ASSERT_TRUE(small && medium && large);
  const int* bg = textscene::kBackground;

  for (const SceneText& t : kTexts) {
    SCOPED_TRACE(t.text);
    const demotools::FgfFont& font = t.small ? *small : t.medium ? *medium : *large;
    const int drop = (t.small || t.medium) ? 2 : 5;
    int width = 0, tallest = 0;
    for (unsigned char c : std::string(t.text)) {
      if (const demotools::FgfGlyph* g = font.Find(c)) {
        width += g->width;
        tallest = std::max(tallest, g->height);
      }
    }
    ASSERT_GT(width, 0);
    // Left, right or centre on x; the tallest glyph's top on y + drop, all
    // glyphs standing on one bottom row.
    int left = t.x;
    if (t.alignment == platform::TA_RIGHT) left = t.x - (width - 1);
    if (t.alignment == platform::TA_CENTER) left = t.x - (width - 1) / 2;
    const int top = t.y + drop, bottom = top + tallest - 1;
    std::vector<bool> ink(static_cast<size_t>(width) * tallest, false);
    int x = 0, inked = 0;
    for (unsigned char c : std::string(t.text)) {
      const demotools::FgfGlyph* g = font.Find(c);
      if (!g) continue;
      for (int r = 0; r < g->height; ++r)
        for (int col = 0; col < g->width; ++col)
          if (g->Ink(col, r)) ink[(tallest - g->height + r) * width + x + col] = true;
      x += g->width;
    }
    for (int r = 0; r < tallest; ++r) {
      for (int col = 0; col < width; ++col) {
        const int sx = left + col, sy = top + r;
        if (sx < 0 || sx >= kW || sy < 0 || sy >= kH) continue;
        const Rgb got = shot.At(sx, sy);
        if (ink[r * width + col]) {
          ++inked;
          ASSERT_TRUE(Near(got, t.red, t.green, t.blue)) << "ink missing at " << sx << "," << sy;
        } else {
          ASSERT_TRUE(Near(got, bg[0], bg[1], bg[2])) << "stray ink at " << sx << "," << sy;
        }
      }
    }
    EXPECT_GT(inked, width) << "the line has ink";
    // Nothing of the line's colour beside its box.
    for (int sy = std::max(top, 0); sy <= std::min(bottom, kH - 1); ++sy) {
      for (int sx : {left - 2, left - 1, left + width, left + width + 1}) {
        if (sx >= 0 && sx < kW) {
          EXPECT_TRUE(Near(shot.At(sx, sy), bg[0], bg[1], bg[2])) << sx << "," << sy;
        }
      }
    }
  }
  // Blit mode copies the whole buffer: the band reaches the last rows.
  const int* band = textscene::kBand;
  EXPECT_TRUE(Near(shot.At(100, 477), band[0], band[1], band[2]));
  EXPECT_TRUE(Near(shot.At(100, 479), bg[0], bg[1], bg[2]));
}

}  // namespace
