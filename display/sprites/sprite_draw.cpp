// Drawing sprites into raster buffers. The library places an image by its
// lower-left pixel, so every draw puts the cursor at (x, y + height - 1).
#include <algorithm>
#include <cstdint>

#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "display/vb/active_buffer.h"

namespace {

enum class Put { kClipped, kOpaque, kTransparent };

void PutPixels(const void* pixels, int w, int h, int bytesPerPixel, int x, int y, int buffer, Put put) {
  if (!pixels || w <= 0 || h <= 0) return;
  vb::ActiveBuffer active(buffer);
  // The library reads an image at the buffer's depth: a sprite of another
  // depth would be misread (and read past its block).
  if (!active || rl_imagesize(1, 1) != bytesPerPixel) return;
  rl_setposition(x, static_cast<int>(std::clamp<int64_t>(int64_t{y} + h - 1, INT32_MIN, INT32_MAX)));
  switch (put) {
    case Put::kClipped:
      rl_putimageclipped(pixels, w, h);
      break;
    case Put::kOpaque:
      rl_putimageopaque(pixels, w, h);
      break;
    case Put::kTransparent:
      rl_putimagetransparent(pixels, w, h);
      break;
  }
}

}  // namespace

void CSprite::Draw(int x, int y, int buffer) {
  PutPixels(mBitmap.get(), mWidth, mHeight, mBytesPerPixel, x, y, buffer, Put::kClipped);
}

void CSprite::DrawOpaque(int x, int y, int buffer) {
  PutPixels(mBitmap.get(), mWidth, mHeight, mBytesPerPixel, x, y, buffer, Put::kOpaque);
}

void CSprite::DrawDefault(int x, int y) { Draw(x, y, GSpriteVB); }

void CSprite::DrawBright(int x, int y, int buffer) { DrawBrightBy(x, y, buffer, kBrightDelta); }

void CSprite::DrawBrightDefault(int x, int y) { DrawBrightBy(x, y, GSpriteVB, kBrightDelta); }

void CSprite::DrawBrightBy(int x, int y, int buffer, int delta) {
  Prebrighten(delta);
  PutPixels(mBrightBitmap.get(), mWidth, mHeight, mBytesPerPixel, x, y, buffer, Put::kClipped);
}

void CSprite::DrawBrightByOpaque(int x, int y, int buffer, int delta) {
  Prebrighten(delta);
  PutPixels(mBrightBitmap.get(), mWidth, mHeight, mBytesPerPixel, x, y, buffer, Put::kOpaque);
}

void CSprite::DrawDarkDefault(int x, int y) { DrawBrightBy(x, y, GSpriteVB, kDarkDelta); }

void CSprite::DrawInRect(int x, int y, int buffer, int maxX, int maxY) {
  if (x < 0 || y < 0 || int64_t{x} + mWidth > maxX || int64_t{y} + mHeight > maxY) return;
  PutPixels(mBitmap.get(), mWidth, mHeight, mBytesPerPixel, x, y, buffer, Put::kTransparent);
}

void CSprite::DrawScaledTo(int x, int y, int w, int h) {
  ScaleToSize(w, h);
  PutPixels(mScaledBitmap.get(), mScaledWidth, mScaledHeight, mBytesPerPixel, x, y, GSpriteVB, Put::kClipped);
}
