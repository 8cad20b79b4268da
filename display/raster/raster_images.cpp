// Memory images: putting them on the active buffer, reading blocks back,
// turning them upside down.
#include "display/raster/raster_rows.h"
#include "display/raster/raster_state.h"

using namespace raster;

namespace {

// The part of an image (or block) with its lower-left pixel at the cursor
// that falls inside `area`: image rows firstRow..lastRow (row 0 is the
// bottom row, on the cursor row) and columns firstCol..lastCol.
struct Visible {
  int firstRow = 0, lastRow = -1, firstCol = 0, lastCol = -1;
  bool Empty() const { return firstRow > lastRow || firstCol > lastCol; }
};

Visible VisiblePart(int width, int height, const ClipRect& area) {
  const RasterState& s = State();
  const int64_t x = s.cursorX, y = s.cursorY;
  Visible v;
  if (width <= 0 || height <= 0 || area.Empty()) return v;
  v.firstRow = static_cast<int>(std::max<int64_t>(0, y - area.maxY));
  v.lastRow = static_cast<int>(std::min<int64_t>(height - 1, y - area.minY));
  v.firstCol = static_cast<int>(std::max<int64_t>(0, area.minX - x));
  v.lastCol = static_cast<int>(std::min<int64_t>(width - 1, area.maxX - x));
  return v;
}

enum class Put { kOpaque, kTransparent, kMirrored };

// One image row onto the buffer: `count` pixels from image column `col`
// (counting down from it when mirrored) to buffer address `to`.
void PutRow(const uint8_t* row, int col, int count, uint8_t* to, PixelClass pixelClass, Put mode) {
  if (pixelClass == kClass16) {
    // Mirrored: the plain and transparent 16-bit rows are put by PutImage.
    const AliasU16* src = reinterpret_cast<const AliasU16*>(row);
    AliasU16* dst = reinterpret_cast<AliasU16*>(to);
    for (int i = 0; i < count; ++i) {
      const uint16_t p = src[col - i];
      if (p) dst[i] = p;
    }
    return;
  }
  const int step = (pixelClass == kClass32) ? 4 : 3;
  if (pixelClass == kClass24 && mode == Put::kOpaque) {
    std::memcpy(to, row + col * 3, static_cast<size_t>(count) * 3);
    return;
  }
  for (int i = 0; i < count; ++i, to += step) {
    const uint8_t* p = row + (mode == Put::kMirrored ? col - i : col + i) * 3;
    if (mode != Put::kOpaque && (p[0] | p[1] | p[2]) == 0) continue;
    to[0] = p[0];
    to[1] = p[1];
    to[2] = p[2];
    if (step == 4) to[3] = 0;
  }
}

void PutImage(const void* pixels, int width, int height, const ClipRect& area, Put mode) {
  RasterState& s = State();
  if (!pixels || s.pixelClass == kClass8 || !s.surface) return;
  const Visible v = VisiblePart(width, height, area);
  if (mode == Put::kOpaque && !v.Empty()) {
    // Image row r lands on buffer row cursorY - r.
    s.surface->PrepareOverwrite({static_cast<int>(s.cursorX + v.firstCol), static_cast<int>(s.cursorY - v.lastRow),
                                 static_cast<int>(s.cursorX + v.lastCol + 1),
                                 static_cast<int>(s.cursorY - v.firstRow + 1)});
  }
  LockFrame frame;
  if (!frame) return;
  if (v.Empty()) return;
  const int bytes = ImageBytesPerPixel(s.pixelClass);
  const size_t rowBytes = static_cast<size_t>(width) * bytes;
  const auto* image = static_cast<const uint8_t*>(pixels);
  const int count = v.lastCol - v.firstCol + 1;
  // Mirrored rows read backwards from the column that lands first.
  const int startCol = (mode == Put::kMirrored) ? width - 1 - v.firstCol : v.firstCol;
  // Image row r lands on buffer row cursorY - r; the places are read once,
  // as a store into the buffer may alias the library's state.
  const int left = s.cursorX + v.firstCol;
  const int bottom = s.cursorY;
  const PixelClass pixelClass = s.pixelClass;
  if (pixelClass == kClass16 && mode != Put::kMirrored) {
    // The common puts: each row one copy, or one pass of the transparent row.
    const uint8_t* from = image + v.firstRow * rowBytes + static_cast<size_t>(startCol) * 2;
    uint8_t* to = frame.At(left, bottom - v.firstRow);
    const int rows = v.lastRow - v.firstRow + 1;
    if (mode == Put::kTransparent) {
      TransparentRows16(from, static_cast<ptrdiff_t>(rowBytes), to, -static_cast<ptrdiff_t>(frame.Pitch()), rows,
                        count);
      return;
    }
    const size_t bytesToCopy = static_cast<size_t>(count) * 2;
    for (int r = 0; r < rows; ++r) {
      std::memcpy(to - static_cast<ptrdiff_t>(r) * frame.Pitch(), from + r * rowBytes, bytesToCopy);
    }
    return;
  }
  for (int r = v.firstRow; r <= v.lastRow; ++r) {
    PutRow(image + r * rowBytes, startCol, count, frame.At(left, bottom - r), pixelClass, mode);
  }
}

}  // namespace

int rl_imagesize(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  const int64_t size = int64_t{width} * height * ImageBytesPerPixel(State().pixelClass);
  return static_cast<int>(std::min<int64_t>(size, INT32_MAX));
}

int rl_putimageopaque(const void* pixels, int width, int height) {
  PutImage(pixels, width, height, BufferRect(), Put::kOpaque);
  return 0;
}

int rl_putimagetransparent(const void* pixels, int width, int height) {
  PutImage(pixels, width, height, BufferRect(), Put::kTransparent);
  return 0;
}

int rl_putimageclipped(const void* pixels, int width, int height) {
  PutImage(pixels, width, height, EffectiveClip(), Put::kTransparent);
  return 0;
}

int rl_putimagemirrored(const void* pixels, int width, int height) {
  PutImage(pixels, width, height, EffectiveClip(), Put::kMirrored);
  return 0;
}

int rl_fliprows(void* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 1) return 0;
  const int bytes = State().pixelClass >= kClass24 ? 3 : 2;
  const size_t rowBytes = static_cast<size_t>(width) * bytes;
  auto* image = static_cast<uint8_t*>(pixels);
  for (int i = 0; i < height / 2; ++i) {
    std::swap_ranges(image + i * rowBytes, image + (i + 1) * rowBytes, image + (height - 1 - i) * rowBytes);
  }
  return 0;
}

int rl_readblock(void* pixels, int width, int height) {
  RasterState& s = State();
  if (!pixels || s.pixelClass == kClass8) return 0;
  LockFrame frame;
  if (!frame) return 0;
  const Visible v = VisiblePart(width, height, BufferRect());
  if (v.Empty()) return 0;
  const int bytes = ImageBytesPerPixel(s.pixelClass);
  const size_t rowBytes = static_cast<size_t>(width) * bytes;
  const int count = v.lastCol - v.firstCol + 1;
  auto* image = static_cast<uint8_t*>(pixels);
  for (int r = v.firstRow; r <= v.lastRow; ++r) {
    uint8_t* to = image + r * rowBytes + static_cast<size_t>(v.firstCol) * bytes;
    const uint8_t* from = frame.At(s.cursorX + v.firstCol, s.cursorY - r);
    if (s.pixelClass == kClass32) {
      for (int i = 0; i < count; ++i, to += 3, from += 4) std::memcpy(to, from, 3);
    } else {
      std::memcpy(to, from, static_cast<size_t>(count) * bytes);
    }
  }
  return 0;
}
