// A scripted run that prints: the game's page goes through the program's
// print calls to the run's private print server.
#include "tests/screens/shell_run_fixture.h"
#include "tests/support/pdf_reader.h"

namespace shelltest {
namespace {

TEST_F(ShellRun, AGamesPrintReachesThePrinterAsOnePageOfItsPicture) {
  if (!testsupport::CupsdInstalled()) GTEST_SKIP() << "cupsd is not installed (the cups package)";
  ASSERT_TRUE(UsePrinter());
  const auto run = Run("wait 100\nkey o\nwait 100\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(CountLinesHolding(DebugLogLines(), "TestGame 9047 printed 1"), 1);

  const std::string pdf = PrintedPdf("job.pdf");
  ASSERT_FALSE(pdf.empty()) << "no job arrived";
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->title, "Test game drawing");
  // The picture fills the page inside its margin: its colour is in the middle.
  const auto page = testsupport::RenderFirstPage(pdf, 20);
  ASSERT_TRUE(page);
  const testsupport::RenderedPage::Colour middle = page->At(page->width / 2, page->height / 2);
  EXPECT_TRUE(
      Near({static_cast<uint8_t>(middle.red), static_cast<uint8_t>(middle.green), static_cast<uint8_t>(middle.blue)},
           kSignInColour))
      << middle.red << " " << middle.green << " " << middle.blue;
}

}  // namespace
}  // namespace shelltest
