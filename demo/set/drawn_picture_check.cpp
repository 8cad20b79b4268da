#include "demo/set/drawn_picture_check.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "demo/generator/glyph_strip.h"
#include "demo/generator/media_maker.h"
#include "demo/set/media_text.h"
#include "display/raster/raster.h"
#include "display/sprites/letter.h"

namespace demoset {
namespace {

// A pixel differs from another when a channel is this far from it (JPEG's
// noise at the strips' quality stays well below).
constexpr int kPixelTolerance = 64;
// Differing pixels up to this share of a frame are noise, whatever the label.
constexpr double kNoiseShare = 0.002;

int PixelDifference(const uint8_t* px, demogen::Colour c) {
  return std::max({std::abs(px[0] - c.r), std::abs(px[1] - c.g), std::abs(px[2] - c.b)});
}

// Whether the box (x, y, w, h) of the picture shows the label that
// `drawing` shows there. `bare` is the drawing without its labels: where
// the two differ is the label's writing. The picture shows something else
// when it differs from the drawing in more than half as many pixels as the
// writing covers, so a missing full stop is caught as surely as a missing word.
bool ShowsLabel(const RgbPicture& picture, const demogen::Canvas& drawing, const demogen::Canvas& bare, int x0, int y0,
                int w, int h) {
  int writing = 0, off = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const demogen::Colour c = drawing.At(x, y), b = bare.At(x, y);
      const uint8_t bareRgb[3] = {b.r, b.g, b.b};
      writing += PixelDifference(bareRgb, c) > kPixelTolerance;
      off += PixelDifference(picture.rgb.data() + (static_cast<size_t>(y) * picture.width + x) * 3, c) > kPixelTolerance;
    }
  }
  return off * 2 <= writing || off <= kNoiseShare * w * h;
}

void CheckLabelStrip(const MediaFile& file, const RgbPicture& picture, std::vector<std::string>& problems) {
  const std::string name = file.name;
  const std::vector<std::string> labels = LabelParts(file.text);
  if (static_cast<int>(labels.size()) != file.frames) {
    problems.push_back(name + ": " + std::to_string(labels.size()) + " labels for " + std::to_string(file.frames) +
                       " frames");
    return;
  }
  const std::string noLabels(labels.size() - 1, '|');
  MediaFile bareLine = file;
  bareLine.text = noLabels.c_str();
  const demogen::Canvas drawing = demogen::DrawPicture(file), bare = demogen::DrawPicture(bareLine);
  for (int i = 0; i < file.frames; ++i) {
    if (!ShowsLabel(picture, drawing, bare, i * file.width, 0, file.width, file.height)) {
      problems.push_back(name + ": frame " + std::to_string(i + 1) + " does not show \"" +
                         labels[static_cast<size_t>(i)] + "\"");
    }
  }
}

void CheckBmpPage(const MediaFile& file, const RgbPicture& picture, std::vector<std::string>& problems) {
  MediaFile bareLine = file;
  bareLine.text = "";
  if (!ShowsLabel(picture, demogen::DrawPicture(file), demogen::DrawPicture(bareLine), 0, 0, file.width,
                  file.height)) {
    problems.push_back(std::string(file.name) + ": does not show \"" + file.text + "\"");
  }
}

