// Rectangles, ellipses and glyph masks.
#include "tests/display/raster_fixture.h"

namespace rastertest {
namespace {

// Draws rectangles, ellipses and glyph masks into a small 16-bit buffer and compares the set of
// painted pixels with one built by hand. The clip, the cursor position and the current colour stay
// set between calls, so later cases inherit them, and the loops over cases refill the buffer with
// 0 each time. The colours used are not 0, so a painted pixel shows. Spans and rectangles include
// both ends: Rows takes y, x1, x2 and adds nothing when x2 is below x1.
Pixels Rows(std::initializer_list<std::tuple<int, int, int>> spans) {  // y, x1, x2
  Pixels p;
  for (auto [y, x1, x2] : spans)
    for (int x = x1; x <= x2; ++x) p.insert({x, y});
  return p;
}

using ShapeTest = RasterTest;

TEST_F(ShapeTest, FilledRectanglesStayInTheBufferOrTheClip) {
  struct Case {
    const char* name;
    bool clipped;
    int minX, maxX, minY, maxY;
    Pixels expected;
  };
  // The plain fill heeds only the buffer's edges: "inside" starts at x 2, y 3 although the clip
  // set below begins at 4. The clipped one cuts 0..5 by 9..20 to 4..5 by 9..11. A rectangle with
  // minX above maxX paints nothing.
  const Case cases[] = {
      {"inside", false, 2, 5, 3, 4, Block(2, 5, 3, 4)},
      {"over the top-left corner", false, -5, 3, -5, 3, Block(0, 3, 0, 3)},
      {"over the bottom-right corner", false, 10, 40, 12, 40, Block(10, 15, 12, 15)},
      {"beside the buffer", false, 20, 30, 0, 5, {}},
      {"inverted", false, 5, 2, 0, 0, {}},
      {"clipped, covering", true, 0, 15, 0, 15, Block(4, 11, 4, 11)},
      {"clipped, partly", true, 0, 5, 9, 20, Block(4, 5, 9, 11)},
      {"clipped, outside", true, 0, 3, 0, 15, {}},
  };
  int slot = MakeActiveBuffer(16, 16);
  rl_setcliprect(4, 11, 4, 11);
  rl_setcurrentcolor(0xABCD);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(slot, 0);
    (c.clipped ? rl_fillrectclipped : rl_fillrect)(c.minX, c.maxX, c.minY, c.maxY);
    EXPECT_EQ(Painted(slot), c.expected);
    for (auto [x, y] : c.expected) ASSERT_EQ(Pixel16(slot, x, y), 0xABCD);
  }
}

TEST_F(ShapeTest, RectangleOutlineIsOnePixelWide) {
  struct Case {
    const char* name;
    int minX, maxX, minY, maxY;
    Pixels expected;
  };
  Pixels outline = Block(2, 6, 3, 3);
  // Corners belong to two sides; the set keeps one of each.
  for (auto& p : Block(2, 6, 6, 6)) outline.insert(p);
  for (auto& p : Block(2, 2, 3, 6)) outline.insert(p);
  for (auto& p : Block(6, 6, 3, 6)) outline.insert(p);
  Pixels cut = Block(8, 11, 9, 9);  // the clip hides the right and bottom sides
  for (auto& p : Block(8, 8, 9, 11)) cut.insert(p);
  const Case cases[] = {
      {"5x4", 2, 6, 3, 6, outline},
      {"single pixel", 4, 4, 4, 4, {{4, 4}}},
      {"single row", 1, 5, 8, 8, Block(1, 5, 8, 8)},
      {"clipped", 8, 14, 9, 14, cut},
  };
  int slot = MakeActiveBuffer(16, 16);
  rl_setcliprect(0, 11, 0, 11);
  rl_setcurrentcolor(0x0001);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(slot, 0);
    rl_drawrect(c.minX, c.maxX, c.minY, c.maxY);
    EXPECT_EQ(Painted(slot), c.expected);
  }
}

TEST_F(ShapeTest, FilledEllipsesMatchTheHandCheckedPixels) {
  struct Case {
    const char* name;
    int a, b;
    Pixels expected;
  };
  // Around the centre (10, 10), half-axes a and b span 2a+1 columns and 2b+1 rows: 2 x 1 covers x
  // 8 to 12 and y 9 to 11. A half-axis of 0, below 0 or above kMaxEllipseHalfAxis paints nothing.
  const Case cases[] = {
      {"2 x 1", 2, 1, Rows({{9, 9, 11}, {10, 8, 12}, {11, 9, 11}})},
      {"1 x 2", 1, 2, Rows({{8, 10, 10}, {9, 9, 11}, {10, 9, 11}, {11, 9, 11}, {12, 10, 10}})},
      {"circle 3",
       3,
       3,
       Rows({{7, 9, 11}, {8, 8, 12}, {9, 7, 13}, {10, 7, 13}, {11, 7, 13}, {12, 8, 12}, {13, 9, 11}})},
      // Decision values of exactly 0 step diagonally in the first region
      // and straight down in the second.
      {"1 x 1", 1, 1, Rows({{9, 10, 10}, {10, 9, 11}, {11, 10, 10}})},
      {"6 x 5",
       6,
       5,
       Rows({{5, 8, 12}, {6, 6, 14}, {7, 5, 15}, {8, 4, 16}, {9, 4, 16}, {10, 4, 16}, {11, 4, 16}, {12, 4, 16},
             {13, 5, 15}, {14, 6, 14}, {15, 8, 12}})},
      {"no width", 0, 5, {}},
      {"no height", 5, 0, {}},
      {"negative", -3, 3, {}},
      {"beyond the largest half-axis", kMaxEllipseHalfAxis + 1, 3, {}},
  };
  int slot = MakeActiveBuffer(24, 24);
  rl_setcurrentcolor(0x0F0F);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(slot, 0);
    rl_setposition(10, 10);
    rl_fillellipse(c.a, c.b);
    EXPECT_EQ(Painted(slot), c.expected);
  }
}

