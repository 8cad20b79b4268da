// Printing a drawing on the recording printer: the print area of a drawing
// placed anywhere on the screen is the part of the drawing under it, the
// printing picture is presented first, and the active buffer comes back.
#include "shell/game/print_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/pictures/picture_paths.h"
#include "display/vb/vb.h"
#include "objects/paint/draw_buffer16.h"
#include "shell/game/ruzud_game.h"
#include "shell/print/printing_progress.h"
#include "tests/media/sound_fixture.h"
#include "tests/paint/paint_fixture.h"
#include "tests/print/fake_printer.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"

namespace painttest {
namespace {

constexpr const char* kVoice = "audio\\bird\\X37051a.wav";

// Each quarter of the drawing in a colour of its own.
uint16_t QuarterColour(int x, int y, int width, int height) {
  const bool right = x >= width / 2, bottom = y >= height / 2;
  if (!right && !bottom) return Pack(200, 40, 40);
  if (right && !bottom) return Pack(40, 200, 40);
  if (!right) return Pack(40, 40, 200);
  return Pack(200, 200, 40);
}

class PrintDrawingTest : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    savedVB_ = RuzudGame::sVBHandle;
    savedBlit_ = g_bBlitMode;
    RuzudGame::sVBHandle = screen_;
    g_bBlitMode = 1;
    SetPictureFolderPrefix(dir_.Path().string() + "/");
    ASSERT_TRUE(testsupport::WriteFlatJpeg(dir_.Path() / "bitmap/common/printing.jpg", 100, 60, {255, 255, 255}));
  }
  void TearDown() override {
    ReleasePrintingProgressBar();
    SetPictureFolderPrefix("");
    RuzudGame::sVBHandle = savedVB_;
    g_bBlitMode = savedBlit_;
    PaintTest::TearDown();
  }

  int savedVB_ = -1;
  int savedBlit_ = 0;
  testsupport::TempDir dir_{"print-drawing"};
};

TEST_F(PrintDrawingTest, PrintsThePartOfTheDrawingUnderItsPrintArea) {
  struct Case {
    const char* what;
    int x, y, width, height;
    platform::Rect area;
    int printedWidth, printedHeight;
    int firstX, firstY;  // the drawing pixel printed at the top-left
  };
  const std::vector<Case> cases = {
      {"a full-screen drawing", 0, 0, 640, 480, {103, 9, 551, 320}, 448, 311, 103, 9},
      {"a pad drawn at its own place", 91, 17, 519, 349, {91, 17, 610, 366}, 519, 349, 0, 0},
      {"an area past the drawing is cut to it", 100, 100, 50, 40, {90, 120, 400, 400}, 50, 20, 0, 20},
      {"an area left of and above the drawing too", 100, 100, 50, 40, {80, 90, 130, 125}, 30, 25, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printtest::ScopedFakePrinter printer;
    const std::vector<uint16_t> pixels =
        Picture(c.width, c.height, [&](int x, int y) { return QuarterColour(x, y, c.width, c.height); });
    CDrawBuffer16 drawing;
    drawing.Copy(pixels.data(), c.x, c.y, c.width, c.height, 0);
    drawing.SetPrintAreaRect(c.area.left, c.area.top, c.area.right, c.area.bottom);
    const int other = rl_createbuffer(8, 8);
    rl_setactivebuffer(other);
    rastertest::Presented() = {};

    EXPECT_EQ(PrintDrawing(drawing, "Season Game Drawing", kVoice), 1);

    EXPECT_EQ(rl_getactivebuffer(), other);
    rl_setactivebuffer(screen_);
    rl_releasebuffer(other);
    // The printing picture was presented before the page went.
    ASSERT_EQ(rastertest::Presented().pixels.size(), 1u);
    EXPECT_TRUE(IsWhiteColour(UnpackPixel16(ScreenAt(320, 240))));
    const printtest::FakePrinterState& s = printer.State();
    EXPECT_EQ(s.title, "Season Game Drawing");
    ASSERT_EQ(s.stretches.size(), 1u);
    const printtest::StretchCall& call = s.stretches[0];
    EXPECT_EQ(call.bitmapWidth, c.printedWidth);
    EXPECT_EQ(call.bitmapHeight, c.printedHeight);
    // The page's top-left pixel (the last stored row) is the drawing's.
    const PaintColour expected = UnpackPixel16(QuarterColour(c.firstX, c.firstY, c.width, c.height));
    const auto printed = call.palette[call.bits[static_cast<size_t>(call.bitmapHeight - 1) * call.stride]];
    EXPECT_EQ(Rgb(printed.red, printed.green, printed.blue), expected);
  }
}

TEST_F(PrintDrawingTest, AnEmptyDrawingPrintsNothingAndSaysSo) {
  printtest::ScopedFakePrinter printer;
  CDrawBuffer16 drawing;
  drawing.SetPrintAreaRect(103, 9, 551, 320);
  EXPECT_EQ(PrintDrawing(drawing, "Art Game Drawing", kVoice), 0);
  EXPECT_TRUE(printer.State().stretches.empty());
  EXPECT_EQ(rl_getactivebuffer(), screen_);
}

}  // namespace
}  // namespace painttest
