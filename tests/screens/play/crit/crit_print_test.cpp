// Printing: the play screen prints its left part, the critter and its name
// ("Critter", a portrait page), the album page the whole screen ("Critter
// Collection", a landscape page), each on the print icon's second click.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/play/crit/crit_screen.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/private_cups.h"
#include "tests/support/run_results.h"

namespace crittest {
namespace {

// The album page's print icon stands at the right edge.
constexpr Point kAlbumPrintIcon = {611, 456};

class CritPrint : public CritRun {
 protected:
  void SetUp() override {
    CritRun::SetUp();
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_CritGame.hasSeenDemo = 1; });
  }
};

Script TwoClicks(Point at) { return Script().Click(at.x, at.y).Wait(1000).Click(at.x, at.y).Wait(1500); }

TEST_F(CritPrint, ThePlayScreenAndTheAlbumPageEachPrintOnePage) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  const auto run = Run(SignInAChild() + IntoTheGame() + Script().Wait(3000) + TwoClicks(kPrintIcon) +
                       Script().Wait(10000).Key("ctrl-O").Wait(500) + TwoClicks(kAlbumPrintIcon) +
                       Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\doticon.wav"), 2);
  EXPECT_EQ(CountStarts("audio\\l31023.wav"), 2);
  EXPECT_EQ(Logged("CRITGAME::PrintPlay - pages printed 1"), 1);
  EXPECT_EQ(Logged("CRITGAME::PrintAlbum - pages printed 1"), 1);

  const std::string play = PrintedPdf("play.pdf"), album = PrintedPdf("album.pdf");
  ASSERT_FALSE(play.empty() || album.empty()) << "two jobs expected";
  const auto playInfo = testsupport::ReadPdfInfo(play), albumInfo = testsupport::ReadPdfInfo(album);
  ASSERT_TRUE(playInfo && albumInfo);
  EXPECT_EQ(playInfo->title, "Critter");
  EXPECT_EQ(playInfo->pages, 1);
  EXPECT_GT(playInfo->heightPoints, playInfo->widthPoints);
  EXPECT_EQ(albumInfo->title, "Critter Collection");
  EXPECT_EQ(albumInfo->pages, 1);
  EXPECT_GT(albumInfo->widthPoints, albumInfo->heightPoints);
}

TEST_F(CritPrint, WithoutAPrinterThePrintSaysSo) {
  const auto run = Run(SignInAChild() + IntoTheGame() + Script().Wait(3000) + TwoClicks(kPrintIcon) +
                       Script().Wait(6000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(Logged("CRITGAME::PrintPlay - pages printed 0"), 1);
  EXPECT_EQ(CountStarts("audio\\l31023a.wav"), 1);
}

}  // namespace
}  // namespace crittest
