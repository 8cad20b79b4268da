// The art corner prints its drawing on the recording printer: one page
// titled "Art Game Drawing" showing the pad's rectangle of the drawing, as
// it is painted.
#include <gtest/gtest.h>

#include "display/vb/vb.h"
#include "shell/print/printing_progress.h"
#include "tests/art/art_fixture.h"
#include "tests/print/fake_printer.h"

namespace arttest {
namespace {

TEST_F(ArtGameTest, PrintsThePadsRectangleOfThePaintedDrawing) {
  ColourPicture(0, ARTGAME::kDayPalette);
  const int sky = 0;
  FillRight(sky);
  const int savedBlit = g_bBlitMode;
  g_bBlitMode = 1;
  printtest::ScopedFakePrinter printer;
  EXPECT_EQ(game_->PrintDrawing(), 1);
  g_bBlitMode = savedBlit;
  ReleasePrintingProgressBar();

  const printtest::FakePrinterState& s = printer.State();
  EXPECT_EQ(s.title, "Art Game Drawing");
  ASSERT_EQ(s.stretches.size(), 1u);
  const printtest::StretchCall& page = s.stretches[0];
  ASSERT_EQ(page.bitmapWidth, 448);
  ASSERT_EQ(page.bitmapHeight, 311);
  // The page's pixel (x, y from its top): rows are stored bottom first.
  auto at = [&](int x, int y) {
    const auto c = page.palette[page.bits[static_cast<size_t>(page.bitmapHeight - 1 - y) * page.stride + x]];
    return PaintColour{c.red, c.green, c.blue};
  };
  // The pad's top-left corner is the sky's outline, its inside the blue
  // just painted; the wall below it, unpainted, is white paper.
  EXPECT_EQ(at(0, 0), DrawingAt({103, 9}));
  EXPECT_TRUE(IsLineColour(at(0, 0)));
  EXPECT_EQ(at(330 - 103, 16 - 9), Packed(Area(sky).day));
  EXPECT_EQ(at(230 - 103, 220 - 9), (PaintColour{255, 255, 255}));
  EXPECT_EQ(at(447, 310), DrawingAt({550, 319}));
}

}  // namespace
}  // namespace arttest
