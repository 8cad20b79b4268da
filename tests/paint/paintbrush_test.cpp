// The brush: its shading rule, the recolouring of its picture through the
// mask, the colour test with a tolerance, and reading a placed mask.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "display/pictures/picture_paths.h"
#include "display/sprites/sprite.h"
#include "objects/paint/paint_rules.h"
#include "objects/paint/paintbrush.h"
#include "tests/media/sound_fixture.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"

namespace painttest {
namespace {

using testsupport::Rgb8;

// Exercises the paintbrush on small JPEG pictures and the colour rules on plain values. A brush
// test writes a hand picture and a mask into a temporary folder, loads both through Setup, colours
// the brush with SetColor, and reads the stored 16-bit pixels back. The mask decides the result:
// black leaves the brush pixel alone, and lighter mask pixels are replaced by a share of the new
// colour. The picture folder prefix ties the written files to the names the brush loads, so it has
// to be set before Setup. The colour comparison and the limit tests work without any picture.
constexpr const char* kBrush = "bitmap\\art\\handBrsh.jpg";
constexpr const char* kMask = "bitmap\\art\\brshMask.jpg";
const Rgb8 kHand{180, 140, 100};

class BrushTest : public PaintTest {
 protected:
  // The base set-up starts the raster library and makes the screen buffer that the 16-bit pictures
  // need. The prefix ends in a slash because the picture names are relative.
  void SetUp() override {
    PaintTest::SetUp();
    SetPictureFolderPrefix(dir_.Path().string() + "/");
  }
  // The prefix is held outside the fixture, so without this call later tests would still look in
  // this test's temporary folder.
  void TearDown() override {
    SetPictureFolderPrefix("");
    PaintTest::TearDown();
  }
  // Writes a JPEG under the same name the brush loads it by. The names use backslashes, which are
  // turned into slashes to make a path below the temporary folder. A failed write ends only this
  // helper, not the test that called it.
  void Write(const char* name, int width, int height, const std::function<Rgb8(int, int)>& colour) {
    std::string relative = name;
    for (char& c : relative) c = c == '\\' ? '/' : c;
    ASSERT_TRUE(testsupport::WriteJpegFile(dir_.Path() / relative, testsupport::DrawRgb(width, height, colour), width,
                                           height, testsupport::FullQualityJpeg()));
  }
  // A 16 x 16 hand, and a mask of the same size: the left half black (the
  // hand), the right half white above and grey below (the bristles).
  void WriteBrush(int maskWidth = 16, int maskHeight = 16) {
    Write(kBrush, 16, 16, [](int, int) { return kHand; });
    // The colours change only at column 8 and row 8, on the borders of JPEG's 8 x 8 blocks. Each
    // block is therefore flat, and no coding noise blurs the edge between hand and bristles.
    Write(kMask, maskWidth, maskHeight, [](int x, int y) {
      if (x < 8) return Rgb8{0, 0, 0};
      return y < 8 ? Rgb8{255, 255, 255} : Rgb8{132, 132, 132};
    });
  }
  // Takes y from the top although the rows are stored bottom first, and the aligned width counts
  // pixels, not bytes. In a 16 x 16 brush with an aligned width of 16, pixel (2, 2) is in stored
  // row 13, at byte (13 * 16 + 2) * 2 = 420. Nothing is range-checked, so the brush must be loaded
  // and the point inside it.
  static uint16_t BrushAt(const CPaintbrush& brush, int x, int y) {
    const CDib& dib = brush.m_BrushDib;
    uint16_t pixel;
    std::memcpy(&pixel, dib.GetBits() + (static_cast<size_t>(dib.GetHeight() - 1 - y) * dib.GetAlignedWidth() + x) * 2, 2);
    return pixel;
  }
  // Copies whole stored rows, padding included, so two brushes are equal only if every byte of
  // their blocks is.
  static std::vector<uint8_t> BrushBytes(const CPaintbrush& brush) {
    const CDib& dib = brush.m_BrushDib;
    return {dib.GetBits(), dib.GetBits() + static_cast<size_t>(dib.GetAlignedWidth()) * dib.GetHeight() * 2};
  }

