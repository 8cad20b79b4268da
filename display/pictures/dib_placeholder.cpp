// CDib::MakePlaceholder: a labelled box standing in for a missing picture.
// The boxes are drawn with the platform's text and shapes in 32-bit colour,
// then packed into the display's 16-bit layout, bottom row first.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "display/pictures/dib.h"
#include "display/raster/raster.h"
#include "platform/gdi.h"

namespace {

constexpr int kPlaceholderBytesPerPixel = 2;
// Light grey with dark grey lines: never pure black, which is the
// transparent colour of most sprites.
constexpr platform::ColorRef kFill = platform::Rgb(214, 214, 206);
constexpr platform::ColorRef kInk = platform::Rgb(48, 48, 56);
// Text sizes tried, largest first, until the label fits its box.
constexpr int kLabelHeights[] = {14, 12, 10, 8};
constexpr int kLabelMargin = 2;

// The file's name without its folders ("bitmap\signin\pencil.jpg" -> "pencil.jpg").
std::string LabelOf(const char* name) {
  const std::string path = name != nullptr ? name : "";
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<platform::Font> LabelFont(int height) {
  platform::FontSpec spec;
  spec.height = -height;
  return platform::CreateFont(spec);
}

// The label in the largest size that fits the box; a name too long for it
// drops its ending, then is clipped at the smallest size.
void DrawLabel(platform::Dc& dc, const std::string& name, int left, int top, int right, int bottom) {
  const std::size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  for (const std::string* label : {&name, &stem}) {
    for (const int textHeight : kLabelHeights) {
      dc.SelectFont(LabelFont(textHeight));
      const bool last = label == &stem && textHeight == kLabelHeights[std::size(kLabelHeights) - 1];
      if (dc.GetTextExtent(*label).cx > right - left && !last) continue;
      dc.DrawText(*label, left, top, right, bottom,
                  platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
      return;
    }
  }
}

}  // namespace

int CDib::MakePlaceholder(int frameWidth, int height, int frames, const char* name) {
  ResetFields();
  std::strncpy(mName, name != nullptr ? name : "", kNameSize - 1);
  mName[kNameSize - 1] = '\0';
  if (frameWidth < 1 || height < 1 || frames < 1 || frameWidth > 4096 || height > 4096 || frames > 1000) return 0;
  if (rl_imagesize(1, 1) != kPlaceholderBytesPerPixel) return 0;
  const int width = frameWidth * frames;

  std::vector<uint32_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  platform::Dc dc(reinterpret_cast<uint8_t*>(rgb.data()), width, height, width * 4, platform::PixelFormat::Rgb888(32));
  const std::string label = LabelOf(name);
  dc.SetBkMode(platform::TRANSPARENT);
  dc.SetTextColor(kInk);
  for (int frame = 0; frame < frames; ++frame) {
    const int left = frame * frameWidth;
    dc.FillSolidRect(left, 0, left + frameWidth, height, kFill);
    dc.SetPen(platform::PS_SOLID, 1, kInk);
    dc.SetBrush(false, kFill);
    dc.Rectangle(left, 0, left + frameWidth, height);
    DrawLabel(dc, label, left + kLabelMargin, kLabelMargin, left + frameWidth - kLabelMargin, height - kLabelMargin);
  }

  const std::size_t bytes = rgb.size() * kPlaceholderBytesPerPixel;
  if (!AllocatePixels(bytes, "CDib::MakePlaceholder")) return 0;
  auto* pixels = reinterpret_cast<uint16_t*>(mBits);
  for (int y = 0; y < height; ++y) {
    // The picture's rows go bottom row first.
    const uint32_t* row = rgb.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      const uint32_t c = row[x];
      pixels[static_cast<std::size_t>(y) * width + x] =
          static_cast<uint16_t>(rl_packrgb(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                                           static_cast<int>(c & 0xFF)));
    }
  }
  mWidth = width;
  mHeight = height;
  mAlignedWidth = width;
  mBytesPerPixel = kPlaceholderBytesPerPixel;
  return 1;
}
