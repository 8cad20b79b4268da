// The default printer in place of the Windows print spooler and GDI
// printing: a device context for one printer with the device capabilities
// the program reads, the orientation and duplex settings it makes, and one
// document of pages onto which 8-bit bitmaps are stretched. Pages are drawn
// into a PDF and sent to the print server as one job.
//
// Coordinates are device dots of the printable area, (0, 0) its top-left
// corner, as GDI gives them on a printer. Only the main thread prints.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// GetDeviceCaps indices the program reads, with their Windows values.
enum PrinterCapIndex : int {
  TECHNOLOGY = 2,
  HORZRES = 8,         // printable width in dots
  VERTRES = 10,        // printable height in dots
  RASTERCAPS = 38,
  LOGPIXELSX = 88,     // dots per inch
  LOGPIXELSY = 90,
  PHYSICALWIDTH = 110,   // the whole sheet in dots
  PHYSICALHEIGHT = 111,
  PHYSICALOFFSETX = 112,  // the printable area's corner on the sheet
  PHYSICALOFFSETY = 113,
};
constexpr int DT_RASPRINTER = 2;
enum : int {
  RC_BITBLT = 0x0001,
  RC_BANDING = 0x0002,
  RC_BITMAP64 = 0x0008,
  RC_DI_BITMAP = 0x0080,
  RC_DIBTODEV = 0x0200,
  RC_STRETCHBLT = 0x0800,
  RC_STRETCHDIB = 0x2000,
};

// Results of StartPage, EndPage and EndDoc below 0, with Windows' values.
enum : int { SP_ERROR = -1, SP_APPABORT = -2, SP_USERABORT = -3, SP_OUTOFDISK = -4, SP_OUTOFMEMORY = -5 };
// StretchDIBits' failure.
constexpr int GDI_ERROR = -1;

// The two settings of a job's device mode the program changes.
enum : int { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };
enum : int { DMDUP_SIMPLEX = 1, DMDUP_VERTICAL = 2, DMDUP_HORIZONTAL = 3 };
struct PrinterDeviceMode {
  int orientation = DMORIENT_PORTRAIT;
  int duplex = DMDUP_SIMPLEX;
};

struct PrintRgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const PrintRgb&) const = default;
};
using PrintPalette = std::array<PrintRgb, 256>;

// An 8-bit device-independent bitmap as StretchDIBits takes it: `height`
// rows of `stride` bytes stored BOTTOM row first, each byte an index into
// the palette.
struct PrintBitmap8 {
  int width = 0;
  int height = 0;
  int stride = 0;
  const uint8_t* bits = nullptr;
  const PrintPalette* palette = nullptr;
};

// A printer and the one document being printed on it.
class PrinterDc {
 public:
  virtual ~PrinterDc() = default;

  virtual const std::string& DeviceName() const = 0;
  // The capability at `index` for the current orientation; 0 for an index
  // not listed above.
  virtual int GetDeviceCaps(int index) const = 0;
  virtual bool SupportsOrientation() const = 0;
  virtual bool SupportsDuplex() const = 0;
  // Takes the settings for the next document (the page size and what
  // GetDeviceCaps reports turn with the orientation); false when refused.
  virtual bool ResetDC(const PrinterDeviceMode& mode) = 0;

  // Starts a document; a positive job number, or SP_ERROR.
  virtual int StartDoc(const std::string& documentName) = 0;
  virtual int StartPage() = 0;
  // Draws the source rectangle of the bitmap (x and y from its lower-left
  // corner, as GDI counts for bottom-up bitmaps, clipped to it) stretched
  // onto the destination rectangle, each source pixel a block of dots
  // (nearest neighbour). The source rows drawn, or GDI_ERROR.
  virtual int StretchDIBits(int destX, int destY, int destWidth, int destHeight, int srcX, int srcY, int srcWidth,
                            int srcHeight, const PrintBitmap8& bitmap) = 0;
  virtual int EndPage() = 0;
  // Sends the document; > 0, or an SP_ result.
  virtual int EndDoc() = 0;
  // Drops the document; nothing is printed.
  virtual int AbortDoc() = 0;
};

// The default printer (LPDEST, PRINTER, lpoptions, then the server's
// default), or null when there is none or no print server answers in time.
// Never asks for a password.
std::unique_ptr<PrinterDc> OpenDefaultPrinter();

// Tests put another printer behind OpenDefaultPrinter; an empty function
// goes back to the print server.
using PrinterFactory = std::function<std::unique_ptr<PrinterDc>()>;
void SetPrinterFactoryForTests(PrinterFactory factory);

}  // namespace platform
