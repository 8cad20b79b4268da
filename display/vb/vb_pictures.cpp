// Loaded pictures (CDib) through the layer's image puts.
#include <algorithm>
#include <vector>

#include "display/vb/vb.h"
#include "display/vb/vb_internal.h"

using vb::BottomRow;
using vb::ClampToInt;

namespace {

// The picture's pixels when it holds 16-bit rows packed one after another;
// null otherwise.
const uint16_t* Pixels16(const CDib* picture) {
  if (!picture || !picture->GetBits() || picture->GetBytesPerPixel() != 2) return nullptr;
  if (picture->GetWidth() <= 0 || picture->GetHeight() <= 0) return nullptr;
  // The puts take a width but no row length, so padded rows would come out skewed; a picture 10
  // wide stored 12 wide gives null.
  if (picture->GetAlignedWidth() != picture->GetWidth()) return nullptr;
  return reinterpret_cast<const uint16_t*>(picture->GetBits());
}

// A 256-colour picture (a BMP) in the active buffer's 16-bit layout, rows
// packed one after another, bottom row first; empty for any other picture.
std::vector<uint16_t> PaletteTo16(const CDib* picture) {
  std::vector<uint16_t> pixels;
  if (!picture || !picture->GetBits() || picture->GetBytesPerPixel() != 1 || !picture->GetPalette()) return pixels;
  const int width = picture->GetWidth(), height = picture->GetHeight();
  if (width <= 0 || height <= 0 || picture->GetAlignedWidth() < width) return pixels;
  // Zeroed so that an index past the picture's colour count gives 0 rather than a stray value.
  uint16_t colours[256] = {};
  const int count = std::min(picture->GetColorCount(), 256);
  for (int i = 0; i < count; ++i) {
    const RgbQuad& c = picture->GetPalette()[i];
    // Packed in the active buffer's layout, so the caller must have made its buffer active before
    // converting.
    colours[i] = static_cast<uint16_t>(rl_packrgb(c.rgbRed, c.rgbGreen, c.rgbBlue));
  }
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  const uint8_t* row = picture->GetBits();
  // Reading steps by the aligned width, writing by the plain one: with 10 and 12, row 1 is read
  // from byte 12 and written from pixel 10.
  for (size_t y = 0; y < static_cast<size_t>(height); ++y, row += picture->GetAlignedWidth()) {
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) pixels[y * width + x] = colours[row[x]];
  }
  return pixels;
}

// Picks the library call PutPicture ends with.
enum class Put { kOpaque, kTransparent, kClipped };

// Takes both 256-colour pictures, through a converted copy, and packed 16-bit ones, straight from
// their own memory. Any other picture draws nothing.
int PutPicture(int vb, const CDib* picture, int x, int y, Put put) {
  if (!picture) return 0;
  vb::ActiveBuffer active(vb);
  if (!active || !vb::Active16()) return 0;
  // A BMP's colours are packed for the buffer it goes into.
  const std::vector<uint16_t> converted = PaletteTo16(picture);
  // The pointer may lead into converted, which therefore has to live until the put is done.
  const uint16_t* pixels = converted.empty() ? Pixels16(picture) : converted.data();
  if (!pixels) return 0;
  const int width = picture->GetWidth(), height = picture->GetHeight();
  rl_setposition(x, BottomRow(y, height));
  switch (put) {
    case Put::kOpaque:
      rl_putimageopaque(pixels, width, height);
      break;
    case Put::kTransparent:
      rl_putimagetransparent(pixels, width, height);
      break;
    case Put::kClipped:
      rl_putimageclipped(pixels, width, height);
      break;
  }
  return 0;
}

}  // namespace

// Draws through a window whose top-left is (x, y), with the first skip rows of the picture hidden
// above it. Only packed 16-bit pictures are drawn; there is no palette conversion here.
int DrawDibTransparentInRect(int vb, CDib* picture, int x, int y, int, int skip, int windowWidth, int windowHeight) {
  const uint16_t* pixels = Pixels16(picture);
  if (!pixels || windowWidth <= 0 || windowHeight <= 0) return 0;
  vb::ActiveBuffer active(vb);
  if (!active || !vb::Active16()) return 0;
  vb::ClipKeeper keepClip;
  int clipMinX, clipMaxX, clipMinY, clipMaxY;
  // Read before the clip is replaced, because the old right edge still limits the new one.
  rl_getcliprect(clipMinX, clipMaxX, clipMinY, clipMaxY);
  const int left = std::max(x, 0), top = std::max(y, 0);
  // A negative corner moves to 0 but the window keeps its size: x -10 and width 50 give columns 0
  // to 49.
  rl_setcliprect(left, std::min(BottomRow(left, windowWidth), clipMaxX), top, BottomRow(top, windowHeight));
  // With y 100 and skip 30 the picture's top goes to row 70, and the clip hides the rows above
  // 100. A negative skip counts as 0.
  const int64_t pictureTop = int64_t{y} - std::max(skip, 0);
  rl_setposition(x, ClampToInt(pictureTop + picture->GetHeight() - 1));
  rl_putimageclipped(pixels, picture->GetWidth(), picture->GetHeight());
  return 0;
}

// Pixels16 also turns away a null picture, so the size calls below are reached only with a real
// one.
int DrawDibPartTransparent(int vb, CDib* picture, int x, int y, int sourceX, int sourceY, int windowWidth,
                           int windowHeight) {
  const uint16_t* pixels = Pixels16(picture);
  if (!pixels) return 0;
  return DrawImagePartTransparent(vb, pixels, x, y, sourceX, sourceY, picture->GetWidth(), picture->GetHeight(),
                                  windowWidth, windowHeight);
}

int PasteDib(int vb, CDib* picture, int x, int y) { return PutPicture(vb, picture, x, y, Put::kOpaque); }

int DrawDibTransparent(int vb, CDib* picture, int x, int y) { return PutPicture(vb, picture, x, y, Put::kClipped); }

int PasteDibTransparent(int vb, CDib* picture, int x, int y) {
  return PutPicture(vb, picture, x, y, Put::kTransparent);
}

// The picture keeps its own size at the top-left corner; nothing is scaled to the screen.
int PasteFullScreenDib(int vb, CDib* picture) { return PutPicture(vb, picture, 0, 0, Put::kOpaque); }

// Here y counts from the top while rows are stored bottom first, so in a picture 100 high y 0
// reads stored row 99. The 0 returned for a bad position or format can also be a real pixel value.
uint16_t GetDibPixel(CDib* picture, int x, int y) {
  const uint16_t* pixels = Pixels16(picture);
  if (!pixels || x < 0 || y < 0 || x >= picture->GetWidth() || y >= picture->GetHeight()) return 0;
  return pixels[static_cast<size_t>(picture->GetHeight() - 1 - y) * picture->GetWidth() + x];
}
