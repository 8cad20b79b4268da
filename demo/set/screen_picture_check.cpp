/*
 * Checks the decoded pictures that a screen is built from and adds a line of text to a shared list
 * for each fault found. The entry point first makes sure that the pixel data fits the stated size,
 * then hands the picture to the check for its kind. Those checks read pixels one at a time and
 * share a single test for the sprites' transparent black, the one that the header also offers to
 * other code. Nothing is kept between calls; the list only grows.
 */
#include "demo/set/screen_picture_check.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "demo/set/media_text.h"

namespace demoset {
namespace {

// A panel is plain when every pixel inside its edge stays this close to
// the colour at its centre (room for JPEG's noise, none for writing).
constexpr int kPlainTolerance = 12;
// Pixels that are not transparent but this dark show as specks.
constexpr int kSpeckLevel = 24;
// Two images of a button differ when their pixels differ by this much on
// average (the largest of the three channels).
constexpr int kDistinctImages = 8;
// Indexed by an image's place in the strip, so the order must match the order of the images in the
// picture.
constexpr const char* kButtonImageNames[kButtonImages] = {"normal", "pressed", "hover", "disabled"};

struct Pixel {
  int r, g, b;
};

// Rows lie one after another, three bytes a pixel, with no padding. There is no bounds check here:
// callers must keep x and y inside the picture.
Pixel At(const RgbPicture& p, int x, int y) {
  const uint8_t* px = p.rgb.data() + (static_cast<size_t>(y) * p.width + x) * 3;
  return {px[0], px[1], px[2]};
}

bool Transparent(Pixel p) { return PacksToTransparent(p.r, p.g, p.b); }

int CountTransparent(const RgbPicture& p, int x0, int y0, int w, int h) {
  int count = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) count += Transparent(At(p, x, y));
  }
  return count;
}

void CheckNoBlack(const std::string& name, const RgbPicture& p, std::vector<std::string>& problems) {
  if (CountTransparent(p, 0, 0, p.width, p.height) > 0) {
    problems.push_back(name + ": holds transparent black; it must look the same with or without a transparent colour");
  }
}

// A layout that can't be parsed gives one line and ends the check, as there are then no rectangles
// to test.
void CheckBackdrop(const MediaFile& file, const RgbPicture& p, std::vector<std::string>& problems) {
  std::string error;
  const std::optional<BackdropLayout> layout = ParseBackdropLayout(file.text, p.width, p.height, &error);
  if (!layout) {
    problems.push_back(std::string(file.name) + ": layout: " + error);
    return;
  }
  for (const LayoutItem& item : layout->items) {
    // One pixel that isn't transparent is enough to fail: a hole of 10 by 5 must count exactly 50.
    if (item.kind == LayoutItemKind::kHole && CountTransparent(p, item.x, item.y, item.w, item.h) != item.w * item.h) {
      problems.push_back(std::string(file.name) + ": hole at " + std::to_string(item.x) + "," +
                         std::to_string(item.y) + " is not transparent black throughout");
    }
    if (item.kind != LayoutItemKind::kPanel) continue;
    const Pixel centre = At(p, item.x + item.w / 2, item.y + item.h / 2);
    bool plain = true;
    // Both loops stop at the first pixel that is off. A panel no more than twice kPanelEdge (24
    // pixels) wide or high has no inside to compare and so counts as plain.
    for (int y = item.y + kPanelEdge; plain && y < item.y + item.h - kPanelEdge; ++y) {
      for (int x = item.x + kPanelEdge; plain && x < item.x + item.w - kPanelEdge; ++x) {
        const Pixel q = At(p, x, y);
        // The channel that differs most decides: against a centre of 200, 200, 200, a pixel of
        // 212, 200, 200 passes and one of 213, 200, 200 does not.
        plain = std::max({std::abs(q.r - centre.r), std::abs(q.g - centre.g), std::abs(q.b - centre.b)}) <=
                kPlainTolerance;
      }
    }
    if (!plain) {
      problems.push_back(std::string(file.name) + ": panel at " + std::to_string(item.x) + "," +
                         std::to_string(item.y) + " is not plain");
    }
  }
}

