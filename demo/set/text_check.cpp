#include "demo/set/text_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "demo/generator/media_maker.h"
#include "demo/set/screen_picture_check.h"
#include "platform/screen_size.h"

namespace demoset {
namespace {
// The text check's own helpers, apart from the other checks' (the set's
// files are compiled together in some builds).
namespace textcheck {

using demogen::Canvas;
using demogen::TextMark;
using demogen::TextUse;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsMoving(MediaKind kind) { return kind == MediaKind::kFlic || kind == MediaKind::kVideo; }

// A fault of a label, and the frame that shows it (-1: the picture has
// one).
struct Fault {
  int frame;
  std::string text;
};

// The faults of the labels on one drawn picture of `frames` frames of
// `frameWidth` side by side.
void CheckCanvas(const Canvas& canvas, int frameWidth, int frames, std::vector<Fault>& faults) {
  const std::vector<TextMark>& marks = canvas.TextMarks();
  for (const TextMark& mark : marks) {
    if (mark.use != TextUse::kLabel || mark.ink.Empty()) continue;
    const std::string label = "the label " + Quoted(mark.text);
    const int frame = std::clamp((mark.ink.left + mark.ink.right) / 2 / std::max(frameWidth, 1), 0, frames - 1);
    const int left = frame * frameWidth, right = left + frameWidth;
    const int shown = frames > 1 ? frame : -1;
    if (mark.ink.left < left || mark.ink.right > right || mark.ink.top < 0 || mark.ink.bottom > canvas.Height()) {
      faults.push_back({shown, label + " is cut at the picture's edge"});
    } else if (mark.onBlack > 0) {
      faults.push_back({shown, label + " runs off its card onto the transparent black, where it is cut"});
    }
    if (mark.coveredByText > 0) {
      const TextMark* other = mark.coveringText >= 0 ? &marks[static_cast<size_t>(mark.coveringText)] : nullptr;
      faults.push_back({shown, label + " lies under " +
                                   (other == nullptr                    ? std::string("another text")
                                    : other->use == TextUse::kFrameMark ? std::string("the frame's number")
                                                                        : Quoted(other->text))});
    }
    if (mark.coveredByShape > 0) faults.push_back({shown, label + " lies under a shape drawn after it"});
    if (mark.digitHeight > 0 && mark.pixelSize < kSmallestDigit) {
      faults.push_back({shown, label + " has digits set at " + std::to_string(mark.pixelSize) + " pixels (" +
                                   std::to_string(mark.digitHeight) + " high), " + std::to_string(kSmallestDigit) +
                                   " at least"});
    }
  }
}

// Each fault once, with the first frame that shows it and how many more do.
void Report(const std::string& name, const std::vector<Fault>& faults, std::vector<std::string>& problems) {
  std::map<std::string, std::pair<int, int>> seen;  // fault: first frame, frames showing it
  std::vector<std::string> order;
  for (const Fault& fault : faults) {
    const auto [at, fresh] = seen.try_emplace(fault.text, fault.frame, 0);
    if (fresh) order.push_back(fault.text);
    ++at->second.second;
  }
  for (const std::string& fault : order) {
    const auto [first, count] = seen[fault];
    const std::string frame = first < 0 ? std::string()
                                        : "frame " + std::to_string(first + 1) +
                                              (count > 1 ? " (and " + std::to_string(count - 1) + " more)" : "") + ": ";
    problems.push_back(name + ": " + frame + fault);
  }
}

// One layer drawn: its picture, where its frame lies in it, and its size.
struct DrawnLayer {
  Canvas canvas;
  int frameLeft = 0, frameWidth = 0, frameHeight = 0;
};

std::optional<DrawnLayer> DrawLayer(const ScreenLayer& layer) {
  const MediaFile* file = layer.line != nullptr ? layer.line : FindMediaFile(layer.picture);
  if (file == nullptr || !HasCheckedText(file->kind)) return std::nullopt;
  if (IsMoving(file->kind)) {
    return DrawnLayer{demogen::DrawMovingFrame(*file, std::clamp(layer.frame, 0, std::max(file->frames, 1) - 1)), 0,
                      file->width, file->height};
  }
  const bool strip = KindInfo(file->kind).sideBySide;
  const int frame = strip ? std::clamp(layer.frame, 0, std::max(file->frames, 1) - 1) : 0;
  return DrawnLayer{demogen::DrawPicture(*file), frame * file->width, file->width, file->height};
}

}  // namespace textcheck
}  // namespace

bool HasCheckedText(MediaKind kind) {
  switch (kind) {
    case MediaKind::kPicture:
    case MediaKind::kStrip:
    case MediaKind::kLabelStrip:
    case MediaKind::kClockStrip:
    case MediaKind::kPalettePng:
    case MediaKind::kBmpPage:
    case MediaKind::kBackdrop:
    case MediaKind::kButton:
    case MediaKind::kIcon:
    case MediaKind::kBanner:
    case MediaKind::kFlic:
    case MediaKind::kVideo:
      return true;
    default:
      return false;
  }
}

void CheckPictureText(const MediaFile& file, std::vector<std::string>& problems) {
  using namespace textcheck;
  if (!HasCheckedText(file.kind)) return;
  std::vector<Fault> faults;
  if (IsMoving(file.kind)) {
    for (int frame = 0; frame < std::max(file.frames, 1); ++frame) {
      std::vector<Fault> found;
      CheckCanvas(demogen::DrawMovingFrame(file, frame), file.width, 1, found);
      for (Fault& fault : found) faults.push_back({frame, std::move(fault.text)});
    }
  } else {
    const bool strip = KindInfo(file.kind).sideBySide;
    CheckCanvas(demogen::DrawPicture(file), file.width, strip ? std::max(file.frames, 1) : 1, faults);
  }
  Report(file.name, faults, problems);
}

void CheckScreenText(const std::string& screen, std::span<const ScreenLayer> layers,
                     std::vector<std::string>& problems) {
  using namespace textcheck;
  constexpr int kWidth = platform::kScreenWidth, kHeight = platform::kScreenHeight;
  // What must stay in sight: a label of a layer, or a whole figure; what
  // it shows, what of it lies off the screen, and what covers it.
  struct Shown {
    size_t layer;
    std::string label;  // empty for a whole figure
    int shown = 0, cut = 0;
    std::map<std::string, int> coveredBy;  // a later layer, as named: its pixels over it
  };
  std::vector<Shown> shown;
  const auto describe = [&layers](size_t l) { return layers[l].what + " (" + layers[l].picture + ")"; };
  // Whose pixel each pixel of the screen shows: 1 + its index in `shown`, or 0.
  std::vector<int32_t> owner(static_cast<size_t>(kWidth) * kHeight, 0);
  for (size_t l = 0; l < layers.size(); ++l) {
    const ScreenLayer& layer = layers[l];
    const std::optional<DrawnLayer> drawn = DrawLayer(layer);
    if (!drawn) continue;
    const int width = layer.width > 0 ? layer.width : drawn->frameWidth;
    const int height = layer.height > 0 ? layer.height : drawn->frameHeight;
    const std::vector<TextMark>& marks = drawn->canvas.TextMarks();
    std::map<int, size_t> ownIndex;  // a label's mark, or -1 for the figure: its index in `shown`
    for (int dy = 0; dy < height; ++dy) {
      for (int dx = 0; dx < width; ++dx) {
        // The frame's pixel that the program draws there (nearest).
        const int sx = drawn->frameLeft + dx * drawn->frameWidth / width, sy = dy * drawn->frameHeight / height;
        const demogen::Colour c = drawn->canvas.At(sx, sy);
        if (layer.keyed && PacksToTransparent(c.r, c.g, c.b)) continue;
        const int mark = drawn->canvas.TextAt(sx, sy);
        const bool label = mark >= 0 && marks[static_cast<size_t>(mark)].use == TextUse::kLabel;
        int own = layer.whole ? -1 : label ? mark : -2;
        size_t index = 0;
        if (own != -2) {
          const auto [at, fresh] = ownIndex.try_emplace(own, shown.size());
          if (fresh) shown.push_back({l, own >= 0 ? marks[static_cast<size_t>(own)].text : std::string(), 0, 0, {}});
          index = at->second;
        }
        const int x = layer.x + dx, y = layer.y + dy;
        if (x < 0 || y < 0 || x >= kWidth || y >= kShownScreenHeight) {
          if (own != -2) ++shown[index].cut;
          continue;
        }
        int32_t& under = owner[static_cast<size_t>(y) * kWidth + x];
        if (under != 0 && layers[shown[static_cast<size_t>(under - 1)].layer].what != layer.what) {
          ++shown[static_cast<size_t>(under - 1)].coveredBy[describe(l)];
        }
        under = own != -2 ? static_cast<int32_t>(index) + 1 : 0;
        if (own != -2) ++shown[index].shown;
      }
    }
  }
  for (const Shown& item : shown) {
    const std::string what =
        item.label.empty() ? describe(item.layer) : "the label " + Quoted(item.label) + " of " + describe(item.layer);
    // Writing wholly off the screen is shown on another page, if at all.
    if (item.cut > 0 && item.shown > 0 && !item.label.empty() && !layers[item.layer].leaves)
      problems.push_back(screen + ": " + what + " passes the edge of the screen");
    for (const auto& [over, pixels] : item.coveredBy) {
      problems.push_back(screen + ": " + over + " covers " + what + " (" + std::to_string(pixels) + " of " +
                         std::to_string(item.shown + item.cut) +
                         (item.label.empty() ? " pixels)" : " pixels of its writing)"));
    }
  }
}

}  // namespace demoset
