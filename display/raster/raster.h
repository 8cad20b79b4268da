// The raster graphics library: the program's only way to the screen.
//
// It emulates a DirectDraw display on platform surfaces: a primary surface
// (with one back buffer in flip mode), a table of 32 buffers addressed by a
// small integer (the vb handle, 0..31), and one active buffer on which every
// drawing routine works, with a clip rectangle, a graphics cursor and a
// current colour. Frames are presented by copying a buffer onto the primary
// surface (`rl_blittoscreen`) or by flipping the chain (`rl_flippage`).
//
// Coordinates: (0, 0) is the top-left pixel and y grows downward, but the
// graphics cursor names the LOWER-LEFT pixel of what is put or read, and
// memory images are packed rows stored bottom row first (2 bytes a pixel at
// 16 bits, low byte first; 3 bytes blue, green, red at 24 and 32 bits).
// Pixel value 0 is transparent for the transparent puts.
//
// Every function returns 0 unless its comment says otherwise, and does
// nothing when it needs an active buffer and none is active. The routines
// that work on memory images or values only (colours, `rl_imagesize`,
// `rl_fliprows`, `rl_scaleimage`) use the depth of the buffer made active
// last. Only the main thread calls the library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/surface.h"

namespace platform {
class Dc;
}

// A device context: the window's (for palettes) or a buffer's (for GDI
// drawing on it).
using HDC = platform::Dc*;

// A GDI logical palette: 256 entries of red, green, blue and flags.
struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
};
constexpr uint8_t kPaletteReserved = 0x01;  // PC_RESERVED
struct LogicalPalette {
  std::array<PaletteEntry, 256> entries{};
};
using HPALETTE = std::shared_ptr<const LogicalPalette>;

// Results the library reports besides the surface results of
// platform/surface.h, with DirectDraw's values.
enum RasterResult : int32_t {
  kResultNoDirectDraw = static_cast<int32_t>(0x887600DE),    // DDERR_NODIRECTDRAWSUPPORT
  kResultInvalidObject = static_cast<int32_t>(0x88760082),   // DDERR_INVALIDOBJECT
  kResultUnsupportedMode = static_cast<int32_t>(0x8876024E), // DDERR_UNSUPPORTEDMODE
};

constexpr int kBufferSlots = 32;
// Bitmap fonts loaded at a time (handles 1..32), and the longest text one
// `rl_drawfontstring` call draws.
constexpr int kFontSlots = 32;
constexpr int kFontTextBytes = 256;

// Stock object numbers of the fonts `rl_setstockfont` knows.
enum StockFont : int {
  OEM_FIXED_FONT = 10,
  ANSI_FIXED_FONT = 11,
  ANSI_VAR_FONT = 12,
  SYSTEM_FONT = 13,
  DEVICE_DEFAULT_FONT = 14,
  SYSTEM_FIXED_FONT = 16,
  DEFAULT_GUI_FONT = 17,
};

// ---- Display set-up and shutdown -------------------------------------------

// Records the display request (bits per pixel 0 = windowed); nothing else.
int rl_setdisplaymode(int width, int height, int bitsPerPixel, int backBuffers);
// The device context used for palettes.
int rl_setdc(HDC dc);
// Fills the library palette and returns a new GDI palette made from it.
HPALETTE rl_getsystempalette();
// Selects and realizes the palette in the library's device context; the
// palette that was selected before is kept the first time, for shutdown.
int rl_setgdipalette(HPALETTE palette);
// Starts the display as requested; failures are kept for `rl_getddresult`.
int rl_initdirectdraw();
// Depth of the buffers `rl_createbuffer` makes from now on.
int rl_setdibformat(int bitsPerPixel);
// The last display result, 0 when all went well.
int rl_getddresult();
// 8-bit active buffer only: attaches the display palette to it.
int rl_realizebufferpalette();
// Bits per pixel of the screen; 15 is reported as 16.
int rl_getscreendepth();
// 0 the display object, 1 the primary surface (a platform::Surface), 2 the
// clipper, 3 the display palette; null for anything else or what is absent.
void* rl_getddobject(int n);
// Selects a stock font and keeps its line height, external leading and
// average character width.
int rl_setstockfont(int stockObject);
// Does nothing: the library's own cursor control is switched off.
int rl_showcursor(int state);
// Releases the display. Buffers are the callers' to release first.
int rl_shutdowndirectdraw();

