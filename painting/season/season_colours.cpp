/*
 * Finds the seed of a far-view area from a mask's red, and carries a season's colours between text
 * and drawing. ParseColourFile makes one entry for each area, FormatColourFile writes entries back
 * in the same order, and PaintSavedColours walks the pictures and areas in that order to fill
 * them. Only the position in the list ties a colour to its area, so a bad entry keeps its place
 * and is never dropped. The functions share no state.
 */
#include "painting/season/season_colours.h"

#include <charconv>
#include <cstdio>

#include "display/raster/raster.h"
#include "objects/paint/paint_rules.h"

namespace season {

std::optional<SeedPoint> FindFarViewSeed(int season, int picture, int areas, int red) {
  if (season < 0 || season >= kSeasons || picture < 0 || picture > kFarViewPopUp) return std::nullopt;
  // Two rows to a season: season 3 with picture 1 reads row 3 * 2 + 1 = 7.
  const auto& row = kFarViewSeeds[static_cast<size_t>(season * 2 + picture)];
  const int scanned = areas < 0 ? 0 : (areas > kMaxAreas ? kMaxAreas : areas);
  for (int k = 0; k < scanned; ++k) {
    // Both ends count, so a key of 100 takes reds 95 to 105; where two keys' ranges overlap, the
    // earlier area wins.
    if (red >= AreaKey(k) - kKeyTolerance && red <= AreaKey(k) + kKeyTolerance) return row[static_cast<size_t>(k)];
  }
  return std::nullopt;
}

namespace {

bool IsColourFileSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// One number: an optional sign and digits, nothing else.
std::optional<long> ReadColourNumber(std::string_view word) {
  // std::from_chars accepts a minus but no plus, so the plus goes first; a lone "+" is then empty
  // and refused.
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  if (word.empty()) return std::nullopt;
  long value = 0;
  const char* last = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), last, value);
  // Stopping early refuses words such as "12a", and the error code refuses numbers too large for a
  // long.
  if (error != std::errc() || stop != last) return std::nullopt;
  return value;
}

}  // namespace

ColourFileRead ParseColourFile(std::string_view text, int count) {
  ColourFileRead read;
  if (count <= 0) return read;
  read.colours.assign(static_cast<size_t>(count), kNoSavedColour);
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    while (at < text.size() && IsColourFileSpace(text[at])) ++at;
    if (at >= text.size()) {
      // With count 5 and the text ending at i = 3, two numbers are missing; their entries keep the
      // kNoSavedColour set above.
      read.unreadable += count - i;
      break;
    }
    size_t end = at;
    while (end < text.size() && !IsColourFileSpace(text[end])) ++end;
    const std::optional<long> value = ReadColourNumber(text.substr(at, end - at));
    if (value && *value >= 0 && *value <= 0xFFFF) {
      read.colours[static_cast<size_t>(i)] = static_cast<int>(*value);
    } else {
      // A bad word still uses up its entry, so the numbers after it stay with their own areas.
      ++read.unreadable;
    }
    at = end;
  }
  return read;
}

std::string FormatColourFile(const std::vector<int>& colours) {
  std::string text;
  // The longest int, "-2147483648", needs 13 characters with its line end and terminator.
  char line[16];
  for (const int colour : colours) {
    std::snprintf(line, sizeof line, "%d\n", colour);
    text += line;
  }
  return text;
}

int PaintSavedColours(CDrawBuffer16& drawing, int season, const std::vector<int>& colours, const MaskReader& maskAt) {
  if (season < 0 || season >= kSeasons) return 0;
  size_t index = 0;
  int painted = 0;
  for (int p = 0; p < kFreePictures[static_cast<size_t>(season)]; ++p) {
    const size_t picture = static_cast<size_t>(season * kPicturesPerSeason + p);
    // The index moves on in the loop header, so an area skipped by a continue below still uses up
    // its number.
    for (int a = 0; a < kFreeAreas[picture]; ++a, ++index) {
      if (index >= colours.size() || colours[index] < 0 || colours[index] > 0xFFFF) continue;
      const SeedPoint& seed = kFreeSeeds[picture][static_cast<size_t>(a)];
      const std::optional<PaintColour> mask = maskAt(seed.x, seed.y);
      if (!mask || IsDarkColour(*mask)) continue;
      const int stored = colours[index];
      const PaintColour colour = UnpackPixel16(static_cast<uint16_t>(stored));
      // Dark and white entries are filled like the others but not counted, as they stand for
      // unpainted areas.
      if (!IsDarkColour(colour) && !IsWhiteColour(colour)) ++painted;
      FillDrawingAt(drawing, seed.x, seed.y, stored, rl_packrgb(mask->red, mask->green, mask->blue));
    }
  }
  return painted;
}

}  // namespace season
