/*
 * Sends one picture to the default printer as a single page and returns 1 only when EndDoc() gives
 * a positive result. The two 16-bit prints share Prepare16(), which settles palette, rectangle,
 * printer and converted bitmap, and PrintPage(), which sends the page; they differ in placement
 * and messages. The 8-bit print matches no colours: it copies the picture's indices and uses its
 * own palette. The order of calls matters: the orientation is applied before the document starts
 * and before the page is measured, since turning the page changes its metrics.
 */
#include "shell/print/print_certificate.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

#include "display/pictures/dib8.h"
#include "media/sound/global_sounds.h"
#include "shell/print/print_bitmap.h"
#include "shell/print/print_layout.h"
#include "shell/print/print_palette.h"
#include "common/debug_log.h"
#include "common/message_box.h"

namespace {

using namespace platform;

constexpr const char* kPaletteFile = "bitmap\\common\\pal.bmp";

// The rectangle to print: the whole picture for x < 0, else the requested
// one cut to the picture.
struct SourceRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
};
// Cuts by edges rather than by size. In a 640 x 480 picture, x = 600 and w = 100 give left 600 and
// right 640, so a width of 40. A rectangle wholly past an edge comes out empty, and a negative y
// loses the rows above the picture.
SourceRect ClampToPicture(int pictureWidth, int pictureHeight, int x, int y, int w, int h) {
  if (x < 0) return {0, 0, pictureWidth, pictureHeight};
  const int64_t left = std::clamp<int64_t>(x, 0, pictureWidth);
  const int64_t top = std::clamp<int64_t>(y, 0, pictureHeight);
  // The sum is made in 64 bits so that a large x plus w cannot overflow, and `left` as the lower
  // limit keeps the width from going negative.
  const int64_t right = std::clamp<int64_t>(int64_t{x} + std::max(w, 0), left, pictureWidth);
  const int64_t bottom = std::clamp<int64_t>(int64_t{y} + std::max(h, 0), top, pictureHeight);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

// The device mode for the orientation, with horizontal duplex where the
// printer has it; none when the printer takes no settings.
std::optional<PrinterDeviceMode> DeviceModeFor(const PrinterDc& printer, int orientation) {
  // With no mode returned, ApplyOrientation() skips ResetDC() and the printer keeps its current
  // settings.
  if (!printer.SupportsOrientation() && !printer.SupportsDuplex()) return std::nullopt;
  PrinterDeviceMode mode;
  if (printer.SupportsOrientation()) {
    mode.orientation = orientation == kPrintPortrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  }
  if (printer.SupportsDuplex()) mode.duplex = DMDUP_HORIZONTAL;
  return mode;
}

// Gathers dots per inch and the printable size in dots, across before down. The values belong to
// the current device mode, so read them after ApplyOrientation().
printing::PageMetrics MetricsOf(const PrinterDc& printer) {
  return {printer.GetDeviceCaps(LOGPIXELSX), printer.GetDeviceCaps(LOGPIXELSY), printer.GetDeviceCaps(HORZRES),
          printer.GetDeviceCaps(VERTRES)};
}

void ShowIfProblem(PrintStep step, int result, bool scaledPrint) {
  if (result >= 0) return;
  if (const char* message = PrinterProblemMessage(step, result, scaledPrint)) ShowMessageBox(message);
}

// A raster printer must stretch device-independent bitmaps to print a page.
bool CanStretchBitmaps(const PrinterDc& printer) {
  // Both bits are required: RC_BITMAP64 for bitmaps larger than 64 KB, and RC_STRETCHDIB for
  // StretchDIBits(), the call that draws the page.
  const int caps = printer.GetDeviceCaps(RASTERCAPS);
  return (caps & RC_BITMAP64) && (caps & RC_STRETCHDIB);
}

// The default printer when it is a raster printer that can print the page.
// Without one, or with one it cannot print on, the no-printer sound tells
// the parent: every print that sends no page says so here, once.
std::unique_ptr<PrinterDc> OpenRasterPrinter(const char* noPrinterSound) {
  std::unique_ptr<PrinterDc> printer = OpenDefaultPrinter();
  if (!printer || printer->GetDeviceCaps(TECHNOLOGY) != DT_RASPRINTER) {
    LogLine("Printing: no default raster printer");
    if (noPrinterSound) PlaySingleGlobalSound(noPrinterSound);
    return nullptr;
  }
  if (!CanStretchBitmaps(*printer)) {
    LogLine("Printing: ", printer->DeviceName(), " cannot stretch bitmaps");
    if (noPrinterSound) PlaySingleGlobalSound(noPrinterSound);
    return nullptr;
  }
  LogLine("Printing on: ", printer->DeviceName());
  return printer;
}

// What the two 16-bit prints share up to the started document.
struct Prepared16 {
  std::unique_ptr<PrinterDc> printer;
  PrintPalette palette;
  PrintBitmapBlock bitmap;
  SourceRect rect;
};

// Steps 1 to 5 of a 16-bit print: palette, printer, checks, conversion.
bool Prepare16(const char* function, const void* pixels, int pictureWidth, int pictureHeight,
               const char* noPrinterSound, int x, int y, int w, int h, int paletteFromPicture, bool scaledPrint,
               Prepared16& out) {
  FillPaletteWhite(out.palette);
  out.rect = ClampToPicture(pictureWidth, pictureHeight, x, y, w, h);
  // Checked before the printer is opened, so an empty request ends without the no-printer sound.
  if (!pixels || out.rect.Empty()) {
    LogLine(function, ": nothing to print");
    return false;
  }
  const auto* pixels16 = static_cast<const uint16_t*>(pixels);
  if (paletteFromPicture) {
    MakePaletteFromPicture(pixels16, pictureWidth, pictureHeight, out.rect.x, out.rect.y, out.rect.w, out.rect.h,
                           out.palette);
  } else {
    LoadPaletteFrom8BitBmp(kPaletteFile, out.palette);
  }

  out.printer = OpenRasterPrinter(noPrinterSound);
  if (!out.printer) return false;
  // These capabilities are only logged for the scaled print; lacking one does not stop it.
  if (scaledPrint) {
    const int caps = out.printer->GetDeviceCaps(RASTERCAPS);
    if (!(caps & RC_BITBLT)) LogLine(function, ": printer has no RC_BITBLT");
    if (caps & RC_BANDING) LogLine(function, ": printer needs banding");
    if (!(caps & RC_DIBTODEV)) LogLine(function, ": printer has no RC_DIBTODEV");
    if (!(caps & RC_STRETCHBLT)) LogLine(function, ": printer has no RC_STRETCHBLT");
  }
  // The two zeros are the unused argument and `alignedSource`, so the picture's rows must lie
  // exactly `pictureWidth` pixels apart, with no padding.
  out.bitmap = MakeAlignedBitmap16BitTo8Bit(pictureWidth, pictureHeight, pixels, 0, 0, out.palette, out.rect.x,
                                            out.rect.y, out.rect.w, out.rect.h);
  // A null bitmap can only mean that memory ran out, since an empty rectangle was turned away
  // above; this box follows the converter's own.
  if (!out.bitmap) {
    ShowMessageBox("Printing problem: out of memory");
    return false;
  }
  return true;
}

void ApplyOrientation(PrinterDc& printer, int orientation) {
  if (std::optional<PrinterDeviceMode> mode = DeviceModeFor(printer, orientation)) printer.ResetDC(*mode);
}

// The result borrows the pixels and the palette, so `prepared` must outlive every use of it.
PrintBitmap8 BitmapOf(const Prepared16& prepared) {
  return {prepared.rect.w, prepared.rect.h, AlignedRowBytes(prepared.rect.w), prepared.bitmap.get(),
          &prepared.palette};
}

// Steps 9 to 11: the page, the picture on it, and the end of the document.
int PrintPage(PrinterDc& printer, const printing::Placement& placement, const PrintBitmap8& bitmap, bool scaledPrint) {
  // A failed step shows its message and the sequence still runs on to EndDoc(), whose result alone
  // decides the return value.
  ShowIfProblem(PrintStep::kStartPage, printer.StartPage(), scaledPrint);
  if (printer.StretchDIBits(placement.x, placement.y, placement.width, placement.height, 0, 0, bitmap.width,
                            bitmap.height, bitmap) == GDI_ERROR) {
    ShowMessageBox("printer is not ready.");
  }
  ShowIfProblem(PrintStep::kEndPage, printer.EndPage(), scaledPrint);
  const int ended = printer.EndDoc();
  ShowIfProblem(PrintStep::kEndDoc, ended, scaledPrint);
  return ended > 0 ? 1 : 0;
}

}  // namespace

