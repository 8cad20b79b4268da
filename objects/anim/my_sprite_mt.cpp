/*
 * Holds one picture with its position and draws it whole, scaled, mirrored or clipped into the
 * sprite buffer. Pictures come from a file of their own through SetSprite1, or as one column of a
 * shared strip through LoadSpriteStripMT. Drawing goes either through DrawXY, which applies the
 * blink, or through Put, which ignores it and works on the raster library's active buffer and clip
 * rectangle.
 */
#include "objects/anim/my_sprite_mt.h"

#include <strings.h>

#include <cstdint>

#include "display/pictures/dib.h"
#include "display/raster/raster.h"

CMySpriteMT::CMySpriteMT() {
  ResetFlags();
  m_nX = m_nY = 0;
  m_nOrigX = m_nOrigY = 0;
  m_nID = -1;
}

void CMySpriteMT::ResetFlags() {
  m_bVisible = m_bBlinking = m_bMirrored = m_bSpareFlag1 = m_bSpareFlag2 = 0;
  m_nBlinkTick = 0;
  m_nBlinkCount = 0;
}

int CMySpriteMT::SetSprite1(const char* fileName, int x, int y, int scale, int id, int transparentColour) {
  m_nX = m_nOrigX = x;
  m_nY = m_nOrigY = y;
  if (fileName == nullptr) return 0;
  // Frames often share one picture: a frame that holds it already keeps it.
  if (m_szFileName.empty() || strcasecmp(m_szFileName.c_str(), fileName) != 0) {
    Release();
    CDib picture;
    if (picture.LoadFile(fileName)) {
      m_Sprite.SetSprite(&picture, transparentColour, scale);
      // The name is stored only after a successful load, so an empty name means no picture and the
      // next call tries again.
      m_szFileName = fileName;
    }
  }
  m_nID = id;
  return m_szFileName.empty() ? 0 : 1;
}

void CMySpriteMT::Release() {
  m_szFileName.clear();
  m_Sprite.Release();
}

int CMySpriteMT::GetBitScaled(int x, int y) const {
  const CSprite& sprite = m_Sprite;
  const int width = sprite.mScaledWidth;
  const int height = sprite.mScaledHeight;
  if (sprite.mScaledBitmap == nullptr || x < 0 || y < 0 || x >= width || y >= height) return 0;
  // Mirroring swaps columns only: at width 10, column 0 reads column 9.
  const int column = m_bMirrored ? width - 1 - x : x;
  const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(column);
  if (sprite.mBytesPerPixel == 1) return static_cast<const uint8_t*>(sprite.mScaledBitmap.get())[index];
  return static_cast<const uint16_t*>(sprite.mScaledBitmap.get())[index];
}

int CMySpriteMT::IsHitBy(const platform::Point& point) const {
  // The edges do not count: a sprite at x 10 with width 5 is hit from 11 to 14.
  return m_nX < point.x && point.x < m_nX + m_Sprite.mWidth && m_nY < point.y &&
         point.y < m_nY + m_Sprite.mHeight;
}

int CMySpriteMT::IsOpaqueAreaHitBy(const platform::Point& point) const {
  if (!IsHitBy(point)) return 0;
  return m_Sprite.GetBit(point.x - m_nX, point.y - m_nY) != m_Sprite.GetTransColor();
}

void CMySpriteMT::ScaleBmp(int width, int height) { m_Sprite.ScaleToSize(width, height); }

void CMySpriteMT::StartBlinking() {
  m_bVisible = 1;
  m_bBlinking = 1;
  m_nBlinkTick = 0;
  m_nBlinkCount = 0;
}

void CMySpriteMT::Draw(int opaque) { DrawXY(m_nX, m_nY, opaque); }

