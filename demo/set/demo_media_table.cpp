// The table's joining and what it knows of each kind. The lines themselves
// are in demo/set/media/; the list of their groups is written by the build
// (demo/set/media_groups.cpp.in).
#include "demo/set/demo_media_table.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>

namespace demoset {
namespace {

using K = MediaKind;
using F = PictureForm;

// One line a kind, in the order of the enum.
constexpr MediaKindInfo kKinds[] = {
    {K::kPicture, "picture", F::kJpgBaseline, false, false},
    {K::kStrip, "strip", F::kJpgBaseline, true, true},
    {K::kLabelStrip, "label-strip", F::kJpgBaseline, true, true},
    {K::kClockStrip, "clock-strip", F::kJpgBaseline, true, true},
    {K::kGlyphStrip, "glyph-strip", F::kJpgBaseline, false, false},
    {K::kPalettePng, "palette-png", F::kPngPalette8, false, false},
    {K::kIndexPng, "index-png", F::kPngPalette8, false, false},
    {K::kPaletteBmp, "palette-bmp", F::kBmp8, false, false},
    {K::kBmpPage, "bmp-page", F::kBmp8, false, false},
    {K::kVoice, "voice", F::kNone, false, false},
    {K::kEffect, "effect", F::kNone, false, false},
    {K::kMusic, "music", F::kNone, false, false},
    {K::kFont, "font", F::kNone, false, false},
    {K::kIdFile, "id-file", F::kNone, false, false},
    {K::kFlic, "flic", F::kNone, false, false},
    {K::kFlicScript, "flic-script", F::kNone, false, false},
    {K::kVideo, "video", F::kNone, false, false},
    {K::kVideoScript, "video-script", F::kNone, false, false},
    {K::kBackdrop, "backdrop", F::kJpgBaseline, false, false},
    {K::kButton, "button", F::kJpgBaseline, true, false},
    {K::kIcon, "icon", F::kJpgBaseline, false, false},
    {K::kBanner, "banner", F::kJpgBaseline, false, false},
    {K::kPaintDrawing, "paint-drawing", F::kJpgBaseline, false, false},
    {K::kPaintFlic, "paint-flic", F::kNone, false, false},
    {K::kPaintRegions, "paint-regions", F::kJpgBaseline, false, false},
};

// Evaluated at compile time: row i must hold the kind whose value is i, and the row count must be
// one more than the last kind's value (kPaintRegions is 24, so 25 rows). A kind added after
// kPaintRegions has to take its place in the last line, or the count is measured against the wrong
// end.
constexpr bool KindsInOrder() {
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    if (static_cast<size_t>(kKinds[i].kind) != i) return false;
  }
  return static_cast<size_t>(K::kPaintRegions) + 1 == std::size(kKinds);
}
// KindInfo indexes kKinds by the enum value without searching, so a row out of place would
// silently give one kind another's form and flags.
static_assert(KindsInOrder(), "kKinds holds one line a kind, in the order of MediaKind");

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Takes either separator. A name without one is returned whole, since find_first_of then gives
// npos; a name that starts with one gives "".
std::string FirstComponent(std::string_view name) { return Lower(name.substr(0, name.find_first_of("\\/"))); }

}  // namespace

std::span<const MediaFile> DemoMediaFiles() {
  // Joined on the first call and kept until the process ends, so the spans handed out and the
  // pointers from FindMediaFile stay valid. The lines are copied, but their name and text still
  // point at the groups' own strings.
  static const std::vector<MediaFile> files = [] {
    std::vector<MediaFile> all;
    for (const MediaGroup& group : DemoMediaGroups()) all.insert(all.end(), group.files.begin(), group.files.end());
    return all;
  }();
  return files;
}

const MediaFile* FindMediaFile(std::string_view name) {
  const std::string wanted = Lower(name);
  for (const MediaFile& file : DemoMediaFiles()) {
    // Only case is levelled, not separators: "Bitmap\A.jpg" finds "bitmap\a.jpg", "bitmap/a.jpg"
    // does not. With a doubled name the first line wins.
    if (Lower(file.name) == wanted) return &file;
  }
  return nullptr;
}

std::vector<std::string> DoubledNames(std::span<const MediaGroup> groups) {
  // Each name (lower case) with the groups that list it, in order.
  std::map<std::string, std::vector<const char*>> listed;
  // The map sorts by key, so this list keeps the order in which names first appear, and the report
  // follows the table.
  std::vector<std::pair<std::string, std::string>> order;  // first spelling, key
  for (const MediaGroup& group : groups) {
    for (const MediaFile& file : group.files) {
      std::vector<const char*>& where = listed[Lower(file.name)];
      // An empty list means the name is new, so this must run before the group is added below.
      if (where.empty()) order.emplace_back(file.name, Lower(file.name));
      where.push_back(group.name);
    }
  }
  std::vector<std::string> problems;
  for (const auto& [spelling, key] : order) {
    const std::vector<const char*>& where = listed[key];
    if (where.size() < 2) continue;
    // Two listings read "twice", three read "3 times". A name doubled within one group shows that
    // group twice, as in "(common, common)".
    std::string line = spelling + ": listed " + (where.size() == 2 ? "twice" : std::to_string(where.size()) + " times") + " (";
    for (size_t i = 0; i < where.size(); ++i) line += (i ? ", " : "") + std::string(where[i]);
    problems.push_back(line + ")");
  }
  return problems;
}

bool IsUnderMediaRoot(std::string_view name) {
  const std::string first = FirstComponent(name);
  // The first component arrives in lower case, so the entries of kMediaRoots must be lower case to
  // match.
  return std::find(std::begin(kMediaRoots), std::end(kMediaRoots), first) != std::end(kMediaRoots);
}

std::string SetRelativePath(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  // Letter case is kept, so the result may differ in case from the file on disk; FindInSet allows
  // for that when it walks the path.
  return IsUnderMediaRoot(name) ? std::string(kDemoMediaFolder) + "/" + path : path;
}

// There is no range check: kind must be one of the enum's values.
const MediaKindInfo& KindInfo(MediaKind kind) { return kKinds[static_cast<size_t>(kind)]; }

const char* MediaKindName(MediaKind kind) { return KindInfo(kind).name; }

bool IsPictureKind(MediaKind kind) { return KindInfo(kind).form != PictureForm::kNone; }

// CheckPicture compares these words with the form the picture reader reports, so a changed
// spelling here makes every picture of that form a problem.
const char* PictureFormName(PictureForm form) {
  switch (form) {
    case PictureForm::kJpgBaseline: return "jpg-baseline";
    case PictureForm::kPngPalette8: return "png-palette8";
    case PictureForm::kBmp8: return "bmp8";
    case PictureForm::kNone: break;
  }
  return "none";
}

int PictureWidth(const MediaFile& file) {
  if (file.kind == MediaKind::kGlyphStrip) return 0;
  // Four frames of width 100 make 400. Animations and videos have frames too, but their sideBySide
  // is false, so their width stays that of one frame.
  return KindInfo(file.kind).sideBySide ? file.width * file.frames : file.width;
}

}  // namespace demoset
