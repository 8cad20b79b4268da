/*
 * Turns the texts of the painting tables into structs and answers where a shape lies on the pixel
 * grid. Texts are cut into words, each word has to parse in full, and the first fault ends the
 * parse with none and a reason. ParsePaintShape is the gate for the geometry: ShapeCovers and
 * ShapeBox index a shape's numbers without checking how many there are, so they need a shape it
 * accepted. PointInside chains the three, and ParsePaintOptions runs the gate over the whole
 * drawing before it reads the line's own items.
 */
#include "demo/set/paint_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace demoset {
namespace {

std::vector<std::string> PaintWords(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word must be the number: "12px" fails because strtod stops at the p. The finite check
// refuses "inf", "nan" and values too large for a double.
bool ReadNumber(const std::string& word, double& out) {
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end != word.c_str() && *end == '\0' && std::isfinite(out);
}

bool ReadInt(const std::string& word, int& out) {
  char* end = nullptr;
  const long value = std::strtol(word.c_str(), &end, 10);
  // The range is tested while the value is still a long, so the cast below cannot cut it. Negative
  // values pass; callers that need 0 or more test that themselves.
  if (end == word.c_str() || *end != '\0' || value < -100000 || value > 100000) return false;
  out = static_cast<int>(value);
  return true;
}

// The three components must be the last words, starting at index `from`: "ground R G B" has 4
// words and is read from 1, "pots day R G B" has 5 and is read from 2.
std::optional<RgbColour> ReadColour(const std::vector<std::string>& words, size_t from) {
  if (words.size() != from + 3) return std::nullopt;
  int c[3];
  for (size_t i = 0; i < 3; ++i) {
    if (!ReadInt(words[from + i], c[i]) || c[i] < 0 || c[i] > 255) return std::nullopt;
  }
  return RgbColour{c[0], c[1], c[2]};
}

// An unknown word gives an empty optional, which differs from the word "none", a valid set of its
// own.
std::optional<PaintSet> ReadSet(const std::string& word) {
  if (word == "day") return PaintSet::kDay;
  if (word == "night") return PaintSet::kNight;
  if (word == "none") return PaintSet::kNone;
  return std::nullopt;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\n");
  // Blank text must leave here, since substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\n");
  return std::string(text.substr(first, last - first + 1));
}

void AddColour(std::ostringstream& out, const RgbColour& c) { out << c.red << ' ' << c.green << ' ' << c.blue; }

}  // namespace

std::optional<PaintShape> ParsePaintShape(std::string_view text, std::string* error) {
  const std::vector<std::string> words = PaintWords(text);
  auto fail = [&](const std::string& why) -> std::optional<PaintShape> {
    if (error) *error = "\"" + std::string(text) + "\": " + why;
    return std::nullopt;
  };
  if (words.empty()) return fail("no shape");
  PaintShape shape;
  if (words[0] == "rect") {
    shape.form = PaintShape::Form::kRect;
  } else if (words[0] == "oval") {
    shape.form = PaintShape::Form::kOval;
  } else if (words[0] == "poly") {
    shape.form = PaintShape::Form::kPoly;
  } else {
    return fail("not rect, oval or poly");
  }
  for (size_t i = 1; i < words.size(); ++i) {
    double v = 0;
    // The limit also keeps the sums in ShapeBox small enough to convert to int.
    if (!ReadNumber(words[i], v) || std::abs(v) > 100000) return fail("\"" + words[i] + "\" is not a number");
    shape.numbers.push_back(v);
  }
  const size_t n = shape.numbers.size();
  if (shape.form == PaintShape::Form::kPoly) {
    // Three corners are six numbers, and an odd count would leave an x without its y.
    if (n < 6 || n % 2 != 0) return fail("a polygon needs three corners or more");
  } else if (n != 4) {
    // From here on the shape is a rect or an oval, and its last two numbers are a size or radii.
    // Above 0 they are fit to divide by in ShapeCovers.
    return fail("needs four numbers");
  } else if (shape.numbers[2] <= 0 || shape.numbers[3] <= 0) {
    return fail("needs a size above 0");
  }
  return shape;
}

bool ShapeCovers(const PaintShape& shape, int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const std::vector<double>& v = shape.numbers;
  switch (shape.form) {
    // The right and bottom edges are left out, so rectangles that touch share no pixel: "rect 10 0
    // 5 5" covers x 10 to 14, as the centre 14.5 is below 15 and 15.5 is not.
    case PaintShape::Form::kRect: return px >= v[0] && px < v[0] + v[2] && py >= v[1] && py < v[1] + v[3];
    case PaintShape::Form::kOval: {
      const double dx = (px - v[0]) / v[2], dy = (py - v[1]) / v[3];
      return dx * dx + dy * dy <= 1.0;
    }
    case PaintShape::Form::kPoly: {
      bool inside = false;
      const size_t corners = v.size() / 2;
      // j trails i by one corner and starts at the last, which closes the polygon.
      for (size_t i = 0, j = corners - 1; i < corners; j = i++) {
        const double xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
        // Each edge that crosses the pixel's row to the right of its centre flips the result, so
        // an odd number of crossings means inside. The first test skips horizontal edges, which
        // keeps yj - yi from being 0.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
      }
      return inside;
    }
  }
  return false;
}

PixelBox ShapeBox(const PaintShape& shape) {
  const std::vector<double>& v = shape.numbers;
  double left = v[0], top = v[1], right = v[0], bottom = v[1];
  switch (shape.form) {
    case PaintShape::Form::kRect:
      right = v[0] + v[2];
      bottom = v[1] + v[3];
      break;
    case PaintShape::Form::kOval:
      left = v[0] - v[2];
      top = v[1] - v[3];
      right = v[0] + v[2];
      bottom = v[1] + v[3];
      break;
    case PaintShape::Form::kPoly:
      for (size_t i = 0; i + 1 < v.size(); i += 2) {
        left = std::min(left, v[i]);
        right = std::max(right, v[i]);
        top = std::min(top, v[i + 1]);
        bottom = std::max(bottom, v[i + 1]);
      }
      break;
  }
  // Rounding outwards keeps each partly touched pixel in the box: x from 1.5 to 3.5 gives 1 to 4,
  // a width of 3. The far side is never less than the near one, so a shape wholly left of or above
  // the screen gets a size of 0, not a negative one. There is no cut at the right or bottom.
  const int x0 = std::max(0, static_cast<int>(std::floor(left))), y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::max(x0, static_cast<int>(std::ceil(right))), y1 = std::max(y0, static_cast<int>(std::ceil(bottom)));
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<std::pair<int, int>> PointInside(const char* text) {
  const std::optional<PaintShape> shape = ParsePaintShape(text != nullptr ? text : "", nullptr);
  if (!shape) return std::nullopt;
  const PixelBox box = ShapeBox(*shape);
  // The covered pixel nearest the box's middle.
  const double mx = box.x + box.w / 2.0, my = box.y + box.h / 2.0;
  std::optional<std::pair<int, int>> best;
  double bestDistance = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) {
      if (!ShapeCovers(*shape, x, y)) continue;
      const double d = (x + 0.5 - mx) * (x + 0.5 - mx) + (y + 0.5 - my) * (y + 0.5 - my);
      // Only a strictly nearer pixel replaces the best, so on a tie the topmost row wins and then
      // the leftmost pixel: "rect 0 0 2 2" has four equally near pixels and gives (0, 0).
      if (!best || d < bestDistance) {
        best = std::make_pair(x, y);
        bestDistance = d;
      }
    }
  }
  return best;
}

