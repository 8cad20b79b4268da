// The pages of one print job drawn into a PDF document in memory, the form
// the print server takes from us whatever the printer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace platform {

enum class PdfResult { kOk, kOutOfMemory, kError };

class PrinterPdfDocument {
 public:
  // Every page is `widthPoints` x `heightPoints` (1/72 inch); the title goes
  // into the document's information.
  PrinterPdfDocument(double widthPoints, double heightPoints, const std::string& title);
  ~PrinterPdfDocument();
  PrinterPdfDocument(const PrinterPdfDocument&) = delete;
  PrinterPdfDocument& operator=(const PrinterPdfDocument&) = delete;

  // Draws the source rectangle of the bitmap (`srcTop` counted from the
  // bitmap's top row) onto the rectangle at (x, y) of w x h points, each
  // source pixel an unsmoothed block.
  PdfResult DrawBitmap(double x, double y, double w, double h, const PrintBitmap8& bitmap, int srcX, int srcTop,
                       int srcWidth, int srcHeight);
  // Ends the current page; the next drawing starts a new one.
  PdfResult EndPage();
  // Ends the document and hands over its bytes.
  PdfResult Finish(std::vector<uint8_t>& bytes);
  // The state so far: kOk while nothing has failed.
  PdfResult Status() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
