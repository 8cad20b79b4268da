// The print server side of the platform printer: the default destination,
// its page and resolution, and jobs sent as PDF documents.
#pragma once

#include <memory>
#include <string>

#include "platform/printer.h"

namespace platform {

// The sheet and its printable area, in hundredths of a millimetre, as the
// print server describes media; portrait.
struct PrinterMedia {
  int width = 21000;
  int length = 29700;
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The page of one orientation in device dots, as GetDeviceCaps reports it.
struct PrinterPageDots {
  int sheetWidth = 0;
  int sheetHeight = 0;
  int offsetX = 0;
  int offsetY = 0;
  int printableWidth = 0;
  int printableHeight = 0;
};
// Landscape turns the sheet a quarter to the left: the portrait's left edge
// becomes the bottom, its top edge the left.
PrinterPageDots PageDotsFor(const PrinterMedia& media, int dpiX, int dpiY, int orientation);

// The media a paper name stands for ("a4", "letter", "na_letter_8.5x11in",
// "A4"); false when the name is unknown.
bool MediaForPaperName(const std::string& name, PrinterMedia& media);
// The system's default paper: PAPERSIZE, the file PAPERCONF names,
// /etc/papersize, else A4.
PrinterMedia SystemDefaultMedia();

// The default destination of the print server that CUPS_SERVER (or the
// client configuration) names, or null.
std::unique_ptr<PrinterDc> OpenCupsDefaultPrinter();

}  // namespace platform
