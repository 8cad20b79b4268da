#include "demo/generator/drawing_style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <sstream>

#include "demo/set/media_text.h"

namespace demogen {
namespace {

constexpr Colour kThemes[] = {
    {255, 183, 77},  {129, 199, 132}, {100, 181, 246}, {240, 98, 146}, {186, 104, 200},
    {255, 241, 118}, {77, 208, 225},  {255, 138, 101}, {174, 213, 129}, {149, 117, 205},
};

uint32_t NameHash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

Colour Theme(std::string_view key) { return kThemes[NameHash(key) % std::size(kThemes)]; }

Colour Lighter(Colour c, double amount) {
  auto mix = [amount](int v) { return static_cast<uint8_t>(std::lround(v + (255 - v) * amount)); };
  return {mix(c.r), mix(c.g), mix(c.b)};
}

Colour Darker(Colour c, double amount) {
  auto mix = [amount](int v) { return static_cast<uint8_t>(std::lround(v * (1 - amount))); };
  return {mix(c.r), mix(c.g), mix(c.b)};
}

Colour Mix(Colour a, Colour b, double amount) {
  auto mix = [amount](int x, int y) { return static_cast<uint8_t>(std::lround(x + (y - x) * amount)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

std::vector<std::string> LabelLines(std::string_view label) { return demoset::LabelParts(label); }

int FittingSize(const std::string& text, int wanted, int width) {
  int size = wanted;
  while (size > 7 && Canvas::TextWidth(text, size) > width) --size;
  return size;
}

void DrawLabel(Canvas& canvas, const std::vector<std::string>& lines, int x, int y, int w, int h, Colour ink) {
  if (lines.empty()) return;
  const int count = static_cast<int>(lines.size());
  const int firstSize = std::max(8, std::min(h * 2 / (count + 2), 72));
  const int otherSize = std::max(7, firstSize * 3 / 5);
  std::vector<int> sizes;
  int total = 0;
  for (int i = 0; i < count; ++i) {
    // A narrow box (a letter's cell) gives up part of its margin.
    sizes.push_back(FittingSize(lines[i], i == 0 ? firstSize : otherSize, w - std::min(8, w / 4)));
    total += sizes.back() * 5 / 4;
  }
  double cy = y + (h - total) / 2.0;
  for (int i = 0; i < count; ++i) {
    const int lineHeight = sizes[i] * 5 / 4;
    canvas.Text(lines[i], x + w / 2.0, cy + lineHeight / 2.0, sizes[i], ink);
    cy += lineHeight;
  }
}

std::vector<std::string> WrapText(const std::string& text, int pixelSize, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && Canvas::TextWidth(longer, pixelSize) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace demogen