  testsupport::TempDir dir_{"paintbrush"};
};

// The expected values follow k = maskRed * 100 / 256 and then component * k / 100, both rounded
// down. Full white gives k = 99, so 255 becomes 252 and not 255; a mask red of 1 gives k = 0 and
// so black.
TEST(ShadeComponent, TakesMaskRedAsAHundredthShareOfTheColour) {
  struct Case {
    int maskRed, component, shaded;
  };
  const std::vector<Case> cases = {
      {128, 200, 100}, {128, 100, 50}, {128, 50, 25},  // k = 50
      {255, 200, 198}, {255, 100, 99}, {255, 50, 49},  // k = 99
      {255, 255, 252}, {1, 255, 0},    {0, 200, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShadeComponent(c.maskRed, c.component), c.shaded) << c.maskRed << " " << c.component;
  }
}

TEST_F(BrushTest, SetColorShadesTheBristlesAndKeepsTheHand) {
  WriteBrush();
  CPaintbrush brush;
  brush.Setup(kBrush, kMask, 0, 0, 0);
  ASSERT_EQ(brush.m_nWidth, 16);
  EXPECT_EQ(brush.m_nHeight, 16);
  // With the zeros passed to Setup, the y offset comes out as minus the height of the brush.
  EXPECT_EQ(brush.m_nCursorOffsetX, 0);
  EXPECT_EQ(brush.m_nCursorOffsetY, -16);
  // The hand is read from the loaded brush instead of being packed from kHand, because JPEG coding
  // may shift a colour slightly.
  const uint16_t hand = BrushAt(brush, 2, 2);
  // The grey mask is stored with red 131 on the 5-6-5 screen: k = 51.
  const CDib& mask = brush.m_MaskDib;
  uint16_t grey;
  std::memcpy(&grey, mask.GetBits() + (static_cast<size_t>(mask.GetHeight() - 1 - 12) * mask.GetAlignedWidth() + 12) * 2, 2);
  // The grey expectations below rest on this value. 131 * 100 / 256 gives 51, and 51 hundredths of
  // 200, 100 and 50 are 102, 51 and 25.
  ASSERT_EQ(UnpackPixel16(grey).red, 131);
  brush.SetColor(200, 100, 50);
  EXPECT_EQ(brush.m_nColor, Pack(200, 100, 50));
  EXPECT_EQ(BrushAt(brush, 2, 2), hand);
  EXPECT_EQ(BrushAt(brush, 2, 12), hand);
  EXPECT_EQ(BrushAt(brush, 12, 3), Pack(198, 99, 49));
  EXPECT_EQ(BrushAt(brush, 12, 12), Pack(102, 51, 25));

  // Two colours one after the other give the brush of the second alone.
  const std::vector<uint8_t> once = [&] {
    CPaintbrush fresh;
    fresh.Setup(kBrush, kMask, 0, 0, 0);
    fresh.SetColor(30, 220, 90);
    return BrushBytes(fresh);
  }();
  brush.SetColor(30, 220, 90);
  // The first colour must leave no trace, so shading may depend on the mask and the new colour but
  // not on bristle pixels already coloured.
  EXPECT_EQ(BrushBytes(brush), once);

  // Reset loads the plain brush again, black.
  brush.Reset();
  // The hand picture has one flat colour, so an unshaded bristle pixel equals a hand pixel.
  EXPECT_EQ(BrushAt(brush, 12, 3), BrushAt(brush, 2, 2));
  EXPECT_EQ(brush.m_nColor, 0);
  EXPECT_TRUE(brush.CompareColor(0, 0, 0));
}

TEST_F(BrushTest, MaskSmallerThanTheBrushShadesOnlyWhereBothHavePixels) {
  // A 12 x 8 mask over the 16 x 16 brush: its white covers columns 8-11 of
  // the top eight rows; the rest of the brush keeps the hand.
  WriteBrush(12, 8);
  CPaintbrush brush;
  brush.Setup(kBrush, kMask, 0, 0, 0);
  const uint16_t hand = BrushAt(brush, 0, 0);
  brush.SetColor(0, 0, 250);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The mask lies on the brush by its top-left corner. Matching the bottom-first rows by their
      // stored index would shade rows 8 to 15 instead. Blue 250 under white becomes 250 * 99 / 100
      // = 247.
      const bool shaded = x >= 8 && x < 12 && y < 8;
      EXPECT_EQ(BrushAt(brush, x, y), shaded ? Pack(0, 0, 247) : hand) << x << "," << y;
    }
  }
}

TEST_F(BrushTest, MissingPicturesLeaveAnEmptyBrushThatStillAnswers) {
  CPaintbrush brush;
  {
    soundtest::MessageBoxes boxes;
    brush.Setup("bitmap\\art\\none.jpg", "bitmap\\art\\nomask.jpg", 0, 0, 0);
  }
  // The colour is kept even with no picture to shade. Reset and a repeated Release must also cope
  // with the empty brush.
  brush.SetColor(10, 20, 30);
  EXPECT_TRUE(brush.CompareColor(10, 20, 30));
  brush.Reset();
  brush.Release();
  brush.Release();
}

