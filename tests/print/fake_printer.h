// A printer that records what the print calls do to it, put behind
// OpenDefaultPrinter for one test, with results and capabilities the test
// chooses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace printtest {

struct StretchCall {
  int destX, destY, destWidth, destHeight;
  int srcX, srcY, srcWidth, srcHeight;
  int bitmapWidth, bitmapHeight, stride;
  std::vector<uint8_t> bits;  // a copy, bottom row first
  platform::PrintPalette palette;
};

// What the fake printer is and what it saw; shared with the test, so it
// outlives the printer the print call frees.
struct FakePrinterState {
  // The printer.
  int dpi = 300;
  int sheetWidth = 2480;  // portrait printable area in dots
  int sheetHeight = 3508;
  int technology = platform::DT_RASPRINTER;
  int rasterCaps = platform::RC_BITBLT | platform::RC_BITMAP64 | platform::RC_STRETCHDIB | platform::RC_DIBTODEV |
                   platform::RC_STRETCHBLT;
  bool duplex = false;
  // Results of its calls.
  int startDocResult = 7;
  int startPageResult = 1;
  int stretchResult = 0;  // 0: the source rows
  int endPageResult = 1;
  int endDocResult = 1;
  // What it saw, in order: "ResetDC", "StartDoc", "StartPage", "StretchDIBits", "EndPage", "EndDoc", "AbortDoc".
  std::vector<std::string> calls;
  std::vector<platform::PrinterDeviceMode> modes;
  std::string title;
  std::vector<StretchCall> stretches;
};

// Installs a fake printer for the life of the object.
class ScopedFakePrinter {
 public:
  explicit ScopedFakePrinter(bool present = true);
  ~ScopedFakePrinter();
  FakePrinterState& State() { return *state_; }

 private:
  std::shared_ptr<FakePrinterState> state_;
};

}  // namespace printtest
