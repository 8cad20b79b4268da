// The display's surfaces as the game code sees them: the primary and back
// surfaces, their pitches and device contexts, the flip that keeps the
// back buffer's picture, and copies from a surface into memory.
#include <cstring>

#include "display/vb/vb.h"
#include "display/vb/vb_internal.h"
#include "platform/window.h"
#include "common/message_box.h"

namespace {

platform::Surface* Primary() { return static_cast<platform::Surface*>(rl_getddobject(1)); }

// Restores a lost surface once; false when it stays lost.
bool Restored(platform::Surface* surface) {
  if (surface->IsLost()) surface->Restore();
  return !surface->IsLost();
}

// The pitch Lock gives, the lock undone at once; a lost surface is
// restored (through the primary surface, which restores its chain) and
// locked again. -1 when it cannot be locked.
int LockedPitch(platform::Surface* surface, platform::Surface* primary) {
  if (!surface) return -1;
  uint8_t* bits = nullptr;
  int pitch = 0;
  int32_t result = surface->Lock(&bits, &pitch);
  if (result == platform::kSurfaceLost) {
    primary->Restore();
    result = surface->Lock(&bits, &pitch);
  }
  if (result != platform::kSurfaceOk) return -1;
  surface->Unlock();
  return pitch;
}

// Rows the flip that keeps the back buffer copies: all but the last, which
// is blacked out with the one above it.
constexpr int kKeptLastRow = platform::kScreenHeight - 2;
constexpr int kDarkestGrey = 16;

}  // namespace

int GetCurrentBackSurfacePitch() {
  if (g_bBlitMode) return -1;
  platform::Surface* primary = Primary();
  return primary ? LockedPitch(primary->AttachedBackBuffer(), primary) : -1;
}

int GetCurrentFrontSurfacePitch() {
  if (g_bBlitMode) return -1;
  return LockedPitch(Primary(), Primary());
}

HDC GetBackSurfaceHDC(HDC* dc, platform::Surface** surface) {
  if (dc) *dc = nullptr;
  if (surface) *surface = nullptr;
  if (g_bBlitMode) return nullptr;
  if (!dc || !surface) {
    ShowMessageBox("GetBackSurfaceHDC - Invalid Params");
    return nullptr;
  }
  platform::Surface* primary = Primary();
  if (!primary) {
    ShowMessageBox("GetBackSurfaceHDC - Invalid Object");
    return nullptr;
  }
  platform::Surface* back = primary->AttachedBackBuffer();
  if (!back) {
    ShowMessageBox("GetBackSurfaceHDC - Not found");
    return nullptr;
  }
  // Restoring the primary surface restores its chain.
  if (!Restored(primary) || !Restored(back)) {
    ShowMessageBox("GetBackSurfaceHDC - Surface lost");
    return nullptr;
  }
  HDC got = back->GetDc();
  if (!got) {
    ShowMessageBox("GetBackSurfaceHDC - Can't get DC");
    return nullptr;
  }
  *dc = got;
  *surface = back;
  return got;
}

platform::Surface* GetBackSurface() {
  if (g_bBlitMode) return nullptr;
  platform::Surface* primary = Primary();
  if (!primary) return nullptr;
  platform::Surface* back = primary->AttachedBackBuffer();
  if (back) {
    Restored(primary);
    Restored(back);
  }
  return back;
}

platform::Surface* GetPrimarySurface() {
  g_primarySurface = Primary();
  return g_primarySurface;
}

int FlipKeepingBackSurface(int vb, int spareVb) {
  constexpr int kLastX = platform::kScreenWidth - 1;
  constexpr int kLastY = platform::kScreenHeight - 1;
  if (g_bBlitMode) {
    // Nothing is exchanged: the buffer is copied to the screen and keeps
    // its picture.
    vb::ActiveBuffer active(vb);
    if (active) rl_blittoscreen(0, kLastX, 0, kLastY, 0, kLastY);
    return 0;
  }
  {
    vb::ActiveBuffer active(vb);
    if (active) {
      rl_setcurrentcolor(rl_packrgb(kDarkestGrey, kDarkestGrey, kDarkestGrey));
      rl_fillrect(0, rl_getmaxx(), kKeptLastRow, kLastY);
    }
  }
  FillRectangleCoords(g_screenVB, 0, kKeptLastRow, platform::kScreenWidth, platform::kScreenHeight, 0, 0, 0);
  rl_copybufferrect(0, kLastX, 0, kKeptLastRow, 0, kKeptLastRow, vb, spareVb);
  rl_flippage();
  rl_copybufferrect(0, kLastX, 0, kKeptLastRow, 0, kKeptLastRow, spareVb, vb);
  return 0;
}

int CopySurfaceToBitmap(platform::Surface* surface, void* pixels, const platform::Rect& source, int imageX,
                        int imageY, int imageWidth, int imageHeight, int bytesPerPixel) {
  uint8_t* bits = nullptr;
  int pitch = 0;
  int32_t result = platform::kSurfaceInvalidParams;
  if (surface && pixels && imageWidth > 0 && imageHeight > 0 &&
      bytesPerPixel == surface->Format().BytesPerPixel()) {
    result = surface->Lock(&bits, &pitch);
    if (result == platform::kSurfaceLost) {
      surface->Restore();
      result = surface->Lock(&bits, &pitch);
    }
  }
  if (result != platform::kSurfaceOk) {
    ShowMessageBox("Failed to copy surface to bitmap");
    return 0;
  }
  // The rectangle cut to the surface, then to the image.
  const int64_t left = std::max(source.left, 0), top = std::max(source.top, 0);
  const int64_t right = std::min(source.right, surface->Width());
  const int64_t bottom = std::min(source.bottom, surface->Height());
  auto* image = static_cast<uint8_t*>(pixels);
  const size_t rowBytes = static_cast<size_t>(imageWidth) * bytesPerPixel;
  for (int64_t sy = top; sy < bottom; ++sy) {
    const int64_t ty = int64_t{imageY} + (sy - source.top);
    if (ty < 0 || ty >= imageHeight) continue;
    const int64_t firstX = std::max<int64_t>(left, int64_t{source.left} - imageX);
    const int64_t endX = std::min<int64_t>(right, int64_t{source.left} - imageX + imageWidth);
    if (firstX >= endX) break;
    const int64_t tx = int64_t{imageX} + (firstX - source.left);
    std::memcpy(image + static_cast<size_t>(imageHeight - 1 - ty) * rowBytes + static_cast<size_t>(tx) * bytesPerPixel,
                bits + static_cast<size_t>(sy) * pitch + static_cast<size_t>(firstX) * bytesPerPixel,
                static_cast<size_t>(endX - firstX) * bytesPerPixel);
  }
  surface->Unlock();
  return 1;
}
