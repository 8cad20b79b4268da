// The printing picture on the screen, and the hub's money note (a palette
// PNG) printed through the 8-bit print.
#include "shell/print/printing_progress.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "display/pictures/dib.h"
#include "display/pictures/dib8.h"
#include "display/pictures/picture_paths.h"
#include "shell/print/print_certificate.h"
#include "common/utilities.h"
#include "tests/media/sound_fixture.h"
#include "tests/print/fake_printer.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/temp_dir.h"
#include "tests/vb/vb_fixture.h"

namespace {

using rastertest::FillSlot;
using rastertest::Painted;
using soundtest::MessageBoxes;

// This differs from the reddish test picture, so pasted pixels stand out from the filled screen.
constexpr uint16_t kBackground = 0x0841;

class PrintingPictureTest : public vbtest::BlitModeTest {
 protected:
  void SetUp() override {
    BlitModeTest::SetUp();
    // The prefix is set before any picture is loaded, so that printing.jpg is looked for in the
    // temporary folder.
    SetPictureFolderPrefix(dir_.Path().string() + "/");
    InitPrintingProgressBar();
  }
  void TearDown() override {
    ReleasePrintingProgressBar();
    // One test changes the global screen size, so the usual 640 x 480 is put back after each test.
    SetGlobalScreenDim(640, 480);
    SetPictureFolderPrefix("");
    BlitModeTest::TearDown();
  }
  void WritePrintingPicture(int w, int h) {
    std::filesystem::create_directories(dir_.Path() / "bitmap/common");
    // A failed ASSERT leaves only this helper, not the test that called it. The test notices when
    // it finds no picture loaded.
    ASSERT_TRUE(testsupport::WriteFlatJpeg((dir_.Path() / "bitmap/common/printing.jpg").string(), w, h, {200, 40, 40}));
  }
  // Gives each point of the rectangle, right and bottom edges excluded, so that a comparison
  // catches missing pixels as well as stray ones.
  static std::set<std::pair<int, int>> Rectangle(int left, int top, int w, int h) {
    std::set<std::pair<int, int>> points;
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) points.insert({x, y});
    return points;
  }
  testsupport::TempDir dir_{"printing"};
};

TEST_F(PrintingPictureTest, LoadsOnFirstShowAndPastesCentredWithoutPresenting) {
  WritePrintingPicture(200, 100);
  FillSlot(screen_, kBackground);
  const size_t framesBefore = rastertest::Presented().pixels.size();
  // Nothing is loaded until the first show, which then has to load the picture itself.
  EXPECT_EQ(GetPrintingProgressPicture(), nullptr);
  ShowPrintingProgressBar(screen_);
  ASSERT_NE(GetPrintingProgressPicture(), nullptr);
  // The origin is half the space left over: (640 - 200) / 2 = 220 and (480 - 100) / 2 = 190.
  EXPECT_EQ(Painted(screen_, kBackground), Rectangle(220, 190, 200, 100));
  EXPECT_EQ(rastertest::Presented().pixels.size(), framesBefore) << "nothing presented";

  // Centred on the global screen size, whatever the buffer.
  SetGlobalScreenDim(300, 200);
  FillSlot(screen_, kBackground);
  ShowPrintingProgressBar(screen_);
  // With the screen size set to 300 x 200 the origin moves to (50, 50), although the buffer is the
  // same.
  EXPECT_EQ(Painted(screen_, kBackground), Rectangle(50, 50, 200, 100));

  ReleasePrintingProgressBar();
  EXPECT_EQ(GetPrintingProgressPicture(), nullptr);
  // After a release the picture can be loaded again, here by a direct call and not by showing it.
  EXPECT_EQ(LoadPrintingProgressBar(), 1);
  EXPECT_EQ(GetPrintingProgressPicture()->GetWidth(), 200);
}

