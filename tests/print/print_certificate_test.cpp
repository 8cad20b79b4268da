// The three print calls on a recording printer: what reaches the printer
// (settings, title, placement, bitmap, palette), and what the child sees
// or hears when something is missing or fails.
#include "shell/print/print_certificate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages.h"
#include "shell/print/print_palette.h"
#include "display/pictures/picture_paths.h"
#include "tests/media/sound_fixture.h"
#include "tests/print/fake_printer.h"
#include "tests/print/print_picture.h"

namespace {

using printtest::BlockPicture;
using printtest::ScopedFakePrinter;
using soundtest::MessageBoxes;

constexpr const char* kNoPrinterSound = "audio\\l31023a.wav";
// The calls of a one-page job that runs to its end. Several failure cases expect this same list,
// since the page and the document are closed even after an error.
const std::vector<std::string> kWholeJob = {"ResetDC", "StartDoc", "StartPage", "StretchDIBits", "EndPage", "EndDoc"};

// Fixture for the print calls. Tests install their own ScopedFakePrinter, set its state, print,
// then read back what was recorded; sounds are checked through the log the base class offers.
class PrintCallTest : public soundtest::SoundLayerTest {
 protected:
  void SetUp() override {
    SoundLayerTest::SetUp();
    WriteWaveMs(kNoPrinterSound, 50);
  }