TEST_F(ShapeTest, EllipseSpansAreCutToTheClip) {
  int slot = MakeActiveBuffer(24, 24);
  rl_setcurrentcolor(0x0F0F);
  // The clip keeps x from 10 and y up to 10, so the spans on rows 9 and 10 lose their left part
  // and the one on row 11 goes entirely.
  rl_setcliprect(10, 23, 0, 10);
  rl_setposition(10, 10);
  rl_fillellipse(2, 1);
  EXPECT_EQ(Painted(slot), Rows({{9, 10, 11}, {10, 10, 12}}));

  // Ellipses much larger than the buffer, or centred far outside it, stay in it.
  rl_setcliprect(0, 23, 0, 23);
  rl_setposition(12, 12);
  // The farthest corner is about 17 pixels from the centre, well within 100, so the whole buffer
  // is painted and what the first ellipse left needs no clearing.
  rl_fillellipse(100, 100);
  EXPECT_EQ(Painted(slot), Block(0, 23, 0, 23));
  FillSlot(slot, 0);
  rl_setposition(-5000, 30000);
  rl_fillellipse(kMaxEllipseHalfAxis, kMaxEllipseHalfAxis);
  EXPECT_FALSE(Painted(slot).empty());
}

TEST_F(ShapeTest, GlyphMaskColumnsAreCutWithEdgeMasks) {
  struct Case {
    const char* name;
    int x;
    int clipMinX, clipMaxX;
    Pixels expected;
  };
  // The mask is 16 set bits, so the glyph covers x to x+15. At -9 the first byte lies on -9..-2
  // and the second on -1..6, which leaves 0..6; at 28 the second byte starts at 36, past the last
  // column 31.
  const Case cases[] = {
      {"whole", 0, 0, 31, Block(0, 15, 2, 2)},
      {"left edge inside the first byte", 0, 3, 31, Block(3, 15, 2, 2)},
      {"right edge inside the last byte", 0, 0, 12, Block(0, 12, 2, 2)},
      {"both edges in one byte", 8, 10, 13, Block(10, 13, 2, 2)},
      {"first byte wholly hidden", -9, 0, 31, Block(0, 6, 2, 2)},
      {"last byte wholly hidden", 28, 0, 31, Block(28, 31, 2, 2)},
      {"cut at byte boundaries", 0, 8, 15, Block(8, 15, 2, 2)},
      {"beyond the right", 40, 0, 31, {}},
      {"beyond the left", -16, 0, 31, {}},
  };
  const uint8_t mask[2] = {0xFF, 0xFF};
  int slot = MakeActiveBuffer(32, 8);
  rl_setcurrentcolor(0x5A5A);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSlot(slot, 0);
    rl_setcliprect(c.clipMinX, c.clipMaxX, 0, 7);
    rl_setposition(c.x, 2);
    rl_drawglyphmask(mask, 2, 1);
    EXPECT_EQ(Painted(slot), c.expected);
  }
}

TEST_F(ShapeTest, GlyphMaskBitsAndRowsRunLikeImages) {
  int slot = MakeActiveBuffer(16, 8);
  rl_setcurrentcolor(0x2222);
  const uint8_t pattern[1] = {0xA5};  // leftmost pixel in the top bit
  rl_setposition(0, 4);
  rl_drawglyphmask(pattern, 1, 1);
  // 0xA5 is binary 10100101, which sets columns 0, 2, 5 and 7.
  EXPECT_EQ(Painted(slot), (Pixels{{0, 4}, {2, 4}, {5, 4}, {7, 4}}));

  // Bottom row first: row 0 on the cursor row, row 2 above the buffer top.
  FillSlot(slot, 0);
  const uint8_t rows[3] = {0x80, 0x40, 0x20};
  rl_setposition(0, 1);
  rl_drawglyphmask(rows, 1, 3);
  EXPECT_EQ(Painted(slot), (Pixels{{0, 1}, {1, 0}}));

  // Rows below the clip are skipped from the bottom of the mask.
  FillSlot(slot, 0);
  rl_setcliprect(0, 15, 0, 5);
  rl_setposition(0, 7);
  // The rows land on y 7, 6 and 5 and the clip ends at 5, so only row 2 is left, whose 0x20 is
  // column 2.
  rl_drawglyphmask(rows, 1, 3);
  EXPECT_EQ(Painted(slot), (Pixels{{2, 5}}));
}

}  // namespace
}  // namespace rastertest
