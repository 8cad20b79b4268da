// The colouring book's rules on their own: colors.dat's tile size for a
// picture, with every way the file can fail to give one, and the line
// clean-up of a loaded picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "painting/colpat/colpat_colors.h"
#include "painting/colpat/colpat_lines.h"
#include "tests/paint/paint_fixture.h"

namespace {

using painttest::Pack;

// When a message is expected the size is not compared, which is why the refused cases simply carry
// 0, 0.
struct SliceCase {
  const char* what;
  const char* file;
  int number;
  std::string message;  // "" when the tile is given
  int width, height;
};

TEST(ColorsData, GivesThePicturesTileOrSaysWhyNot) {
  // Pictures 3 and 4 are absent on purpose, and the sections differ in their line ends and spacing
  // because the reader goes by words, not lines.
  const char* demo = "#PICTURE1\nSLICESIZE 200 110\n#PICTURE2\r\nSLICESIZE 160 120\r\n#PICTURE5 SLICESIZE 640 330\n";
  // A number outside 1 to 5 falls back to picture 1, but a valid number without a section is
  // refused and does not fall back. A tile may equal the picture, 640 x 330, and one pixel more is
  // too much. The height 99999999999 is held at 2147483647 instead of wrapping round to a number
  // that might fit.
  const SliceCase cases[] = {
      {"the first", demo, 1, "", 200, 110},
      {"another, with CR LF", demo, 2, "", 160, 120},
      {"the whole picture", demo, 5, "", 640, 330},
      {"a number below 1 reads as 1", demo, 0, "", 200, 110},
      {"a number above 5 reads as 1", demo, 6, "", 200, 110},
      {"no such picture", demo, 3, "colors.dat: #PICTURE3 not found", 0, 0},
      {"a longer tag is another", "#PICTURE10 SLICESIZE 5 5\n", 1, "colors.dat: #PICTURE1 not found", 0, 0},
      {"no slice after the tag", "SLICESIZE 5 5 #PICTURE1\n", 1, "colors.dat: #PICTURE1 has no SLICESIZE", 0, 0},
      // The slice is searched on after the tag, into the next section.
      {"the next section's slice", "#PICTURE1 #PICTURE2 SLICESIZE 7 8\n", 1, "", 7, 8},
      {"one number", "#PICTURE1 SLICESIZE 100\n", 1, "colors.dat: #PICTURE1: SLICESIZE needs two numbers", 0, 0},
      {"words", "#PICTURE1 SLICESIZE wide high\n", 1, "colors.dat: #PICTURE1: SLICESIZE needs two numbers", 0, 0},
      {"a width of 0", "#PICTURE1 SLICESIZE 0 10\n", 1,
       "colors.dat: #PICTURE1: SLICESIZE 0 10 does not fit the 640 x 330 picture", 0, 0},
      {"a negative height", "#PICTURE1 SLICESIZE 10 -1\n", 1,
       "colors.dat: #PICTURE1: SLICESIZE 10 -1 does not fit the 640 x 330 picture", 0, 0},
      {"wider than the picture", "#PICTURE1 SLICESIZE 641 10\n", 1,
       "colors.dat: #PICTURE1: SLICESIZE 641 10 does not fit the 640 x 330 picture", 0, 0},
      {"higher than the picture", "#PICTURE1 SLICESIZE 10 99999999999\n", 1,
       "colors.dat: #PICTURE1: SLICESIZE 10 2147483647 does not fit the 640 x 330 picture", 0, 0},
      {"empty", "", 1, "colors.dat: #PICTURE1 not found", 0, 0},
  };
  for (const SliceCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = c.file;
    // fmemopen may refuse a length of 0, so the empty case uses an empty temporary file. The
    // stream reads straight from text, which therefore has to live until fclose.
    FILE* file = text.empty() ? std::tmpfile() : fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(file, nullptr);
    // No case gives -5, so finding it afterwards proves that a refusal wrote nothing to the slice.
    ColorsSlice slice{-5, -5};
    const std::string message = ReadColorsSlice(file, c.number, 640, 330, &slice);
    std::fclose(file);
    EXPECT_EQ(message, c.message);
    if (c.message.empty()) {
      EXPECT_EQ(slice.width, c.width);
      EXPECT_EQ(slice.height, c.height);
    } else {
      EXPECT_EQ(slice.width, -5) << "left as it was";
    }
  }
  EXPECT_EQ(ColorsDataName("english"), "data\\colpat\\english\\colors.dat");
}

class LineCleanUp : public painttest::PaintTest {};

TEST_F(LineCleanUp, MakesEveryPixelNearTheLineColourTheLineColour) {
  // Pixels by their 5-6-5 levels: a level of red or blue is level x 255 / 31
  // (2 is 16, 7 is 57, 8 is 65, 9 is 74), of green level x 255 / 63 (4 is
  // 16, 8 is 32, 9 is 36).
  auto levels = [](int red, int green, int blue) { return static_cast<uint16_t>(red << 11 | green << 5 | blue); };
  const uint16_t line = levels(2, 4, 2);
  // Ties the levels used below to the packing of the fixture; if the two disagreed, the distances
  // in the table would mean nothing.
  ASSERT_EQ(line, Pack(16, 16, 16));
  struct Case {
    uint16_t pixel;
    bool becomesLine;
    const char* what;
  };
  // The distance is the sum of the differences in red, green and blue. Levels 4, 8, 4 are 32, 32,
  // 32, so 3 x 16 = 48 from the line's 16, 16, 16; one more level of green makes it 16 + 20 + 16 =
  // 52. The limit thus lies from 49 up to below 52. Pixel 0 is also just 48 away and has to be
  // exempt, since 0 marks a pixel still to be painted.
  const Case cases[] = {
      {0, false, "unpainted stays unpainted"},
      {levels(1, 1, 1), true, "near black"},
      {line, true, "the line"},
      {levels(7, 4, 2), true, "41 from the line"},
      {levels(8, 4, 2), true, "49 from the line"},
      {levels(9, 4, 2), false, "58 from the line"},
      {levels(4, 8, 4), true, "a dark grey 48 away"},
      {levels(4, 9, 4), false, "a dark grey 52 away"},
      {Pack(255, 255, 255), false, "white"},
      {Pack(230, 50, 50), false, "paint"},
  };
  std::vector<uint16_t> pixels;
  for (const Case& c : cases) pixels.push_back(c.pixel);
  // The clean-up works in place and takes its length in pixels, not bytes. The order is kept, so
  // pixel i still belongs to case i.
  CleanUpLines(pixels.data(), pixels.size(), line);
  for (size_t i = 0; i < pixels.size(); ++i) {
    EXPECT_EQ(pixels[i], cases[i].becomesLine ? line : cases[i].pixel) << cases[i].what;
  }
}

}  // namespace
