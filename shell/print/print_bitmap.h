// The 8-bit bitmap a printed page is made of: a rectangle of a 16-bit
// picture turned into indices of the working palette.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/print/print_palette.h"

// Rows of an 8-bit print bitmap are padded to a multiple of 4 bytes.
constexpr int AlignedRowBytes(int width) { return (width + 3) & ~3; }

using PrintBitmapBlock = std::unique_ptr<uint8_t[]>;

// The rectangle (x, y from the picture's top-left, w x h) of a 16-bit
// picture stored bottom row first, as h rows of AlignedRowBytes(w) palette
// indices, bottom row first. The picture's rows are `pictureWidth` pixels
// apart, rounded up to a multiple of 4 when `alignedSource` is set. Only
// the rectangle is read, and only where it lies on the picture: places
// off the picture and the padding of each row get index 255. `reserved` is
// not used. Null, after the message "CDib:MakeAlignedBitmap() out of
// memory", when the block cannot be had.
PrintBitmapBlock MakeAlignedBitmap16BitTo8Bit(int pictureWidth, int pictureHeight, const void* pixels, int reserved,
                                              int alignedSource, const PrintPalette& palette, int x, int y, int w,
                                              int h);
