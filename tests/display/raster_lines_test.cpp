// Pixels, clipped lines and dashed lines.
#include <climits>
#include <span>

#include "tests/display/raster_fixture.h"

namespace rastertest {
namespace {

Pixels Span(int x1, int x2, int y) {
  Pixels p;
  for (int x = x1; x <= x2; ++x) p.insert({x, y});
  return p;
}

using LineTest = RasterTest;

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  Pixels expected;
};

// Draws each case's line on a cleared buffer with the colour and clip set:
// it sets exactly the expected pixels, and the cursor reaches the line's
// end even when nothing was drawn.
void ExpectLines(int slot, std::span<const LineCase> cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(slot, 0);
    rl_setposition(c.x1, c.y1);
    rl_lineto(c.x2, c.y2);
    EXPECT_EQ(Painted(slot), c.expected);
    EXPECT_EQ(std::pair(raster::State().cursorX, raster::State().cursorY), std::pair(c.x2, c.y2));
  }
}

TEST_F(LineTest, LinesSetTheHandCheckedPixelsAndMoveTheCursor) {
  const LineCase cases[] = {
      {"shallow", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
      {"shallow reversed", 4, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
      {"point", 5, 5, 5, 5, {{5, 5}}},
      {"vertical", 2, 6, 2, 2, {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}},
      {"steep, leaning left",
       1,
       10,
       4,
       1,
       {{4, 1}, {4, 2}, {3, 3}, {3, 4}, {3, 5}, {2, 6}, {2, 7}, {2, 8}, {1, 9}, {1, 10}}},
      {"diagonal", 30, 30, 33, 27, {{30, 30}, {31, 29}, {32, 28}, {33, 27}}},
  };
  int slot = MakeActiveBuffer(40, 40);
  rl_setcurrentcolor(0xFFFF);
  ExpectLines(slot, cases);
}

TEST_F(LineTest, LinesAreClippedToTheClipRectangle) {
  Pixels diagonal;
  for (int i = 10; i <= 20; ++i) diagonal.insert({i, i});
  const LineCase cases[] = {
      {"across", 0, 15, 30, 15, Span(10, 20, 15)},
      {"diagonal through", 0, 0, 30, 30, diagonal},
      {"one end inside", 15, 15, 40, 15, Span(15, 20, 15)},
      {"both ends left", 0, 5, 5, 30, {}},
      {"both ends below", 12, 25, 18, 35, {}},
      {"past the corner", 0, 12, 12, 0, {}},
      {"steep, both ends cut",
       11,
       0,
       19,
       39,
       {{13, 10}, {13, 11}, {14, 12}, {14, 13}, {14, 14}, {15, 15}, {15, 16}, {15, 17}, {15, 18}, {16, 19}, {16, 20}}},
      {"far ends", -2000000000, 15, 2000000000, 15, Span(10, 20, 15)},
      {"extreme ends", INT_MIN, INT_MIN, INT_MAX, INT_MAX, diagonal},
  };
  int slot = MakeActiveBuffer(40, 40);
  rl_setcliprect(10, 20, 10, 20);
  rl_setcurrentcolor(0x1234);
  ExpectLines(slot, cases);
}

TEST_F(LineTest, PlotPixelHonoursTheClip) {
  int slot = MakeActiveBuffer(16, 16);
  rl_setcliprect(2, 5, 2, 5);
  rl_setcurrentcolor(0x00F0);
  for (auto [x, y] : {std::pair{2, 2}, std::pair{5, 5}, std::pair{1, 3}, std::pair{6, 3}, std::pair{3, 1},
                      std::pair{3, 6}, std::pair{-1, -1}, std::pair{100, 3}})
    rl_plotpixel(x, y);
  EXPECT_EQ(Painted(slot), (Pixels{{2, 2}, {5, 5}}));
  EXPECT_EQ(Pixel16(slot, 2, 2), 0x00F0);
}

TEST_F(LineTest, DashedLinesUseThePatternFromItsTopBit) {
  struct Case {
    const char* name;
    int pattern;
    int x1, x2;
    Pixels expected;
  };
  Pixels runs = Span(0, 3, 1);
  for (auto& p : Span(8, 11, 1)) runs.insert(p);
  for (auto& p : Span(16, 19, 1)) runs.insert(p);
  const Case cases[] = {
      {"0xF0F0 starts with the drawn run", 0xF0F0, 0, 19, runs},
      {"top bit first, bit 0 sixteenth", 0x8001, 0, 19, {{0, 1}, {15, 1}, {16, 1}}},
      {"only the low 16 bits count", 0x10000 | 0x8001, 0, 19, {{0, 1}, {15, 1}, {16, 1}}},
      {"backwards", 0xC000, 19, 0, {{19, 1}, {18, 1}, {3, 1}, {2, 1}}},
      {"solid", 0xFFFF, 2, 6, Span(2, 6, 1)},
      {"empty", 0, 0, 19, {}},
  };
  int slot = MakeActiveBuffer(32, 8);
  rl_setcurrentcolor(0x0F00);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(slot, 0);
    rl_setposition(c.x1, 1);
    rl_dashedlineto(c.x2, 1, c.pattern);
    EXPECT_EQ(Painted(slot), c.expected);
    EXPECT_EQ(std::pair(raster::State().cursorX, raster::State().cursorY), std::pair(c.x2, 1));
  }
}

// A dashed line starting far outside the clip must put the same pixels, in
// the same phase of the pattern, as the same line drawn whole: drawn once on
// a buffer large enough to hold it and once shifted onto a small buffer.
TEST_F(LineTest, DashedLineEnteringFromFarAwayKeepsItsPhase) {
  struct Case {
    const char* name;
    int bigW, bigH;
    int x1, y1, x2, y2;  // on the big buffer
    int shiftX, shiftY;  // the small buffer shows big (shift + x, shift + y)
  };
  // The shifts make the line enter the small buffer more than half-way
  // between two minor steps, where starting the walk there has to round up.
  const Case cases[] = {
      {"x major", 2000, 200, 0, 10, 1999, 150, 1508, 0},
      {"x major, right to left", 2000, 200, 1999, 10, 0, 150, 1502, 0},
      {"y major", 200, 2000, 10, 0, 150, 1999, 0, 1508},
      {"y major, upwards", 200, 2000, 10, 1999, 190, 0, 0, 702},
  };
  for (int pattern : {0xE38C, 0xFFFF}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " " << std::hex << pattern);
      rl_deactivatebuffers();
      for (int slot = 0; slot < 2; ++slot) rl_releasebuffer(slot);
      int big = MakeActiveBuffer(c.bigW, c.bigH);
      rl_setcurrentcolor(0xFFFF);
      rl_setposition(c.x1, c.y1);
      rl_dashedlineto(c.x2, c.y2, pattern);
      int small = MakeActiveBuffer(200, 200);
      rl_setposition(c.x1 - c.shiftX, c.y1 - c.shiftY);
      rl_dashedlineto(c.x2 - c.shiftX, c.y2 - c.shiftY, pattern);
      Pixels expected;
      for (auto [x, y] : Painted(big)) {
        const int sx = x - c.shiftX, sy = y - c.shiftY;
        if (sx >= 0 && sx < 200 && sy >= 0 && sy < 200) expected.insert({sx, sy});
      }
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(Painted(small), expected);
    }
  }
}

TEST_F(LineTest, DashedLineToAFarEndDrawsOnlyTheBufferPart) {
  int slot = MakeActiveBuffer(40, 8);
  rl_setcurrentcolor(0xFFFF);
  rl_setposition(5, 5);
  rl_dashedlineto(INT_MAX, 5, 0xFFFF);
  EXPECT_EQ(Painted(slot), Span(5, 39, 5));
  FillSlot(slot, 0);
  rl_setposition(INT_MIN, INT_MIN);
  rl_dashedlineto(INT_MAX, INT_MAX, 0xFFFF);
  Pixels diagonal;
  for (int i = 0; i < 8; ++i) diagonal.insert({i, i});
  EXPECT_EQ(Painted(slot), diagonal);
  EXPECT_EQ(raster::State().cursorX, INT_MAX);
}

}  // namespace
}  // namespace rastertest
