// CDib: the program's picture in memory. A JPG file is decoded to 16-bit
// pixels in the display's layout (5-6-5 or 5-5-5, as it is when the picture
// loads); a BMP file (256 colours only) is held as it lies on disk, its
// colour table and pixels inside one block. Pixels are rows one after
// another, the BOTTOM row first, GetAlignedWidth() pixels apart.
//
// Every load starts from an empty picture; a load that fails leaves it
// empty (no pixels, size 0) after showing the program's message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "display/pictures/bitmap_info.h"

class CDib {
 public:
  static constexpr int kNameSize = 520;

  CDib();
  // Loads the picture `name` (see LoadFile).
  explicit CDib(const char* name);
  ~CDib();
  CDib(CDib&& other) noexcept;
  CDib& operator=(CDib&& other) noexcept;
  CDib(const CDib&) = delete;
  CDib& operator=(const CDib&) = delete;

  // Frees the pixels and loads `name` in their place: LoadFile's result.
  int Reload(const char* name);
  // Frees the pixel block (for a BMP the whole file block).
  void FreeBits();

  // Loads the picture `name` from the picture folder (picture_paths.h),
  // by the name's ending whatever its case: ".jpg" or ".bmp". 1 loaded,
  // 0 failed or any other ending (nothing loaded).
  int LoadFile(const char* name);
  // LoadFile for a caller that only reads the pixels (to cut sprites from
  // them): a picture loaded before during this screen is not decoded again
  // (picture_cache.h), and this picture shares its pixels, which must not
  // be changed. Missing and broken files are reported as LoadFile does.
  int LoadFileShared(const char* name);
  // Whether LoadFile would load the picture `name`, without decoding its
  // pixels: the file is found and its header is one of a picture of the
  // kind its ending names, with a positive size, that the display can show
  // (a BMP file is read whole, as its load does no more). 1, or 0 after the
  // message LoadFile would show (any other ending: 0 without one). A file
  // damaged past its header passes and fails at its load.
  static int CheckFile(const char* name);
  // A 256-colour BMP file at `path`: 1 or 0.
  int LoadBitmapFile(const char* path);
  // A baseline JPEG file at `path`, decoded through the raster library in
  // a temporary buffer of its size: 1 or 0. The active buffer is the same
  // afterwards; the graphics cursor has moved.
  int LoadJPGFile(const char* path);
  // LoadJPGFile's read and checks of the header and the display: 1 or 0.
  static int CheckJPGFile(const char* path);
  // A stand-in for the picture `name` that could not be loaded: `frames`
  // boxes of frameWidth x height side by side, 16-bit like a JPG, each a
  // light box with a dark border and the file's name (without its folders)
  // written in it, so a screen shows where the missing picture belongs and
  // it can still be clicked. 1, or 0 when a size is not positive or the
  // display is not in 16-bit colour.
  int MakePlaceholder(int frameWidth, int height, int frames, const char* name);
  // The side of a placeholder when its caller knows no better size.
  static constexpr int kPlaceholderSide = 64;

  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  // Pixels from one row to the next: the width for JPG, (width + 3) & ~3
  // for BMP.
  int GetAlignedWidth() const { return mAlignedWidth; }
  uint8_t* GetBits() { return mBits; }
  const uint8_t* GetBits() const { return mBits; }
  // 2 (JPG) or 1 (BMP); 1 for an empty picture.
  int GetBytesPerPixel() const { return mBytesPerPixel; }
  // BMP only: the colour table and its entries; null and 0 otherwise.
  const RgbQuad* GetPalette() const { return mPalette; }
  int GetColorCount() const { return mColorCount; }
  // The name the picture was loaded by, "unknown" before any load.
  const char* GetName() const { return mName; }

  // Takes over the other picture's size and bytes per pixel and a copy of
  // its pixels in a block of its own. 0 after ":Out of memory", and 0 for
  // a source without pixels (this picture is then empty); else 1.
  int CreateSameSizedBitmap(const CDib& other);
  // Copies the other picture's pixels and name into this one when both
  // have the same width and height; otherwise shows "Attempt to copy non
  // identical sized Dibs" and changes nothing. 1 copied, else 0.
  int CopySameSizedBitmap(const CDib& other);
  // Copies `source` into this picture with its top-left pixel at column x
  // and row y counted from the top starting at 1 (y = 1 is the top row);
  // with `transparent`, source pixels whose bytes are all 0 are skipped.
  // Cut to this picture. 0 when the pictures' pixel sizes differ or either
  // has no pixels; else 1.
  int PasteBitmap(const CDib& source, int x, int y, int transparent);

 private:
  void ResetFields();
  // Replaces the pixels with a new block of `bytes` (freeing the old).
  bool AllocatePixels(size_t bytes, const char* label);
  size_t PixelBytes() const;

  const RgbQuad* mPalette = nullptr;  // inside mBlock (BMP)
  uint8_t* mBits = nullptr;           // inside mBlock
  int mColorCount = 0;
  int mAlignedWidth = 0;
  int mWidth = 0;
  int mHeight = 0;
  int mBytesPerPixel = 1;
  char mName[kNameSize] = "unknown";
  // What FreeBits frees: the pixel block of a JPG, the file block of a BMP.
  uint8_t* mBlock = nullptr;
  size_t mBlockSize = 0;
  // The picture whose pixels a shared load shows (mBlock is then null).
  std::shared_ptr<const CDib> mShared;
};