// Chooses by result first, then by step: SP_ERROR has one wording for the scaled print, another
// for EndDoc() and a third for the page steps. A negative code without its own case, such as
// SP_APPABORT, reads as unknown, except after StartPage(), where it gives null. The strings are
// literals, so the caller frees nothing.
const char* PrinterProblemMessage(PrintStep step, int result, bool scaledPrint) {
  switch (result) {
    case SP_ERROR:
      if (scaledPrint) return "Printer problem: general error";
      if (step == PrintStep::kEndDoc) {
        return "Printer problem: general error\nRestart printer and make sure it's working.";
      }
      return "Printer problem: general error/out of memory\nRestart printer and make sure it's working.\n"
             "Or, wait until the printer is free.";
    case SP_USERABORT:
      return "Printer problem: user abort";
    case SP_OUTOFDISK:
      return "Printer problem: out of scratch disk space";
    case SP_OUTOFMEMORY:
      return "Printer problem: out of memory";
    default:
      if (result >= 0 || step == PrintStep::kStartPage) return nullptr;
      return "Printer problem: unknown";
  }
}

int PrintCertificate(const char* documentName, const void* pixels, int pictureWidth, int pictureHeight,
                     const char* noPrinterSound, CGameWindow* /*parent*/, int orientation, int x, int y, int w, int h,
                     int paletteFromPicture, int insetX, int insetY) {
  LogLine("=== PrintCertificate()");
  Prepared16 prepared;
  if (!Prepare16("PrintCertificate()", pixels, pictureWidth, pictureHeight, noPrinterSound, x, y, w, h,
                 paletteFromPicture, false, prepared)) {
    return 0;
  }
  PrinterDc& printer = *prepared.printer;
  ApplyOrientation(printer, orientation);
  // StartDoc() gives a job number above 0 on success, so 0 counts as a failure too. On return,
  // `prepared` releases the printer and the bitmap.
  if (printer.StartDoc(documentName ? documentName : "") <= 0) {
    ShowMessageBox("Printer error: cannot start document");
    return 0;
  }
  const printing::Placement placement =
      printing::CentredPlacement(MetricsOf(printer), prepared.rect.w, prepared.rect.h, insetX, insetY);
  LogLine("PrintCertificate(): ", placement.width, " x ", placement.height, " dots at ", placement.x, ", ",
          placement.y);
  const int printed = PrintPage(printer, placement, BitmapOf(prepared), false);
  LogLine("--- END OF PrintCertificate()");
  return printed;
}