void CMySpriteMT::DrawXY(int x, int y, int opaque) {
  if (m_bBlinking) {
    if (++m_nBlinkTick >= kBlinkTickWrap) m_nBlinkTick = 0;
    // The hidden draws come first in each cycle. Time is counted in calls, so drawing twice per
    // frame doubles the blink rate.
    if (m_nBlinkTick % kBlinkCycle < kHiddenBlinkDraws) return;
  }
  if (opaque) {
    m_Sprite.DrawOpaque(x, y, GSpriteVB);
  } else {
    m_Sprite.DrawDefault(x, y);
  }
}

void CMySpriteMT::Put(const void* pixels, int width, int height, int x, int y, int mirror,
                      const platform::Rect* clip) {
  if (pixels == nullptr || width < 1 || height < 1) return;
  // The active buffer and the clip rectangle are shared by all raster drawing, so both are saved
  // here and put back below.
  const int previous = rl_getactivebuffer();
  if (rl_setactivebuffer(GSpriteVB) != 0) return;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  rl_getcliprect(minX, maxX, minY, maxY);
  // The rectangle's right and bottom lie just outside it, while the raster call takes the last
  // column and row inside: 10 to 20 becomes 10 to 19.
  if (clip != nullptr) rl_setcliprect(clip->left, clip->right - 1, clip->top, clip->bottom - 1);
  // Drawing starts from the bottom row: y 50 with height 20 gives 69.
  rl_setposition(x, y + height - 1);
  if (mirror) {
    rl_putimagemirrored(pixels, width, height);
  } else {
    rl_putimageclipped(pixels, width, height);
  }
  if (clip != nullptr) rl_setcliprect(minX, maxX, minY, maxY);
  if (previous >= 0) rl_setactivebuffer(previous);
}

void CMySpriteMT::DrawInClippedRect(const platform::Rect& clip, int x, int y, int mirror) {
  // Without a scaled copy the full-size picture is drawn.
  if (m_Sprite.mScaledBitmap.get() != nullptr) {
    Put(m_Sprite.mScaledBitmap.get(), m_Sprite.mScaledWidth, m_Sprite.mScaledHeight, x, y, mirror, &clip);
  } else {
    DrawFullInClippedRect(clip, x, y, mirror);
  }
}

void CMySpriteMT::DrawFullInClippedRect(const platform::Rect& clip, int x, int y, int mirror) {
  Put(m_Sprite.mBitmap.get(), m_Sprite.mWidth, m_Sprite.mHeight, x, y, mirror, &clip);
}

void CMySpriteMT::DrawFull(int x, int y, int mirror) {
  Put(m_Sprite.mBitmap.get(), m_Sprite.mWidth, m_Sprite.mHeight, x, y, mirror, nullptr);
}

int LoadSpriteStripMT(const char* fileName, std::span<CMySpriteMT> frames, int x, int y, int transparentColour) {
  // Frames are emptied before anything can fail, so a failed load leaves no old pictures behind.
  for (CMySpriteMT& frame : frames) {
    frame.Release();
    frame.m_nX = frame.m_nOrigX = x;
    frame.m_nY = frame.m_nOrigY = y;
  }
  if (fileName == nullptr || frames.empty()) return 0;
  CDib picture;
  if (!picture.LoadFile(fileName)) return 0;
  const int count = static_cast<int>(frames.size());
  for (int i = 0; i < count; ++i) {
    CMySpriteMT& frame = frames[static_cast<size_t>(i)];
    // The row length is the picture's own (aligned) width; each frame
    // takes its column of width / count pixels.
    const int width = picture.GetWidth() / count;
    // A picture 403 wide cut into 4 gives frames of 100 columns; frame 2 starts at column 200 and
    // the last 3 columns go unused. The frames' file names stay empty, so a later SetSprite1 loads
    // its file.
    frame.m_Sprite.SetSpriteData(width, picture.GetHeight(), picture.GetBits(), i * width, 0,
                                 picture.GetAlignedWidth(), picture.GetHeight(), 0, transparentColour,
                                 picture.GetBytesPerPixel(), 0);
  }
  return 1;
}
