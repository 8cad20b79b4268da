/*
 * Turns the compact text of a media table line into structs, and answers which region of an index
 * map holds a pixel. The parsers cut the text at ";" or "|", then into words, and pass numbers
 * through strict converters; the first item that fails ends the parse with an empty optional. The
 * inner pieces are views into the caller's text, while strings kept in a result are copies, so a
 * result may outlive that text. Nothing is shared between calls except the constant tables of item
 * words and icon shapes.
 */
#include "demo/set/media_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>

namespace demoset {
namespace {

// Strips spaces and tabs only; a line break counts as content. The result is a view into `text`,
// so it must not outlive it.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Keeps empty parts and always returns at least one: "a||b" gives "a", "" and "b", and an empty
// text gives one empty part. Callers rely on this when they read parts[0] without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The items of a layout or map: the parts between ";", trimmed, empty ones
// left out.
std::vector<std::string_view> Items(std::string_view text) {
  std::vector<std::string_view> items;
  for (std::string_view item : Split(text, ';')) {
    item = Trim(item);
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// Whitespace-separated words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    // After the last word find_first_of gives npos, the largest size_t, so min turns it into the
    // end of the text.
    const size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// The whole word must be a decimal int. from_chars takes a leading minus but no plus or blank, and
// reports an empty word or a value too large for int as an error; the end check refuses leftovers
// such as "12x".
std::optional<int> Number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

struct ItemWord {
  const char* word;
  LayoutItemKind kind;
  // True makes ": text" compulsory for the item, false makes a colon an error.
  bool hasText;
};
constexpr ItemWord kItemWords[] = {
    {"panel", LayoutItemKind::kPanel, false},
    {"note", LayoutItemKind::kNote, true},
    {"title", LayoutItemKind::kTitle, true},
    {"icon", LayoutItemKind::kIcon, true},
    {"hole", LayoutItemKind::kHole, false},
};

// One item other than the ground: "word X Y W H" and, for the kinds that
// carry text, ": text".
std::optional<LayoutItem> ParseBoxItem(std::string_view item, int width, int height, std::string* error) {
  // The first colon ends the numbers, so later ones stay in the text: "note 0 0 90 40: Back at
  // 5:30" keeps "Back at 5:30". Without a colon, substr up to npos takes the whole item.
  const size_t colon = item.find(':');
  const std::vector<std::string_view> words = Words(item.substr(0, colon));
  // The empty check comes first because an item such as ": text" has no words before its colon.
  const auto known = std::find_if(std::begin(kItemWords), std::end(kItemWords),
                                  [&](const ItemWord& w) { return !words.empty() && words[0] == w.word; });
  if (known == std::end(kItemWords)) {
    *error = "unknown item \"" + std::string(Trim(item)) + "\"";
    return std::nullopt;
  }
  LayoutItem out;
  out.kind = known->kind;
  // In the order the numbers are written; the loop below stores words[1] to words[4] through these
  // pointers.
  int* fields[] = {&out.x, &out.y, &out.w, &out.h};
  if (words.size() != 5) {
    *error = std::string(known->word) + " needs X Y W H";
    return std::nullopt;
  }
  for (size_t i = 0; i < 4; ++i) {
    const std::optional<int> v = Number(words[i + 1]);
    if (!v) {
      *error = std::string(known->word) + ": \"" + std::string(words[i + 1]) + "\" is not a number";
      return std::nullopt;
    }
    *fields[i] = *v;
  }
  // The far edge may touch the picture's edge: in a width of 640, X 600 with W 40 passes and W 41
  // does not. Zero sizes are refused.
  if (out.w <= 0 || out.h <= 0 || out.x < 0 || out.y < 0 || out.x + out.w > width || out.y + out.h > height) {
    *error = std::string(known->word) + " at " + std::to_string(out.x) + "," + std::to_string(out.y) +
             " does not fit the picture";
    return std::nullopt;
  }
  if (known->hasText) {
    out.text = colon == std::string_view::npos ? std::string() : std::string(Trim(item.substr(colon + 1)));
    if (out.text.empty()) {
      *error = std::string(known->word) + " at " + std::to_string(out.x) + "," + std::to_string(out.y) +
               " has no text";
      return std::nullopt;
    }
    // Here the whole text must be a shape's name. "brush:New player", which ParseIconText accepts,
    // is refused, since an icon on a backdrop has no label.
    if (out.kind == LayoutItemKind::kIcon && FindIconShape(out.text) == nullptr) {
      *error = "unknown icon shape \"" + out.text + "\"";
      return std::nullopt;
    }
  } else if (colon != std::string_view::npos) {
    *error = std::string(known->word) + " carries no text";
    return std::nullopt;
  }
  return out;
}

// "NAME FRAME": a sound of a script at a frame of 0 or more.
std::optional<ScriptSound> ParseSoundItem(std::string_view item) {
  // A name with a blank in it would make three words and be refused, as would the empty part a
  // trailing "|" leaves behind.
  const std::vector<std::string_view> words = Words(item);
  if (words.size() != 2) return std::nullopt;
  const std::optional<int> frame = Number(words[1]);
  if (!frame || *frame < 0) return std::nullopt;
  return ScriptSound{std::string(words[0]), *frame};
}

// The range shared by palette indices and colour channels. Blanks around the number are allowed
// because a region's value arrives as the raw text after the colon.
std::optional<int> IndexValue(std::string_view word) {
  const std::optional<int> v = Number(Trim(word));
  return v && *v >= 0 && *v <= 255 ? v : std::nullopt;
}

// One region of an index map: "rect X Y W H: V" or "poly X Y X Y ...: V".
std::optional<IndexRegion> ParseRegion(const std::vector<std::string_view>& words, std::string_view valueText,
                                       int width, int height, std::string* error) {
  IndexRegion region;
  // The caller has already made sure that words[0] exists and is "rect" or "poly", so anything but
  // "poly" is a rectangle.
  region.polygon = words[0] == "poly";
  // An item without a colon arrives here with an empty valueText, which is not a number, so a
  // missing value gets the same message as one out of range.
  const std::optional<int> value = IndexValue(valueText);
  if (!value) {
    *error = std::string(words[0]) + " needs \": V\" with V from 0 to 255";
    return std::nullopt;
  }
  region.value = *value;
  std::vector<int> numbers;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::optional<int> v = Number(words[i]);
    if (!v) {
      *error = std::string(words[0]) + ": \"" + std::string(words[i]) + "\" is not a number";
      return std::nullopt;
    }
    numbers.push_back(*v);
  }
  if (!region.polygon) {
    if (numbers.size() != 4) {
      *error = "rect needs X Y W H";
      return std::nullopt;
    }
    region.x = numbers[0], region.y = numbers[1], region.w = numbers[2], region.h = numbers[3];
    if (region.w <= 0 || region.h <= 0 || region.x < 0 || region.y < 0 || region.x + region.w > width ||
        region.y + region.h > height) {
      *error = DescribeRegion(region) + " does not fit the picture";
      return std::nullopt;
    }
    return region;
  }
  // Three corners are six numbers; an odd count would leave a corner without its Y.
  if (numbers.size() < 6 || numbers.size() % 2 != 0) {
    *error = "poly needs three corners or more, X Y each";
    return std::nullopt;
  }
  for (size_t i = 0; i < numbers.size(); i += 2) region.corners.emplace_back(numbers[i], numbers[i + 1]);
  for (const auto& [x, y] : region.corners) {
    // Corners are points on the pixel grid's lines, not pixels, so x == width and y == height are
    // allowed. In a 640x480 picture a polygon needs the corner 640 480 to cover the last pixel,
    // 639,479.
    if (x < 0 || y < 0 || x > width || y > height) {
      *error = DescribeRegion(region) + " does not fit the picture";
      return std::nullopt;
    }
  }
  return region;
}

}  // namespace

// The parts are not trimmed, so blanks around a "|" stay in the label, and an empty text gives one
// empty part.
std::vector<std::string> LabelParts(std::string_view text) {
  std::vector<std::string> parts;
  for (std::string_view part : Split(text, '|')) parts.emplace_back(part);
  return parts;
}

// The match is exact, including case. The pointer leads into the constant table kIconShapes, so it
// stays valid and callers must not free it.
const IconShape* FindIconShape(std::string_view name) {
  for (const IconShape& shape : kIconShapes) {
    if (name == shape.name) return &shape;
  }
  return nullptr;
}

// "brush" and "brush:" both give an empty label. Only the first colon separates, so a label may
// contain others.
std::optional<IconText> ParseIconText(std::string_view text) {
  const size_t colon = text.find(':');
  IconText icon;
  icon.shape = FindIconShape(Trim(text.substr(0, colon)));
  if (icon.shape == nullptr) return std::nullopt;
  if (colon != std::string_view::npos) icon.label = std::string(Trim(text.substr(colon + 1)));
  return icon;
}

bool BackdropLayout::HasHole() const {
  return std::any_of(items.begin(), items.end(), [](const LayoutItem& item) { return item.kind == LayoutItemKind::kHole; });
}

// Items keep the order of the text, which is the drawing order. An empty text gives an empty
// layout, not a failure. `error` may be null and is written only on failure.
std::optional<BackdropLayout> ParseBackdropLayout(std::string_view text, int width, int height, std::string* error) {
  std::string scratch;
  if (error == nullptr) error = &scratch;
  BackdropLayout layout;
  for (const std::string_view item : Items(text)) {
    const std::vector<std::string_view> words = Words(item);
    // Reading words[0] is sound because Items drops empty items and trims the same blanks that
    // Words splits at, so at least one word remains.
    if (words[0] == "ground") {
      // The trimmed item begins with its first word, so cutting off that word's length leaves just
      // the three numbers.
      const std::optional<RgbColour> colour = ParseRgb(item.substr(words[0].size()));
      if (!colour) {
        *error = "ground needs R G B from 0 to 255";
        return std::nullopt;
      }
      LayoutItem ground;
      ground.kind = LayoutItemKind::kGround;
      ground.red = colour->red;
      ground.green = colour->green;
      ground.blue = colour->blue;
      layout.items.push_back(ground);
      continue;
    }
    if (words[0] == "hills") {
      LayoutItem hills;
      hills.kind = LayoutItemKind::kHills;
      const std::optional<int> top = words.size() == 2 ? Number(words[1]) : std::nullopt;
      if (!top || *top <= 0 || *top >= height) {
        *error = "hills needs a top Y inside the picture";
        return std::nullopt;
      }
      // Hills fill the full width down to the bottom edge: "hills 300" in a 640x480 picture gives
      // y 300, w 640 and h 180. A top of 0 or 480 has been refused above.
      hills.y = *top;
      hills.w = width;
      hills.h = height - *top;
      layout.items.push_back(hills);
      continue;
    }
    std::optional<LayoutItem> box = ParseBoxItem(item, width, height, error);
    if (!box) return std::nullopt;
    layout.items.push_back(std::move(*box));
  }
  return layout;
}

// Gives no reason on failure, unlike ParseFlicScriptText. Sounds keep their written order.
std::optional<VideoScriptText> ParseVideoScriptText(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '|');
  VideoScriptText script;
  script.video = std::string(Trim(parts[0]));
  // Script files are read as words separated by whitespace, so a name containing a blank could not
  // be matched there.
  if (script.video.empty() || script.video.find_first_of(" \t") != std::string::npos) return std::nullopt;
  for (size_t i = 1; i < parts.size(); ++i) {
    std::optional<ScriptSound> sound = ParseSoundItem(parts[i]);
    if (!sound) return std::nullopt;
    script.sounds.push_back(std::move(*sound));
  }
  return script;
}

// Exactly three values are needed; a missing or an extra one fails. Backdrop grounds use this as
// well as both colours of a glyph strip.
std::optional<RgbColour> ParseRgb(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 3) return std::nullopt;
  RgbColour key;
  int* channels[] = {&key.red, &key.green, &key.blue};
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<int> v = IndexValue(words[i]);
    if (!v) return std::nullopt;
    *channels[i] = *v;
  }
  return key;
}

