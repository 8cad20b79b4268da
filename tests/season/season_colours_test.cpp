// The four seasons' pieces without a screen: the far views' seed found by a
// mask's red, the colour files read back (missing lines, junk and numbers
// out of range count as empty), the tables' sizes the colour files
// follow, and the saved colours painted back onto a pad.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display/raster/raster.h"
#include "objects/paint/draw_buffer16.h"
#include "objects/paint/paint_rules.h"
#include "painting/season/season_colours.h"
#include "tests/support/scene_screen.h"

namespace {

using namespace season;

TEST(SeasonFloodfillPoint, TheFirstKeyWithinFiveOfTheRedGivesItsSeed) {
  struct Case {
    int season, picture, areas, red;
    std::optional<SeedPoint> seed;
  };
  const Case cases[] = {
      // 56 lies within 5 of 60 only (area 1); 55 of 50 and 60, and the
      // first wins.
      {kSpring, kFarViewPicture, 13, 56, SeedPoint{140, 110}},
      {kSpring, kFarViewPicture, 13, 55, SeedPoint{110, 110}},
      {kSpring, kFarViewPicture, 13, 45, SeedPoint{110, 110}},
      {kSpring, kFarViewPicture, 13, 170, SeedPoint{500, 330}},
      {kSummer, kFarViewPicture, 5, 90, SeedPoint{200, 273}},
      // No key near: refused. Keys past the picture's areas are not scanned.
      {kSpring, kFarViewPicture, 13, 44, std::nullopt},
      {kSpring, kFarViewPicture, 13, 176, std::nullopt},
      {kSummer, kFarViewPicture, 5, 100, std::nullopt},
      {kSpring, kFarViewPicture, 0, 50, std::nullopt},
      // Outside the tables.
      {kSpring, kFarViewAnimation, 13, 50, std::nullopt},
      {4, kFarViewPicture, 13, 50, std::nullopt},
      {-1, kFarViewPicture, 13, 50, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.season) + " " + std::to_string(c.picture) + " red " + std::to_string(c.red));
    const std::optional<SeedPoint> seed = FindFarViewSeed(c.season, c.picture, c.areas, c.red);
    ASSERT_EQ(seed.has_value(), c.seed.has_value());
    if (seed) {
      EXPECT_EQ(seed->x, c.seed->x);
      EXPECT_EQ(seed->y, c.seed->y);
    }
  }
}

TEST(SeasonColourFile, EachSeasonHoldsItsFreePaintingAreas) {
  EXPECT_EQ(ColourFileCount(kSpring), 95);
  EXPECT_EQ(ColourFileCount(kSummer), 63);
  EXPECT_EQ(ColourFileCount(kAutumn), 49);
  EXPECT_EQ(ColourFileCount(kWinter), 69);
}

TEST(SeasonColourFile, ReadsWhatItWroteAndCountsTheRestEmpty) {
  const int e = kNoSavedColour;
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> colours;
    int unreadable;
  };
  const Case cases[] = {
      {"whole", "65535\n0\n31\n2016\n", {65535, 0, 31, 2016}, 0},
      {"missing", "", {e, e, e, e}, 4},
      {"short", "12\n34\n", {12, 34, e, e}, 2},
      {"no last line end", "1\n2\n3\n4", {1, 2, 3, 4}, 0},
      {"junk", "12\nabc\n7x\n9\n", {12, e, e, 9}, 2},
      {"out of range", "-1\n65536\n99999999999999999999\n+5\n", {e, e, e, 5}, 3},
      {"blanks and carriage returns", " 7 \r\n\n\t8\r\n9 10", {7, 8, 9, 10}, 0},
      {"more than its areas", "1\n2\n3\n4\n5\n6\n", {1, 2, 3, 4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColourFileRead read = ParseColourFile(c.text, 4);
    EXPECT_EQ(read.colours, c.colours);
    EXPECT_EQ(read.unreadable, c.unreadable);
  }
  const std::vector<int> saved{63488, 2016, 31, 65535};
  EXPECT_EQ(FormatColourFile(saved), "63488\n2016\n31\n65535\n");
  EXPECT_EQ(ParseColourFile(FormatColourFile(saved), 4).colours, saved);
}

TEST(SeasonSavedColours, EachKnownColourFillsItsAreaAndSeedsOutsideTheMaskPaintNothing) {
  scenes::SceneScreen screen;
  // A white pad with one cell, (95, 21) to (187, 79), outlined in its mask
  // colour: the seed of spring's second picture's first area (the file's
  // 16th number) lies in it; the next area's seed, (241, 50), lies outside.
  const PaintColour cellColour{60, 140, 200};
  const int outline = rl_packrgb(cellColour.red, cellColour.green, cellColour.blue);
  std::vector<uint16_t> pixels(640 * 480, static_cast<uint16_t>(rl_packrgb(255, 255, 255)));
  for (int y = 21; y < 80; ++y) {
    for (int x = 95; x < 188; ++x) {
      if (x == 95 || x == 187 || y == 21 || y == 79) pixels[static_cast<size_t>(479 - y) * 640 + x] = static_cast<uint16_t>(outline);
    }
  }
  CDrawBuffer16 pad;
  pad.Copy(pixels.data(), 0, 0, 640, 480, CDrawBuffer16::kOpaque);
  const MaskReader mask = [&](int x, int y) -> std::optional<PaintColour> {
    if (x > 95 && x < 187 && y > 21 && y < 79) return cellColour;
    return std::nullopt;
  };
  const int red = rl_packrgb(200, 30, 30);
  std::vector<int> colours(static_cast<size_t>(ColourFileCount(kSpring)), kNoSavedColour);
  colours[15] = red;
  colours[16] = red;
  EXPECT_EQ(PaintSavedColours(pad, kSpring, colours, mask), 1);
  EXPECT_EQ(ReadDrawingAt(pad, 141, 50), UnpackPixel16(static_cast<uint16_t>(red)));
  EXPECT_TRUE(IsWhiteColour(ReadDrawingAt(pad, 241, 50)));
  EXPECT_TRUE(IsWhiteColour(ReadDrawingAt(pad, 300, 300)));
  // A white colour is an empty area: painted back to white, no player colour.
  colours[15] = rl_packrgb(255, 255, 255);
  colours[16] = kNoSavedColour;
  EXPECT_EQ(PaintSavedColours(pad, kSpring, colours, mask), 0);
  EXPECT_TRUE(IsWhiteColour(ReadDrawingAt(pad, 141, 50)));
  // A short file (no numbers) paints nothing, a season outside the four too.
  EXPECT_EQ(PaintSavedColours(pad, kSpring, {}, mask), 0);
  EXPECT_EQ(PaintSavedColours(pad, 4, std::vector<int>(95, red), mask), 0);
}

}  // namespace
