// The painting kinds on a small drawing table: each kind made by the
// generator passes the set's check; the mask frame holds the table's exact
// colours under every seed and pot, the drawing's outlines keep each fill
// in its own area, and a spoiled file or an open outline is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo/generator/media_maker.h"
#include "demo/generator/paint_pictures.h"
#include "demo/set/demo_media_table.h"
#include "demo/set/demo_set_check.h"
#include "demo/set/paint_table.h"
#include "demo/set/picture_read.h"
#include "tests/demo/demo_set_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using demoset::MediaFile;
using demoset::MediaKind;
using demoset::PaintArea;
using demoset::PaintDrawing;
using demoset::PaintPot;
using demoset::RgbColour;

// A house: its wall with a window inside, a roof, a sun; pots in the strip
// below (a day set and a night set).
constexpr PaintArea kHouseAreas[] = {
    {"rect 100 120 160 120", 130, 200, {230, 60, 40}, {90, 30, 60}},
    {"rect 200 150 40 40", 220, 170, {250, 230, 80}, {240, 200, 40}},
    {"poly 90 122 180 50 270 122", 180, 100, {120, 70, 30}, {60, 40, 30}},
    {"oval 400 90 50 50", 400, 90, {250, 200, 20}, {200, 200, 220}},
};
constexpr PaintPot kHouseDayPots[] = {
    {"oval 120 377 18 14", {230, 60, 40}}, {"oval 170 377 18 14", {250, 230, 80}},
    {"oval 220 377 18 14", {120, 70, 30}}, {"oval 270 377 18 14", {250, 200, 20}},
};
constexpr PaintPot kHouseNightPots[] = {
    {"rect 100 365 30 24", {90, 30, 60}}, {"rect 150 365 30 24", {240, 200, 40}},
    {"rect 200 365 30 24", {60, 40, 30}}, {"rect 250 365 30 24", {200, 200, 220}},
};
constexpr PaintDrawing kHouse{kHouseAreas, kHouseDayPots, kHouseNightPots, {50, 50, 50}, 3};
// The same areas as a colouring book draws them: dark lines on black.
constexpr PaintDrawing kBookHouse{kHouseAreas, {}, {}, {16, 16, 16}, 2};

const MediaFile kDrawing{"bitmap\\paint\\house.jpg", MediaKind::kPaintDrawing, 640, 480, 0, "", &kHouse};
const MediaFile kBlackDrawing{"bitmap\\paint\\pat1.jpg", MediaKind::kPaintDrawing, 640, 400, 0,
                              "ground 0 0 0", &kBookHouse};
const MediaFile kTeacher{"bitmap\\paint\\tchrD.jpg", MediaKind::kPaintDrawing, 160, 120, 0,
                         "fill day; view 80 40 400 300", &kHouse};
const MediaFile kDetail{"flic\\paint\\detail.flc", MediaKind::kPaintFlic, 640, 480, 5, "mask day", &kHouse};
const MediaFile kNight{"flic\\paint\\fadeNite.flc", MediaKind::kPaintFlic, 640, 480, 3, "mask night; fill night",
                       &kHouse};
const MediaFile kFadeIn{"flic\\paint\\fadeDay.flc", MediaKind::kPaintFlic, 640, 480, 4, "mask none; fill day; ground 0 0 0",
                        &kHouse};
const MediaFile kShape{"flic\\paint\\shape02.flc", MediaKind::kPaintFlic, 640, 480, 4, "areas 2; lines own", &kHouse};
const MediaFile kPalette{"bitmap\\paint\\palD.jpg", MediaKind::kPaintRegions, 640, 150, 0,
                         "ground 200 190 170; pots day; view 0 330 640 150", &kHouse};
const MediaFile kBarMask{"bitmap\\paint\\bmask.jpg", MediaKind::kPaintRegions, 640, 150, 0,
                         "pots night 255 255 255; view 0 330 640 150", &kHouse};

const MediaFile* const kLines[] = {&kDrawing, &kBlackDrawing, &kTeacher, &kDetail, &kNight, &kFadeIn, &kShape, &kPalette, &kBarMask};

