// Printing a picture on the default printer without a print dialog: the
// picture becomes an 8-bit bitmap with a 256-colour palette and is printed
// on one page, at 75 picture pixels per inch or scaled to fill the page.
// Without a default printer (or with one that is not a raster printer, or
// one that cannot stretch bitmaps) the caller's no-printer sound plays
// instead; printer errors are shown in the
// program's message box and the activity goes on.
//
// Nothing is dispatched while a page is sent, so the game that prints is
// still the current game when the call returns.
#pragma once

#include <cstdint>

#include "platform/printer.h"

class CDib8;
class CGameWindow;

constexpr int kPrintPortrait = 1;  // any other orientation prints landscape

// The palette-from-picture flag: gather the picture's own colours, or read
// "bitmap\common\pal.bmp".
constexpr int kPaletteFromPicture = 1;
constexpr int kPaletteFromFile = 0;

// Prints the rectangle (x, y from the top-left, w x h) of a 16-bit picture
// stored bottom row first (x < 0: the whole picture), centred at 75 pixels
// per inch and drawn `insetX`, `insetY` dots inside that box on each side.
// The rectangle is cut to the picture. 1 when the page went to the printer.
int PrintCertificate(const char* documentName, const void* pixels, int pictureWidth, int pictureHeight,
                     const char* noPrinterSound, CGameWindow* parent, int orientation, int x, int y, int w, int h,
                     int paletteFromPicture, int insetX, int insetY);

// As PrintCertificate, the rectangle scaled to fill the page inside a
// margin of `margin` whole inches; the insets are not used. The art corner
// and the four-seasons game print their drawings with it.
int Print16BitKM(const char* documentName, const void* pixels, int pictureWidth, int pictureHeight,
                 const char* noPrinterSound, CGameWindow* parent, int orientation, int x, int y, int w, int h,
                 int paletteFromPicture, int insetX, int insetY, float margin);

// An 8-bit palette picture: indices stored TOP row first, rows
// `rowLength` bytes apart, and its 256 colours.
struct Picture8 {
  int width = 0;
  int height = 0;
  int rowLength = 0;
  const uint8_t* pixels = nullptr;
  const platform::PrintPalette* palette = nullptr;
};

// Prints the rectangle (x, y from the top-left, w x h; x < 0: the whole
// picture) of an 8-bit picture in its own colours, centred at 75 pixels per
// inch. 1 when the page went to the printer.
int PrintCertificate8Bit(const char* documentName, const Picture8& picture, const char* noPrinterSound,
                         CGameWindow* parent, int orientation, int x, int y, int w, int h);
// The same for a loaded PNG palette picture (the hub's money note).
int PrintCertificate8Bit(const char* documentName, CDib8* picture, const char* noPrinterSound, CGameWindow* parent,
                         int orientation, int x, int y, int w, int h);

// The message for a negative result of StartPage, EndPage or EndDoc; null
// when that result shows none. `scaledPrint` chooses the wording of
// Print16BitKM.
enum class PrintStep { kStartPage, kEndPage, kEndDoc };
const char* PrinterProblemMessage(PrintStep step, int result, bool scaledPrint);
