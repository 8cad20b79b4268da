#include "demo/set/media_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace demoset {
namespace {

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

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

// Whitespace-separated words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

std::optional<int> Number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

struct ItemWord {
  const char* word;
  LayoutItemKind kind;
  bool hasText;
};
constexpr ItemWord kItemWords[] = {
    {"panel", LayoutItemKind::kPanel, false},
    {"note", LayoutItemKind::kNote, true},
    {"title", LayoutItemKind::kTitle, true},
    {"icon", LayoutItemKind::kIcon, true},
};

// One item other than the ground: "word X Y W H" and, for the kinds that
// carry text, ": text".
std::optional<LayoutItem> ParseBoxItem(std::string_view item, int width, int height, std::string* error) {
  const size_t colon = item.find(':');
  const std::vector<std::string_view> words = Words(item.substr(0, colon));
  const auto known = std::find_if(std::begin(kItemWords), std::end(kItemWords),
                                  [&](const ItemWord& w) { return !words.empty() && words[0] == w.word; });
  if (known == std::end(kItemWords)) {
    *error = "unknown item \"" + std::string(Trim(item)) + "\"";
    return std::nullopt;
  }
  LayoutItem out;
  out.kind = known->kind;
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

}  // namespace

const IconShape* FindIconShape(std::string_view name) {
  for (const IconShape& shape : kIconShapes) {
    if (name == shape.name) return &shape;
  }
  return nullptr;
}

std::optional<IconText> ParseIconText(std::string_view text) {
  const size_t colon = text.find(':');
  IconText icon;
  icon.shape = FindIconShape(Trim(text.substr(0, colon)));
  if (icon.shape == nullptr) return std::nullopt;
  if (colon != std::string_view::npos) icon.label = std::string(Trim(text.substr(colon + 1)));
  return icon;
}

std::optional<BackdropLayout> ParseBackdropLayout(std::string_view text, int width, int height, std::string* error) {
  std::string scratch;
  if (error == nullptr) error = &scratch;
  BackdropLayout layout;
  for (std::string_view item : Split(text, ';')) {
    item = Trim(item);
    if (item.empty()) continue;
    const std::vector<std::string_view> words = Words(item);
    if (words[0] == "ground") {
      LayoutItem ground;
      ground.kind = LayoutItemKind::kGround;
      int* channels[] = {&ground.red, &ground.green, &ground.blue};
      bool ok = words.size() == 4;
      for (size_t i = 0; ok && i < 3; ++i) {
        const std::optional<int> v = Number(words[i + 1]);
        ok = v && *v >= 0 && *v <= 255;
        if (ok) *channels[i] = *v;
      }
      if (!ok) {
        *error = "ground needs R G B from 0 to 255";
        return std::nullopt;
      }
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

std::optional<VideoScriptText> ParseVideoScriptText(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '|');
  VideoScriptText script;
  script.video = std::string(Trim(parts[0]));
  if (script.video.empty() || script.video.find_first_of(" \t") != std::string::npos) return std::nullopt;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::vector<std::string_view> words = Words(parts[i]);
    if (words.size() != 2) return std::nullopt;
    const std::optional<int> frame = Number(words[1]);
    if (!frame || *frame < 0) return std::nullopt;
    script.sounds.push_back({std::string(words[0]), *frame});
  }
  return script;
}

}  // namespace demoset
