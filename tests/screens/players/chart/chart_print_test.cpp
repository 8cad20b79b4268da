// Printing from the print icon: a first click asks, a second prints the
// report as two portrait pages (the print pictures, then the screen's) or
// the graph as one landscape page to keep, and the screen takes no click
// for 30 seconds after.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/chart/chart_screen.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/screen_run.h"

namespace charttest {
namespace {

using testsupport::Script;

// The mean of red, green and blue over a strip down the left of the
// printed picture, where the body's row labels stand on its ground.
double LeftStripBrightness(const testsupport::RenderedPage& page) {
  double sum = 0;
  int count = 0;
  for (int y = page.height * 3 / 10; y < page.height / 2; ++y) {
    for (int x = page.width * 8 / 100; x < page.width * 12 / 100; ++x) {
      const size_t i = (static_cast<size_t>(y) * page.width + x) * 3;
      sum += page.rgb[i] + page.rgb[i + 1] + page.rgb[i + 2];
      count += 3;
    }
  }
  return count == 0 ? 0 : sum / count;
}

// A job of one page with its title, across the page or down it.
void ExpectOneChartPage(const std::string& pdf, const std::string& title, bool across) {
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info) << pdf;
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->title, title);
  EXPECT_EQ(info->widthPoints > info->heightPoints, across);
}

class ChartPrint : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
    WriteRecord("ANN", [](CPlayerStat& record) {
      record.AddProgress(7, 3, 1);  // the rhyme builder: 75 %
      record.AddProgress(6, 0, 2);  // mommies: 0 %
    });
  }
  int Logged(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }
  const Script kIconClick = Script().Click(kPrintIcon.x, kPrintIcon.y);
};

TEST_F(ChartPrint, TheReportPrintsThePrintPairThenTheScreenPairAndWaits) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  // The first click asks; the second prints. Ten seconds on, the soldier
  // takes no click; past thirty he does.
  const auto run = Run(OpenReport(kGameIdBrain1) + kIconClick + Script().Wait(2000).Shot("asked.png") + kIconClick +
                       Script().Wait(300).Shot("printing.png").Wait(10000) +
                       Script().Click(kSoldier.x, kSoldier.y).Wait(21000) +
                       Script().Click(kSoldier.x, kSoldier.y).Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l31023.wav"), 1);
  EXPECT_EQ(CountStarts("audio\\doticon.wav"), 2);
  EXPECT_LT(FirstStart("audio\\l31023.wav"), FirstStart("audio\\doticon.wav") + 1000);
  EXPECT_EQ(Logged("CHARTGAME::PrintChart - pages printed 2"), 1);
  EXPECT_EQ(Logged("CHARTGAME::LeaveToBrainScreen"), 1);
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"CHARTGAME::PrintWaitStep - the wait is over after",
                                                     "CHARTGAME::LeaveToBrainScreen"}));

  const std::string first = PrintedPdf("first.pdf");
  const std::string second = PrintedPdf("second.pdf");
  ASSERT_FALSE(first.empty() || second.empty()) << "two jobs expected";
  for (const std::string& pdf : {first, second}) ExpectOneChartPage(pdf, "PROGRESS REPORT", false);
  // The print pictures are the light ones; the screen's are darker.
  const auto printPair = testsupport::RenderFirstPage(first, 30), screenPair = testsupport::RenderFirstPage(second, 30);
  ASSERT_TRUE(printPair && screenPair);
  EXPECT_GT(LeftStripBrightness(*printPair), LeftStripBrightness(*screenPair) + 30);
}

// The graph prints as a page to keep: the whole 640 x 480 graph in its own
// colours with its name lines and labels, without the screen's soldier,
// and a graph of 0 % sessions still shows their labels.
TEST_F(ChartPrint, TheGraphPrintsALandscapePageToKeep) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  const auto run = Run(OpenReport(kGameIdBrain1) + ScrollToTheBottom() + ClickColumnButton(1, kButtonY12, 180) +
                       kIconClick + Script().Wait(300) + kIconClick + Script().Wait(31000) +
                       Script().Click(kMommiesButton.x, kMommiesButton.y).Wait(300) + kIconClick +
                       Script().Wait(300) + kIconClick + Script().Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l31023.wav"), 2);
  EXPECT_EQ(Logged("CHARTGAME::PrintGraph - pages printed 1"), 2);
  const std::string rhymes = PrintedPdf("rhymes.pdf"), mommies = PrintedPdf("mommies.pdf");
  ASSERT_FALSE(rhymes.empty() || mommies.empty()) << "two jobs expected";
  for (const std::string& pdf : {rhymes, mommies}) ExpectOneChartPage(pdf, "Progress Graph", true);
  // At 75 dots per inch the graph is 640 x 480 in the middle of the page.
  const auto bars = testsupport::RenderFirstPage(rhymes, 75), zero = testsupport::RenderFirstPage(mommies, 75);
  ASSERT_TRUE(bars && zero);
  const auto count = [](const testsupport::RenderedPage& page, int left, int top, int width, int height,
                        bool (*wanted)(const testsupport::RenderedPage::Colour&)) {
    const int x0 = (page.width - 640) / 2, y0 = (page.height - 480) / 2;
    int n = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) n += wanted(page.At(x0 + x, y0 + y));
    }
    return n;
  };
  const auto green = [](const testsupport::RenderedPage::Colour& c) { return c.green > c.red + 80 && c.green > c.blue + 80; };
  const auto ink = [](const testsupport::RenderedPage::Colour& c) { return c.red + c.green + c.blue < 200; };
  // The newest bar (75 %: 225 pixels) is green, and its labels print.
  EXPECT_GT(count(*bars, BarX(0), 392 - 200, 20, 150, green), 2000);
  EXPECT_GT(count(*bars, 560, 392 - 225 - 30, 80, 30, ink), 40);
  // The name line prints; the soldier's corner is the graph's ground.
  for (const auto* page : {&*bars, &*zero}) {
    EXPECT_GT(count(*page, 200, 35, 240, 14, ink), 40);
    EXPECT_EQ(count(*page, 0, 360, 60, 120, ink), 0);
  }
  // 0 %: no bar, but the session's percentage and date print at the base.
  EXPECT_EQ(count(*zero, 0, 80, 640, 312, green), 0);
  EXPECT_GT(count(*zero, 560, 392 - 30, 80, 30, ink), 40);
}

TEST_F(ChartPrint, WithoutAPrinterTheReportSaysSoAndGoesOn) {
  const auto run = Run(OpenReport(kGameIdBrain1) + kIconClick + Script().Wait(300) + kIconClick +
                       Script().Wait(31000) + Script().Click(kSoldier.x, kSoldier.y).Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_GE(FirstStart("audio\\l31023a.wav"), 0);
  EXPECT_EQ(Logged("CHARTGAME::PrintChart - pages printed 0"), 1);
  EXPECT_EQ(Logged("CHARTGAME::LeaveToBrainScreen"), 1);
}

}  // namespace
}  // namespace charttest