  // The defaults leave the insets at 0 and take the palette from the picture. An x of -1 asks for
  // the whole picture, whatever y, w and h are.
  int Certificate(const BlockPicture& p, int orientation, int x, int y, int w, int h, int insetX = 0,
                  int insetY = 0, int paletteFromPicture = kPaletteFromPicture) {
    return PrintCertificate("PROGRESS REPORT", p.Pixels(), p.Width(), p.Height(), kNoPrinterSound, nullptr,
                            orientation, x, y, w, h, paletteFromPicture, insetX, insetY);
  }
  // Fixed to landscape (2) with no insets and a factor of 1, so callers vary only the picture and
  // rectangle.
  int Drawing(const BlockPicture& p, int x, int y, int w, int h) {
    return Print16BitKM("Art Game Drawing", p.Pixels(), p.Width(), p.Height(), kNoPrinterSound, nullptr, 2, x, y, w,
                        h, kPaletteFromPicture, 0, 0, 1.0f);
  }
};

TEST_F(PrintCallTest, TheProgressReportPrintsPortraitInsetAndCentred) {
  ScopedFakePrinter printer;
  printer.State().duplex = true;
  const BlockPicture report(640, 837, 64);
  MessageBoxes boxes;
  EXPECT_EQ(Certificate(report, kPrintPortrait, 0, 0, 640, 837, 200, 300), 1);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
  const printtest::FakePrinterState& s = printer.State();
  EXPECT_EQ(s.calls, kWholeJob);
  ASSERT_EQ(s.modes.size(), 1u);
  EXPECT_EQ(s.modes[0].orientation, platform::DMORIENT_PORTRAIT);
  EXPECT_EQ(s.modes[0].duplex, platform::DMDUP_HORIZONTAL) << "duplex where the printer has it";
  EXPECT_EQ(s.title, "PROGRESS REPORT");
  ASSERT_EQ(s.stretches.size(), 1u);
  // At 300 dpi a pixel takes 4 dots, so x would start at (2480 - 2560) / 2 = -40 and y at (3508 -
  // 3348) / 2 = 80. The insets move these to 160 and 380 and come off both sides: 2560 - 2 * 200 =
  // 2160 and 3348 - 2 * 300 = 2748.
  const printtest::StretchCall& call = s.stretches[0];
  // 2560 x 3348 dots centred on 2480 x 3508, then 200 and 300 dots inside.
  EXPECT_EQ((std::vector<int>{call.destX, call.destY, call.destWidth, call.destHeight}),
            (std::vector<int>{160, 380, 2160, 2748}));
  EXPECT_EQ((std::vector<int>{call.srcX, call.srcY, call.srcWidth, call.srcHeight}),
            (std::vector<int>{0, 0, 640, 837}));
  EXPECT_EQ(call.stride, 640);
  EXPECT_TRUE(SoundLogLines().empty());
}

TEST_F(PrintCallTest, ARectangleOfAGraphPrintsLandscapeWithThePaletteFile) {
  ScopedFakePrinter printer;
  printer.State().dpi = 600;
  printer.State().sheetWidth = 5100;
  printer.State().sheetHeight = 6600;
  // The palette file: entry i is (i, i, i); the graph's pixels are greys.
  std::string bmp(14 + 40 + 1024, '\0');
  // A bare 8-bit BMP: 14 bytes of file header, 40 of info header, 256 colours of 4 bytes, and no
  // pixels. Byte 14 holds the info header's size and byte 28 the bits per pixel; the colours start
  // at byte 54.
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[14] = 40;
  bmp[28] = 8;
  for (int i = 0; i < 256; ++i) bmp[54 + i * 4] = bmp[55 + i * 4] = bmp[56 + i * 4] = static_cast<char>(i);
  WriteFile("bitmap\\common\\pal.bmp", bmp);
  SetPictureFolderPrefix(dir_.Path().string() + "/");

  BlockPicture graph(640, 480, 32);
  for (int y = 0; y < 480; ++y) {
    // Two rows share each level, 0 to 239. The darkest rows, which could pack to black and turn
    // into index 255, lie above row 27, where the printed rectangle starts.
    for (int x = 0; x < 640; ++x) graph.Set(x, y, rl_packrgb(y / 2, y / 2, y / 2));
  }
  MessageBoxes boxes;
  EXPECT_EQ(Certificate(graph, 2, 0, 27, 640, 398, 0, 0, kPaletteFromFile), 1);
  // Undone before the ASSERT lines, since a failed ASSERT leaves the test at once and would skip
  // this.
  SetPictureFolderPrefix("");
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
  const printtest::FakePrinterState& s = printer.State();
  ASSERT_EQ(s.modes.size(), 1u);
  EXPECT_EQ(s.modes[0].orientation, platform::DMORIENT_LANDSCAPE);
  EXPECT_EQ(s.modes[0].duplex, platform::DMDUP_SIMPLEX);
  ASSERT_EQ(s.stretches.size(), 1u);
  // Landscape turns the sheet to 6600 x 5100, so x is (6600 - 5120) / 2 = 740 and y is (5100 -
  // 3184) / 2 = 958.
  const printtest::StretchCall& call = s.stretches[0];
  // 8 dots a pixel at 600 dpi: 5120 x 3184 on the 6600 x 5100 landscape page.
  EXPECT_EQ((std::vector<int>{call.destX, call.destY, call.destWidth, call.destHeight}),
            (std::vector<int>{740, 958, 5120, 3184}));
  EXPECT_EQ(call.palette[200], (PrintRgb{200, 200, 200})) << "the palette file's colours";
  // The bitmap's top row is the graph's row 27, its bottom row row 424; each
  // grey maps to the palette entry of its own level.
  ASSERT_EQ(call.bitmapHeight, 398);
  const printtest::Rgb top = printtest::Unpacked(graph.Get(0, 27));
  const printtest::Rgb bottom = printtest::Unpacked(graph.Get(0, 424));
  // Bits run bottom row first, so the top one of 398 rows is stored as row 397. The expected level
  // is read back from the graph because packing to 16 bits drops low bits of the 13 that row 27
  // was given.
  EXPECT_EQ(call.bits[static_cast<size_t>(397) * call.stride], top.red);
  EXPECT_EQ(call.bits[0], bottom.red);
}

TEST_F(PrintCallTest, PicturePaletteRectanglesAndBlack) {
  ScopedFakePrinter printer;
  const BlockPicture picture(100, 80, 10);  // block (1, 1) is black
  const struct {
    const char* what;
    int x, y, w, h;
    int width, height;  // printed
  } cases[] = {
      {"x < 0 prints the whole picture", -1, 5, 5, 5, 100, 80},
      {"a rectangle", 10, 10, 30, 20, 30, 20},
      {"a rectangle past the picture is cut to it", 90, 70, 50, 50, 10, 10},
  };
  for (const auto& c : cases) {
    // One printer serves all the cases, so the last case's record must go before stretches[0] is
    // read.
    printer.State().stretches.clear();
    ASSERT_EQ(Certificate(picture, 2, c.x, c.y, c.w, c.h), 1) << c.what;
    ASSERT_EQ(printer.State().stretches.size(), 1u) << c.what;
    const printtest::StretchCall& call = printer.State().stretches[0];
    EXPECT_EQ(call.bitmapWidth, c.width) << c.what;
    EXPECT_EQ(call.bitmapHeight, c.height) << c.what;
    EXPECT_EQ(call.destWidth, 4 * c.width) << c.what;
    EXPECT_EQ(call.destHeight, 4 * c.height) << c.what;
    EXPECT_EQ(call.palette[255], kPrintWhite) << c.what;
  }
  // In the rectangle at (10, 10) the black block is the top-left corner:
  // index 255, white.
  printer.State().stretches.clear();
  ASSERT_EQ(Certificate(picture, 2, 10, 10, 30, 20), 1);
  const printtest::StretchCall& call = printer.State().stretches[0];
  EXPECT_EQ(call.bits[static_cast<size_t>(19) * call.stride], 255);
  // Ten pixels to the right of the black block's corner begins the next block, at picture pixel
  // (20, 10). Its index depends on the palette made for the picture, so the test compares the
  // colour behind the index.
  EXPECT_EQ(call.palette[call.bits[static_cast<size_t>(19) * call.stride + 10]], (PrintRgb{
      static_cast<uint8_t>(printtest::Unpacked(picture.Get(20, 10)).red),
      static_cast<uint8_t>(printtest::Unpacked(picture.Get(20, 10)).green),
      static_cast<uint8_t>(printtest::Unpacked(picture.Get(20, 10)).blue)}));
}

TEST_F(PrintCallTest, ADrawingFillsTheLandscapePageInsideAnInchAndIgnoresInsets) {
  ScopedFakePrinter printer;
  const BlockPicture pad(640, 480, 16);
  // The insets of 50 have no effect: x stays at 300, one inch.
  EXPECT_EQ(Print16BitKM("Art Game Drawing", pad.Pixels(), 640, 480, kNoPrinterSound, nullptr, 2, 103, 9, 448, 311,
                         kPaletteFromPicture, 50, 50, 1.0f),
            1);
  const printtest::FakePrinterState& s = printer.State();
  EXPECT_EQ(s.calls, kWholeJob);
  EXPECT_EQ(s.title, "Art Game Drawing");
  ASSERT_EQ(s.stretches.size(), 1u);
  // 448 x 311 pixels are 1792 x 1244 dots at 300 dpi. An inch off each side of 3508 leaves 2908,
  // and 311 * 2908 / 448 is 2018.7, cut to 2018. Centring gives y = (2480 - 2018) / 2 = 231, so
  // the full inch is kept only at the left and right.
  const printtest::StretchCall& call = s.stretches[0];
  EXPECT_EQ((std::vector<int>{call.destX, call.destY, call.destWidth, call.destHeight}),
            (std::vector<int>{300, 231, 2908, 2018}));
  EXPECT_EQ((std::vector<int>{call.bitmapWidth, call.bitmapHeight}), (std::vector<int>{448, 311}));
}

TEST_F(PrintCallTest, NoPrinterANonRasterPrinterOrOneThatCannotStretchPlaysTheNoPrinterSound) {
  const BlockPicture picture(40, 30, 10);
  {
    // The braces end this printer before the next one is installed, because its destructor clears
    // the factory they both use.
    ScopedFakePrinter none(false);
    MessageBoxes boxes;
    EXPECT_EQ(Certificate(picture, 1, -1, 0, 0, 0), 0);
    EXPECT_EQ(boxes.Count(), 0);
  }
  {
    ScopedFakePrinter plotter;
    plotter.State().technology = 0;  // a vector plotter
    EXPECT_EQ(Drawing(picture, 0, 0, 40, 30), 0);
    EXPECT_TRUE(plotter.State().calls.empty());
  }
  EXPECT_EQ(SoundLogStarts(), (std::vector<std::string>{"-1 AUDIO\\L31023A.WAV", "-1 AUDIO\\L31023A.WAV"}));

  // Two missing capabilities times two prints add four sounds to the two above, which makes the
  // six counted below.
  for (int missing : {platform::RC_STRETCHDIB, platform::RC_BITMAP64}) {
    ScopedFakePrinter limited;
    limited.State().rasterCaps &= ~missing;
    MessageBoxes boxes;
    EXPECT_EQ(Certificate(picture, 1, -1, 0, 0, 0), 0);
    EXPECT_EQ(Drawing(picture, 0, 0, 40, 30), 0);
    EXPECT_TRUE(limited.State().calls.empty());
    EXPECT_EQ(boxes.Count(), 0);
  }
  // Each print on a printer that cannot stretch says so as well.
  EXPECT_EQ(SoundLogStarts().size(), 6u);

  // A drawing is not refused for what it only logs.
  ScopedFakePrinter plain;
  // RC_STRETCHBLT is left out and RC_BANDING is added, unlike in the default set; neither stops a
  // drawing.
  plain.State().rasterCaps = platform::RC_BITMAP64 | platform::RC_STRETCHDIB | platform::RC_BANDING;
  EXPECT_EQ(Drawing(picture, 0, 0, 40, 30), 1);
}

TEST_F(PrintCallTest, AnEmptyRectangleOrNoPixelsPrintsNothing) {
  ScopedFakePrinter printer;
  const BlockPicture picture(40, 30, 10);
  // x = 50 lies to the right of the 40-pixel picture. On the next line w = 0 counts as empty
  // because x is 0; with x = -1 the same zero sizes print the whole picture.
  EXPECT_EQ(Certificate(picture, 1, 50, 0, 10, 10), 0);
  EXPECT_EQ(Certificate(picture, 1, 0, 0, 0, 10), 0);
  EXPECT_EQ(PrintCertificate("x", nullptr, 40, 30, kNoPrinterSound, nullptr, 1, -1, 0, 0, 0, 1, 0, 0), 0);
  EXPECT_TRUE(printer.State().calls.empty());
  // An empty request returns 0 just as a missing printer does, but without the sound.
  EXPECT_TRUE(SoundLogLines().empty());
}

TEST_F(PrintCallTest, PrinterErrorsShowTheirMessagesAndThePrintGoesOn) {
  const std::string startPageError =
      "Printer problem: general error/out of memory\nRestart printer and make sure it's working.\n"
      "Or, wait until the printer is free.";
  const std::string endDocError = "Printer problem: general error\nRestart printer and make sure it's working.";
  const struct {
    const char* what;
    // Results the fake gives back; a stretch of 0 means success, as the fake then returns the
    // source rows.
    int startPage, stretch, endPage, endDoc;
    std::string certificateBoxes, drawingBoxes;
  } cases[] = {
      {"StartPage: error", -1, 0, 1, 1, startPageError, "Printer problem: general error"},
      {"StartPage: user abort", -3, 0, 1, 1, "Printer problem: user abort", "Printer problem: user abort"},
      {"StartPage: an unlisted result shows nothing", -2, 0, 1, 1, "", ""},
      {"the bitmap does not go", 1, platform::GDI_ERROR, 1, 1, "printer is not ready.", "printer is not ready."},
      {"EndPage: out of disk", 1, 0, -4, 1, "Printer problem: out of scratch disk space",
       "Printer problem: out of scratch disk space"},
      {"EndPage: unlisted", 1, 0, -9, 1, "Printer problem: unknown", "Printer problem: unknown"},
      {"EndDoc: error", 1, 0, 1, -1, endDocError, "Printer problem: general error"},
      {"EndDoc: out of memory", 1, 0, 1, -5, "Printer problem: out of memory", "Printer problem: out of memory"},
      {"EndDoc: unlisted", 1, 0, 1, -2, "Printer problem: unknown", "Printer problem: unknown"},
  };
  const BlockPicture picture(40, 30, 10);
  for (const auto& c : cases) {
    for (bool drawing : {false, true}) {
      ScopedFakePrinter printer;
      printer.State().startPageResult = c.startPage;
      printer.State().stretchResult = c.stretch;
      printer.State().endPageResult = c.endPage;
      printer.State().endDocResult = c.endDoc;
      MessageBoxes boxes;
      const int printed = drawing ? Drawing(picture, 0, 0, 40, 30) : Certificate(picture, 1, -1, 0, 0, 0);
      // Only EndDoc's result decides the return value: a StartPage of -1 shows a box, yet 1 comes
      // back.
      EXPECT_EQ(printed, c.endDoc > 0 ? 1 : 0) << c.what;
      EXPECT_EQ(printer.State().calls, kWholeJob) << c.what << ": the page and document are ended all the same";
      const std::string& want = drawing ? c.drawingBoxes : c.certificateBoxes;
      // The whole text is compared, so a second box would fail the case. An unlisted StartPage
      // result shows no box, while unlisted results of EndPage and EndDoc are reported as unknown.
      EXPECT_EQ(boxes.Text(), want.empty() ? "" : "message box: " + want + "\n")
          << c.what << (drawing ? " (drawing)" : "");
    }
  }
}

TEST_F(PrintCallTest, ADocumentThatCannotStartShowsItsMessageAndStops) {
  const BlockPicture picture(40, 30, 10);
  const struct {
    int result;
    bool drawing;
    std::string message;
  } cases[] = {
      {platform::SP_ERROR, false, "Printer error: cannot start document"},
      {0, false, "Printer error: cannot start document"},
      {platform::SP_ERROR, true, "Printer error: cannot start doc"},
      {platform::SP_USERABORT, true, "Printer error INT: cannot start doc"},
  };
  for (const auto& c : cases) {
    ScopedFakePrinter printer;
    printer.State().startDocResult = c.result;
    MessageBoxes boxes;
    EXPECT_EQ(c.drawing ? Drawing(picture, 0, 0, 40, 30) : Certificate(picture, 1, -1, 0, 0, 0), 0);
    EXPECT_EQ(boxes.Text(), "message box: " + c.message + "\n");
    // Neither EndDoc nor AbortDoc follows, as no document was opened; a StartDoc result of 0
    // counts as a failure just like SP_ERROR.
    EXPECT_EQ(printer.State().calls, (std::vector<std::string>{"ResetDC", "StartDoc"}));
  }
}

TEST_F(PrintCallTest, An8BitPicturePrintsInItsOwnColoursCentred) {
  // A 5 x 3 picture, top row first, rows 8 bytes apart.
  const std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 9, 9, 9,  //
                                       6, 7, 8, 9, 10, 9, 9, 9,  //
                                       11, 12, 13, 14, 15, 9, 9, 9};
  PrintPalette palette;
  for (int i = 0; i < 256; ++i) palette[i] = {static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i)};
  // The picture points at pixels and palette, so both must outlive it. Its rows are 8 bytes apart:
  // 5 pixels and 3 of padding.
  const Picture8 note{5, 3, 8, pixels.data(), &palette};

  ScopedFakePrinter printer;
  EXPECT_EQ(PrintCertificate8Bit("Zedada Ruro Dollar", note, kNoPrinterSound, nullptr, 2, -1, 0, 0, 0), 1);
  const printtest::FakePrinterState& s = printer.State();
  EXPECT_EQ(s.title, "Zedada Ruro Dollar");
  ASSERT_EQ(s.stretches.size(), 1u);
  const printtest::StretchCall& call = s.stretches[0];
  // The whole palette goes through unchanged, entry 255 = (255, 0, 0) included; it is not turned
  // white as in the 16-bit prints.
  EXPECT_EQ(call.palette, palette);
  EXPECT_EQ((std::vector<int>{call.destX, call.destY, call.destWidth, call.destHeight}),
            (std::vector<int>{(3508 - 20) / 2, (2480 - 12) / 2, 20, 12}));
  EXPECT_EQ(call.stride, 8);
  EXPECT_EQ(std::vector<int>(call.bits.begin(), call.bits.begin() + 5), (std::vector<int>{11, 12, 13, 14, 15}))
      << "bottom row first";
  EXPECT_EQ(std::vector<int>(call.bits.begin() + 16, call.bits.begin() + 21), (std::vector<int>{1, 2, 3, 4, 5}));

  // A source rectangle from the top-left: (1, 0) 3 x 2 is GDI's rows 1..2.
  printer.State().stretches.clear();
  // The record was just cleared, so `call` no longer refers to a live entry. Counted from the
  // bottom, the rectangle starts at row 3 - 0 - 2 = 1, the srcY expected below.
  EXPECT_EQ(PrintCertificate8Bit("Zedada Ruro Dollar", note, kNoPrinterSound, nullptr, 1, 1, 0, 3, 2), 1);
  const printtest::StretchCall& part = printer.State().stretches[0];
  EXPECT_EQ((std::vector<int>{part.srcX, part.srcY, part.srcWidth, part.srcHeight}), (std::vector<int>{1, 1, 3, 2}));
  EXPECT_EQ((std::vector<int>{part.destWidth, part.destHeight}), (std::vector<int>{12, 8}));

  // A page that cannot end is dropped, not sent.
  ScopedFakePrinter failing;
  // This printer's factory replaces the one from `printer`, which is still alive. EndPage's error
  // leads to AbortDoc in place of EndDoc and a return of 0, with no message box.
  failing.State().endPageResult = platform::SP_ERROR;
  failing.State().startPageResult = platform::SP_ERROR;
  MessageBoxes boxes;
  EXPECT_EQ(PrintCertificate8Bit("Zedada Ruro Dollar", note, kNoPrinterSound, nullptr, 2, -1, 0, 0, 0), 0);
  EXPECT_EQ(failing.State().calls,
            (std::vector<std::string>{"ResetDC", "StartDoc", "StartPage", "StretchDIBits", "EndPage", "AbortDoc"}));
  EXPECT_EQ(boxes.Count(), 0) << "StartPage's result is not looked at";
}

// Nothing is dispatched while a page is sent: a quit that comes in meanwhile
// waits in the queue, and the page is printed whole.
TEST_F(PrintCallTest, MessagesWaitWhileAPageIsSent) {
  platform::ClearMessages();
  platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeLParam(10, 10));
  platform::PostQuitMessage(0);
  ScopedFakePrinter printer;
  const BlockPicture picture(40, 30, 10);
  EXPECT_EQ(Certificate(picture, 1, -1, 0, 0, 0), 1);
  EXPECT_EQ(printer.State().calls, kWholeJob);
  platform::Msg msg;
  // The click was posted first and comes out first; PumpMessage then returns false when it meets
  // the quit.
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, platform::WM_LBUTTONDOWN);
  EXPECT_FALSE(platform::PumpMessage(&msg)) << "the quit is still there, after the print";
  // Removes the quit, so that it cannot reach a later test.
  platform::ClearMessages();
}

}  // namespace
