// The sprite record's life, set-up from pixels, brightened and scaled
// copies, and pixel reading.
#include <algorithm>
#include <cstring>

#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "display/vb/active_buffer.h"
#include "common/debug_log.h"

// Keeps one block of pixels per sprite and derives the brightened and scaled copies from it.
// FSetSprite and CKSprite's set-ups end in CopyPixels, which frees all three buffers, copies the
// clipped rectangle and enters the sprite in the program-wide list once. Prebrighten, DrawScaled
// and ScaleToSize work from mBitmap, so they build nothing until a set-up has succeeded. Scaling
// also needs GSpriteVB to name a buffer of the sprite's own depth.
CSprite::CSprite() { Reset(); }

CSprite::~CSprite() {
  Release();
  Reset();
}

void CSprite::Reset() {
  mWidth = mHeight = 0;
  mScaledWidth = mScaledHeight = 0;
  mScalePercent = 100;
  FreeBuffers();
  mBrightDelta = 0;
  mTransColor = kNoTransColor;
  mBytesPerPixel = 1;
}

namespace {

uint64_t sLastPixelsSerial = 0;

}  // namespace

// Zeroing the serial together with the pixels keeps the rule that a sprite without mBitmap has
// serial 0. Sizes, delta and scale stay, so callers reset those they need to.
void CSprite::FreeBuffers() {
  mPixelsSerial = 0;
  mBitmap.reset();
  mBrightBitmap.reset();
  mScaledBitmap.reset();
}

// Leaves mTransColor and mBytesPerPixel as they were. With mRegistered at 0, the next set-up
// starts from Reset and enters the sprite in the list again.
void CSprite::Release() {
  FreeBuffers();
  mWidth = mHeight = 0;
  mScaledWidth = mScaledHeight = 0;
  mScalePercent = 100;
  RemoveSpriteFromArray(this);
  mRegistered = 0;
  mBrightDelta = 0;
}

void CSprite::SetupStatics(int buffer) {
  GSpriteVB = buffer;
  ResetSpriteArray();
}

int CSprite::FSetSprite(int w, int h, const void* source, int x, int y, int rowLength, int sourceHeight,
                        int transColor, int bytesPerPixel) {
  return CopyPixels(w, h, source, x, y, rowLength, sourceHeight, transColor, bytesPerPixel, false);
}

// The flag keepCopies spares only the recorded delta and scaled size; the copies themselves are
// freed either way, since they show the old pixels.
int CSprite::CopyPixels(int w, int h, const void* source, int x, int y, int rowLength, int sourceHeight,
                        int transColor, int bytesPerPixel, bool keepCopies) {
  if (mRegistered) {
    FreeBuffers();
  } else {
    Reset();
  }
  // The size stays 0 until the copy is finished, so each early return leaves an empty sprite.
  mWidth = mHeight = 0;
  mBytesPerPixel = bytesPerPixel;
  if (w <= 0 || h <= 0 || bytesPerPixel <= 0) return 0;
  const size_t pixelBytes = static_cast<size_t>(bytesPerPixel);
  const size_t rowBytes = static_cast<size_t>(w) * pixelBytes;
  mBitmap.reset(AllocMemory(rowBytes * static_cast<size_t>(h), "CSprite::FSetSprite"));
  if (!mBitmap) return 0;
  // Incremented before use, so the first serial is 1 and 0 remains free to mean no pixels.
  mPixelsSerial = ++sLastPixelsSerial;
  auto* to = static_cast<uint8_t*>(mBitmap.get());

  // Only the part of the rectangle that lies in the picture is copied; the
  // rest is 0. A rectangle wholly inside writes every byte, so the fresh
  // block is not cleared first.
  const auto* from = static_cast<const uint8_t*>(source);
  // Columns are clipped once for all rows, in 64 bits so that extreme positions cannot overflow.
  // With x = -2, w = 5 and rowLength = 10, firstCol is 2 and endCol is 5: source columns 0..2 land
  // in sprite columns 2..4.
  const int64_t firstCol = std::max<int64_t>(0, -int64_t{x});
  const int64_t endCol = std::min<int64_t>(w, int64_t{rowLength} - x);
  const bool outside = !from || x < 0 || y < 0 || int64_t{x} + w > rowLength || int64_t{y} + h > sourceHeight;
  if (outside) std::memset(to, 0, rowBytes * static_cast<size_t>(h));
  if (from && firstCol < endCol) {
    for (int64_t r = 0; r < h; ++r) {
      const int64_t row = int64_t{y} + r;
      if (row < 0 || row >= sourceHeight) continue;
      std::memcpy(to + r * rowBytes + firstCol * pixelBytes,
                  from + (row * rowLength + x + firstCol) * static_cast<int64_t>(pixelBytes),
                  static_cast<size_t>(endCol - firstCol) * pixelBytes);
    }
  }
  if (outside && from) {
    LogLine("CSprite::FSetSprite - rectangle ", x, ",", y, " ", w, "x", h, " outside the picture of ", rowLength,
            "x", sourceHeight);
  }

  mTransColor = transColor;
  mWidth = w;
  mHeight = h;
  if (!keepCopies) mScaledWidth = mScaledHeight = 0;
  if (!mRegistered) {
    AddSpriteToArray(this);
    // Registered even when the list refused it: it is released by hand.
    mRegistered = 1;
  }
  if (!keepCopies) mBrightDelta = 0;
  return 1;
}

