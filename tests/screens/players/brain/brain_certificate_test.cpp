// A brain whose items are all earned offers its certificate: the button
// comes on, the certificate shows the child's name, and a click on it
// prints one page to the tests' private print server.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/screen_run.h"

namespace braintest {
namespace {

using testsupport::Script;

// Dark pixels of a rendered page inside a rectangle of the 640 x 480
// certificate, which prints centred at 75 pixels per inch: rendered at 75
// dots per inch it is 640 x 480 in the middle of the page.
int DarkPixels(const testsupport::RenderedPage& page, int left, int top, int right, int bottom) {
  const int x0 = (page.width - 640) / 2;
  const int y0 = (page.height - 480) / 2;
  int dark = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const auto c = page.At(x0 + x, y0 + y);
      dark += c.red + c.green + c.blue < 300;
    }
  }
  return dark;
}

class BrainCertificate : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
    // Every item of brain 1 seen (6, 6, 4 and 6 of them), every reward earned.
    WriteRecord("ANN", [](CPlayerStat& record) {
      for (const int game : kBrain1Games) {
        for (int item = 0; item < 6; ++item) record.SetItemStatus(game, item, kItemSeen);
        record.SetBrainRewardEarned(game);
      }
    });
  }
};

TEST_F(BrainCertificate, TheFilledBrainOffersItsCertificateWhichPrintsWithTheName) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  const auto run = Run(kSignIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 500).Shot("offered.png") +
                       Script().Wait(4000).Click(kCertificateButton.x, kCertificateButton.y).Wait(300) +
                       Script().Shot("certificate.png").Click(kCertificate.x, kCertificate.y).Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_GE(FirstStart("audio\\p38014a.wav"), 0);
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"BRAINGAME::PrintCertificatePage - printed 1"}));
  const auto record = ReadRecord("ANN");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->HasEarnedCertificate(0), 1);

  // The certificate is on the screen with the name on its band.
  const auto shot = ReadShot("certificate.png");
  ASSERT_TRUE(shot);
  int ink = 0;
  for (int y = 160; y < 200; ++y) {
    for (int x = 100; x < 540; ++x) {
      const auto p = shot->At(x, y);
      ink += p.r + p.g + p.b < 300;
    }
  }
  EXPECT_GT(ink, 50);

  const std::string pdf = PrintedPdf("certificate.pdf");
  ASSERT_FALSE(pdf.empty()) << "no job arrived";
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->title, "Certificate");
  // Across the page, the name written on the plain band and nothing above it.
  EXPECT_GT(info->widthPoints, info->heightPoints);
  const auto page = testsupport::RenderFirstPage(pdf, 75);
  ASSERT_TRUE(page);
  EXPECT_GT(DarkPixels(*page, 100, 160, 540, 200), 50);
  EXPECT_EQ(DarkPixels(*page, 100, 146, 540, 156), 0);
}

// A click prints one page; clicks while it is sent and for the pause after
// it print nothing more, and a click after the pause prints again.
TEST_F(BrainCertificate, ClicksDuringAPrintAndItsPausePrintNothingMore) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  Script clicks = kSignIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 4500) +
                  Script().Click(kCertificateButton.x, kCertificateButton.y).Wait(300);
  // Eight clicks a second apart, then one once the pause is over.
  for (int click = 0; click < 8; ++click) clicks = clicks + Script().Click(kCertificate.x, kCertificate.y).Wait(1000);
  clicks = clicks + Script().Wait(3000).Click(kCertificate.x, kCertificate.y).Wait(300);
  const auto run = Run(clicks);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "BRAINGAME::PrintCertificatePage - printed 1"), 2)
      << DebugLog();
  EXPECT_FALSE(PrintedPdf("first.pdf").empty());
  EXPECT_FALSE(PrintedPdf("second.pdf").empty());
}

// While it is offered the certificate button blinks, every other beat
// drawn brightened: its writing must stay dark enough to read on the card
// gone white in those beats as well.
TEST_F(BrainCertificate, TheOfferedButtonsWritingStaysDarkWhileItBlinks) {
  Script shots = kSignIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 500).Move(320, 200);
  for (int i = 0; i < 6; ++i) shots = shots + Script().Wait(50).Shot("offered" + std::to_string(i) + ".png");
  const auto run = Run(shots);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The button's picture, 64 x 56 from (476, 418): white ground and dark
  // writing by the sum of a pixel's channels.
  constexpr int kLeft = 476, kTop = 418, kWidth = 64, kHeight = 56;
  int brightenedShots = 0;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto shot = ReadShot("offered" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    int white = 0, writing = 0;
    for (int y = kTop; y < kTop + kHeight; ++y) {
      for (int x = kLeft; x < kLeft + kWidth; ++x) {
        const testsupport::Rgb p = shot->At(x, y);
        const int sum = p.r + p.g + p.b;
        white += sum > 740;
        writing += sum < 330;
      }
    }
    brightenedShots += white > kWidth * kHeight / 2;
    EXPECT_GT(writing, 60);
  }
  EXPECT_GE(brightenedShots, 2);
  EXPECT_LE(brightenedShots, 4);
}

TEST_F(BrainCertificate, WithoutAPrinterTheCertificateSaysSoAndStays) {
  const auto run = Run(kSignIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 4500) +
                       Script().Click(kCertificateButton.x, kCertificateButton.y).Wait(300) +
                       Script().Click(kCertificate.x, kCertificate.y).Wait(300).Shot("certificate.png") +
                       Script().Click(kSoldier.x, kSoldier.y).Wait(300).Shot("back.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_GE(FirstStart("audio\\l31023a.wav"), 0);
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"BRAINGAME::PrintCertificatePage - printed 0"}));
  // The soldier takes the child back to the brain, not out of the screen.
  const auto back = ReadShot("back.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(BrainPixel(*back, kItem[1]), 'c');
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "LeaveByAfterBrainId"), 0);
}

}  // namespace
}  // namespace braintest
