// One line of text: bitmap fonts in blit mode (the font chosen by the size
// flags, moved down, aligned by the flags), GDI text in flip mode (height,
// weight, alignment and the centring in a box).
#include "platform/files.h"
#include "tests/display/font_fixture.h"
#include "tests/vb/vb_fixture.h"

namespace vbtest {
namespace {

using fonttest::GlyphFromRows;
using fonttest::Ink;
using fonttest::MakeFont;
using rastertest::FillSlot;
using rastertest::Painted;
using rastertest::Pixel16;

// Three fonts told apart by the width of their 'A': 3 (small), 4 (medium),
// 5 (large); 4 rows, the bottom one blank (baseline offset 1).
demotools::FgfFont FontWithA(int width, bool wide) {
  const std::string ink(width, '#'), blank(width, '.');
  return MakeFont(wide, {{'A', GlyphFromRows({ink.c_str(), ink.c_str(), ink.c_str(), blank.c_str()})}});
}

class BlitTextTest : public BlitModeTest {
 protected:
  void SetUp() override {
    BlitModeTest::SetUp();
    oldFolder_ = platform::GetCurrentDirectory();
    ASSERT_TRUE(platform::SetCurrentDirectory(dir_.Path().string()));
    // Only this folder's fonts: not the demo fonts of the build folder.
    platform::SetInstalledDataFolder(dir_.Path().string());
    std::filesystem::create_directories(dir_.Path() / "fonts");
    fonts_ = {FontWithA(3, false), FontWithA(4, true), FontWithA(5, true)};
    const char* names[] = {"COGNAC10.FGF", "royal15.fgf", "Regal18.fgf"};  // found whatever their case
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(demotools::WriteFgf((dir_.Path() / "fonts" / names[i]).string(), fonts_[i]));
  }
  void TearDown() override {
    platform::SetCurrentDirectory(oldFolder_);
    platform::SetInstalledDataFolder("");
    rl_freefont(-1);
    BlitModeTest::TearDown();
  }
  testsupport::TempDir dir_{"vbtext"};
  std::string oldFolder_;
  std::vector<demotools::FgfFont> fonts_;
};

TEST_F(BlitTextTest, BitmapFontChosenMovedAndAligned) {
  struct Case {
    const char* name;
    int small, medium;
    unsigned alignment;
    int font;   // 0 small, 1 medium, 2 large
    int left;   // of "AA" written at x = 100
    int top;    // of the glyphs, written at y = 40
  };
  const Case cases[] = {
      {"small, left", 1, 0, platform::TA_LEFT, 0, 100, 42},
      {"small wins over medium", 1, 1, platform::TA_LEFT, 0, 100, 42},
      {"medium, right", 0, 1, platform::TA_RIGHT, 1, 93, 42},
      {"large, centred", 0, 0, platform::TA_CENTER, 2, 96, 45},
      {"large, left with a vertical flag", 0, 0, platform::TA_LEFT | platform::TA_BOTTOM, 2, 100, 45},
      {"large, right with a vertical flag", 0, 0, platform::TA_RIGHT | platform::TA_BASELINE, 2, 91, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(screen_, 0);
    const int other = MakeActiveBuffer(8, 8);
    const int width = WriteOnBackSurface("AA", 100, 40, 99, platform::Rgb(255, 0, 0), 0, 700, screen_, c.alignment,
                                         c.small, c.medium);
    const int glyphWidth = c.font + 3;
    EXPECT_EQ(width, 2 * glyphWidth);
    // The glyphs' bottom (blank) row lies 3 rows under their top.
    const auto expected = Ink(fonts_[c.font], "AA", c.left, c.top + 3);
    EXPECT_EQ(Painted(screen_), expected);
    for (auto [x, y] : expected) ASSERT_EQ(Pixel16(screen_, x, y), Pack(255, 0, 0));
    EXPECT_EQ(rl_getactivebuffer(), other);
    // The font was freed: the table is empty again.
    EXPECT_EQ(rl_loadfont((dir_.Path() / "fonts" / "royal15.fgf").string().c_str()), 1);
    rl_freefont(-1);
    rl_deactivatebuffers();
    rl_releasebuffer(other);
  }
}

TEST_F(BlitTextTest, MissingFontOrBufferWritesNothing) {
  std::filesystem::remove(dir_.Path() / "fonts" / "Regal18.fgf");
  EXPECT_EQ(WriteOnBackSurface("AA", 10, 10, 20, platform::Rgb(255, 0, 0), 0, 400, screen_, 0, 0, 0), -1);
  EXPECT_EQ(WriteOnBackSurface("AA", 10, 10, 20, platform::Rgb(255, 0, 0), 0, 400, 17, 0, 1, 0), -1);
  EXPECT_TRUE(Painted(screen_).empty());
  EXPECT_EQ(WriteOnBackSurface(nullptr, 10, 10, 20, platform::Rgb(255, 0, 0), 0, 400, screen_, 0, 1, 0), 0);
  EXPECT_EQ(rl_getactivebuffer(), screen_);
}

using FlipTextTest = FlipModeVbTest;

// The text as GDI draws it on its own surface, for comparison.
std::vector<uint16_t> GdiReference(const std::string& text, int x, int y, int height, int weight,
                                   platform::ColorRef colour, unsigned alignment, int boxWidth, int* drawnX) {
  platform::Surface surface(640, 480, rastertest::SlotSurface(0).Format());
  platform::Dc dc(surface);
  platform::FontSpec wanted;
  wanted.height = height;
  wanted.weight = weight;
  wanted.face = "Arial";
  dc.SelectFont(platform::CreateFont(wanted));
  dc.SetTextColor(colour);
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SetTextAlign(alignment);
  if (x < 0) x = ((boxWidth - dc.GetTextExtent(text).cx) >> 1) + 11;
  *drawnX = x;
  dc.TextOut(x, y, text);
  std::vector<uint16_t> pixels(640 * 480);
  for (int row = 0; row < 480; ++row)
    for (int col = 0; col < 640; ++col) pixels[row * 640 + col] = rastertest::Pixel16(surface, col, row);
  return pixels;
}

TEST_F(FlipTextTest, GdiTextAtItsHeightAndAlignment) {
  struct Case {
    const char* name;
    std::string text;
    int x, y, height, weight;
    unsigned alignment;
    int boxWidth;
    int expectedX;  // -1: not known beforehand
  };
  const Case cases[] = {
      {"centred in a box of 200", "Hello", -1, 10, 20, 400, platform::TA_LEFT, 200, -1},
      {"centred on x", "Wimbel", 320, 100, 24, 700, platform::TA_CENTER, 0, 320},
      {"ending at x", "Right", 600, 200, 16, 400, platform::TA_RIGHT, 0, 600},
      {"large and bold from x", "Big", 50, 300, 40, 700, platform::TA_LEFT, 0, 50},
      {"box narrower than the text", "A longer line of text", -5, 400, 18, 400, platform::TA_LEFT, 20, -1},
  };
  const int other = MakeActiveBuffer(64, 64);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(0, 0);
    const platform::ColorRef colour = platform::Rgb(250, 200, 10);
    int drawnX = 0;
    const std::vector<uint16_t> expected =
        GdiReference(c.text, c.x, c.y, c.height, c.weight, colour, c.alignment, c.boxWidth, &drawnX);
    if (c.expectedX >= 0) {
      EXPECT_EQ(drawnX, c.expectedX);
    }
    EXPECT_EQ(WriteOnBackSurface(c.text.c_str(), c.x, c.y, c.height, colour, c.boxWidth, c.weight, other, c.alignment,
                                 1, 1),
              1);
    int ink = 0, top = 480, bottom = -1;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        ASSERT_EQ(Pixel16(0, x, y), expected[y * 640 + x]) << "at " << x << "," << y;
        if (expected[y * 640 + x] != 0) {
          ++ink;
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    // Real text: ink within a line of the font's height below y.
    EXPECT_GT(ink, 20);
    EXPECT_GE(top, c.y);
    EXPECT_LT(bottom, c.y + c.height);
    EXPECT_TRUE(Painted(other).empty());
  }
  // The box centring: ((200 - text width) >> 1) + 11.
  int drawnX = 0;
  platform::Surface probe(8, 8, platform::PixelFormat::Rgb565());
  platform::Dc dc(probe);
  platform::FontSpec wanted;
  wanted.height = 20;
  dc.SelectFont(platform::CreateFont(wanted));
  GdiReference("Hello", -1, 10, 20, 400, 0, 0, 200, &drawnX);
  EXPECT_EQ(drawnX, ((200 - dc.GetTextExtent("Hello").cx) >> 1) + 11);
}

TEST_F(BlitModeTest, FlipModeTextWithoutABackSurfaceSaysSo) {
  g_bBlitMode = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(WriteOnBackSurface("Hello", 10, 10, 20, 0xFFFFFF, 0, 400, screen_, 0, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "message box: GetBackSurfaceHDC - Not found\n"
            "message box: Error: WriteNamesOnCertificate() Failed to get hDC\n");
  EXPECT_TRUE(Painted(screen_).empty());
}

}  // namespace
}  // namespace vbtest
