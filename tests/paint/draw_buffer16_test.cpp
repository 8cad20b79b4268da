// The drawing buffer: the fill map, the overlay, the wipe, reading and
// drawing the work copy, and a buffer whose blocks could not be had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utilities.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/paint_rules.h"
#include "tests/media/sound_fixture.h"
#include "tests/paint/paint_fixture.h"

namespace painttest {
namespace {

using DrawBufferTest = PaintTest;

// A 6 x 4 drawing: a frame of grey lines round white inside, a red spot.
std::vector<uint16_t> SmallDrawing() {
  return Picture(6, 4, [](int x, int y) {
    if (x == 0 || y == 0 || x == 5 || y == 3) return Pack(90, 90, 90);
    if (x == 2 && y == 1) return Pack(200, 30, 30);
    return Pack(255, 255, 255);
  });
}

TEST_F(DrawBufferTest, FillMapKeepsNearBlackAndNearWhiteOpenAndMakesEverythingElseTheLine) {
  const uint16_t line = Pack(50, 50, 50);
  struct Case {
    const char* what;
    PaintColour colour;  // as the 5-6-5 screen stores it
    bool open;
  };
  // Components are read as the display unpacks them: red 20 is stored as
  // 16, 15 as 8, 201 as 205. A 5-6-5 pixel cannot hold red 200 (it is kept
  // as 205); its neighbour below, 197, shows the upper limit.
  const std::vector<Case> cases = {
      {"(20, 20, 20) is a line", Rgb(20, 20, 20), false},
      {"(15, 15, 15) is open", Rgb(15, 15, 15), true},
      {"(201, 201, 201) is open", Rgb(201, 201, 201), true},
      {"(197, 255, 255) is a line", Rgb(197, 255, 255), false},
      {"(205, 255, 255) is open", Rgb(205, 255, 255), true},
      {"a dark colour with one bright component is a line", Rgb(0, 0, 120), false},
      {"black is open", Rgb(0, 0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint16_t pixel = Pack(c.colour.red, c.colour.green, c.colour.blue);
    CDrawBuffer16 buffer;
    buffer.Copy(&pixel, 0, 0, 1, 1, 0);
    buffer.PrepareBufferForFloodFill(line);
    EXPECT_EQ(WorkAt(buffer, 0, 0), c.open ? 0 : line);
    EXPECT_EQ(CleanAt(buffer, 0, 0), WorkAt(buffer, 0, 0));
    EXPECT_EQ(buffer.m_nLineColor, line);
  }
}

TEST_F(DrawBufferTest, CleanCopyAfterPreparationIsTheMapNotTheLoadedPicture) {
  const std::vector<uint16_t> drawing = SmallDrawing();
  CDrawBuffer16 buffer;
  buffer.Copy(drawing.data(), 0, 0, 6, 4, 0);
  const uint16_t line = Pack(50, 50, 50);
  buffer.PrepareBufferForFloodFill(line);
  const std::vector<uint16_t> map = Work(buffer);
  EXPECT_EQ(WorkAt(buffer, 1, 1), 0);
  EXPECT_EQ(WorkAt(buffer, 2, 1), line);
  EXPECT_EQ(WorkAt(buffer, 0, 0), line);

  FillDrawingAt(buffer, 1, 2, Pack(0, 200, 0), line);
  EXPECT_NE(Work(buffer), map);
  buffer.ResetOrigBuffer();
  EXPECT_EQ(Work(buffer), map);
}

TEST_F(DrawBufferTest, WipeRestoresTheLeftColumnsOnly) {
  const int width = 6, height = 4;
  const std::vector<uint16_t> clean = Picture(width, height, [](int x, int y) { return Pack(10 * x, 20 * y, 30); });
  const uint16_t paint = Pack(0, 0, 255);
  struct Case {
    int columns;
    int restored;  // columns equal to the clean copy afterwards
  };
  const std::vector<Case> cases = {{0, 0}, {1, 1}, {width, width}, {width + 20, width}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("columns " + std::to_string(c.columns));
    CDrawBuffer16 buffer;
    buffer.Copy(clean.data(), 0, 0, width, height, 0);
    std::fill(buffer.WorkPixels(), buffer.WorkPixels() + width * height, paint);
    buffer.EraseColorsLeftToRight(c.columns);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) EXPECT_EQ(WorkAt(buffer, x, y), x < c.restored ? CleanAt(buffer, x, y) : paint);
  }
  // The whole width is the same as restoring the clean copy.
  CDrawBuffer16 a, b;
  a.Copy(clean.data(), 0, 0, width, height, 0);
  b.Copy(clean.data(), 0, 0, width, height, 0);
  FillDrawingAt(a, 2, 2, paint, Pack(255, 255, 255));
  FillDrawingAt(b, 2, 2, paint, Pack(255, 255, 255));
  a.EraseColorsLeftToRight(width);
  b.ResetOrigBuffer();
  EXPECT_EQ(Work(a), Work(b));
}

TEST_F(DrawBufferTest, OverlayCopiesRedFromSixteenWithTopLeftCornersTogether) {
  const uint16_t under = Pack(255, 255, 255);
  const std::vector<uint16_t> ground(static_cast<size_t>(4 * 3), under);
  CDrawBuffer16 buffer;
  buffer.Copy(ground.data(), 0, 0, 4, 3, 0);
  // A 2 x 2 overlay: red 15 (stored as 8) with green and blue 255, red 16,
  // a dark pixel and a red one.
  const std::vector<uint16_t> overlay = Picture(2, 2, [](int x, int y) {
    if (x == 0 && y == 0) return Pack(15, 255, 255);
    if (x == 1 && y == 0) return Pack(16, 0, 0);
    if (x == 0 && y == 1) return Pack(0, 0, 0);
    return Pack(220, 10, 10);
  });
  buffer.CopyBufferTransparent(overlay.data(), 2, 2);
  EXPECT_EQ(WorkAt(buffer, 0, 0), under);
  EXPECT_EQ(WorkAt(buffer, 1, 0), Pack(16, 0, 0));
  EXPECT_EQ(WorkAt(buffer, 0, 1), under);
  EXPECT_EQ(WorkAt(buffer, 1, 1), Pack(220, 10, 10));
  for (int y = 0; y < 3; ++y) EXPECT_EQ(WorkAt(buffer, 3, y), under);
  EXPECT_EQ(WorkAt(buffer, 0, 2), under);
  // Only the work copy changes.
  EXPECT_EQ(Clean(buffer), ground);
}

TEST_F(DrawBufferTest, OverlayLargerThanTheBufferLaysOnlyTheOverlap) {
  // A close-up frame of 9 x 7 over a 4 x 3 pad: the pad shows the frame's
  // top-left 4 x 3 pixels and nothing is written past it.
  const std::vector<uint16_t> ground(static_cast<size_t>(4 * 3), Pack(255, 255, 255));
  CDrawBuffer16 buffer;
  buffer.Copy(ground.data(), 0, 0, 4, 3, 0);
  const std::vector<uint16_t> overlay = Picture(9, 7, [](int x, int y) { return Pack(100 + 10 * x, 20 * y, 0); });
  buffer.CopyBufferTransparent(overlay.data(), 9, 7);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(WorkAt(buffer, x, y), Pack(100 + 10 * x, 20 * y, 0)) << x << "," << y;
}

TEST_F(DrawBufferTest, ReadsTheWorkCopyAsShownAndTheLineColourOutside) {
  const std::vector<uint16_t> drawing = SmallDrawing();
  CDrawBuffer16 buffer;
  buffer.Copy(drawing.data(), 30, 40, 6, 4, CDrawBuffer16::kOpaque);
  buffer.Draw(screen_);
  int r = 0, g = 0, b = 0;
  // (0, 0) is the top-left pixel on the screen; (2, 1) the red spot.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {5, 3}, {3, 2}}) {
    buffer.GetRGB(x, y, r, g, b);
    EXPECT_EQ(Pack(r, g, b), ScreenAt(30 + x, 40 + y)) << x << "," << y;
    EXPECT_EQ(ReadDrawingAt(buffer, 30 + x, 40 + y), UnpackPixel16(ScreenAt(30 + x, 40 + y)));
  }
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {6, 0}, {0, 4}, {-100000, 100000}}) {
    buffer.GetRGB(x, y, r, g, b);
    EXPECT_EQ(Pack(r, g, b), Pack(16, 16, 16)) << x << "," << y;
  }
}