int Print16BitKM(const char* documentName, const void* pixels, int pictureWidth, int pictureHeight,
                 const char* noPrinterSound, CGameWindow* /*parent*/, int orientation, int x, int y, int w, int h,
                 int paletteFromPicture, int /*insetX*/, int /*insetY*/, float margin) {
  LogLine("=== ARTGAME::Print16BitKM()");
  Prepared16 prepared;
  if (!Prepare16("ARTGAME::Print16BitKM()", pixels, pictureWidth, pictureHeight, noPrinterSound, x, y, w, h,
                 paletteFromPicture, true, prepared)) {
    return 0;
  }
  PrinterDc& printer = *prepared.printer;
  ApplyOrientation(printer, orientation);
  if (const int started = printer.StartDoc(documentName ? documentName : ""); started <= 0) {
    // A document stopped by an abort is told apart from a refusal.
    ShowMessageBox(started == SP_APPABORT || started == SP_USERABORT ? "Printer error INT: cannot start doc"
                                                                    : "Printer error: cannot start doc");
    return 0;
  }
  const printing::Placement placement =
      printing::MarginPlacement(MetricsOf(printer), prepared.rect.w, prepared.rect.h, margin);
  LogLine("ARTGAME::Print16BitKM(): ", placement.width, " x ", placement.height, " dots at ", placement.x, ", ",
          placement.y);
  const int printed = PrintPage(printer, placement, BitmapOf(prepared), true);
  LogLine("--- END OF ARTGAME::Print16BitKM()");
  return printed;
}

