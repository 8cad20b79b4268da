// Printing and the pattern show. Two clicks on the print icon print the
// picture as "Wimbel" (unpainted areas white, the paint in its colour) and
// the screen takes no click for 20 seconds. The pattern button shows the
// tile of picture 3 mirrored four ways, colours it area by area, then lets
// its colours drift; the panels' toggles and the eraser only buzz there;
// the print icon prints the pattern as "Pattern"; the button goes back.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "tests/screens/painting/colpat/colpat_screen.h"
#include "tests/support/pdf_reader.h"

namespace colpattest {
namespace {

using testsupport::Script;

// Pixels of the page near the colour, and near black.
struct PageCounts {
  int colour = 0, dark = 0, white = 0;
};
PageCounts Count(const testsupport::RenderedPage& page, const demoset::RgbColour& colour) {
  PageCounts counts;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const auto c = page.At(x, y);
      if (std::abs(c.red - colour.red) < 24 && std::abs(c.green - colour.green) < 24 &&
          std::abs(c.blue - colour.blue) < 24) {
        ++counts.colour;
      }
      if (c.red + c.green + c.blue < 120) ++counts.dark;
      if (c.red + c.green + c.blue > 740) ++counts.white;
    }
  }
  return counts;
}

// The colours of the screen above the bar.
size_t ColoursAboveTheBar(const testsupport::PngImage& shot) {
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < demoset::colpat::kBarTop; y += 2) {
    for (int x = 0; x < 640; x += 2) {
      const auto c = shot.At(x, y);
      colours.insert({c.r, c.g, c.b});
    }
  }
  return colours.size();
}

TEST_F(ColPatRun, TwoClicksPrintThePictureAndTheScreenWaitsTwentySeconds) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  const Script script = IntoColouringBook("3") + ClickAt(Pot(0)) + ClickAt(FlowerSeed(0)) + ClickAt(kPrintIcon) +
                        Script().Wait(1000) + ClickAt(kPrintIcon) + Script().Wait(10000) + ClickAt(Pot(1)) +
                        Script().Wait(11000) + ClickAt(Pot(1));
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l31023.wav"), 1);
  EXPECT_EQ(CountStarts("audio\\doticon.wav"), 2);
  EXPECT_EQ(Logged("COLPAT::Print - Wimbel, pages printed 1"), 1);
  EXPECT_EQ(Logged("COLPAT::PrintWaitStep - the wait is over"), 1);
  // The pot clicked while the screen waited was not taken; the one after.
  EXPECT_EQ(Logged("COLPAT::PickPotAt"), 2);

  const std::string pdf = PrintedPdf("picture.pdf");
  ASSERT_FALSE(pdf.empty()) << "no job arrived";
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->title, "Wimbel");
  EXPECT_GT(info->widthPoints, info->heightPoints);
  const auto page = testsupport::RenderFirstPage(pdf, 30);
  ASSERT_TRUE(page);
  const PageCounts counts = Count(*page, PotColour(0));
  // The grass is a strip of the picture; the unpainted areas print white,
  // only the lines dark.
  EXPECT_GT(counts.colour, page->width * page->height / 200) << "the red grass";
  EXPECT_GT(counts.white, page->width * page->height / 2);
  EXPECT_LT(counts.dark, counts.colour);
}

TEST_F(ColPatRun, ThePatternShowColoursDriftsBuzzesAndPrints) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  const Script script = IntoColouringBook("3") + Script().Wait(kVoicesMs) + ClickAt(kPatternButton) +
                        Script().Wait(100).Shot("first.png").Wait(1500).Shot("more.png") +
                        Script().Wait(4000).Shot("drift1.png").Wait(550).Shot("drift2.png") +
                        ClickAt(kTopToggle) + ClickAt(kEraseButton) + Script().Wait(600).Shot("buzzed.png") +
                        ClickAt(kPrintIcon) + Script().Wait(500) + ClickAt(kPrintIcon) + Script().Wait(21000) +
                        ClickAt(kPatternButton) + Script().Wait(500).Shot("back.png");
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(Logged("COLPAT::EnterPatternShow"), 1);
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(),
                                   {"COLPAT::EnterPatternShow", "COLPAT::Print - Pattern, pages printed 1",
                                    "COLPAT::PrintWaitStep - the wait is over", "COLPAT::EnterColouring"}));

  const auto first = ReadShot("first.png"), more = ReadShot("more.png"), drift1 = ReadShot("drift1.png"),
             drift2 = ReadShot("drift2.png"), buzzed = ReadShot("buzzed.png"), back = ReadShot("back.png");
  ASSERT_TRUE(first && more && drift1 && drift2 && buzzed && back);
  // Area after area takes a colour.
  EXPECT_GT(ColoursAboveTheBar(*more), ColoursAboveTheBar(*first) + 3);
  // The tile (213 x 110) and its mirror images: left to right about x 213,
  // upside down about y 110.
  for (const auto& [x, y] : {std::pair{10, 50}, std::pair{100, 95}, std::pair{200, 20}}) {
    EXPECT_EQ(drift2->At(x, y), drift2->At(2 * 213 - 1 - x, y)) << x << "," << y;
    EXPECT_EQ(drift2->At(x, y), drift2->At(x, 2 * 110 - 1 - y)) << x << "," << y;
    EXPECT_EQ(drift2->At(x, y), drift2->At(x + 2 * 213, y + 2 * 110)) << x << "," << y;
  }
  // The grass of the tile (its bottom rows, from line 72) drifts from frame
  // to frame.
  EXPECT_NE(drift1->At(60, 100), drift2->At(60, 100));
  // The bar stays as it is.
  EXPECT_TRUE(Near(drift2->At(Pot(0).first, Pot(0).second), PotColour(0)));

  // There the panels and the eraser only buzz.
  EXPECT_EQ(CountStarts("audio\\p6004.wav"), 2);
  EXPECT_EQ(CountStarts("audio\\net.wav"), 1) << "only the panels closing as the show began";
  EXPECT_EQ(CountStarts("audio\\l31022.wav"), 0);
  EXPECT_EQ(buzzed->At(100, 30), buzzed->At(2 * 213 - 1 - 100, 30)) << "no panel over the pattern";

  const std::string pdf = PrintedPdf("pattern.pdf");
  ASSERT_FALSE(pdf.empty()) << "no job arrived";
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->title, "Pattern");
  const auto page = testsupport::RenderFirstPage(pdf, 30);
  ASSERT_TRUE(page);
  std::set<std::tuple<int, int, int>> printed;
  for (int y = 0; y < page->height; y += 3) {
    for (int x = 0; x < page->width; x += 3) {
      const auto c = page->At(x, y);
      printed.insert({c.red / 16, c.green / 16, c.blue / 16});
    }
  }
  EXPECT_GT(printed.size(), 8u) << "the pattern's colours";

  // Back to the picture, unpainted as it was.
  const auto centre = FlowerSeed(16);
  EXPECT_TRUE(Near(back->At(centre.first, centre.second), kPaper));
}

}  // namespace
}  // namespace colpattest
