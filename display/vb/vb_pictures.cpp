// Loaded pictures (CDib) through the layer's image puts.
#include "display/vb/vb.h"
#include "display/vb/vb_internal.h"

using vb::BottomRow;
using vb::ClampToInt;

namespace {

// The picture's pixels when it holds 16-bit rows packed one after another,
// the only kind the puts take; null otherwise.
const uint16_t* Pixels16(const CDib* picture) {
  if (!picture || !picture->GetBits() || picture->GetBytesPerPixel() != 2) return nullptr;
  if (picture->GetWidth() <= 0 || picture->GetHeight() <= 0) return nullptr;
  if (picture->GetAlignedWidth() != picture->GetWidth()) return nullptr;
  return reinterpret_cast<const uint16_t*>(picture->GetBits());
}

enum class Put { kOpaque, kTransparent, kClipped };

int PutPicture(int vb, const CDib* picture, int x, int y, Put put) {
  const uint16_t* pixels = Pixels16(picture);
  if (!pixels) return 0;
  vb::ActiveBuffer active(vb);
  if (!active || !vb::Active16()) return 0;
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

int DrawDibTransparentInRect(int vb, CDib* picture, int x, int y, int, int skip, int windowWidth, int windowHeight) {
  const uint16_t* pixels = Pixels16(picture);
  if (!pixels || windowWidth <= 0 || windowHeight <= 0) return 0;
  vb::ActiveBuffer active(vb);
  if (!active || !vb::Active16()) return 0;
  vb::ClipKeeper keepClip;
  int clipMinX, clipMaxX, clipMinY, clipMaxY;
  rl_getcliprect(clipMinX, clipMaxX, clipMinY, clipMaxY);
  const int left = std::max(x, 0), top = std::max(y, 0);
  rl_setcliprect(left, std::min(BottomRow(left, windowWidth), clipMaxX), top, BottomRow(top, windowHeight));
  const int64_t pictureTop = int64_t{y} - std::max(skip, 0);
  rl_setposition(x, ClampToInt(pictureTop + picture->GetHeight() - 1));
  rl_putimageclipped(pixels, picture->GetWidth(), picture->GetHeight());
  return 0;
}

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

int PasteFullScreenDib(int vb, CDib* picture) { return PutPicture(vb, picture, 0, 0, Put::kOpaque); }

uint16_t GetDibPixel(CDib* picture, int x, int y) {
  const uint16_t* pixels = Pixels16(picture);
  if (!pixels || x < 0 || y < 0 || x >= picture->GetWidth() || y >= picture->GetHeight()) return 0;
  return pixels[static_cast<size_t>(picture->GetHeight() - 1 - y) * picture->GetWidth() + x];
}