// Cut by CLetter as the program cuts it, from the picture packed into the
// display's 16-bit pixels, bottom row first.
void CheckGlyphStrip(const MediaFile& file, const RgbPicture& picture, std::vector<std::string>& problems) {
  const std::string name = file.name;
  const std::optional<GlyphStripColours> colours = ParseGlyphStripColours(file.text);
  const std::optional<demogen::GlyphStripLayout> layout = demogen::LayOutGlyphStrip(file);
  if (!colours || !layout) return;
  const RgbColour* key = &colours->key;  // reported before the size
  const int width = picture.width, height = picture.height;
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* px = picture.rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      pixels[static_cast<size_t>(height - 1 - y) * width + x] = static_cast<uint16_t>(rl_packrgb(px[0], px[1], px[2]));
    }
  }
  CLetter font;
  const int cut = font.CutGlyphs(pixels.data(), width, width, height, key->red, key->green, key->blue, file.frames);
  if (cut != file.frames) {
    problems.push_back(name + ": CLetter cuts " + std::to_string(cut) + " glyphs, " + std::to_string(file.frames) +
                       " expected");
  }
  for (int g = 0; g < cut; ++g) {
    const char shown = demogen::GlyphCharacter(g);
    const std::string glyph = std::string("glyph '") + shown + "'";
    const int expected = layout->widths[static_cast<size_t>(g)];
    if (font.mWidths[g] != expected) {
      problems.push_back(name + ": " + glyph + " is " + std::to_string(font.mWidths[g]) + " wide, " +
                         std::to_string(expected) + " expected");
      continue;
    }
    // Below the marker line, the glyph's top row and the last of its rows
    // as stored (bottom first), a letter shows ink.
    const std::vector<uint16_t>& rows = font.mGlyphs[g];
    const auto belowMarker = rows.end() - std::min<ptrdiff_t>(expected, static_cast<ptrdiff_t>(rows.size()));
    const bool inked = std::any_of(rows.begin(), belowMarker, [](uint16_t p) { return p != 0; });
    if (shown != ' ' && !inked) problems.push_back(name + ": " + glyph + " is empty");
  }
}

// Every pixel of a region holds its value; every other pixel the ground's,
// or the label's where the label is written.
void CheckIndexPng(const MediaFile& file, const RgbPicture& picture, std::vector<std::string>& problems) {
  const std::string name = file.name;
  std::string reason;
  const std::optional<IndexMap> map = ParseIndexMap(file.text, file.width, file.height, &reason);
  if (!map) {
    problems.push_back(name + ": index map: " + reason);
    return;
  }
  if (picture.indices.size() != static_cast<size_t>(picture.width) * picture.height) return;
  std::vector<bool> reported(map->regions.size(), false);
  bool groundReported = false;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int value = picture.indices[static_cast<size_t>(y) * picture.width + x];
      const int region = RegionAt(*map, x, y);
      const auto at = [x, y] { return " at " + std::to_string(x) + "," + std::to_string(y); };
      if (region >= 0) {
        const IndexRegion& r = map->regions[static_cast<size_t>(region)];
        if (value != r.value && !reported[static_cast<size_t>(region)]) {
          reported[static_cast<size_t>(region)] = true;
          problems.push_back(name + ": " + DescribeRegion(r) + " holds " + std::to_string(value) + at() + ", " +
                             std::to_string(r.value) + " expected");
        }
      } else if (value != map->ground && value != map->labelValue && !groundReported) {
        groundReported = true;
        problems.push_back(name + ": the ground holds " + std::to_string(value) + at() + ", " +
                           std::to_string(map->ground) + " expected");
      }
    }
  }
}

}  // namespace

int ExpectedPictureWidth(const MediaFile& file) {
  if (file.kind != MediaKind::kGlyphStrip) return PictureWidth(file);
  const std::optional<demogen::GlyphStripLayout> layout = demogen::LayOutGlyphStrip(file);
  return layout ? layout->width : 0;
}

void CheckDrawnPicture(const MediaFile& file, const RgbPicture& picture, std::vector<std::string>& problems) {
  if (file.kind == MediaKind::kGlyphStrip && (!ParseGlyphStripColours(file.text) || !demogen::LayOutGlyphStrip(file))) {
    problems.push_back(std::string(file.name) +
                       ": not a glyph strip's line (53, 63, 69 or 70 glyphs, a key colour \"R G B\")");
    return;
  }
  if (picture.width != ExpectedPictureWidth(file) || picture.height != file.height ||
      picture.rgb.size() != static_cast<size_t>(picture.width) * picture.height * 3) {
    return;
  }
  switch (file.kind) {
    case MediaKind::kLabelStrip: CheckLabelStrip(file, picture, problems); break;
    case MediaKind::kBmpPage: CheckBmpPage(file, picture, problems); break;
    case MediaKind::kGlyphStrip: CheckGlyphStrip(file, picture, problems); break;
    case MediaKind::kIndexPng: CheckIndexPng(file, picture, problems); break;
    default: break;
  }
}

}  // namespace demoset