// Sends the whole picture as the bitmap and lets StretchDIBits() pick out the rectangle, where the
// 16-bit prints cut theirs while converting. ClampToPicture() has cut the rectangle first, so the
// source stays within the bitmap.
int PrintCertificate8Bit(const char* documentName, const Picture8& picture, const char* noPrinterSound,
                         CGameWindow* /*parent*/, int orientation, int x, int y, int w, int h) {
  LogLine("=== PrintCertificate8Bit()");
  const SourceRect rect = ClampToPicture(picture.width, picture.height, x, y, w, h);
  // A row length below the width would make the copy below run from one row into the next, and
  // past the end on the last one.
  if (!picture.pixels || !picture.palette || picture.rowLength < picture.width || rect.Empty()) {
    LogLine("PrintCertificate8Bit(): nothing to print");
    return 0;
  }
  std::unique_ptr<PrinterDc> printer = OpenRasterPrinter(noPrinterSound);
  if (!printer) return 0;

  // The picture's rows, turned bottom row first and padded.
  const int rowBytes = AlignedRowBytes(picture.width);
  const size_t size = static_cast<size_t>(rowBytes) * picture.height;
  std::unique_ptr<uint8_t[]> rows(new (std::nothrow) uint8_t[size]);
  if (!rows) {
    ShowMessageBox("CDib:MakeAlignedBitmap() out of memory");
    return 0;
  }
  // Sets the padding too, which the row copy does not reach: a width of 10 gives rows of 12 bytes,
  // 2 of them left at 0.
  std::fill(rows.get(), rows.get() + size, uint8_t{0});
  for (int row = 0; row < picture.height; ++row) {
    std::copy_n(picture.pixels + static_cast<size_t>(row) * picture.rowLength, picture.width,
                rows.get() + static_cast<size_t>(picture.height - 1 - row) * rowBytes);
  }
  // Describes the whole flipped picture, so the draw must turn a y counted from the top into one
  // counted from the bottom: with height 480, y = 100 and h = 200, the source begins at 480 - 100
  // - 200 = 180.
  const PrintBitmap8 bitmap{picture.width, picture.height, rowBytes, rows.get(), picture.palette};

  ApplyOrientation(*printer, orientation);
  if (printer->StartDoc(documentName ? documentName : "") <= 0) {
    ShowMessageBox("Printer error: cannot start document");
    return 0;
  }
  const printing::Placement placement = printing::CentredPlacement(MetricsOf(*printer), rect.w, rect.h, 0, 0);
  printer->StartPage();
  // The source rectangle counted from the bitmap's bottom row, as GDI does.
  if (printer->StretchDIBits(placement.x, placement.y, placement.width, placement.height, rect.x,
                             picture.height - rect.y - rect.h, rect.w, rect.h, bitmap) == GDI_ERROR) {
    ShowMessageBox("printer is not ready.");
  }
  // A page that fails to end drops the document, and the function returns 0 without showing a
  // message for it.
  if (printer->EndPage() < 0) {
    printer->AbortDoc();
    return 0;
  }
  const int ended = printer->EndDoc();
  ShowIfProblem(PrintStep::kEndDoc, ended, false);
  LogLine("--- END OF PrintCertificate8Bit()");
  return ended > 0 ? 1 : 0;
}

int PrintCertificate8Bit(const char* documentName, CDib8* picture, const char* noPrinterSound, CGameWindow* parent,
                         int orientation, int x, int y, int w, int h) {
  if (!picture || !picture->GetBits() || !picture->GetColorTable()) {
    LogLine("PrintCertificate8Bit(): no picture");
    return 0;
  }
  PrintPalette palette;
  const RgbQuad* table = picture->GetColorTable();
  // Channels are copied by name into red, green, blue order. The table must hold at least
  // `kPaletteSize` entries, as the loop reads that many.
  for (int i = 0; i < kPaletteSize; ++i) palette[i] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue};
  const Picture8 view{picture->GetWidth(), picture->GetHeight(), picture->GetAlignedWidth(), picture->GetBits(),
                      &palette};
  return PrintCertificate8Bit(documentName, view, noPrinterSound, parent, orientation, x, y, w, h);
}
