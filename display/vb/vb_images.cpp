// Putting memory images on buffers, grabbing blocks back, and copies
// between memory images.
#include <cstring>

#include "display/vb/vb.h"
#include "display/vb/vb_internal.h"
#include "platform/window.h"

using vb::ActiveBuffer;
using vb::BottomRow;
using vb::ClampToInt;

namespace {

// Puts 16-bit memory images on a virtual buffer, reads blocks back, and copies pixels between
// memory images. The drawing and grabbing functions make the buffer active first and stop unless
// it holds 16-bit pixels. Plain pastes run through PutAt, where the kind picks the library call,
// while drawing part of an image moves the whole image behind a clip. The image copies and the
// pixel read at the end work on memory alone. Apart from that pixel read, the functions return 0
// whether or not they did anything.
enum class PutKind { kOpaque, kTransparent };

int PutAt(int vb, const void* pixels, int x, int y, int width, int height, PutKind kind) {
  if (!pixels || width <= 0 || height <= 0) return 0;
  ActiveBuffer active(vb);
  if (!active || !vb::Active16()) return 0;
  // The library is given the lower-left pixel, so a top row of 10 and a height of 5 give row 14.
  rl_setposition(x, BottomRow(y, height));
  // The raster library cuts both puts to the buffer.
  if (kind == PutKind::kOpaque) {
    rl_putimageopaque(pixels, width, height);
  } else {
    rl_putimagetransparent(pixels, width, height);
  }
  return 0;
}

// Length of a memory image's row: its width, or the width rounded up to a
// multiple of 4 when its rows are aligned.
int64_t RowLength(int width, int aligned) { return aligned ? (int64_t{width} + 3) & ~int64_t{3} : width; }

}  // namespace

// Shows the image part starting at (sourceX, sourceY) by shifting the whole image and letting the
// clip hide the rest: with x 100 and sourceX 30 the image starts at column 70, and its column 30
// is the first inside the clip.
int DrawImagePartTransparent(int vb, const void* pixels, int x, int y, int sourceX, int sourceY, int imageWidth,
                             int imageHeight, int windowWidth, int windowHeight) {
  if (!pixels || imageWidth <= 0 || imageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return 0;
  ActiveBuffer active(vb);
  if (!active || !vb::Active16()) return 0;
  // Declared after active, so it is destroyed first, before the buffer is let go.
  vb::ClipKeeper keepClip;
  // The window is the clip; the library cuts it to the buffer.
  rl_setcliprect(x, BottomRow(x, windowWidth), y, BottomRow(y, windowHeight));
  // The image's top-left lies at (x - sourceX, y - sourceY).
  rl_setposition(ClampToInt(int64_t{x} - sourceX), ClampToInt(int64_t{y} - sourceY + imageHeight - 1));
  rl_putimageclipped(pixels, imageWidth, imageHeight);
  return 0;
}

int PasteImage(int vb, const void* pixels, int x, int y, int width, int, int, int height) {
  return PutAt(vb, pixels, x, y, width, height, PutKind::kOpaque);
}

int PasteImageTransparent(int vb, const void* pixels, int x, int y, int width, int, int, int height) {
  return PutAt(vb, pixels, x, y, width, height, PutKind::kTransparent);
}

// Flips the caller's image in place and flips it back after the put, so the memory must be
// writable.
int PasteImageTransparentFlipped(int vb, void* pixels, int x, int y, int width, int, int, int height) {
  if (!pixels || width <= 0 || height <= 0) return 0;
  ActiveBuffer active(vb);
  // Checked here as well as in PutAt, so an unusable buffer costs no flips.
  if (!active || !vb::Active16()) return 0;
  rl_fliprows(pixels, width, height);
  PutAt(vb, pixels, x, y, width, height, PutKind::kTransparent);
  rl_fliprows(pixels, width, height);
  return 0;
}

int PasteFullScreenImage(int vb, const void* pixels) {
  return PutAt(vb, pixels, 0, 0, platform::kScreenWidth, platform::kScreenHeight, PutKind::kOpaque);
}

// The height parameter only sets the position, while blockWidth and blockHeight size the memory
// and the read.
int GrabVirtualBufferRect(int vb, void* pixels, int, int, int x, int y, int, int height, int blockWidth,
                          int blockHeight) {
  if (!pixels || blockWidth <= 0 || blockHeight <= 0) return 0;
  // Cleared before the buffer is tried, so a grab that can't be made leaves zeros instead of old
  // contents.
  std::memset(pixels, 0, static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight) * 2);
  ActiveBuffer active(vb);
  if (!active || !vb::Active16()) return 0;
  rl_setposition(x, BottomRow(y, height));
  rl_readblock(pixels, blockWidth, blockHeight);
  return 0;
}