void CheckButton(const MediaFile& file, const RgbPicture& p, std::vector<std::string>& problems) {
  const std::string name = file.name;
  // Comes before any comparison, since the strip is cut into kButtonImages equal widths below.
  if (file.frames != kButtonImages) {
    problems.push_back(name + ": a button of " + std::to_string(file.frames) + " images, " +
                       std::to_string(kButtonImages) + " expected");
    return;
  }
  CheckNoBlack(name, p, problems);
  // The pressed, hover and disabled images must show: a press, a blink and
  // a disabled button would be invisible otherwise.
  const int w = p.width / kButtonImages;
  // Starts at 1 because image 0 is the normal one that the others are compared with.
  for (int image = 1; image < kButtonImages; ++image) {
    long total = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < w; ++x) {
        const Pixel a = At(p, x, y), b = At(p, image * w + x, y);
        total += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    // Compares the sum with the limit times the pixel count, which avoids a rounded average. For
    // images of 50 by 20 the limit is 8000, so 100 pixels changed by 80 each are just enough.
    if (total < static_cast<long>(kDistinctImages) * w * p.height) {
      problems.push_back(name + ": its " + kButtonImageNames[image] + " image looks like its normal one");
    }
  }
}

void CheckIcon(const MediaFile& file, const RgbPicture& p, std::vector<std::string>& problems) {
  const std::string name = file.name;
  const std::optional<IconText> icon = ParseIconText(file.text);
  if (!icon) {
    problems.push_back(name + ": unknown icon shape in \"" + file.text + "\"");
    return;
  }
  // An opaque shape fills its picture, so the corner and speck tests below don't apply to it.
  if (icon->shape->opaque) {
    CheckNoBlack(name, p, problems);
    return;
  }
  const int right = p.width - 1, bottom = p.height - 1;
  if (!Transparent(At(p, 0, 0)) || !Transparent(At(p, right, 0)) || !Transparent(At(p, 0, bottom)) ||
      !Transparent(At(p, right, bottom))) {
    problems.push_back(name + ": corners not transparent black");
  }
  const int transparent = CountTransparent(p, 0, 0, p.width, p.height);
  // A wholly black picture passes the corner test above, so it needs a test of its own.
  if (transparent == p.width * p.height) problems.push_back(name + ": draws nothing");
  int specks = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const Pixel q = At(p, x, y);
      // Every channel must be below the level: 8, 0, 0 is a speck, while 7, 3, 7 is transparent
      // and 24, 0, 0 is bright enough.
      specks += !Transparent(q) && std::max({q.r, q.g, q.b}) < kSpeckLevel;
    }
  }
  if (specks > 0) problems.push_back(name + ": dark specks around the shape");
}

}  // namespace

// Packing keeps the top 5, 6 and 5 bits: 7, 3, 7 loses all its set bits and gives 0, but 0, 4, 0
// keeps one in green.
bool PacksToTransparent(int red, int green, int blue) { return red < 8 && green < 4 && blue < 8; }

void CheckScreenPicture(const MediaFile& file, const RgbPicture& picture, std::vector<std::string>& problems) {
  // The checks index the pixels by width and height, so the data must match them. The test for
  // empty data is needed too: a picture of 0 by 0 matches its size, yet has no corner or centre to
  // read.
  if (picture.rgb.size() != static_cast<size_t>(picture.width) * picture.height * 3 || picture.rgb.empty()) return;
  switch (file.kind) {
    case MediaKind::kBackdrop: CheckBackdrop(file, picture, problems); break;
    case MediaKind::kButton: CheckButton(file, picture, problems); break;
    case MediaKind::kIcon: CheckIcon(file, picture, problems); break;
    case MediaKind::kBanner: CheckNoBlack(file.name, picture, problems); break;
    default: break;
  }
}

}  // namespace demoset
