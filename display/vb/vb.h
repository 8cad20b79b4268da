// The virtual-buffer layer: the free functions through which the activities
// draw. They speak in top-left coordinates with y downward and in vb handles
// (the raster library's buffer slots, 0..31), and turn each request into
// raster-library calls, which place images by their LOWER-left pixel.
//
// Presentation modes: in blit mode (`g_bBlitMode` non-zero) the screen
// buffer is a system-memory buffer and everything is drawn with the raster
// library; in flip mode (0) the screen buffer is slot 0, the back buffer,
// and the shape and text functions draw with GDI on the back surface (their
// vb argument is then not used).
//
// Every function that selects a buffer gives the previously active buffer
// back before it returns, and one that changes the clip rectangle restores
// it. A vb handle that names no buffer draws nothing. Memory images are
// 16-bit pixels in the display's layout, rows bottom row first, pixel value
// 0 transparent, unless a function says otherwise. Every put, paste, grab
// and copy stays inside its buffer and images.
#pragma once

#include <cstdint>

#include "display/pictures/dib.h"
#include "display/raster/raster.h"
#include "platform/gdi.h"
#include "platform/surface.h"

// ---- Kept values -------------------------------------------------------------

// The presentation mode chosen at start-up: non-zero for blit mode.
extern int g_bBlitMode;
// The screen buffer's vb handle, -1 before SetScreenVB.
extern int g_screenVB;
// The display object (`rl_getddobject` (0)), kept for the game code.
extern void* g_globalDDObject;

void SetGlobalDDObject(void* object);
void SetScreenVB(int vb);

// ---- Images ------------------------------------------------------------------

// The part of an image whose pixel (sourceX, sourceY), counted from the
// image's top-left, lands at (x, y), seen through the window of
// windowWidth x windowHeight at (x, y); pixel 0 transparent.
int DrawImagePartTransparent(int vb, const void* pixels, int x, int y, int sourceX, int sourceY, int imageWidth,
                             int imageHeight, int windowWidth, int windowHeight);
// A raw image with its top-left at (x, y), every pixel copied; cut to the buffer.
int PasteImage(int vb, const void* pixels, int x, int y, int width, int unused1, int unused2, int height);
// The same with pixel 0 transparent.
int PasteImageTransparent(int vb, const void* pixels, int x, int y, int width, int unused1, int unused2,
                          int height);
// As PasteImageTransparent for an image stored top row first: it is turned
// over for the put and turned back.
int PasteImageTransparentFlipped(int vb, void* pixels, int x, int y, int width, int unused1, int unused2,
                                 int height);
// 640 x 480 raw pixels at (0, 0), opaque.
int PasteFullScreenImage(int vb, const void* pixels);

// Clears blockWidth x blockHeight pixels of `pixels`, then reads the block
// of the buffer whose lower-left pixel is (x, y + height - 1) into it;
// pixels outside the buffer stay 0. Only 16-bit buffers are read.
int GrabVirtualBufferRect(int vb, void* pixels, int unused1, int unused2, int x, int y, int unused3, int height,
                          int blockWidth, int blockHeight);
// The width x height block at (x, y), with every pixel whose red + green +
// blue is below 16 made (16, 16, 16), so that nothing grabbed counts as
// transparent.
int GrabVirtualBufferRectOpaque(int vb, void* pixels, int unused1, int unused2, int x, int y, int width,
                                int height);

// Copies copyWidth (at most sourceWidth) x copyHeight pixels from
// (sourceX, sourceY) of one memory image to (destX, destY) of another, both
// counted from the top, skipping source pixels whose red + green + blue is
// 16 or less. A row is its image's width long, or (width + 3) & ~3 when its
// aligned flag is set. Pixels that would fall outside either image are
// left out.
int CopyImageRectTransparent(uint16_t* dest, const uint16_t* source, int destX, int destY, int destWidth,
                             int destHeight, int destAligned, int sourceX, int sourceY, int copyWidth,
                             int copyHeight, int sourceWidth, int sourceHeight, int sourceAligned);
// Copies width x height x bytesPerPixel bytes.
int CopyImageBits(void* dest, const void* source, int width, int height, int bytesPerPixel);
// pixels[y x width + x]; 0 for a position outside the image (`height`, when
// above 0, bounds y).
uint16_t GetBufferPixel16(const uint16_t* pixels, int x, int y, int width, int height);

// ---- Pictures ------------------------------------------------------------------
//
// The same puts for a loaded picture (`CDib`): a JPG's 16-bit pixels as
// they are, a 256-colour BMP's through its colour table (the whole-picture
// puts only); a picture without pixels draws nothing.

// The picture with its top-left at (x, y), moved up by `skip` rows when
// skip > 0, seen through the window of windowWidth (cut at the clip's right
// edge) x windowHeight whose top-left is (max(x, 0), max(y, 0)); pixel 0
// transparent.
int DrawDibTransparentInRect(int vb, CDib* picture, int x, int y, int unused, int skip, int windowWidth,
                             int windowHeight);
// The picture's pixel (sourceX, sourceY) from its top-left at (x, y), seen
// through the window of windowWidth x windowHeight at (x, y).
int DrawDibPartTransparent(int vb, CDib* picture, int x, int y, int sourceX, int sourceY, int windowWidth,
                           int windowHeight);