int GrabVirtualBufferRectOpaque(int vb, void* pixels, int unused1, int unused2, int x, int y, int width,
                                int height) {
  if (!pixels || width <= 0 || height <= 0) return 0;
  ActiveBuffer active(vb);
  if (!active || !vb::Active16()) {
    // These zeros stay, as this path never reaches the lift to grey below.
    std::memset(pixels, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 2);
    return 0;
  }
  GrabVirtualBufferRect(vb, pixels, unused1, unused2, x, y, width, height, width, height);
  // Near-black would read as transparent when the block is put back.
  constexpr int kDarkest = 16;
  const auto grey = static_cast<uint16_t>(rl_packrgb(kDarkest, kDarkest, kDarkest));
  auto* image = static_cast<uint16_t*>(pixels);
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) {
    // The test is on the sum: channels 0, 0, 8 give 8 and become the grey.
    if (vb::ChannelSum(image[i]) < kDarkest) image[i] = grey;
  }
  return 0;
}

int CopyImageRectTransparent(uint16_t* dest, const uint16_t* source, int destX, int destY, int destWidth,
                             int destHeight, int destAligned, int sourceX, int sourceY, int copyWidth,
                             int copyHeight, int sourceWidth, int sourceHeight, int sourceAligned) {
  if (!dest || !source || destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return 0;
  // The cap counts from offset 0, even when sourceX is negative: sourceX -5, copyWidth 20 and
  // sourceWidth 10 leave at most offsets 5 to 9.
  copyWidth = std::min(copyWidth, sourceWidth);
  // Keep the rows and columns that lie inside both images.
  const int64_t firstRow = std::max<int64_t>({0, -int64_t{sourceY}, -int64_t{destY}});
  // Offsets count from the top of the copied rectangle, end exclusive: copyHeight 20 at destY 90
  // in an image 100 high ends at 10.
  const int64_t endRow =
      std::min<int64_t>({copyHeight, int64_t{sourceHeight} - sourceY, int64_t{destHeight} - destY});
  const int64_t firstCol = std::max<int64_t>({0, -int64_t{sourceX}, -int64_t{destX}});
  const int64_t endCol = std::min<int64_t>({copyWidth, int64_t{sourceWidth} - sourceX, int64_t{destWidth} - destX});
  if (firstRow >= endRow || firstCol >= endCol) return 0;
  // Counted in pixels: an aligned width of 10 gives 12.
  const int64_t destRowLength = RowLength(destWidth, destAligned);
  const int64_t sourceRowLength = RowLength(sourceWidth, sourceAligned);
  // Rows are stored bottom row first: row y from the top is row height - y - 1.
  constexpr int kDarkest = 16;
  for (int64_t r = firstRow; r < endRow; ++r) {
    // sourceX may be negative here, but c starts at firstCol, which brings from + c back inside
    // the row.
    const int64_t from = (sourceHeight - (sourceY + r) - 1) * sourceRowLength + sourceX;
    const int64_t to = (destHeight - (destY + r) - 1) * destRowLength + destX;
    for (int64_t c = firstCol; c < endCol; ++c) {
      const uint16_t pixel = source[from + c];
      if (vb::ChannelSum(pixel) > kDarkest) dest[to + c] = pixel;
    }
  }
  return 0;
}

// Copies the block as it is stored, so both images need the same layout without row padding, and
// they must not overlap.
int CopyImageBits(void* dest, const void* source, int width, int height, int bytesPerPixel) {
  if (!dest || !source || width <= 0 || height <= 0 || bytesPerPixel <= 0) return 0;
  std::memcpy(dest, source, static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerPixel);
  return 0;
}

// Row y is counted in storage order, with no turning over. A height of 0 or less switches off the
// check on y's upper end, leaving that to the caller.
uint16_t GetBufferPixel16(const uint16_t* pixels, int x, int y, int width, int height) {
  if (!pixels || x < 0 || y < 0 || x >= width || (height > 0 && y >= height)) return 0;
  return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
}
