/*
 * Checks how a printed picture gets its 256 colours and how each pixel is matched to one of them.
 * A palette comes from the picture's own pixels, from a 256-colour BMP file, or from the standard
 * set used when that file can't be read. Pixels are then turned into palette indices by a
 * nearest-colour search, and the matcher must agree with that search. Pictures are written here
 * top row first and turned over before use, because the code under test reads them bottom row
 * first.
 */
#include "shell/print/print_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/pictures/picture_paths.h"
#include "tests/media/sound_fixture.h"
#include "tests/print/print_picture.h"
#include "tests/support/temp_dir.h"

namespace {

using printtest::Unpacked;
using soundtest::MessageBoxes;

// The casts let the loops below build colours from int expressions. Values must lie in 0 to 255,
// since larger ones would wrap.
PrintRgb Rgb(int r, int g, int b) {
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}
// Expected colours go through the raster library's own unpacking, so they widen the short channels
// to eight bits just as it does.
PrintRgb RgbOf(uint16_t pixel) {
  const printtest::Rgb c = Unpacked(pixel);
  return Rgb(c.red, c.green, c.blue);
}

// A picture given top row first, stored bottom row first as printing reads it.
std::vector<uint16_t> BottomUp(const std::vector<std::vector<uint16_t>>& rowsFromTop) {
  std::vector<uint16_t> pixels;
  for (auto row = rowsFromTop.rbegin(); row != rowsFromTop.rend(); ++row)
    pixels.insert(pixels.end(), row->begin(), row->end());
  return pixels;
}

// These are 16-bit pixels with five bits of red on top, six of green and five of blue, so 0x07E0
// is full green.
const uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kGrey = 0x8410, kWhite = 0xFFFF, kOther = 0x4208;

TEST(PrintPaletteTest, PictureColoursInScanOrderFromTheTopRowWithTheLastEntryWhite) {
  const std::vector<uint16_t> pixels = BottomUp({{kRed, kGreen, kRed, kBlue}, {kGrey, kGreen, kWhite, kRed}});
  PrintPalette palette;
  // The repeated red and green add no entry, so five colours are found: red, green and blue from
  // the top row, grey and white from the next. Entry 5 is already white filling.
  MakePaletteFromPicture(pixels.data(), 4, 2, 0, 0, 4, 2, palette);
  const std::vector<PrintRgb> first(palette.begin(), palette.begin() + 6);
  EXPECT_EQ(first, (std::vector<PrintRgb>{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), RgbOf(kGrey),
                                          Rgb(255, 255, 255), Rgb(255, 255, 255)}));
  EXPECT_EQ(palette[255], kPrintWhite);
}

TEST(PrintPaletteTest, OnlyThePrintedRectangleGivesColours) {
  // kOther lies outside the rectangle (1, 1) 2 x 1.
  const std::vector<uint16_t> pixels =
      BottomUp({{kOther, kOther, kOther}, {kOther, kBlue, kRed}, {kOther, kOther, kOther}});
  PrintPalette palette;
  MakePaletteFromPicture(pixels.data(), 3, 3, 1, 1, 2, 1, palette);
  EXPECT_EQ(palette[0], Rgb(0, 0, 255));
  EXPECT_EQ(palette[1], Rgb(255, 0, 0));
  // A pixel read from outside the rectangle would appear here as a third colour.
  for (int i = 2; i < 256; ++i) ASSERT_EQ(palette[i], kPrintWhite) << i;
}