TEST_F(BrushTest, CompareColorAllowsTheToleranceEachWayWithinTheRange) {
  struct Case {
    int tolerance;
    PaintColour brush, asked;
    bool match;
  };
  // Every component must lie within the tolerance by itself: against 100 with tolerance 5, 95 and
  // 105 pass and 106 fails. With tolerance 0, red 10 and 11 must differ although both pack to the
  // same five bits, so the test cannot run on the packed colour.
  const std::vector<Case> cases = {
      {0, Rgb(10, 20, 30), Rgb(10, 20, 30), true},      {0, Rgb(10, 20, 30), Rgb(11, 20, 30), false},
      {0, Rgb(10, 20, 30), Rgb(10, 20, 29), false},     {5, Rgb(0, 0, 0), Rgb(3, 0, 0), true},
      {5, Rgb(0, 0, 0), Rgb(5, 5, 5), true},            {5, Rgb(0, 0, 0), Rgb(6, 0, 0), false},
      {5, Rgb(255, 255, 255), Rgb(252, 255, 255), true}, {5, Rgb(255, 255, 255), Rgb(249, 255, 255), false},
      {5, Rgb(100, 100, 100), Rgb(95, 105, 100), true}, {5, Rgb(100, 100, 100), Rgb(100, 100, 106), false},
  };
  for (const Case& c : cases) {
    CPaintbrush brush;
    brush.m_nTolerance = c.tolerance;
    brush.SetColor(c.brush.red, c.brush.green, c.brush.blue);
    EXPECT_EQ(brush.CompareColor(c.asked.red, c.asked.green, c.asked.blue), c.match)
        << "tolerance " << c.tolerance << " brush " << c.brush.red << "," << c.brush.green << "," << c.brush.blue
        << " asked " << c.asked.red << "," << c.asked.green << "," << c.asked.blue;
  }
  // A brush whose colour was never set is black.
  CPaintbrush unset;
  EXPECT_TRUE(unset.CompareColor(0, 0, 0));
  EXPECT_FALSE(unset.CompareColor(0, 0, 1));
}

TEST_F(PaintTest, MaskIsReadUnderTheScreenPointWithItsTopLeftAtItsPlace) {
  // A 4 x 3 mask at (100, 50): each pixel a colour of its own.
  auto colour = [](int x, int y) { return Rgb(40 + 40 * x, 60 + 60 * y, 200); };
  const std::vector<uint16_t> pixels = Picture(4, 3, [&](int x, int y) {
    const PaintColour c = colour(x, y);
    return Pack(c.red, c.green, c.blue);
  });
  CSprite mask;
  ASSERT_TRUE(mask.FSetSprite(4, 3, pixels.data(), 0, 0, 4, 3, kNoTransColor, 2));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(ReadMaskColour(mask, 100, 50, 100 + x, 50 + y), UnpackPixel16(pixels[static_cast<size_t>(2 - y) * 4 + x]))
          << x << "," << y;
    }
  }
  // The mask covers columns 100 to 103 and rows 50 to 52. These points lie just outside each side,
  // and they read as black, which counts as dark.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{99, 50}, {100, 49}, {104, 50}, {100, 53}, {103, 53}}) {
    EXPECT_EQ(ReadMaskColour(mask, 100, 50, x, y), Rgb(0, 0, 0)) << x << "," << y;
    EXPECT_TRUE(IsDarkColour(ReadMaskColour(mask, 100, 50, x, y)));
  }
  mask.Release();
}

TEST(PaintColours, DarkWhiteAndLineTestsHaveTheirLimits) {
  struct Case {
    PaintColour colour;
    bool dark, white, line;
  };
  // The limits apply to each component: dark is at most 15, white at least 251, and a line colour
  // from 45 to 55. One component outside its range is enough to fail.
  const std::vector<Case> cases = {
      {Rgb(15, 15, 15), true, false, false},      {Rgb(16, 0, 0), false, false, false},
      {Rgb(0, 0, 16), false, false, false},       {Rgb(251, 251, 251), false, true, false},
      {Rgb(250, 255, 255), false, false, false},  {Rgb(45, 45, 45), false, false, true},
      {Rgb(55, 50, 45), false, false, true},      {Rgb(44, 50, 50), false, false, false},
      {Rgb(50, 56, 50), false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.colour.red) + "," + std::to_string(c.colour.green) + "," +
                 std::to_string(c.colour.blue));
    EXPECT_EQ(IsDarkColour(c.colour), c.dark);
    EXPECT_EQ(IsWhiteColour(c.colour), c.white);
    EXPECT_EQ(IsLineColour(c.colour), c.line);
  }
}

}  // namespace
}  // namespace painttest