// ---- Buffers ----------------------------------------------------------------

// A new buffer (width rounded up to a multiple of 4) in the lowest free slot;
// returns the slot, -1 when all 32 are in use, -2 when the surface cannot be
// made (the result is kept for `rl_getddresult`).
int rl_createbuffer(int width, int height);
// Empties a slot; nothing for the active slot or a slot outside 0..31.
int rl_releasebuffer(int slot);
// Makes a slot active; -1 for a slot outside 0..31, -2 for an empty slot
// (the state is then unchanged).
int rl_setactivebuffer(int slot);
// The active slot, -1 when none.
int rl_getactivebuffer();
int rl_deactivatebuffers();
// Inclusive clip rectangle, stored in the active slot and clamped to it.
int rl_setcliprect(int minX, int maxX, int minY, int maxY);
int rl_getcliprect(int& minX, int& maxX, int& minY, int& maxY);
// Width - 1 and height - 1 of the active buffer.
int rl_getmaxx();
int rl_getmaxy();
int rl_setposition(int x, int y);
int rl_moverel(int dx, int dy);
// A device context on the active surface (null when none is active or the
// surface cannot give one). While it is out the buffer cannot be locked,
// so drawing on it with the library draws nothing.
HDC rl_getbufferdc();
// Gives the context back to the surface it came from.
int rl_releasebufferdc(HDC dc);

// ---- Copy and present ---------------------------------------------------------

// Copies the inclusive rectangle x1..x2, y1..y2 of the source slot so that
// its lower-left pixel lands at (dx, dy) of the target slot. Slots are taken
// modulo 32 (33 is 1); negative slots and empty slots copy nothing.
int rl_copybufferrect(int x1, int x2, int y1, int y2, int dx, int dy, int sourceSlot, int targetSlot);
// Copies the inclusive rectangle of the active buffer to the screen with its
// lower-left pixel at (dx, dy) and presents the screen; returns the result
// of the copy (a lost screen is restored and the copy repeated a few times).
int rl_blittoscreen(int x1, int x2, int y1, int y2, int dx, int dy);
// Flips the primary surface chain and presents the screen; returns the
// result of the flip (a lost screen is restored and the flip repeated a few
// times). Afterwards the back buffer holds the older frame.
int rl_flippage();

// ---- Colour -------------------------------------------------------------------

int rl_setcurrentcolor(int value);
// The pixel value for the active depth: 5-6-5 or 5-5-5 at 16 bits,
// 0x00RRGGBB at 24 and 32 bits, 0 at 8 bits.
int rl_packrgb(int red, int green, int blue);
// The reverse of `rl_packrgb`; at 8 bits the outputs are untouched.
int rl_unpackrgb(int value, int& red, int& green, int& blue);

// ---- Images -------------------------------------------------------------------

// Bytes of a memory image of that size at the active depth.
int rl_imagesize(int width, int height);
// Puts a memory image with its lower-left pixel at the graphics cursor.
// Opaque and transparent puts are cut to the buffer; the clipped and
// mirrored puts to the clip rectangle. Nothing at 8 bits.
int rl_putimageopaque(const void* pixels, int width, int height);
int rl_putimagetransparent(const void* pixels, int width, int height);
int rl_putimageclipped(const void* pixels, int width, int height);
int rl_putimagemirrored(const void* pixels, int width, int height);
// Turns a memory image upside down in place.
int rl_fliprows(void* pixels, int width, int height);
// Reads the block whose lower-left pixel is the graphics cursor into a
// memory image; pixels outside the buffer are left as they are.
int rl_readblock(void* pixels, int width, int height);

// ---- Pixels, lines and shapes -------------------------------------------------