int CSprite::GetBit(int x, int y) const {
  // Line y (1 = top) is stored at row height - y.
  if (!mBitmap || x < 0 || x >= mWidth || y < 1 || y > mHeight) return 0;
  const size_t index = static_cast<size_t>(mHeight - y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x);
  if (mBytesPerPixel == 1) return static_cast<const uint8_t*>(mBitmap.get())[index];
  uint16_t pixel;
  std::memcpy(&pixel, static_cast<const uint8_t*>(mBitmap.get()) + index * mBytesPerPixel, sizeof pixel);
  return pixel;
}

void CSprite::Prebrighten(int delta) {
  if (mBrightBitmap && mBrightDelta == delta) return;
  mBrightBitmap.reset();
  if (!mBitmap) return;
  const size_t count = static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
  const size_t bytes = count * static_cast<size_t>(mBytesPerPixel);
  mBrightBitmap.reset(AllocMemory(bytes, "CSprite::Prebrighten"));
  if (!mBrightBitmap) return;
  // Recorded only once the block exists; after a failed allocation the null copy makes the next
  // call try again.
  mBrightDelta = delta;
  std::memcpy(mBrightBitmap.get(), mBitmap.get(), bytes);
  // Only 16-bit pixels have colours to brighten; other depths keep theirs.
  if (mBytesPerPixel != 2) return;
  auto* pixels = static_cast<uint16_t*>(mBrightBitmap.get());
  // With delta 80 a channel of 200 becomes 255; with -60 a channel of 70 stops at 30, and one of 0
  // rises to 30.
  auto channel = [delta](int value) { return std::clamp(value + delta, kDimmest, 255); };
  for (size_t i = 0; i < count; ++i) {
    // Value 0 must stay 0, or the transparent pixels would turn into visible dark ones.
    if (pixels[i] == 0) continue;
    int r = 0, g = 0, b = 0;
    rl_unpackrgb(pixels[i], r, g, b);
    pixels[i] = static_cast<uint16_t>(rl_packrgb(channel(r), channel(g), channel(b)));
  }
}

// Draws nothing itself. Sizes are cut down to whole pixels (33 wide at 50 percent gives 16), and
// the copy is rebuilt on every call.
void CSprite::DrawScaled(int percent) {
  const int w = static_cast<int>(static_cast<float>(mWidth) * static_cast<float>(percent) * 0.01f);
  const int h = static_cast<int>(static_cast<float>(mHeight) * static_cast<float>(percent) * 0.01f);
  BuildScaled(w, h);
  mScalePercent = percent;
}

void CSprite::ScaleToSize(int w, int h) {
  // The bitmap test matters: a set-up through CKSprite frees the copy but keeps its recorded size.
  if (mScaledBitmap && mScaledWidth == w && mScaledHeight == h) return;
  BuildScaled(w, h);
}

void CSprite::BuildScaled(int w, int h) {
  mScaledBitmap.reset();
  mScaledWidth = std::max(w, 0);
  mScaledHeight = std::max(h, 0);
  if (!mBitmap || mScaledWidth == 0 || mScaledHeight == 0) return;
  // The scaler works at the depth of the active buffer: the default one.
  vb::ActiveBuffer active(GSpriteVB);
  // Both blocks are sized by mBytesPerPixel, so scaling at another depth would run past them.
  if (!active || rl_imagesize(1, 1) != mBytesPerPixel) return;
  const size_t bytes = static_cast<size_t>(mScaledWidth) * static_cast<size_t>(mScaledHeight) * mBytesPerPixel;
  mScaledBitmap.reset(AllocMemory(bytes, "CSprite::DrawScaled"));
  if (!mScaledBitmap) return;
  rl_scaleimage(mBitmap.get(), mScaledBitmap.get(), mWidth, mHeight, mScaledWidth, mScaledHeight);
}

int CKSprite::SetSpriteData(int w, int h, const void* source, int x, int y, int sourceWidth, int sourceHeight,
                            int alignW, int transColor, int bytesPerPixel, int nScale) {
  // Alignment changes only the step from row to row: a width of 5 gives (5 + 3) & ~3 = 8, while 8
  // stays 8.
  const int rowLength = alignW ? static_cast<int>((int64_t{sourceWidth} + 3) & ~int64_t{3}) : sourceWidth;
  const int result = CopyPixels(w, h, source, x, y, rowLength, sourceHeight, transColor, bytesPerPixel, true);
  if (result && nScale > 0) DrawScaled(nScale);
  return result;
}

int CKSprite::SetSpriteFrame(int count, const void* source, int index, int sourceWidth, int sourceHeight, int alignW,
                             int transColor, int bytesPerPixel, int nScale) {
  if (count <= 0) return 0;
  // A strip 100 wide with 3 frames gives frames of 33; frame 2 starts at column 66 and column 99
  // is left out.
  const int width = sourceWidth / count;
  return SetSpriteData(width, sourceHeight, source, index * width, 0, sourceWidth, sourceHeight, alignW, transColor,
                       bytesPerPixel, nScale);
}
