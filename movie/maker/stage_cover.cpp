/*
 * Finds the screen pixels that a scene and the frame over it both leave undrawn, and clears the
 * rectangle around them. ClearUncovered compares a key of the two pictures with the remembered one
 * and has the screen scanned again only when they differ. Where the scan's assumptions about
 * buffer, clip or pictures do not hold, it clears the whole buffer and leaves the remembered area
 * alone.
 */
#include "movie/maker/stage_cover.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/debug_log.h"
#include "display/raster/raster.h"
#include "display/vb/active_buffer.h"
#include "objects/anim/my_sprite_mt.h"
#include "platform/screen_size.h"

namespace {

bool IsPlain16BitPicture(const CMySpriteMT& picture) {
  return !picture.m_bBlinking && picture.m_Sprite.mBytesPerPixel == 2;
}

}  // namespace

// A scene that is not shown keeps zeros for its place and size, so moving it does not force a new
// scan. The frame's pixels are represented by their serial number, which spares comparing them one
// by one.
CStageCover::Key CStageCover::KeyOf(const CMySpriteMT& scene, const CMySpriteMT& frame) {
  Key key;
  const CKSprite& s = scene.m_Sprite;
  // A picture of another depth than the screen's 16 bits is not put.
  key.sceneShown = s.mBitmap != nullptr && s.mWidth > 0 && s.mHeight > 0 && s.mBytesPerPixel == 2;
  if (key.sceneShown) {
    key.sceneX = scene.m_nX;
    key.sceneY = scene.m_nY;
    key.sceneWidth = s.mWidth;
    key.sceneHeight = s.mHeight;
  }
  key.framePixels = frame.m_Sprite.mPixelsSerial;
  key.frameWidth = frame.m_Sprite.mWidth;
  key.frameHeight = frame.m_Sprite.mHeight;
  return key;
}

platform::Rect CStageCover::UncoveredArea(const CMySpriteMT& scene, const CMySpriteMT& frame) {
  const Key key = KeyOf(scene, frame);
  const auto* framePixels =
      frame.m_Sprite.mBytesPerPixel == 2 ? static_cast<const uint8_t*>(frame.m_Sprite.mBitmap.get()) : nullptr;
  // The sums are 64-bit so that a scene placed near the limit of int cannot overflow.
  const int64_t sceneRight = int64_t{key.sceneX} + key.sceneWidth;
  const int64_t sceneBottom = int64_t{key.sceneY} + key.sceneHeight;
  // The rectangle starts inside out, so the first uncovered pixel sets all four sides. If pixel
  // (10, 20) is the sole one, the result is left 10, top 20, right 11, bottom 21: right and bottom
  // lie one past the last pixel.
  int left = platform::kScreenWidth, top = platform::kScreenHeight, right = 0, bottom = 0;
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    const bool sceneRow = key.sceneShown && y >= key.sceneY && y < sceneBottom;
    // The frame's rows are stored bottom row first.
    const bool frameRow = framePixels != nullptr && y < key.frameHeight;
    // For a frame 480 rows high, screen row 0 is stored row 479 and screen row 479 is stored row
    // 0.
    const uint8_t* row =
        frameRow ? framePixels + static_cast<size_t>(key.frameHeight - 1 - y) * key.frameWidth * 2 : nullptr;
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      if (sceneRow && x >= key.sceneX && x < sceneRight) continue;
      if (row != nullptr && x < key.frameWidth) {
        uint16_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<size_t>(x) * 2, sizeof pixel);
        if (pixel != 0) continue;
      }
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  // With no uncovered pixel, right is still 0 and left still the screen width, which gives the
  // empty rectangle.
  if (right <= left) return {};
  return {left, top, right, bottom};
}

void CStageCover::ClearUncovered(int vb, const CMySpriteMT& scene, const CMySpriteMT& frame) {
  vb::ActiveBuffer active(vb);
  if (!active) return;
  rl_setcurrentcolor(0);
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  rl_getcliprect(minX, maxX, minY, maxY);
  const bool wholeClip = minX == 0 && minY == 0 && maxX == rl_getmaxx() && maxY == rl_getmaxy();
  // The scan assumes two bytes per pixel and the screen's exact height; the buffer may be wider
  // than the screen but not narrower.
  const bool plain = IsPlain16BitPicture(scene) && IsPlain16BitPicture(frame) && rl_imagesize(1, 1) == 2 &&
                     rl_getmaxx() + 1 >= platform::kScreenWidth && rl_getmaxy() + 1 == platform::kScreenHeight;
  if (!wholeClip || !plain) {
    rl_fillrect(0, rl_getmaxx(), 0, rl_getmaxy());
    return;
  }
  const Key key = KeyOf(scene, frame);
  // m_bKnown is needed because an untouched m_Key could equal a real key, and the empty initial
  // m_Area would then pass for a scanned one.
  if (!m_bKnown || !(key == m_Key)) {
    m_Area = UncoveredArea(scene, frame);
    m_Key = key;
    m_bKnown = true;
    LogLine("MTS5 the pictures leave uncovered: ", m_Area.left, " ", m_Area.top, " ", m_Area.right, " ", m_Area.bottom);
  }
  // The buffer's columns past the screen's (its width rounded up) are
  // never presented.
  if (m_Area.right > m_Area.left) rl_fillrect(m_Area.left, m_Area.right - 1, m_Area.top, m_Area.bottom - 1);
}
