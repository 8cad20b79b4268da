// End to end against a print server of the test's own: the program's print
// calls go through libcups to a private cupsd whose raw queue hands the PDF
// to a socket where the test listens, and the page is read back with
// poppler's tools. Skips only when cupsd is not installed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "shell/print/print_certificate.h"
#include "tests/media/sound_fixture.h"
#include "tests/print/print_picture.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/private_cups.h"

namespace {

using namespace std::chrono_literals;
using printtest::BlockPicture;
using soundtest::MessageBoxes;

constexpr const char* kCupsNoPrinterSound = "audio\\l31023a.wav";
constexpr auto kJobTimeout = 60s;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class CupsPrintTest : public soundtest::SoundLayerTest {
 protected:
  void SetUp() override {
    if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
    SoundLayerTest::SetUp();
    WriteWaveMs(kCupsNoPrinterSound, 50);
    // The queue is found through the server's default, not a name the
    // machine's settings might give.
    lpdest_.emplace("LPDEST", nullptr);
    printer_.emplace("PRINTER", nullptr);
  }

  void TearDown() override {
    server_.reset();
    printer_.reset();
    lpdest_.reset();
    SoundLayerTest::TearDown();
  }

  // Prints go to the server at `socket`.
  void UseServer(const std::string& socket) { server_.emplace("CUPS_SERVER", socket.c_str()); }

  // The job the queue sent to the server's printer, kept as a file.
  std::string ReceivePdf(testsupport::PrintServer& server) {
    const std::string path = (dir_.Path() / "job.pdf").string();
    const bool received = server.ReceivePdf(path, kJobTimeout);
    EXPECT_TRUE(received) << "no PDF job arrived\n" << server.ErrorLog();
    return received ? path : std::string();
  }

  // Every block of the picture (cut to the printed rectangle) at its place
  // on the rendered page: the page point of picture pixel (px, py) is
  // origin + (p + 0.5) * dots per pixel, in dots of `dpi`, rendered at
  // `renderDpi`. Black blocks print white.
  void ExpectBlocks(const testsupport::RenderedPage& page, const BlockPicture& picture, int rectX, int rectY,
                    int rectW, int rectH, double originX, double originY, double dotsPerPixelX,
                    double dotsPerPixelY, int dpi, int renderDpi) {
    const double scale = static_cast<double>(renderDpi) / dpi;
    const int block = picture.Block();
    for (int by = rectY / block; by * block < rectY + rectH; ++by) {
      for (int bx = rectX / block; bx * block < rectX + rectW; ++bx) {
        // The block's centre, inside the rectangle.
        const int px = std::clamp(bx * block + block / 2, rectX, rectX + rectW - 1) - rectX;
        const int py = std::clamp(by * block + block / 2, rectY, rectY + rectH - 1) - rectY;
        const int sx = static_cast<int>((originX + (px + 0.5) * dotsPerPixelX) * scale);
        const int sy = static_cast<int>((originY + (py + 0.5) * dotsPerPixelY) * scale);
        const uint16_t pixel = picture.Get(px + rectX, py + rectY);
        const printtest::Rgb want = pixel == 0 ? printtest::Rgb{255, 255, 255} : printtest::Unpacked(pixel);
        const testsupport::RenderedPage::Colour got = page.At(sx, sy);
        EXPECT_NEAR(got.red, want.red, 2) << "block " << bx << "," << by << " at " << sx << "," << sy;
        EXPECT_NEAR(got.green, want.green, 2) << "block " << bx << "," << by;
        EXPECT_NEAR(got.blue, want.blue, 2) << "block " << bx << "," << by;
      }
    }
  }

  // The printed rectangle's four edges, each checked a few dots outside
  // (blank page) and inside (the picture's edge pixel), across the middle
  // of the rectangle's first block of each direction.
  void ExpectEdges(const testsupport::RenderedPage& page, const BlockPicture& picture, int rectX, int rectY, int rectW,
                   int rectH, int x, int y, int w, int h, int dpi, int renderDpi) {
    const double scale = static_cast<double>(renderDpi) / dpi;
    const int margin = 2 * dpi / renderDpi;  // two rendered pixels
    auto colourAt = [&](int dotX, int dotY) {
      return page.At(static_cast<int>(dotX * scale), static_cast<int>(dotY * scale));
    };
    auto expectWhite = [&](int dotX, int dotY) {
      const testsupport::RenderedPage::Colour c = colourAt(dotX, dotY);
      EXPECT_EQ(c.red + c.green + c.blue, 3 * 255) << "blank outside at dot " << dotX << "," << dotY;
    };
    auto expectPixel = [&](int dotX, int dotY, int px, int py) {
      const uint16_t pixel = picture.Get(px, py);
      const printtest::Rgb want = pixel == 0 ? printtest::Rgb{255, 255, 255} : printtest::Unpacked(pixel);
      const testsupport::RenderedPage::Colour c = colourAt(dotX, dotY);
      EXPECT_NEAR(c.red, want.red, 2) << "inside at dot " << dotX << "," << dotY;
      EXPECT_NEAR(c.green, want.green, 2) << "inside at dot " << dotX << "," << dotY;
      EXPECT_NEAR(c.blue, want.blue, 2) << "inside at dot " << dotX << "," << dotY;
    };
    const int block = picture.Block();
    const int acrossPx = (rectX / block) * block + block + block / 2;  // the second block's centre
    const int acrossPy = (rectY / block) * block + block + block / 2;
    const int acrossX = x + static_cast<int>((acrossPx - rectX + 0.5) * w / rectW);
    const int acrossY = y + static_cast<int>((acrossPy - rectY + 0.5) * h / rectH);
    expectWhite(x - margin, acrossY);
    expectPixel(x + margin, acrossY, rectX, acrossPy);
    expectWhite(x + w + margin, acrossY);
    expectPixel(x + w - margin, acrossY, rectX + rectW - 1, acrossPy);
    expectWhite(acrossX, y - margin);
    expectPixel(acrossX, y + margin, acrossPx, rectY);
    expectWhite(acrossX, y + h + margin);
    expectPixel(acrossX, y + h - margin, acrossPx, rectY + rectH - 1);
  }

  std::optional<ScopedEnv> server_, lpdest_, printer_;
};

TEST_F(CupsPrintTest, CertificatePrintsCentredOnTheSystemPaperAt300Dpi) {
  testsupport::PrintServer server;
  ASSERT_TRUE(server.Ok()) << server.Error();
  UseServer(server.Socket());
  // A raw queue names no paper or resolution: the system's paper, 300 dpi.
  ScopedEnv paper("PAPERSIZE", "a4");

  const BlockPicture certificate(160, 120, 20);
  MessageBoxes boxes;
  EXPECT_EQ(PrintCertificate("Certificate", certificate.Pixels(), 160, 120, kCupsNoPrinterSound, nullptr, kPrintPortrait,
                             -1, 0, 0, 0, kPaletteFromPicture, 0, 0),
            1);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
  EXPECT_TRUE(SoundLogLines().empty()) << "no no-printer sound";

  const std::string pdf = ReceivePdf(server);
  ASSERT_FALSE(pdf.empty());
  const std::optional<testsupport::PdfInfo> info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_NEAR(info->widthPoints, 595.28, 0.5) << "A4 portrait";
  EXPECT_NEAR(info->heightPoints, 841.89, 0.5);
  EXPECT_EQ(info->title, "Certificate");

  // A4 at 300 dpi is 2480 x 3508 dots; 160 x 120 pixels print 4 dots each,
  // 640 x 480 dots, from ((2480 - 640) / 2, (3508 - 480) / 2) = (920, 1514).
  const std::optional<testsupport::RenderedPage> page = testsupport::RenderFirstPage(pdf, 150);
  ASSERT_TRUE(page);
  ExpectBlocks(*page, certificate, 0, 0, 160, 120, 920, 1514, 4, 4, 300, 150);
  ExpectEdges(*page, certificate, 0, 0, 160, 120, 920, 1514, 640, 480, 300, 150);
}

TEST_F(CupsPrintTest, DrawingFillsALandscapeLetterPageAt600Dpi) {
  testsupport::PrintServer server({"media-default=na_letter_8.5x11in", "printer-resolution-default=600dpi"});
  ASSERT_TRUE(server.Ok()) << server.Error();
  UseServer(server.Socket());

  // The drawing area is the rectangle (20, 10) 160 x 120 of a 200 x 150 pad.
  const BlockPicture pad(200, 150, 10);
  MessageBoxes boxes;
  EXPECT_EQ(Print16BitKM("Art Game Drawing", pad.Pixels(), 200, 150, "audio\\bird\\X37051a.wav", nullptr, 2, 20, 10,
                         160, 120, kPaletteFromPicture, 0, 0, 1.0f),
            1);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();

  const std::string pdf = ReceivePdf(server);
  ASSERT_FALSE(pdf.empty());
  const std::optional<testsupport::PdfInfo> info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_NEAR(info->widthPoints, 792, 0.5) << "letter landscape";
  EXPECT_NEAR(info->heightPoints, 612, 0.5);
  EXPECT_EQ(info->title, "Art Game Drawing");

  // Letter landscape at 600 dpi: 6600 x 5100 dots. 160 x 120 pixels at 8
  // dots are 1280 x 960; a one-inch margin leaves 5400 dots of width, a
  // factor of 4.21875, so 4050 dots of height from y (5100 - 4050) / 2.
  const std::optional<testsupport::RenderedPage> page = testsupport::RenderFirstPage(pdf, 100);
  ASSERT_TRUE(page);
  ExpectBlocks(*page, pad, 20, 10, 160, 120, 600, 525, 5400.0 / 160, 4050.0 / 120, 600, 100);
  // Only the rectangle prints: its edges are the pad's pixels at the
  // rectangle's edges, and the page is blank beyond them.
  ExpectEdges(*page, pad, 20, 10, 160, 120, 600, 525, 5400, 4050, 600, 100);
}

TEST_F(CupsPrintTest, AServerWithoutPrintersPlaysTheNoPrinterSound) {
  testsupport::PrivateCupsd cupsd;
  ASSERT_TRUE(cupsd.Ok()) << cupsd.Error();
  UseServer(cupsd.Socket());
  MessageBoxes boxes;
  const BlockPicture picture(40, 30, 10);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(PrintCertificate("Progress Graph", picture.Pixels(), 40, 30, kCupsNoPrinterSound, nullptr, 2, 0, 0, 40, 30,
                             kPaletteFromPicture, 0, 0),
            0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "finding no printer does not wait long";
  EXPECT_EQ(SoundLogStarts(), std::vector<std::string>{"-1 AUDIO\\L31023A.WAV"});
  EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
}

TEST_F(CupsPrintTest, NoServerAtAllPlaysTheNoPrinterSoundToo) {
  ScopedEnv nowhere("CUPS_SERVER", (dir_.Path() / "none.sock").c_str());
  const BlockPicture picture(40, 30, 10);
  EXPECT_EQ(Print16BitKM("Season Game Drawing", picture.Pixels(), 40, 30, "audio\\l31023a.wav", nullptr, 2, 0, 0, 40,
                         30, kPaletteFromPicture, 0, 0, 1.0f),
            0);
  EXPECT_EQ(SoundLogStarts(), std::vector<std::string>{"-1 AUDIO\\L31023A.WAV"});
}

}  // namespace