// The picture at (x, y), every pixel copied; cut to the buffer.
int PasteDib(int vb, CDib* picture, int x, int y);
// The picture at (x, y), pixel 0 transparent, cut to the clip rectangle.
int DrawDibTransparent(int vb, CDib* picture, int x, int y);
// The picture at (x, y), pixel 0 transparent, cut to the buffer.
int PasteDibTransparent(int vb, CDib* picture, int x, int y);
// A full-screen picture at (0, 0), opaque; a picture of another size is
// put at its own size.
int PasteFullScreenDib(int vb, CDib* picture);
// The 16-bit pixel at column x, row y counted from the top; 0 outside the
// picture or for a picture without 16-bit pixels.
uint16_t GetDibPixel(CDib* picture, int x, int y);

// ---- Shapes ------------------------------------------------------------------

// Outlines between the corners (x1, y1) and (x2, y2). Blit mode: one-pixel
// lines through the raster library, both corners included. Flip mode: a
// solid GDI pen of `penWidth` on the back surface, right and bottom edges
// excluded as GDI draws them; DrawRoundRect rounds the corners with a
// 10 x 10 ellipse.
int DrawRoundRect(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue, int penWidth);
int DrawRectangle(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue, int penWidth);
// In both modes through the raster library: four dashed lines from the
// top-left corner round to it, the low 16 bits of `pattern` from the top bit.
int DrawDashedRectangle(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue, int unused,
                        int pattern);
// A one-pixel line (GDI leaves out the end point in flip mode).
int DrawLine(int vb, int x1, int y1, int x2, int y2, int red, int green, int blue);
// Fills left..right - 1, top..bottom - 1.
int FillRectangle(int vb, const platform::Rect& rect, int red, int green, int blue);
int FillRectangleCoords(int vb, int left, int top, int right, int bottom, int red, int green, int blue);
// Fills the whole buffer (its rounded-up width) with a packed colour, in
// both modes through the library.
int ClearVirtualBuffer(int vb, int packedColour);

// ---- Text ----------------------------------------------------------------------

// Font choice of WriteOnBackSurface's blit mode.
inline constexpr const char* kSmallFontFile = "fonts\\cognac10.fgf";
inline constexpr const char* kMediumFontFile = "fonts\\royal15.fgf";
inline constexpr const char* kLargeFontFile = "fonts\\regal18.fgf";

// Writes one line of text with its top at y. Blit mode: in the bitmap font
// chosen by `small` and `medium` (else the large one), moved down by 2 rows
// (small, medium) or 5 (large), aligned on x by the TA_LEFT, TA_RIGHT or
// TA_CENTER flag; returns the text width. Flip mode: GDI text in "Arial" of
// `fontHeight` and `fontWeight` with the alignment flags, centred in
// `boxWidth` (at ((boxWidth - text width) >> 1) + 11) when x < 0; returns 1.
// -1 when the font or the device context cannot be had.
int WriteOnBackSurface(const char* text, int x, int y, int fontHeight, platform::ColorRef colour, int boxWidth,
                       int fontWeight, int vb, unsigned alignment, int small, int medium);

// ---- Surfaces ------------------------------------------------------------------

// Pitch of the back or the primary surface from a Lock undone at once
// (a lost surface is restored first); -1 in blit mode or when Lock fails.
int GetCurrentBackSurfacePitch();
int GetCurrentFrontSurfacePitch();
// Flip mode: the back surface's device context, also put in `dc`, and the
// back surface in `surface`; the caller gives the context back with the
// surface's ReleaseDc. 0 in blit mode, and 0 after a message when the
// surface or its context cannot be had.
HDC GetBackSurfaceHDC(HDC* dc, platform::Surface** surface);
// The back surface (a lost one restored); null in blit mode or without a
// primary surface.
platform::Surface* GetBackSurface();
// The primary surface, also kept in g_primarySurface.
platform::Surface* GetPrimarySurface();
extern platform::Surface* g_primarySurface;

// Presents the frame drawn in `vb` and leaves the same picture in it
// afterwards. Flip mode: the bottom two rows are blacked out, rows 0..478
// are kept in `spareVb` over the flip and copied back. Blit mode: the
// whole of `vb` is copied to the screen.
int FlipKeepingBackSurface(int vb, int spareVb);

// Copies the `source` rectangle of a surface into a memory image of
// imageWidth x imageHeight pixels (rows bottom row first) with the
// rectangle's top-left at (imageX, imageY) counted from the image's top;
// cut to both. bytesPerPixel must be the surface's. 1, or 0 after the
// message "Failed to copy surface to bitmap" when the surface cannot be
// locked or the sizes do not match.
int CopySurfaceToBitmap(platform::Surface* surface, void* pixels, const platform::Rect& source, int imageX,
                        int imageY, int imageWidth, int imageHeight, int bytesPerPixel);

// ---- Flood fill ----------------------------------------------------------------

// The seed stack of the fill: 100,000 (x, y) pairs.
inline constexpr int kFillStackSeeds = 100000;
void ResetFillStack();
// 1, or 0 when the stack is full (the seed is not kept).
int PushFillSeed(int x, int y);
// 1 with the last seed pushed, or 0 when the stack is empty.
int PopFillSeed(int& x, int& y);
// Fills the area around (x, y) of a 16-bit image stored TOP row first
// (pixel (x, y) is pixels[y x width + x]) up to the border colour: each row
// span runs between border pixels and takes the fill colour, and the fill
// spreads to the rows above and below through pixels that have neither the
// fill nor the border colour. Nothing when (x, y) is outside the image or
// has the border colour. A fill that needs more seeds than the stack holds
// keeps the rest in a list of its own and ends as with an endless stack.
int FloodFillBuffer16(uint16_t* pixels, int x, int y, int width, int height, int fillColour, int borderColour);