TEST_F(DrawBufferTest, DrawsOpaqueOrLeavesBlackOutAndStaysOnTheScreen) {
  const uint16_t ground = Pack(0, 90, 200);
  const std::vector<uint16_t> drawing = Picture(4, 4, [](int x, int) { return x < 2 ? Pack(0, 0, 0) : Pack(250, 200, 0); });
  struct Case {
    const char* what;
    int x, y, transparent;
  };
  const std::vector<Case> cases = {
      {"opaque", 10, 10, CDrawBuffer16::kOpaque}, {"transparent", 10, 10, 0},   {"off the left and top", -2, -3, -1},
      {"off the right and bottom", 638, 478, -1}, {"wholly off the screen", 700, 500, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rastertest::FillSlot(screen_, ground);
    CDrawBuffer16 buffer;
    buffer.Copy(drawing.data(), c.x, c.y, 4, 4, c.transparent);
    const int other = rl_createbuffer(8, 8);
    rl_setactivebuffer(other);
    buffer.Draw(screen_);
    EXPECT_EQ(rl_getactivebuffer(), other);
    rl_releasebuffer(other);
    rl_setactivebuffer(screen_);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int dx = x - c.x, dy = y - c.y;
        uint16_t expected = ground;
        if (dx >= 0 && dx < 4 && dy >= 0 && dy < 4 && !(dx < 2 && c.transparent >= 0)) {
          expected = dx < 2 ? 0 : Pack(250, 200, 0);
        }
        ASSERT_EQ(ScreenAt(x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST_F(DrawBufferTest, FillsAtAScreenPointOfABufferAwayFromTheCorner) {
  // Two boxes side by side, lines in grey, on a buffer placed at (91, 17).
  const uint16_t line = Pack(50, 50, 50), fill = Pack(0, 180, 0);
  const std::vector<uint16_t> drawing = Picture(11, 5, [&](int x, int y) {
    return (x == 0 || x == 5 || x == 10 || y == 0 || y == 4) ? line : uint16_t{0};
  });
  CDrawBuffer16 buffer;
  buffer.Copy(drawing.data(), 91, 17, 11, 5, 0);
  FillDrawingAt(buffer, 91 + 7, 17 + 1, fill, line);
  for (int y = 1; y < 4; ++y) {
    for (int x = 1; x < 10; ++x) {
      if (x == 5) continue;
      EXPECT_EQ(WorkAt(buffer, x, y), x > 5 ? fill : 0) << x << "," << y;
    }
  }
  // A point off the buffer, or on a line, fills nothing.
  const std::vector<uint16_t> before = Work(buffer);
  FillDrawingAt(buffer, 7, 1, Pack(255, 0, 0), line);
  FillDrawingAt(buffer, 91 + 5, 17 + 2, Pack(255, 0, 0), line);
  FillDrawingAt(buffer, 91 + 2, 17 + 5, Pack(255, 0, 0), line);
  EXPECT_EQ(Work(buffer), before);
}

TEST_F(DrawBufferTest, FailedCopyShowsTheMessageAndLeavesAnEmptyPictureEveryOperationAccepts) {
  // 2 x 32768 x 16385 bytes is past the largest block the program asks for.
  const std::vector<uint16_t> some(16, Pack(200, 0, 0));
  CDrawBuffer16 buffer;
  {
    soundtest::MessageBoxes boxes;
    buffer.Copy(some.data(), 0, 0, 32768, 16385, 0);
    boxes.ExpectOneHolding("Cannot allocate memory.\n\nCDrawBuffer16::Copy(1)");
  }
  EXPECT_TRUE(buffer.IsEmpty());
  const uint16_t ground = Pack(0, 90, 200);
  rastertest::FillSlot(screen_, ground);
  buffer.PrepareBufferForFloodFill(Pack(50, 50, 50));
  buffer.CopyBufferTransparent(some.data(), 4, 4);
  buffer.EraseColorsLeftToRight(100);
  buffer.ResetOrigBuffer();
  FillDrawingAt(buffer, 3, 3, Pack(0, 255, 0), Pack(50, 50, 50));
  buffer.Draw(screen_);
  EXPECT_TRUE(rastertest::Painted(screen_, ground).empty());
  int r = 0, g = 0, b = 0;
  buffer.GetRGB(0, 0, r, g, b);
  EXPECT_TRUE(IsLineColour(Rgb(r, g, b)));
  buffer.Release();
  buffer.Release();
  buffer.Reset();
  EXPECT_TRUE(buffer.IsEmpty());
  // A later copy works again.
  buffer.Copy(some.data(), 0, 0, 4, 4, 0);
  ASSERT_FALSE(buffer.IsEmpty());
  EXPECT_EQ(WorkAt(buffer, 3, 3), Pack(200, 0, 0));
}

}  // namespace
}  // namespace painttest