std::optional<PaintOptions> ParsePaintOptions(std::string_view text, const PaintDrawing& drawing, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<PaintOptions> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Every shape of the drawing is parsed, also those of areas the line leaves out, so one bad
  // table entry fails each line that uses the table. A null text counts as an empty one and is
  // refused.
  for (const PaintArea& area : drawing.areas) {
    std::string why;
    if (!ParsePaintShape(area.outline != nullptr ? area.outline : "", &why)) return fail("area " + why);
  }
  for (std::span<const PaintPot> pots : {drawing.dayPots, drawing.nightPots}) {
    for (const PaintPot& pot : pots) {
      std::string why;
      if (!ParsePaintShape(pot.shape != nullptr ? pot.shape : "", &why)) return fail("pot " + why);
    }
  }
  if (drawing.lineWidth < 1) return fail("the line width is below 1");

  PaintOptions options;
  std::string rest(text);
  size_t start = 0;
  while (start <= rest.size()) {
    // Without a further ";" the item runs to the end of the text, and start then passes
    // rest.size(), which ends the loop. Empty items, as after a closing ";", are skipped.
    const size_t end = std::min(rest.find(';', start), rest.size());
    const std::string item = Trimmed(std::string_view(rest).substr(start, end - start));
    start = end + 1;
    if (item.empty()) continue;
    const std::vector<std::string> w = PaintWords(item);
    const std::string& key = w[0];
    if (key == "mask" && w.size() == 2 && ReadSet(w[1])) {
      options.mask = *ReadSet(w[1]);
    } else if (key == "fill" && w.size() == 2 && ReadSet(w[1]) && *ReadSet(w[1]) != PaintSet::kNone) {
      options.fill = *ReadSet(w[1]);
    } else if (key == "pots" && (w.size() == 2 || w.size() == 5) && ReadSet(w[1])) {
      options.pots = *ReadSet(w[1]);
      if (w.size() == 5) {
        options.potColour = ReadColour(w, 2);
        if (!options.potColour) return fail("\"" + item + "\": not a colour R G B");
      }
    } else if (key == "areas" && w.size() == 2) {
      const size_t dash = w[1].find('-');
      int first = 0, last = 0;
      // "2-4" gives 2 and 4, and a lone "3" gives 3 for both ends. "-1" has its dash at 0, so the
      // first part is empty and ReadInt refuses it.
      const bool read = dash == std::string::npos
                            ? ReadInt(w[1], first) && ReadInt(w[1], last)
                            : ReadInt(w[1].substr(0, dash), first) && ReadInt(w[1].substr(dash + 1), last);
      if (!read || first < 0 || last < first || static_cast<size_t>(last) >= drawing.areas.size()) {
        return fail("\"" + item + "\": the drawing has areas 0 to " + std::to_string(drawing.areas.size()) + " - 1");
      }
      options.firstArea = first;
      options.lastArea = last;
    } else if (key == "lines" && w.size() == 2 && w[1] == "own") {
      options.ownLines = true;
    } else if (key == "ground" && w.size() == 4) {
      options.ground = ReadColour(w, 1);
      if (!options.ground) return fail("\"" + item + "\": not a colour R G B");
    } else if (key == "inside" && w.size() == 4) {
      options.inside = ReadColour(w, 1);
      if (!options.inside) return fail("\"" + item + "\": not a colour R G B");
    } else if (key == "view" && w.size() == 5) {
      PixelBox box;
      // X and Y may be negative; only the size has to be at least 1.
      if (!ReadInt(w[1], box.x) || !ReadInt(w[2], box.y) || !ReadInt(w[3], box.w) || !ReadInt(w[4], box.h) ||
          box.w < 1 || box.h < 1) {
        return fail("\"" + item + "\": view X Y W H, the size above 0");
      }
      options.view = box;
    } else {
      return fail("\"" + item + "\" is not an item of a painting's line");
    }
  }
  // The default -1 becomes the last index. A drawing without areas stays at -1, below firstArea,
  // which makes an empty range.
  if (options.lastArea < 0) options.lastArea = static_cast<int>(drawing.areas.size()) - 1;
  return options;
}

// Null texts are written as empty ones. The blanks between numbers keep a seed of 1 23 apart from
// one of 12 3, and the "|" before each pot list makes a pot moved from day to night change the
// text.
std::string DescribePaintDrawing(const PaintDrawing& drawing) {
  std::ostringstream out;
  out << "line ";
  AddColour(out, drawing.line);
  out << " width " << drawing.lineWidth << ';';
  for (const PaintArea& area : drawing.areas) {
    out << (area.outline != nullptr ? area.outline : "") << " seed " << area.seedX << ' ' << area.seedY << " day ";
    AddColour(out, area.day);
    out << " night ";
    AddColour(out, area.night);
    out << ';';
  }
  for (std::span<const PaintPot> pots : {drawing.dayPots, drawing.nightPots}) {
    out << '|';
    for (const PaintPot& pot : pots) {
      out << (pot.shape != nullptr ? pot.shape : "") << ' ';
      AddColour(out, pot.colour);
      out << ';';
    }
  }
  return out.str();
}

}  // namespace demoset