std::optional<GlyphStripColours> ParseGlyphStripColours(std::string_view text) {
  const size_t bar = text.find('|');
  GlyphStripColours colours;
  const std::optional<RgbColour> key = ParseRgb(text.substr(0, bar));
  if (!key) return std::nullopt;
  colours.key = *key;
  // No bar means no ink, which is valid and leaves `ink` empty. A bar must be followed by a full
  // colour, so "0 0 255|" fails below. A second bar fails too, as it ends up among the ink's
  // words.
  if (bar == std::string_view::npos) return colours;
  colours.ink = ParseRgb(text.substr(bar + 1));
  if (!colours.ink) return std::nullopt;
  return colours;
}

// Regions are stored in written order, which RegionAt depends on. A repeated ground or label
// replaces the earlier one, while regions add up. An empty text gives a map of ground 0 with no
// regions.
std::optional<IndexMap> ParseIndexMap(std::string_view text, int width, int height, std::string* error) {
  std::string scratch;
  if (error == nullptr) error = &scratch;
  IndexMap map;
  for (const std::string_view item : Items(text)) {
    const size_t colon = item.find(':');
    const std::vector<std::string_view> words = Words(item.substr(0, colon));
    const std::string_view after = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    // An item can still have no words here, when it starts with its colon, as in ": 5".
    if (words.empty()) {
      *error = "unknown item \"" + std::string(item) + "\"";
      return std::nullopt;
    }
    if (words[0] == "ground") {
      // The ground's value follows a blank, not a colon: "ground 5" is read, "ground: 5" is
      // refused.
      const std::optional<int> v = words.size() == 2 && colon == std::string_view::npos ? IndexValue(words[1]) : std::nullopt;
      if (!v) {
        *error = "ground needs V from 0 to 255";
        return std::nullopt;
      }
      map.ground = *v;
    } else if (words[0] == "rect" || words[0] == "poly") {
      std::optional<IndexRegion> region = ParseRegion(words, after, width, height, error);
      if (!region) return std::nullopt;
      map.regions.push_back(std::move(*region));
    } else if (words[0] == "label") {
      const std::optional<int> v = words.size() == 2 ? IndexValue(words[1]) : std::nullopt;
      map.label = std::string(Trim(after));
      if (!v || map.label.empty()) {
        *error = "label needs V from 0 to 255 and \": TEXT\"";
        return std::nullopt;
      }
      map.labelValue = *v;
    } else {
      *error = "unknown item \"" + std::string(item) + "\"";
      return std::nullopt;
    }
  }
  // Checked after the loop because a ground or region may be written after the label. A ground
  // left out counts as 0, so "label 0: TEXT" alone is refused. The value starts at -1, which
  // IndexValue cannot return, so 0 or more means a label was read.
  if (map.labelValue >= 0) {
    std::set<int> used{map.ground};
    for (const IndexRegion& region : map.regions) used.insert(region.value);
    if (used.count(map.labelValue) > 0) {
      *error = "the label's value " + std::to_string(map.labelValue) + " is the ground's or a region's";
      return std::nullopt;
    }
  }
  return map;
}