int rl_plotpixel(int x, int y);
// Clipped line from the cursor to (x, y); the cursor ends at (x, y).
int rl_lineto(int x, int y);
// Line from the cursor to (x, y) plotted where the 16-bit pattern, used from
// its top bit down, has a 1; the cursor ends at (x, y).
int rl_dashedlineto(int x, int y, int pattern);
// Inclusive rectangles in the current colour; `rl_fillrect` is cut to the
// buffer, `rl_fillrectclipped` and `rl_drawrect` to the clip rectangle.
int rl_fillrect(int minX, int maxX, int minY, int maxY);
int rl_fillrectclipped(int minX, int maxX, int minY, int maxY);
int rl_drawrect(int minX, int maxX, int minY, int maxY);
// Filled ellipse centred at the cursor; nothing unless both half-axes are
// positive (and at most kMaxEllipseHalfAxis).
constexpr int kMaxEllipseHalfAxis = 65535;
int rl_fillellipse(int horizontalHalfAxis, int verticalHalfAxis);
// Scales one memory image into another by replicating and dropping pixels.
int rl_scaleimage(const void* source, void* target, int sourceWidth, int sourceHeight, int targetWidth,
                  int targetHeight);
// Paints the one-bits of a one-bit mask (rows bottom first, leftmost pixel
// in the top bit) in the current colour, lower-left at the cursor, clipped.
int rl_drawglyphmask(const uint8_t* mask, int bytesPerRow, int rows);

// ---- Bitmap fonts ------------------------------------------------------------
//
// One-bit fonts read from ".fgf" files. The file starts with two bytes b0
// and b1: bit 7 of b0 set means the 256-glyph layout (codes 0..255), clear
// the 96-glyph layout (codes 0x20..0x7F); a glyph's mask slot holds
// (b0 & 0x7F) x b1 bytes. The 96-glyph layout follows as 96 widths, 96
// heights and 96 mask slots; the 256-glyph layout as four groups (codes
// 0-63, 64-127, 128-191, 192-255) of 64 widths, 64 heights and 64 slots.
// A mask is `height` rows of (width + 7) / 8 bytes, leftmost pixel in the
// top bit, top row first in the file.
//
// Text may hold escapes: 0x7F then "_" opens an underline at the current x
// or draws the open one two rows below the baseline; 0x7F then any other
// byte n sets the current colour to palette entry n.

// Loads a font into the lowest free handle and makes it current; returns
// the handle, or 0 when the file cannot be opened or is short, a glyph is
// larger than its mask slot, or all 32 handles are in use.
int rl_loadfont(const char* fileName);
// Makes a loaded font current; nothing for 0, above 32 or a free handle.
int rl_selectfont(int handle);
// Frees a font (no font is current afterwards when it was); a negative
// handle frees them all.
int rl_freefont(int handle);
// Justification around the graphics cursor, -1, 0 or 1 each: horizontally
// the text starts at (-1), is centred on (0) or ends at (1) the cursor;
// vertically the baseline sits on (-1), the text is centred on (0) or the
// top of its tallest glyph is at (1) the cursor row.
int rl_setfontjustify(int horizontal, int vertical);
// Width in pixels of the text in the current font, escapes counting 0;
// 0 when length <= 0 or no font is current.
int rl_fontstringwidth(const char* text, int length);
// Draws the text at the graphics cursor in the current colour, justified;
// the cursor's x ends after the last glyph. Texts are cut to 256 bytes and
// a trailing 0x7F without its argument byte is dropped.
int rl_drawfontstring(const char* text, int length);
// The current font's glyph of a code: its width; its width and height; its
// mask (rows bottom first). 0 (null) without a glyph or a current font.
int rl_glyphwidth(int code);
int rl_glyphsize(int code, int& width, int& height);
const uint8_t* rl_glyphaddress(int code);

// ---- JPEG pictures ----------------------------------------------------------------

