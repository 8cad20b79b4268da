// The four seasons' colouring pieces that need no screen: the far views'
// seed for a mask's red, and the colour files (one number a line, the
// packed pixel of each free-painting area of the season in order).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "objects/paint/paint_colours.h"
#include "painting/season/season_tables.h"

class CDrawBuffer16;

namespace season {

// A far-view key matches a mask's red within this much either way.
inline constexpr int kKeyTolerance = 5;

// The seed of the far-view area whose key lies within 5 of `red`: row
// season x 2 + picture (0 far view, 1 its pop-up), its first `areas` keys
// scanned in order, the first match taken. None when no key matches (or the
// season, picture or count lie outside the tables).
std::optional<SeedPoint> FindFarViewSeed(int season, int picture, int areas, int red);

// A colour file's numbers: `count` entries, each the packed pixel (0 to
// 65535) or kNoSavedColour where the text ends early, or where a word
// (numbers are separated by any blanks or line ends) is not a number or
// lies outside 0..65535 (such an area keeps what the picture shows).
inline constexpr int kNoSavedColour = -1;
struct ColourFileRead {
  std::vector<int> colours;
  // Numbers that were missing or unreadable.
  int unreadable = 0;
};
ColourFileRead ParseColourFile(std::string_view text, int count);
// The numbers as the file holds them: "%d\n" each.
std::string FormatColourFile(const std::vector<int>& colours);

// The mask's colour under a screen point; none outside the mask.
using MaskReader = std::function<std::optional<PaintColour>(int x, int y)>;
// Paints a season's saved colours (a colour file's numbers, in its order)
// onto `drawing`: each area with a colour is filled from its seed up to
// the mask's colour there, an empty one (dark or white) back to that. A
// seed the mask has no colour for, or a dark one, lies outside every area
// and paints nothing. Answers how many player colours were painted.
int PaintSavedColours(CDrawBuffer16& drawing, int season, const std::vector<int>& colours, const MaskReader& maskAt);

}  // namespace season