bool RegionCovers(const IndexRegion& region, int x, int y) {
  // The right and bottom edges are left out: X 10 with W 5 covers pixels 10 to 14, so rectangles
  // side by side do not overlap.
  if (!region.polygon) return x >= region.x && x < region.x + region.w && y >= region.y && y < region.y + region.h;
  // The pixel's centre against each edge: inside when a ray to the right
  // crosses an odd number of them.
  const double px = x + 0.5, py = y + 0.5;
  bool inside = false;
  const size_t n = region.corners.size();
  // j trails i by one corner and starts at the last, which closes the polygon without repeating
  // its first corner. With no corners the loop does not run and nothing is covered.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = region.corners[i].first, yi = region.corners[i].second;
    const double xj = region.corners[j].first, yj = region.corners[j].second;
    // The first test passes only when the edge's ends lie on different sides of py, so yj - yi
    // cannot be 0 in the division. For the triangle 0 0 4 0 0 4 and pixel 1,1, the centre is
    // 1.5,1.5; the slanted edge crosses that height at x 2.5, to the right, and the left edge at 0
    // does not count: one crossing, inside.
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

int RegionAt(const IndexMap& map, int x, int y) {
  // Runs from the last region to the first, as later ones lie on top, and stops at the first hit.
  // The test decrements after comparing, so the unsigned i ends at 0 without wrapping into the
  // body.
  for (size_t i = map.regions.size(); i-- > 0;) {
    if (RegionCovers(map.regions[i], x, y)) return static_cast<int>(i);
  }
  return -1;
}

std::string DescribeRegion(const IndexRegion& region) {
  std::string text = region.polygon ? "poly" : "rect";
  if (!region.polygon) {
    for (int v : {region.x, region.y, region.w, region.h}) text += " " + std::to_string(v);
  }
  // A rectangle has no corners, so this loop adds nothing to it.
  for (const auto& [x, y] : region.corners) text += " " + std::to_string(x) + " " + std::to_string(y);
  return text;
}

// A repeated "at" or "transparent" replaces the earlier one, while sounds add up in order.
// Position and transparent index stay empty when not written, and CheckFlicScript tells that apart
// from any written value.
std::optional<FlicScriptText> ParseFlicScriptText(std::string_view text, std::string* error) {
  std::string scratch;
  if (error == nullptr) error = &scratch;
  const std::vector<std::string_view> parts = Split(text, '|');
  FlicScriptText script;
  script.flic = std::string(Trim(parts[0]));
  if (script.flic.empty() || script.flic.find_first_of(" \t") != std::string::npos) {
    *error = "the script names no animation";
    return std::nullopt;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::vector<std::string_view> words = Words(parts[i]);
    // The keywords are tested before the sound form, so "at 5" is an incomplete position and not a
    // sound called "at" at frame 5.
    if (!words.empty() && words[0] == "at") {
      const std::optional<int> x = words.size() == 3 ? Number(words[1]) : std::nullopt;
      const std::optional<int> y = words.size() == 3 ? Number(words[2]) : std::nullopt;
      if (!x || !y) {
        *error = "at needs X Y";
        return std::nullopt;
      }
      // Negative coordinates are accepted; no picture size is known here to check against.
      script.position = std::make_pair(*x, *y);
    } else if (!words.empty() && words[0] == "transparent") {
      const std::optional<int> index = words.size() == 2 ? Number(words[1]) : std::nullopt;
      if (!index || *index < -1 || *index > 255) {
        *error = "transparent needs an index from -1 to 255";
        return std::nullopt;
      }
      script.transparentIndex = *index;
    } else {
      std::optional<ScriptSound> sound = ParseSoundItem(parts[i]);
      if (!sound) {
        *error = "\"" + std::string(Trim(parts[i])) + "\" is not \"at X Y\", \"transparent N\" or \"SOUND FRAME\"";
        return std::nullopt;
      }
      script.sounds.push_back(std::move(*sound));
    }
  }
  return script;
}

}  // namespace demoset