TEST(PrintPaletteTest, MoreThan256ColoursKeepTheFirstWithTheLastForcedWhite) {
  // 320 distinct colours, one a pixel, in scan order.
  std::vector<std::vector<uint16_t>> rows(10, std::vector<uint16_t>(32));
  // The step of 3 keeps all 320 values distinct, and the largest, 0x0841 + 957, still fits 16
  // bits. Colour 40 goes to row 1, column 8.
  for (int i = 0; i < 320; ++i) rows[i / 32][i % 32] = static_cast<uint16_t>(0x0841 + i * 3);
  const std::vector<uint16_t> pixels = BottomUp(rows);
  PrintPalette palette;
  MakePaletteFromPicture(pixels.data(), 32, 10, 0, 0, 32, 10, palette);
  for (int i = 0; i < 255; ++i) ASSERT_EQ(palette[i], RgbOf(static_cast<uint16_t>(0x0841 + i * 3))) << i;
  EXPECT_EQ(palette[255], kPrintWhite) << "the 256th colour gives way to white";
  // A colour past the first 256 prints with its nearest entry.
  const PrintRgb late = RgbOf(static_cast<uint16_t>(0x0841 + 300 * 3));
  const uint8_t index = NearestPaletteIndex(palette, late.red, late.green, late.blue);
  // This is the measure the search must use: the sum of the three channel differences.
  auto distance = [&](const PrintRgb& c) {
    return std::abs(c.red - late.red) + std::abs(c.green - late.green) + std::abs(c.blue - late.blue);
  };
  // Any start above the greatest possible distance, 3 * 255 = 765, will do.
  int best = 1 << 30;
  for (const PrintRgb& c : palette) best = std::min(best, distance(c));
  // The colour is dark, so the white at 255 can't be its match. The entry is compared by its
  // distance, not its index, because several entries may be equally near.
  EXPECT_LT(index, 255);
  EXPECT_EQ(distance(palette[index]), best);
}

TEST(PrintPaletteTest, NearestEntryRules) {
  PrintPalette palette;
  FillPaletteWhite(palette);
  palette[0] = Rgb(100, 100, 100);
  // Entry 4 repeats this colour. An exact match takes the later of the two, while a merely near
  // colour such as (14, 24, 18) takes the earlier.
  palette[1] = Rgb(10, 20, 30);
  // The colour (108, 99, 101) is 2 + 1 + 1 = 4 away from this entry and 8 + 1 + 1 = 10 from entry
  // 0. The colour (105, 100, 100) is 5 from both, so entry 0 wins.
  palette[2] = Rgb(110, 100, 100);
  // A real black entry is present to show that pure black skips it for 255, while (1, 0, 0) is
  // matched normally and lands here.
  palette[3] = Rgb(0, 0, 0);
  palette[4] = Rgb(10, 20, 30);
  palette[5] = Rgb(90, 100, 100);
  const struct {
    const char* what;
    PrintRgb colour;
    int index;
  } cases[] = {
      {"an equal entry, the last of several", Rgb(10, 20, 30), 4},
      {"white is the last white entry", Rgb(255, 255, 255), 255},
      {"black takes entry 255 although an entry is black", Rgb(0, 0, 0), 255},
      {"nearest by the sum of channel distances", Rgb(108, 99, 101), 2},
      {"equal distances: the first entry wins", Rgb(105, 100, 100), 0},
      {"the sum, not the largest channel, decides", Rgb(14, 24, 18), 1},
      {"nearly black is not black", Rgb(1, 0, 0), 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestPaletteIndex(palette, c.colour.red, c.colour.green, c.colour.blue), c.index) << c.what;
  }
}

TEST(PrintPaletteTest, MatcherGivesTheSearchesAnswerForEveryPixelValue) {
  PrintPalette palette;
  FillStandardPrintPalette(palette);
  PaletteMatcher matcher(palette);
  // Steps of 97 sample 676 values across the whole 16-bit range. Each is asked for twice, so a
  // stored answer must equal the first one.
  for (int pixel = 0; pixel < 65536; pixel += 97) {
    const PrintRgb c = RgbOf(static_cast<uint16_t>(pixel));
    ASSERT_EQ(matcher.IndexOf(static_cast<uint16_t>(pixel)), NearestPaletteIndex(palette, c.red, c.green, c.blue))
        << pixel;
    ASSERT_EQ(matcher.IndexOf(static_cast<uint16_t>(pixel)), NearestPaletteIndex(palette, c.red, c.green, c.blue))
        << "remembered " << pixel;
  }
  // The standard palette has black at entry 0, yet black must still give 255, as in the plain
  // search.
  EXPECT_EQ(matcher.IndexOf(0), 255);
}

// 256-colour BMP files written for the palette reader.
class PaletteFileTest : public testing::Test {
 protected:
  // The prefix is global state. It sends the picture paths into the temporary folder and must be
  // cleared again for later tests.
  void SetUp() override { SetPictureFolderPrefix(dir_.Path().string() + "/"); }
  void TearDown() override { SetPictureFolderPrefix(""); }

