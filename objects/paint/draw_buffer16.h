// CDrawBuffer16: the picture a child paints in the painting activities, a
// rectangle of 16-bit pixels at a fixed place on the screen, kept twice. The
// work copy is what is painted, filled, shown and printed; the clean copy is
// the picture the paint is wiped back to.
//
// Both copies are stored as the raster library stores images: rows bottom
// row first, each row left to right, `width` pixels from one row to the
// next. A buffer whose blocks could not be had (or that was never filled)
// behaves as an empty picture: it draws, fills and wipes nothing and reads
// as the line colour everywhere, so no painting rule takes it for an
// unpainted area.
#pragma once

#include <cstdint>

#include "common/utilities.h"
#include "platform/surface.h"

class CDrawBuffer16 {
 public:
  // The transparent setting that draws the work copy opaque.
  static constexpr int kOpaque = -1;
  // The line colour a buffer starts with, RGB(16, 16, 16).
  static constexpr int kDefaultLineLevel = 16;

  CDrawBuffer16();
  ~CDrawBuffer16();
  CDrawBuffer16(const CDrawBuffer16&) = delete;
  CDrawBuffer16& operator=(const CDrawBuffer16&) = delete;

  // Empty: no blocks, position and size 0, opaque, line colour (16, 16, 16).
  // Frees nothing.
  void Initialize();
  // Takes the position, size and transparent setting, frees any earlier
  // copies and makes both copies of `pixels` (width x height, bottom row
  // first). A size that is not positive, or no pixels, leaves the buffer
  // empty; a failed allocation shows the allocator's message and leaves it
  // empty too.
  void Copy(const uint16_t* pixels, int x, int y, int width, int height, int transparent);
  // The rectangle that printing uses, in screen pixels.
  void SetPrintAreaRect(int left, int top, int right, int bottom);
  // Lays an overlay of width x height pixels (bottom row first) into the
  // work copy with the top-left corners together: a pixel whose red is 16
  // or more is copied, the others leave the work pixel. Only the part of the
  // overlay that lies on the buffer is copied.
  void CopyBufferTransparent(const uint16_t* pixels, int width, int height);
  // Turns the work copy into a fill map and copies it into the clean copy:
  // a pixel whose three components are all below 16, or all above 200,
  // becomes black (value 0), every other pixel `lineColour`, which is kept
  // as the buffer's line colour.
  void PrepareBufferForFloodFill(int lineColour);
  // Restores the leftmost `columns` pixels of every row of the work copy
  // from the clean copy; the count is held to 0..width.
  void EraseColorsLeftToRight(int columns);
  // The work pixel at (x, y) from the picture's top-left, y downward, as
  // components 0..255; outside the picture, or on an empty buffer, the
  // line colour.
  void GetRGB(int x, int y, int& red, int& green, int& blue) const;
  // Puts the work copy into buffer slot `vb` with its top-left at (x, y),
  // cut to the slot: every pixel when the transparent setting is -1, else
  // with pixel value 0 left out. The active buffer is the same afterwards.
  void Draw(int vb);
  // The clean copy over the work copy: all paint gone.
  void ResetOrigBuffer();
  // Release, then Initialize.
  void Reset();
  // Frees both copies; safe to call twice.
  void Release();

  // The work copy, null when the buffer is empty. Taking it to write
  // counts as a change of the picture.
  uint16_t* WorkPixels() {
    ++m_nChanges;
    return static_cast<uint16_t*>(m_pWorkBits.get());
  }
  const uint16_t* WorkPixels() const { return static_cast<const uint16_t*>(m_pWorkBits.get()); }
  // Grows whenever the work copy may have changed (it was made, freed or
  // written), so a screen can tell that the picture it shows is still the
  // buffer's.
  uint64_t Changes() const { return m_nChanges; }
  const uint16_t* CleanPixels() const { return static_cast<const uint16_t*>(m_pCleanBits.get()); }
  bool IsEmpty() const { return m_pWorkBits == nullptr; }

  MemoryBlock m_pCleanBits;
  MemoryBlock m_pWorkBits;
  // The active raster buffer while Draw runs.
  int m_nSavedActiveBuffer;
  int m_nX, m_nY;
  int m_nRight;
  int m_nWidth, m_nHeight;
  int m_nTransparent;
  int m_nLineColor;
  platform::Rect m_PrintArea;

 private:
  uint64_t m_nChanges = 0;
  size_t PixelCount() const { return static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight); }
};
