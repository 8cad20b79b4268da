// The platform printer's page: paper names, the system's paper, and the
// printable area in dots for each orientation.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/printer.h"
#include "platform/printer_cups.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::PrinterMedia;
using platform::PrinterPageDots;

TEST(PrinterPageTest, PaperNamesOfEveryKindGiveTheirSheet) {
  const struct {
    const char* name;
    int width, length;  // hundredths of a millimetre
  } cases[] = {
      {"a4", 21000, 29700},       {"A4", 21000, 29700},         {"iso_a4_210x297mm", 21000, 29700},
      {"letter", 21590, 27940},   {"Letter", 21590, 27940},     {"na_letter_8.5x11in", 21590, 27940},
      {"legal", 21590, 35560},    {"a5", 14800, 21000},
  };
  for (const auto& c : cases) {
    // The sheet is upright for every name, so width is always the shorter side here.
    PrinterMedia media;
    ASSERT_TRUE(platform::MediaForPaperName(c.name, media)) << c.name;
    EXPECT_EQ(media.width, c.width) << c.name;
    EXPECT_EQ(media.length, c.length) << c.name;
    // A paper name tells only the size of the sheet, so no margins may come with it.
    EXPECT_EQ(media.left + media.right + media.top + media.bottom, 0) << c.name;
  }
  PrinterMedia media;
  EXPECT_FALSE(platform::MediaForPaperName("", media));
  EXPECT_FALSE(platform::MediaForPaperName("no-such-paper", media));
}

TEST(PrinterPageTest, SystemPaperFromPapersizeThenPaperconf) {
  testsupport::TempDir dir("paper");
  // The reader has to pass over the comment line, the empty line and the leading spaces before it
  // reaches the name.
  const std::string conf = dir.Write("papersize", "# the paper\n\n  letter\n").string();
  const char* oldSize = std::getenv("PAPERSIZE");
  // The value is copied because the pointer from getenv may no longer hold it after setenv.
  const std::string savedSize = oldSize ? oldSize : "";
  setenv("PAPERCONF", conf.c_str(), 1);
  setenv("PAPERSIZE", "a5", 1);
  // The variable and the file name different papers, so the width alone tells which one was used:
  // 14800 is A5, 21590 letter.
  EXPECT_EQ(platform::SystemDefaultMedia().width, 14800) << "PAPERSIZE first";
  unsetenv("PAPERSIZE");
  EXPECT_EQ(platform::SystemDefaultMedia().width, 21590) << "then the file PAPERCONF names";
  setenv("PAPERSIZE", "no-such-paper", 1);
  EXPECT_EQ(platform::SystemDefaultMedia().width, 21590) << "an unknown name is passed over";
  unsetenv("PAPERCONF");
  // The environment belongs to the whole process, so PAPERSIZE is put back for later tests. The
  // checks above are EXPECTs, so a failure still reaches this point.
  if (oldSize) {
    setenv("PAPERSIZE", savedSize.c_str(), 1);
  } else {
    unsetenv("PAPERSIZE");
  }
}

TEST(PrinterPageTest, PrintableAreaInDotsTurnsWithTheSheet) {
  // Letter with margins of 1/4 inch left, 1/2 right, 1/10 top, 1/5 bottom.
  PrinterMedia letter;
  // Sizes are in hundredths of a millimetre, 2540 to the inch, so 21590 is 8.5 inches and 635 a
  // quarter inch.
  letter.width = 21590;
  letter.length = 27940;
  letter.left = 635;
  letter.right = 1270;
  letter.top = 254;
  letter.bottom = 508;
  // Dots are rounded to the nearest: 29700 * 300 / 2540 = 3507.9 gives 3508. Margins come off both
  // ends, so letter upright is 2550 - 75 - 150 = 2325 wide. On its side, the top margin of 30
  // becomes the x offset and the right margin of 150 the y offset.
  const struct {
    const char* what;
    PrinterMedia media;
    int dpiX, dpiY, orientation;
    PrinterPageDots want;  // sheet w, h, offset x, y, printable w, h
  } cases[] = {
      {"A4 portrait at 300 dpi", PrinterMedia{}, 300, 300, platform::DMORIENT_PORTRAIT, {2480, 3508, 0, 0, 2480, 3508}},
      {"A4 landscape at 600 dpi", PrinterMedia{}, 600, 600, platform::DMORIENT_LANDSCAPE,
       {7016, 4961, 0, 0, 7016, 4961}},
      {"letter portrait with margins", letter, 300, 300, platform::DMORIENT_PORTRAIT, {2550, 3300, 75, 30, 2325, 3210}},
      // Turned a quarter to the left: top margin on the left, right margin on top.
      {"letter landscape with margins", letter, 300, 300, platform::DMORIENT_LANDSCAPE,
       {3300, 2550, 30, 150, 3210, 2325}},
      {"different resolutions across and down", PrinterMedia{}, 600, 300, platform::DMORIENT_PORTRAIT,
       {4961, 3508, 0, 0, 4961, 3508}},
  };
  for (const auto& c : cases) {
    const PrinterPageDots got = platform::PageDotsFor(c.media, c.dpiX, c.dpiY, c.orientation);
    // Comparing the six numbers as lists makes a failure show all of them at once.
    EXPECT_EQ((std::vector<int>{got.sheetWidth, got.sheetHeight, got.offsetX, got.offsetY, got.printableWidth,
                                got.printableHeight}),
              (std::vector<int>{c.want.sheetWidth, c.want.sheetHeight, c.want.offsetX, c.want.offsetY,
                                c.want.printableWidth, c.want.printableHeight}))
        << c.what;
  }
}

// A print server that takes the connection and never answers: finding the
// printer gives up within the request timeout instead of hanging.
TEST(PrinterPageTest, AServerThatNeverAnswersMeansNoPrinterInBoundedTime) {
  testsupport::TempDir dir("silent");
  const std::string path = (dir.Path() / "silent.sock").string();
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and at most size - 1 bytes are copied, so the path always ends in a
  // zero.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // There is no accept call. The system completes the connection from the waiting queue, so the
  // client connects and then waits for a reply that never comes.
  ASSERT_EQ(listen(listener, 4), 0);
  const char* old = std::getenv("CUPS_SERVER");
  const std::string saved = old ? old : "";
  // CUPS takes a value that starts with a slash as the path of a local socket. It is set only
  // after the ASSERTs, so an early return leaves the environment unchanged.
  setenv("CUPS_SERVER", path.c_str(), 1);

  // A steady clock is used so that a change of the system time can't alter the measured wait.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::OpenDefaultPrinter(), nullptr);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::seconds(12)) << "a few seconds of request timeout";

  // The socket stays open until the call is done. Closed earlier, it would refuse the connection
  // and the timeout would not be tested.
  close(listener);
  if (old) {
    setenv("CUPS_SERVER", saved.c_str(), 1);
  } else {
    unsetenv("CUPS_SERVER");
  }
}

}  // namespace
