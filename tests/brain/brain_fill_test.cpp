// Colouring the brain through its mask: the line picture takes the colour
// picture's pixels (or white) where the mask holds a value of the range,
// each picture read at the same place on the screen through its own rows.
#include "players/brain/brain_fill.h"

#include <gtest/gtest.h>

#include <string>

#include "demo/generator/index_pictures.h"
#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "tests/display/raster_fixture.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/media_files.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr testsupport::Rgb8 kLine{240, 240, 240};
constexpr testsupport::Rgb8 kColour{200, 40, 40};

class BrainFill : public testing::Test {
 protected:
  void SetUp() override { rastertest::StartDisplay({}); }
  void TearDown() override { rastertest::StopDisplay(); }

  // A flat JPG of w x h loaded into `picture`.
  void Flat(CDib& picture, const std::string& name, int w, int h, testsupport::Rgb8 colour) {
    const std::string path = (dir_.Path() / name).string();
    ASSERT_TRUE(testsupport::WriteFlatJpeg(path, w, h, colour));
    ASSERT_EQ(picture.LoadJPGFile(path.c_str()), 1);
  }
  // A mask of w x h with the regions of an index map.
  void Mask(CDib8& mask, int w, int h, const char* map) {
    const demoset::MediaFile file{"bitmap\\brain\\mask.png", demoset::MediaKind::kIndexPng, w, h, 0, map};
    std::string error;
    const std::vector<uint8_t> bytes = demogen::MakeIndexPng(file, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    const std::string path = (dir_.Path() / "mask.png").string();
    testsupport::WriteText(path, std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(mask.LoadPNGFile(path.c_str()), 1);
  }
  static bool Is(CDib& picture, int x, int y, testsupport::Rgb8 colour) {
    int r = 0, g = 0, b = 0;
    rl_unpackrgb(GetDibPixel(&picture, x, y), r, g, b);
    return std::abs(r - colour.r) < 12 && std::abs(g - colour.g) < 12 && std::abs(b - colour.b) < 12;
  }

  testsupport::TempDir dir_{"brain-fill"};
};

TEST_F(BrainFill, ARegionAtTheTopColoursTheTopNotItsMirror) {
  // 13 wide: the mask's rows are 16 bytes apart, the pictures' 13 pixels.
  CDib line, colour;
  CDib8 mask;
  Flat(line, "line.jpg", 13, 10, kLine);
  Flat(colour, "colour.jpg", 13, 10, kColour);
  Mask(mask, 13, 10, "ground 0; rect 2 1 5 3: 7; rect 8 6 4 3: 9");
  FillMaskRange(line, mask, colour, 7, -1);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 13; ++x) {
      const bool inside = x >= 2 && x < 7 && y >= 1 && y < 4;
      EXPECT_TRUE(Is(line, x, y, inside ? kColour : kLine)) << x << "," << y;
    }
  }
}

TEST_F(BrainFill, RangesWhiteAndTheEdgesOfThePictures) {
  struct Case {
    const char* label;
    int first, last;
    bool white;
    int lineW, lineH, colourW, colourH, maskW, maskH;
    // A point and what it shows afterwards: line, colour or white.
    int x, y;
    char shows;
  };
  const char* map = "ground 0; rect 0 0 4 4: 3; rect 4 0 4 4: 4; rect 0 4 8 4: 5";
  const Case cases[] = {
      {"inside the range", 3, 4, false, 8, 8, 8, 8, 8, 8, 5, 1, 'c'},
      {"outside the range", 3, 4, false, 8, 8, 8, 8, 8, 8, 2, 6, 'l'},
      {"white", 5, -1, true, 8, 8, 8, 8, 8, 8, 2, 6, 'w'},
      {"last before first", 5, 4, false, 8, 8, 8, 8, 8, 8, 2, 6, 'l'},
      // Past the mask the value is 0: only a range holding 0 colours there.
      {"past the mask, 0 in range", 0, 3, false, 12, 10, 12, 10, 8, 8, 10, 9, 'c'},
      {"past the mask, 0 not in range", 3, 5, false, 12, 10, 12, 10, 8, 8, 10, 9, 'l'},
      // Past the colour picture the line stays.
      {"past the colour picture", 5, -1, false, 8, 8, 8, 5, 8, 8, 2, 6, 'l'},
      {"inside a short colour picture", 3, -1, false, 8, 8, 8, 5, 8, 8, 1, 1, 'c'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CDib line, colour;
    CDib8 mask;
    Flat(line, "line.jpg", c.lineW, c.lineH, kLine);
    Flat(colour, "colour.jpg", c.colourW, c.colourH, kColour);
    Mask(mask, c.maskW, c.maskH, map);
    if (c.white) {
      PaintMaskRange(line, mask, static_cast<uint16_t>(rl_packrgb(255, 255, 255)), c.first, c.last);
    } else {
      FillMaskRange(line, mask, colour, c.first, c.last);
    }
    const testsupport::Rgb8 expected =
        c.shows == 'c' ? kColour : c.shows == 'w' ? testsupport::Rgb8{255, 255, 255} : kLine;
    EXPECT_TRUE(Is(line, c.x, c.y, expected));
  }
}

TEST_F(BrainFill, MissingPicturesChangeNothing) {
  CDib line, colour, none;
  CDib8 mask, noMask;
  Flat(line, "line.jpg", 8, 8, kLine);
  Flat(colour, "colour.jpg", 8, 8, kColour);
  Mask(mask, 8, 8, "ground 0; rect 0 0 8 8: 3");
  FillMaskRange(line, mask, none, 3, -1);
  EXPECT_TRUE(Is(line, 3, 3, kLine));
  FillMaskRange(none, mask, colour, 3, -1);
  // Without a mask every value is 0.
  FillMaskRange(line, noMask, colour, 3, -1);
  EXPECT_TRUE(Is(line, 3, 3, kLine));
  FillMaskRange(line, noMask, colour, 0, -1);
  EXPECT_TRUE(Is(line, 3, 3, kColour));
}

}  // namespace
