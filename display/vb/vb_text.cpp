// One line of text: a bitmap font through the raster library in blit mode,
// GDI text on the back surface in flip mode.
#include <cstring>
#include <string>

#include "display/vb/vb.h"
#include "display/vb/vb_internal.h"
#include "common/message_box.h"

namespace {

constexpr int kSmallFontDrop = 2;  // rows the small and medium fonts' text moves down
constexpr int kLargeFontDrop = 5;
constexpr int kCentredBoxMargin = 11;  // left margin of text centred in a box

// Horizontal justification from the GDI alignment flags.
int JustifyFromAlignment(unsigned alignment) {
  switch (alignment & platform::TA_CENTER) {
    case platform::TA_RIGHT:
      return 1;
    case platform::TA_CENTER:
      return 0;
    default:
      return -1;
  }
}

int WriteWithBitmapFont(const char* text, int x, int y, platform::ColorRef colour, int vb, unsigned alignment,
                        int small, int medium) {
  const char* file = small ? kSmallFontFile : medium ? kMediumFontFile : kLargeFontFile;
  const int drop = (small || medium) ? kSmallFontDrop : kLargeFontDrop;
  vb::ActiveBuffer active(vb);
  if (!active) return -1;
  // Loaded and freed on every call: the text layer keeps no font of its own.
  const int font = rl_loadfont(file);
  if (font == 0) return -1;
  rl_selectfont(font);
  rl_setcurrentcolor(rl_packrgb(platform::GetRValue(colour), platform::GetGValue(colour), platform::GetBValue(colour)));
  rl_setfontjustify(JustifyFromAlignment(alignment), 1);
  rl_setposition(x, vb::ClampToInt(int64_t{y} + drop));
  const int length = static_cast<int>(std::strlen(text));
  rl_drawfontstring(text, length);
  const int width = rl_fontstringwidth(text, length);
  rl_freefont(font);
  return width;
}

int WriteWithGdi(const char* text, int x, int y, int fontHeight, platform::ColorRef colour, int boxWidth,
                 int fontWeight, unsigned alignment) {
  HDC dc = nullptr;
  platform::Surface* surface = nullptr;
  GetBackSurfaceHDC(&dc, &surface);
  platform::FontSpec wanted;
  wanted.height = fontHeight;
  wanted.weight = fontWeight;
  wanted.face = "Arial";
  std::shared_ptr<platform::Font> font = platform::CreateFont(wanted);
  if (!font) {
    if (dc) surface->ReleaseDc(dc);
    return -1;
  }
  if (!dc) {
    ShowMessageBox("Error: WriteNamesOnCertificate() Failed to get hDC");
    return -1;
  }
  const platform::ColorRef oldColour = dc->SetTextColor(colour);
  const int oldMode = dc->SetBkMode(platform::TRANSPARENT);
  std::shared_ptr<platform::Font> oldFont = dc->SelectFont(font);
  const std::string line(text);
  if (x < 0) x = ((boxWidth - dc->GetTextExtent(line).cx) >> 1) + kCentredBoxMargin;
  dc->SetTextAlign(alignment);
  dc->TextOut(x, y, line);
  dc->SetTextColor(oldColour);
  dc->SetBkMode(oldMode);
  dc->SelectFont(oldFont);
  surface->ReleaseDc(dc);
  return 1;
}

}  // namespace

int WriteOnBackSurface(const char* text, int x, int y, int fontHeight, platform::ColorRef colour, int boxWidth,
                       int fontWeight, int vb, unsigned alignment, int small, int medium) {
  if (!text) text = "";
  if (g_bBlitMode) return WriteWithBitmapFont(text, x, y, colour, vb, alignment, small, medium);
  return WriteWithGdi(text, x, y, fontHeight, colour, boxWidth, fontWeight, alignment);
}