  // BMP numbers are stored lowest byte first: 1094 = 0x446 becomes 46 04 00 00. The four bytes
  // must already exist, as indexing does not extend the string.
  static void Put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  // A BMP of `bits` per pixel whose colour table entry i is (blue i, green
  // 255 - i, red i / 2, reserved 7), with an information header of
  // `infoSize` bytes.
  static std::string Bmp(int bits = 8, uint32_t infoSize = 40) {
    // The parts are a 14-byte file header, the information header, 256 entries of 4 bytes and 4 x
    // 4 one-byte pixels: 1094 bytes with a 40-byte header.
    std::string bytes(14 + infoSize + 1024 + 16, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    // The pixel data starts right after the colour table.
    Put32(bytes, 10, 14 + infoSize + 1024);
    Put32(bytes, 14, infoSize);
    Put32(bytes, 18, 4);
    Put32(bytes, 22, 4);
    bytes[26] = 1;
    bytes[28] = static_cast<char>(bits);
    for (int i = 0; i < 256; ++i) {
      // The colour table follows the information header directly, so it starts at byte 54 or 138
      // for the two sizes used below.
      const size_t at = 14 + infoSize + i * 4;
      bytes[at] = static_cast<char>(i);
      bytes[at + 1] = static_cast<char>(255 - i);
      bytes[at + 2] = static_cast<char>(i / 2);
      bytes[at + 3] = 7;
    }
    return bytes;
  }

  testsupport::TempDir dir_{"palette"};
};

TEST_F(PaletteFileTest, ColourTableEntriesBecomeRedGreenBlue) {
  // Two header sizes show that the reader finds the table by the size stored in the file and not
  // at a fixed place.
  for (uint32_t infoSize : {40u, 124u}) {
    dir_.Write("bitmap/common/pal.bmp", Bmp(8, infoSize));
    PrintPalette palette;
    FillPaletteWhite(palette);
    MessageBoxes boxes;
    ASSERT_EQ(LoadPaletteFrom8BitBmp("bitmap\\common\\pal.bmp", palette), 1) << infoSize;
    EXPECT_EQ(boxes.Count(), 0);
    // Stored blue, green, red must come back as red, green, blue: entry 200 is (100, 55, 200).
    for (int i = 0; i < 256; ++i) ASSERT_EQ(palette[i], Rgb(i / 2, 255 - i, i)) << i << " header " << infoSize;
  }
}

TEST_F(PaletteFileTest, AMissingOrBadFileShowsAMessageAndPrintsWithTheStandardPalette) {
  PrintPalette standard;
  FillStandardPrintPalette(standard);
  EXPECT_EQ(standard[0], Rgb(0, 0, 0));
  EXPECT_EQ(standard[215], Rgb(255, 255, 255));
  EXPECT_EQ(standard[255], kPrintWhite);

  const std::string root = dir_.Path().string() + "/";
  const struct {
    const char* what;
    std::string bytes;  // empty: no file
    // The first two cases check the whole text with its path, the others only a part, so the
    // message is searched and not compared. The short file ends after 125 of the 256 entries.
    std::string message;
  } cases[] = {
      {"missing", "", "message box: LoadPallete - File not found: " + root + "bitmap\\common\\pal.bmp"},
      {"cut short in its colour table", Bmp().substr(0, 14 + 40 + 500),
       "message box: LoadPallete - Not a 256-colour bitmap file: " + root + "bitmap\\common\\pal.bmp"},
      {"not a BMP", "GIF89a" + std::string(2000, '\0'), "Not a 256-colour bitmap file"},
      {"24 bits per pixel", Bmp(24), "Not a 256-colour bitmap file"},
      {"an information header size from a corrupt file", Bmp(8, 40).replace(14, 4, std::string("\xff\xff\xff\x7f", 4)),
       "Not a 256-colour bitmap file"},
  };
  for (const auto& c : cases) {
    // This removes the file of the case before. Removing one that does not exist is no error.
    std::filesystem::remove(dir_.Path() / "bitmap/common/pal.bmp");
    if (!c.bytes.empty()) dir_.Write("bitmap/common/pal.bmp", c.bytes);
    PrintPalette palette;
    // Starting from all white shows that the failed load itself filled in the standard palette.
    FillPaletteWhite(palette);
    MessageBoxes boxes;
    EXPECT_EQ(LoadPaletteFrom8BitBmp("bitmap\\common\\pal.bmp", palette), 0) << c.what;
    EXPECT_EQ(boxes.Count(), 1) << c.what;
    EXPECT_NE(boxes.Text().find(c.message), std::string::npos) << c.what << ": " << boxes.Text();
    EXPECT_EQ(palette, standard) << c.what;
  }
}

}  // namespace
