/*
 * Gives the demo pictures their name-based colours and fits label text into boxes. Colour helpers
 * work channel by channel and keep no state, so equal arguments give equal colours. DrawLabel
 * first settles the size and row breaks of the whole label, using FittingSize and, for lines that
 * come out too small, WrapText; only then does it write, because the vertical centring needs the
 * total height.
 */
#include "demo/generator/drawing_style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <sstream>

#include "demo/set/media_text.h"

namespace demogen {
namespace {

// NameHash picks an entry modulo the table's length, so adding, removing or reordering entries
// recolours existing names.
constexpr Colour kThemes[] = {
    {255, 183, 77},  {129, 199, 132}, {100, 181, 246}, {240, 98, 146}, {186, 104, 200},
    {255, 241, 118}, {77, 208, 225},  {255, 138, 101}, {174, 213, 129}, {149, 117, 205},
};

// 32-bit FNV-1a, relying on unsigned wraparound. Reading bytes as unsigned char keeps non-ASCII
// names independent of char's signedness.
uint32_t NameHash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

Colour Theme(std::string_view key) { return kThemes[NameHash(key) % std::size(kThemes)]; }

Colour Lighter(Colour c, double amount) {
  // Expects `amount` from 0 to 1, as a result outside 0 to 255 would wrap in the cast. At 0.5, 100
  // becomes 177.5 and rounds to 178.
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
  // Stops at 7 even if the text is still too wide, so the result doesn't guarantee a fit.
  int size = wanted;
  while (size > 7 && Canvas::TextWidth(text, size) > width) --size;
  return size;
}

void DrawLabel(Canvas& canvas, const std::vector<std::string>& lines, int x, int y, int w, int h, Colour ink,
               TextUse firstUse) {
  if (lines.empty()) return;
  const int count = static_cast<int>(lines.size());
  // With h = 60, one line gets 120 / 3 = 40; two lines get 120 / 4 = 30 and 18.
  const int firstSize = std::max(8, std::min(h * 2 / (count + 2), 72));
  const int otherSize = std::max(7, firstSize * 3 / 5);
  // A narrow box (a letter's cell) gives up part of its margin.
  const int width = w - std::min(8, w / 4);
  // Each line as it is written: one row, or the rows it is broken into.
  struct Row {
    std::string text;
    int size;
    TextUse use;
  };
  std::vector<Row> rows;
  int total = 0;
  for (int i = 0; i < count; ++i) {
    const int wanted = i == 0 ? firstSize : otherSize;
    const TextUse use = i == 0 ? firstUse : TextUse::kLabel;
    int size = FittingSize(lines[i], wanted, width);
    std::vector<std::string> pieces{lines[i]};
    // A line that would shrink below a readable size is broken at its
    // blanks instead, when its rows fit the box at that size or larger.
    if (size < kReadableTextSize && lines[i].find(' ') != std::string::npos) {
      // Never runs when `wanted` is already under kReadableTextSize; such a line stays in one row.
      for (int larger = wanted; larger >= kReadableTextSize; --larger) {
        std::vector<std::string> wrapped = WrapText(lines[i], larger, width);
        const bool fits = std::all_of(wrapped.begin(), wrapped.end(),
                                      [&](const std::string& piece) { return Canvas::TextWidth(piece, larger) <= width; });
        // Height of the rows already laid out plus one full-size row for each line still to come.
        const int others = total + (count - i - 1) * otherSize * 5 / 4;
        if (fits && wrapped.size() > 1 && others + static_cast<int>(wrapped.size()) * (larger * 5 / 4) <= h) {
          pieces = std::move(wrapped);
          size = larger;
          break;
        }
      }
    }
    for (std::string& piece : pieces) {
      rows.push_back({std::move(piece), size, use});
      total += size * 5 / 4;
    }
  }
  // Rows taller than the box in total spill equally above and below it.
  double cy = y + (h - total) / 2.0;
  for (const Row& row : rows) {
    const int lineHeight = row.size * 5 / 4;
    canvas.Text(row.text, x + w / 2.0, cy + lineHeight / 2.0, row.size, ink, row.use);
    cy += lineHeight;
  }
}

std::vector<std::string> WrapText(const std::string& text, int pixelSize, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    const std::string longer = line.empty() ? word : line + " " + word;
    // A single word wider than `width` still gets its own line, which is why DrawLabel measures
    // the pieces again.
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
