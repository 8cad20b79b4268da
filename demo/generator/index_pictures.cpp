/*
 * Turns the text of an index map into a PNG whose pixels are palette indices. MakeIndexPng parses
 * the text, DrawIndexMap fills one byte a pixel, and IndexPalette gives those bytes their colours.
 * The palette is built from the same parsed map but apart from the pixels, so a change of colours
 * leaves the indices as they are.
 */
#include "demo/generator/index_pictures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "demo/generator/drawing_style.h"
#include "demo/generator/picture_files.h"

namespace demogen {
namespace {

// Label coverage at least this much is writing; less is left as it was.
constexpr int kLabelCut = 128;
constexpr Colour kGroundColour{48, 48, 56};
// Hues a value apart are this many degrees apart, so neighbouring values
// differ clearly.
constexpr double kHueStep = 137.5;

// A bright colour of its own for a region's value.
Colour ValueColour(int value) {
  // The hue in sixths of the circle, 0 up to but not including 6. Value 3 gives 412.5, wrapped to
  // 52.5 degrees, so 0.875: case 0 with x 0.875, which ends as (255, 233, 80).
  const double hue = std::fmod(value * kHueStep, 360.0) / 60.0;
  const double x = 1.0 - std::abs(std::fmod(hue, 2.0) - 1.0);
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  // Channels run from 80 to 255, so every value's colour stays lighter than the ground's.
  auto channel = [](double v) { return static_cast<uint8_t>(std::lround(80 + v * 175)); };
  return {channel(r), channel(g), channel(b)};
}

Palette IndexPalette(const demoset::IndexMap& map) {
  Palette palette{};
  for (int v = 0; v < 256; ++v) palette[static_cast<size_t>(v)] = ValueColour(v);
  // Ground and label overwrite their hues, so this must follow the loop.
  palette[static_cast<size_t>(map.ground)] = kGroundColour;
  if (map.labelValue >= 0) palette[static_cast<size_t>(map.labelValue)] = kWhite;
  return palette;
}

}  // namespace

std::vector<uint8_t> DrawIndexMap(const demoset::IndexMap& map, int width, int height) {
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height, static_cast<uint8_t>(map.ground));
  std::optional<Canvas> label;
  if (map.labelValue >= 0) {
    // White on black makes the red channel the writing's coverage; an index cannot be blended, so
    // kLabelCut decides each edge pixel.
    label.emplace(width, height, kBlack);
    DrawLabel(*label, LabelLines(map.label), 0, 0, width, height, kWhite);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t& pixel = indices[static_cast<size_t>(y) * width + x];
      // A position in map.regions, negative where no region lies; the pixel takes that region's
      // value.
      const int region = demoset::RegionAt(map, x, y);
      if (region >= 0) {
        pixel = static_cast<uint8_t>(map.regions[static_cast<size_t>(region)].value);
      } else if (label && label->At(x, y).r >= kLabelCut) {
        pixel = static_cast<uint8_t>(map.labelValue);
      }
    }
  }
  return indices;
}

std::vector<uint8_t> MakeIndexPng(const demoset::MediaFile& file, std::string* error) {
  std::string reason;
  const std::optional<demoset::IndexMap> map = demoset::ParseIndexMap(file.text, file.width, file.height, &reason);
  if (!map) {
    if (error) *error = "cannot read the index map: " + reason;
    return {};
  }
  std::vector<uint8_t> bytes =
      EncodeIndexedPng(DrawIndexMap(*map, file.width, file.height), file.width, file.height, IndexPalette(*map));
  if (bytes.empty() && error) *error = "cannot encode the picture";
  return bytes;
}

}  // namespace demogen
