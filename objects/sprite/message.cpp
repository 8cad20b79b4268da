#include "objects/sprite/message.h"

#include "display/vb/vb.h"
#include "common/message_box.h"

namespace {

// What blit mode hands to the bitmap-font writer: its own font height,
// box width and weight (the writer picks the large bitmap font).
constexpr int kBlitFontHeight = 32;
constexpr int kBlitBoxWidth = 20;
constexpr int kBlitFontWeight = 20;

}  // namespace

int CMessage::DisplayMessage(const char* text, int x, int y, const char* fontFace, int height,
                             platform::ColorRef colour, int weight, unsigned alignment) {
  if (text == nullptr) return 0;
  if (g_bBlitMode) {
    // The screen buffer: slot 0 unless the screen was made elsewhere.
    const int vb = g_screenVB >= 0 ? g_screenVB : 0;
    return WriteOnBackSurface(text, x, y, kBlitFontHeight, colour, kBlitBoxWidth, kBlitFontWeight, vb, alignment,
                              0, 0);
  }
  HDC dc = nullptr;
  platform::Surface* surface = nullptr;
  if (GetBackSurfaceHDC(&dc, &surface) == nullptr || dc == nullptr || surface == nullptr) {
    return ShowMessageBox("CMessage::DisplayMessage():                      \nFailed to get hDC");
  }
  platform::FontSpec spec;
  spec.height = height;
  spec.weight = weight;
  spec.face = fontFace != nullptr ? fontFace : "Arial";
  auto font = platform::CreateFont(spec);
  const platform::ColorRef oldColour = dc->SetTextColor(colour);
  const int oldMode = dc->SetBkMode(platform::TRANSPARENT);
  auto oldFont = dc->SelectFont(font);
  const unsigned oldAlignment = dc->SetTextAlign(alignment);
  dc->TextOut(x, y, text);
  dc->SetTextColor(oldColour);
  dc->SelectFont(oldFont);
  dc->SetBkMode(oldMode);
  dc->SetTextAlign(oldAlignment);
  surface->ReleaseDc(dc);
  return 1;
}