// The header record `rl_jpegreadheader` fills: the word 0xFFD8 (filled),
// width, height (16-bit words in machine order), component count, and the
// sampling byte (horizontal << 4 | vertical) of components 1, 2, 3.
constexpr int kJpegHeaderRecordBytes = 10;
// Scans `fileName` up to its frame header and fills `header`: 0; -1 the file
// cannot be opened; -2 it is not a baseline JPEG file.
int rl_jpegreadheader(const char* fileName, void* header);
// Width and height from a filled record, both -1 from one that is not.
int rl_jpeggetsize(const void* header, int& width, int& height);
// Bytes of the work area a decode of the record's picture needs (one MCU
// row, 3 bytes a pixel); 0 for a record that is not filled.
int rl_jpegrowbytes(const void* header);
// The decoder's work area; null or a size of 0 or less restores the
// library's own 10240 bytes.
int rl_setimagebuffer(void* buffer, int size);
// The buffer the JPEG data is read through; null or a size of 0 or less
// restores the library's own 4096 bytes (as `rl_initdirectdraw` does).
int rl_setworkbuffer(void* buffer, int size);

// Flags of `rl_loadjpeg`.
enum LoadJpegFlags : int {
  kLoadJpegAtCursor = 2,         // the top-left pixel goes to the graphics cursor, else to (0, 0)
  kLoadJpegFromInputBuffer = 4,  // the whole JPEG lies in the input buffer; no file is opened
};
// Decodes a baseline JPEG into the active buffer in its own pixel format,
// rows going down from the origin, every row cut to the buffer and the clip
// rectangle. 0 success, and 0 doing nothing when no buffer is active, it
// has 8 bits per pixel or it cannot be locked; 1 the file cannot be opened;
// 2 the data does not begin with FF D8; 3 no marker where one was expected;
// 4 one MCU row needs more than the work area holds; 5 the data breaks a
// rule of the format; 6 the data ends before the picture is complete.
int rl_loadjpeg(const char* fileName, int flags);
// A whole JPEG file already in memory: `rl_jpegreadheader` for its bytes
// (0, or -2 it is not a baseline JPEG).
int rl_jpegreadheaderbytes(const uint8_t* data, size_t size, void* header);
// What `rl_jpegdecodeimage` answers when the library's buffers are not
// 16-bit, so no 16-bit image can be made in their layout.
constexpr int kJpegImageNot16Bit = -3;
// Decodes the whole JPEG file `data` straight into `image`, a memory image
// of `width` x `height` 16-bit pixels in the layout the library's buffers
// have (the BOTTOM row first, rows `width` pixels apart), where `width` and
// `height` are the header record's. No buffer is made and the active one
// is untouched. 0, kJpegImageNot16Bit, or rl_loadjpeg's decode results
// (4 when `workBytes`, the work area's size, is too small for a strip).
int rl_jpegdecodeimage(const uint8_t* data, size_t size, uint8_t* image, int width, int height, int workBytes);
// The layout `rl_jpegdecodeimage` decodes into now: a number that differs
// between the library's 16-bit layouts, or kJpegImageNot16Bit.
int rl_jpegimagelayout();

// ---- The emulated display (set-up code and tests) -----------------------------

namespace raster {

// The display the library finds when it starts: its depth outside a
// full-screen mode (15 is a 5-5-5 screen, reported as 16), the format its
// 16-bit modes have, the depths its full-screen modes offer, and whether a
// display object can be made at all. Takes effect at `rl_initdirectdraw`.
struct EmulatedDisplay {
  int desktopBitsPerPixel = 16;
  platform::PixelFormat format16 = platform::PixelFormat::Rgb565();
  std::vector<int> modeDepths{8, 16, 24, 32};
  bool available = true;
};
void SetEmulatedDisplay(const EmulatedDisplay& display);
const EmulatedDisplay& GetEmulatedDisplay();

// The primary surface (what the screen shows), null before start-up.
platform::Surface* PrimarySurface();

// Where finished frames go: platform::PresentFrame unless replaced (tests
// record them). Returns the previous presenter. A presenter hands the frame
// on to platform::PresentFrame: a buffer presented whole is not copied onto
// the primary surface at once, and the picture the primary takes later is
// the one kept for the screen.
using FramePresenter = void (*)(const platform::Surface& frame);
FramePresenter SetFramePresenter(FramePresenter presenter);

}  // namespace raster
