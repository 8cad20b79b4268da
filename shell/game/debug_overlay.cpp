/*
 * Fills the band before writing, so each call wipes the text of the one before and a shorter line
 * leaves no old letters inside it.
 */
#include "shell/game/debug_overlay.h"

#include "display/vb/vb.h"

namespace {

constexpr int kOverlayWidth = 600;
constexpr int kOverlayHeight = 100;
constexpr int kOverlayTextY = 60;
constexpr int kOverlayFontHeight = 16;
constexpr int kOverlayFontWeight = 400;

}  // namespace

void DrawDebugText(int vb, const char* text) {
  FillRectangleCoords(vb, 0, 0, kOverlayWidth, kOverlayHeight, 0, 0, 0);
  WriteOnBackSurface(text, 0, kOverlayTextY, kOverlayFontHeight, platform::Rgb(255, 255, 255), 0,
                     kOverlayFontWeight, vb, platform::TA_LEFT, 1, 0);
}
