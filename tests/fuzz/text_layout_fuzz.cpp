// Fuzz target: text from data files drawn on a small surface. The first
// bytes choose the DrawText format, the box and the alignment; the rest is
// the Windows-1252 text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  constexpr int kWidth = 64;
  constexpr int kHeight = 48;
  static const std::shared_ptr<platform::Font> font = platform::CreateFont({14, 400, false, false, "Arial"});
  std::vector<uint8_t> pixels(kWidth * 2 * kHeight);
  platform::Dc dc(pixels.data(), kWidth, kHeight, kWidth * 2, platform::PixelFormat::Rgb565());
  dc.SelectFont(font);
  const unsigned format = data[0] | (data[1] << 8);
  const int left = static_cast<int8_t>(data[2]);
  const int top = static_cast<int8_t>(data[3]);
  const int right = left + data[4];
  const unsigned align = data[5] & 0x1E;
  const std::string text(reinterpret_cast<const char*>(data + 6), size - 6);
  platform::Rect box{left, top, right, top + 40};
  dc.DrawText(text, box, format);
  dc.DrawText(text, left, top, right, top + 40, format & ~platform::DT_CALCRECT);
  dc.SetTextAlign(align);
  dc.TextOut(left, top, text);
  (void)dc.GetTextExtent(text);
  return 0;
}
