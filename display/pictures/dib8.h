// CDib8: an 8-bit palette picture read from a PNG file. The program uses
// such pictures as hit masks (the palette index under the cursor names what
// was clicked) and for printing. Pixels are palette indices, one byte
// each, rows TOP row first, GetAlignedWidth() bytes apart; the header block
// is a bitmap information header and a 256-entry colour table.
//
// The LODCDib functions make the blocks printing needs; they belong to the
// caller, who frees them with FreeMemory (common/utilities.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "display/pictures/bitmap_info.h"

class CDib8;

namespace LODCDib8 {
// Reads a PNG from `file`, open and at its start, into `picture`: 1, or 0
// after the program's message. `path` names the file in messages.
int LoadPNGFile(CDib8* picture, FILE* file, const char* path);
}  // namespace LODCDib8

class CDib8 {
 public:
  // Bytes of the header block: the information header, the colour table
  // and room to spare.
  static constexpr int kBmInfoBytes = 1068;

  CDib8();
  // Loads the PNG `name` from the picture folder.
  explicit CDib8(const char* name);
  ~CDib8();
  CDib8(const CDib8&) = delete;
  CDib8& operator=(const CDib8&) = delete;

  // Frees the header and the pixels.
  void Free();
  // The PNG `name` from the picture folder (picture_paths.h): 1 or 0.
  int LoadFromDataPath(const char* name);
  // The PNG at `path`: 1, or 0 after "Error OPEN-ing PNG pFile\n" and the
  // path, or after the reader's message.
  int LoadPNGFile(const char* path);

  // Fills the picture's colour table from `count` RGB triples (blue,
  // green, red, 0 each); entries past the palette's end are black.
  static void GetPNGPalette(CDib8* picture, const uint8_t* rgbTriples, int count);

  // Width and height from the header; 0 when nothing is loaded.
  int GetWidth() const;
  int GetHeight() const;
  int GetAlignedWidth() const { return mAlignedWidth; }
  // The palette index at column x of row y counted from the top; 0 outside
  // the picture or when nothing is loaded.
  int GetPixel(int x, int y) const;

  const BitmapInfoHeader* GetInfoHeader() const { return mInfoHeader; }
  const RgbQuad* GetColorTable() const { return mColorTable; }
  const uint8_t* GetBits() const { return mBits; }

 private:
  friend int LODCDib8::LoadPNGFile(CDib8* picture, FILE* file, const char* path);

  uint8_t* mBmInfo = nullptr;  // kBmInfoBytes
  BitmapInfoHeader* mInfoHeader = nullptr;  // at mBmInfo
  RgbQuad* mColorTable = nullptr;           // at mBmInfo + 40
  uint8_t* mBits = nullptr;
  int mAlignedWidth = 0;
  int mWidth = 0;
};

namespace LODCDib {
// A new block of `height` rows of (width + 3) & ~3 bytes (padding 0): source
// row i goes to row height - 1 - i with `flip`, else to row i; each copy
// takes `width` bytes, or the aligned width when the source rows are
// aligned themselves (the source then advances by the aligned width).
// Null after "CDib:MakeAlignedBitmap() out of memory", or for no source or
// a size below 1.
uint8_t* MakeAlignedBitmap(int width, int height, const uint8_t* source, int flip, int sourceAligned);
// A new block of kBitmapInfo256Bytes: an 8-bit information header of the
// size (no compression, image size width x height, 256 colours used and
// important) and 256 colour-table entries from `paletteCount` RGB triples,
// black past them. Null when it cannot be allocated.
uint8_t* CreateInfoeHeader(int width, int height, const uint8_t* rgbPalette, int paletteCount = kPaletteColors);
}  // namespace LODCDib