TEST_F(PrintingPictureTest, WithoutThePictureNothingIsDrawn) {
  FillSlot(screen_, kBackground);
  // Catches the loader's message, which the check below reads.
  MessageBoxes boxes;
  ShowPrintingProgressBar(screen_);
  EXPECT_TRUE(Painted(screen_, kBackground).empty());
  EXPECT_EQ(GetPrintingProgressPicture(), nullptr);
  EXPECT_NE(boxes.Text().find("printing.jpg"), std::string::npos) << "the picture loader says what is missing";
  EXPECT_EQ(LoadPrintingProgressBar(), 0);
}

// A palette PNG, written with libpng: index (x + 2y) % 16 at (x, y from the
// top); entry i is (16 i, 255 - i, 3 i).
bool WritePalettePng(const std::string& path, int w, int h) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, where the structures and the file are
  // released before the function gives up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette(256);
  for (int i = 0; i < 256; ++i) {
    // The casts keep the low byte, so 16 * i wraps from i = 16 on. The pixels use only entries 0
    // to 15, where red reaches 240 at most.
    palette[i] = {static_cast<png_byte>(16 * i), static_cast<png_byte>(255 - i), static_cast<png_byte>(3 * i)};
  }
  png_set_PLTE(png, info, palette.data(), 256);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    // Each row starts two indices further on, so rows in the wrong order show up: row 0 starts
    // with 0 and row 4 with 8.
    for (int x = 0; x < w; ++x) row[x] = static_cast<png_byte>((x + 2 * y) % 16);
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  return true;
}

TEST(MoneyNotePrintTest, APalettePngPrintsInItsOwnColoursBottomRowFirst) {
  testsupport::TempDir dir("note");
  ASSERT_TRUE(WritePalettePng((dir.Path() / "money.png").string(), 7, 5));
  // The prefix is needed only while the constructor loads the file. Clearing it before the ASSERT
  // keeps a failure from leaving it set for other tests.
  SetPictureFolderPrefix(dir.Path().string() + "/");
  CDib8 note("money.png");
  SetPictureFolderPrefix("");
  ASSERT_EQ(note.GetWidth(), 7);

  // The fake printer records what is sent to it, so the bits, palette and sizes can be checked
  // without a real one.
  printtest::ScopedFakePrinter printer;
  EXPECT_EQ(PrintCertificate8Bit("Zedada Ruro Dollar", &note, "audio\\l31023a.wav", nullptr, 2, -1, 0, 0, 0), 1);
  const printtest::FakePrinterState& s = printer.State();
  EXPECT_EQ(s.title, "Zedada Ruro Dollar");
  ASSERT_EQ(s.stretches.size(), 1u);
  const printtest::StretchCall& call = s.stretches[0];
  // Entry 5 is (16 * 5, 255 - 5, 3 * 5), the note's own colour and not one from another palette.
  EXPECT_EQ(call.palette[5], (platform::PrintRgb{80, 250, 15}));
  // Rows are padded to a multiple of four bytes, so 7 pixels take 8.
  EXPECT_EQ(call.stride, 8);
  // The bottom row (y = 4) first: indices (x + 8) % 16.
  EXPECT_EQ(std::vector<int>(call.bits.begin(), call.bits.begin() + 7), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
  // The fifth stored row starts at byte 4 * 8 = 32 and is the top row of the picture.
  EXPECT_EQ(std::vector<int>(call.bits.begin() + 32, call.bits.begin() + 39), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  // Each pixel becomes 4 x 4 dots: 7 * 4 = 28 and 5 * 4 = 20.
  EXPECT_EQ((std::vector<int>{call.destWidth, call.destHeight}), (std::vector<int>{28, 20}));

  // A note that did not load prints nothing.
  CDib8 missing;
  // An empty picture and a null pointer both have to return 0, and the count of stretches must
  // stay at the one from the real note.
  EXPECT_EQ(PrintCertificate8Bit("Zedada Ruro Dollar", &missing, "audio\\l31023a.wav", nullptr, 2, -1, 0, 0, 0), 0);
  EXPECT_EQ(PrintCertificate8Bit("Zedada Ruro Dollar", static_cast<CDib8*>(nullptr), "audio\\l31023a.wav", nullptr,
                                 2, -1, 0, 0, 0),
            0);
  EXPECT_EQ(s.stretches.size(), 1u);
}

}  // namespace