// A scratch set of the painting lines.
class PaintSet {
 public:
  PaintSet() : dir_("paint-kinds") {}
  fs::path PathOf(const MediaFile& line) const { return dir_.Path() / demoset::SetRelativePath(line.name); }
  void Make(const MediaFile& line) const {
    std::string error;
    const std::vector<uint8_t> bytes = demogen::MakeMediaFile(line, dir_.Path().string(), &error);
    ASSERT_FALSE(bytes.empty()) << line.name << ": " << error;
    Write(line, bytes);
  }
  void Write(const MediaFile& line, const std::vector<uint8_t>& bytes) const {
    fs::create_directories(PathOf(line).parent_path());
    std::ofstream out(PathOf(line), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> Check(const MediaFile& line) const { return demoset::CheckSetFile(dir_.Path(), line); }

 private:
  testsupport::TempDir dir_;
};

RgbColour At(const std::vector<RgbColour>& pixels, int width, int x, int y) {
  return pixels[static_cast<size_t>(y) * width + x];
}
bool Same(const RgbColour& a, const RgbColour& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

TEST(PaintKinds, EachKindAsDrawnPassesTheCheck) {
  EXPECT_TRUE(demogen::PaintTableProblems(kHouse).empty()) << demotest::Lines(demogen::PaintTableProblems(kHouse));
  PaintSet set;
  for (const MediaFile* line : kLines) set.Make(*line);
  for (const MediaFile* line : kLines) {
    SCOPED_TRACE(line->name);
    EXPECT_TRUE(set.Check(*line).empty()) << demotest::Lines(set.Check(*line));
  }
}

TEST(PaintKinds, TheMaskHoldsTheTableColoursAndTheDrawingKeepsEachFillInItsArea) {
  // Frame 0: each seed shows its area's day colour, each pot its colour;
  // the night animation the night colours.
  const auto mask = demogen::RenderPaintFrame(kDetail, 0, nullptr);
  const auto nightMask = demogen::RenderPaintFrame(kNight, 0, nullptr);
  ASSERT_TRUE(mask && nightMask);
  for (const PaintArea& area : kHouseAreas) {
    EXPECT_TRUE(Same(At(*mask, 640, area.seedX, area.seedY), area.day)) << area.outline;
    EXPECT_TRUE(Same(At(*nightMask, 640, area.seedX, area.seedY), area.night)) << area.outline;
  }
  for (const PaintPot& pot : kHouseDayPots) {
    const auto inside = demoset::PointInside(pot.shape);
    ASSERT_TRUE(inside) << pot.shape;
    EXPECT_TRUE(Same(At(*mask, 640, inside->first, inside->second), pot.colour)) << pot.shape;
  }
  EXPECT_TRUE(Same(At(*mask, 640, 600, 10), RgbColour{0, 0, 0})) << "outside every area: black";

  // The last frame: white areas inside outlines of the line colour; frame 1
  // of five has drawn only the first area.
  const auto last = demogen::RenderPaintFrame(kDetail, 4, nullptr);
  const auto first = demogen::RenderPaintFrame(kDetail, 1, nullptr);
  ASSERT_TRUE(last && first);
  EXPECT_TRUE(Same(At(*last, 640, 130, 200), RgbColour{255, 255, 255}));
  EXPECT_TRUE(Same(At(*last, 640, 100, 200), RgbColour{50, 50, 50})) << "the wall's left outline";
  EXPECT_TRUE(Same(At(*last, 640, 200, 170), RgbColour{50, 50, 50})) << "the window's outline";
  EXPECT_TRUE(Same(At(*last, 640, 120, 377), RgbColour{255, 255, 255})) << "no pots after the mask";
  EXPECT_TRUE(Same(At(*first, 640, 100, 200), RgbColour{50, 50, 50}));
  EXPECT_TRUE(Same(At(*first, 640, 351, 90), RgbColour{255, 255, 255})) << "the sun is not drawn yet";
  EXPECT_TRUE(Same(At(*last, 640, 351, 90), RgbColour{50, 50, 50}));

  // Its own outline colour: the roof's shape animation draws the roof alone.
  const auto roof = demogen::RenderPaintFrame(kShape, 3, nullptr);
  ASSERT_TRUE(roof);
  EXPECT_TRUE(Same(At(*roof, 640, 180, 53), kHouseAreas[2].day));
  EXPECT_TRUE(Same(At(*roof, 640, 100, 200), RgbColour{255, 255, 255}));

  // Without a mask the animation opens on its bare ground and builds the
  // picture up: frame 0 black everywhere, the last frame filled.
  const auto bare = demogen::RenderPaintFrame(kFadeIn, 0, nullptr);
  const auto built = demogen::RenderPaintFrame(kFadeIn, 3, nullptr);
  ASSERT_TRUE(bare && built);
  EXPECT_TRUE(Same(At(*bare, 640, 130, 200), RgbColour{0, 0, 0}));
  EXPECT_TRUE(Same(At(*bare, 640, 120, 377), RgbColour{0, 0, 0})) << "no pots";
  EXPECT_TRUE(Same(At(*built, 640, 130, 200), kHouseAreas[0].day));

  // The palette strip shows the day pots where the mask has them, 330 up.
  const auto palette = demogen::RenderPaintFrame(kPalette, 0, nullptr);
  ASSERT_TRUE(palette);
  EXPECT_TRUE(Same(At(*palette, 640, 170, 377 - 330), kHouseDayPots[1].colour));
  EXPECT_TRUE(Same(At(*palette, 640, 5, 5), RgbColour{200, 190, 170}));
}

TEST(PaintKinds, SpoiledFilesAndOpenOutlinesAreReported) {
  PaintSet set;
  // The night animation where the day one belongs: its mask frame differs.
  set.Make(kDetail);
  const MediaFile nightAsDetail{kDetail.name, MediaKind::kPaintFlic, 640, 480, 5, "mask night", &kHouse};
  std::string error;
  set.Write(kDetail, demogen::MakeMediaFile(nightAsDetail, "", &error));
  const std::vector<std::string> flicProblems = set.Check(kDetail);
  ASSERT_FALSE(flicProblems.empty());
  EXPECT_NE(flicProblems[0].find("the mask frame holds"), std::string::npos) << demotest::Lines(flicProblems);

  // A drawing without its outlines.
  set.Make(kDrawing);
  const MediaFile filled{kDrawing.name, MediaKind::kPaintDrawing, 640, 480, 0, "fill night", &kHouse};
  set.Write(kDrawing, demogen::MakeMediaFile(filled, "", &error));
  const std::vector<std::string> pictureProblems = set.Check(kDrawing);
  ASSERT_FALSE(pictureProblems.empty());
  EXPECT_NE(pictureProblems[0].find("pixels unlike the drawing"), std::string::npos) << demotest::Lines(pictureProblems);

  // Tables: a seed outside its area (or inside a later area over it), a
  // seed on an outline, a shape that cannot be read.
  const PaintArea outside[] = {{"rect 10 10 50 50", 100, 100, {}, {}}};
  const PaintArea onLine[] = {{"rect 10 10 50 50", 11, 30, {}, {}}};
  const PaintArea covered[] = {{"rect 10 10 50 50", 25, 25, {}, {}}, {"rect 20 20 10 10", 25, 25, {}, {}}};
  const PaintArea badShape[] = {{"circle 10 10 5", 10, 10, {}, {}}};
  struct Case {
    PaintDrawing drawing;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{outside, {}, {}}, "area 0 (rect 10 10 50 50): its seed lies outside it"},
      {{onLine, {}, {}}, "area 0 (rect 10 10 50 50): its seed lies on an outline"},
      {{covered, {}, {}}, "area 0 (rect 10 10 50 50): its seed lies outside it"},
      {{badShape, {}, {}}, "area \"circle 10 10 5\": not rect, oval or poly"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> problems = demogen::PaintTableProblems(c.drawing);
    ASSERT_EQ(problems.size(), 1u) << demotest::Lines(problems);
    EXPECT_EQ(problems[0], c.expected);
  }

  // A line that names no table, or an item no painting line has.
  const MediaFile noTable{"bitmap\\paint\\none.jpg", MediaKind::kPaintDrawing, 64, 48, 0, ""};
  EXPECT_TRUE(demogen::MakeMediaFile(noTable, "", &error).empty());
  EXPECT_EQ(error, "a painting line needs its drawing table");
  const MediaFile badItem{"bitmap\\paint\\bad.jpg", MediaKind::kPaintDrawing, 64, 48, 0, "fill dusk", &kHouse};
  EXPECT_TRUE(demogen::MakeMediaFile(badItem, "", &error).empty());
  EXPECT_EQ(error, "cannot read the painting line: \"fill dusk\" is not an item of a painting's line");
}

}  // namespace
