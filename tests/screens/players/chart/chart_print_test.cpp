// Printing from the print icon: a first click asks, a second prints the
// report as two portrait pages (the print pictures, then the screen's) or
// the graph as one landscape page, and the screen takes no click for 30
// seconds after.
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

class ChartPrint : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
    WriteRecord("ANN", [](CPlayerStat& record) { record.AddProgress(7, 3, 1); });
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
  for (const std::string& pdf : {first, second}) {
    const auto info = testsupport::ReadPdfInfo(pdf);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pages, 1);
    EXPECT_EQ(info->title, "PROGRESS REPORT");
    EXPECT_GT(info->heightPoints, info->widthPoints);
  }
  // The print pictures are the light ones; the screen's are darker.
  const auto printPair = testsupport::RenderFirstPage(first, 30), screenPair = testsupport::RenderFirstPage(second, 30);
  ASSERT_TRUE(printPair && screenPair);
  EXPECT_GT(LeftStripBrightness(*printPair), LeftStripBrightness(*screenPair) + 30);
}

TEST_F(ChartPrint, TheGraphPrintsOneLandscapePage) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  const auto run = Run(OpenReport(kGameIdBrain1) + ScrollToTheBottom() + ClickColumnButton(1, kButtonY12, 180) +
                       kIconClick + Script().Wait(300) + kIconClick + Script().Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l31023.wav"), 1);
  EXPECT_EQ(Logged("CHARTGAME::PrintGraph - pages printed 1"), 1);
  const std::string pdf = PrintedPdf("graph.pdf");
  ASSERT_FALSE(pdf.empty()) << "no job arrived";
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->title, "Progress Graph");
  EXPECT_GT(info->widthPoints, info->heightPoints);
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
