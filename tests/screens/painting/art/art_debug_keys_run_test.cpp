// The art corner's debug keys S and D (with #DEBUGKEYS on): S draws the
// current shape at once, from the opening on the faded-in picture, and
// from a later screen (the mop sweeping, its clicks off) the picture's
// first shape again with the clicks back; D, only while shapes are being
// found, goes on to the details.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/screens/painting/art/art_screen.h"

namespace arttest {
namespace {

using demoset::art::kArtPictures;
using testsupport::Script;

// The house's sky (a point of the pad no shape covers) and its first
// shape, the roof, whose outline S draws in the shapes' red.
const demoset::PaintArea& kSky = kArtPictures[0].drawing->areas[0];
const demoset::PaintArea& kRoofShape = kArtPictures[0].shapes->areas[0];
// The day palette's first pot, seen while the palette shows.
constexpr int kFirstPotX = 105, kFirstPotY = 356;

bool NearColour(const testsupport::Rgb& drawn, const demoset::RgbColour& colour) {
  return std::abs(drawn.r - colour.red) <= 8 && std::abs(drawn.g - colour.green) <= 8 &&
         std::abs(drawn.b - colour.blue) <= 8;
}

// The pixels of the pad in the shapes' red: a shape drawing itself or
// waiting for its click.
int ShapeRedPixels(const testsupport::PngImage& shot) {
  int count = 0;
  for (int y = demoset::art::kPadTop; y < demoset::art::kPadTop + demoset::art::kPadHeight; ++y) {
    for (int x = demoset::art::kPadLeft; x < demoset::art::kPadLeft + demoset::art::kPadWidth; ++x) {
      count += NearColour(shot.At(x, y), demoset::art::kShapeRed) ? 1 : 0;
    }
  }
  return count;
}

class ArtDebugKeysRun : public ArtRun {
 protected:
  void SetUp() override {
    ArtRun::SetUp();
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  }
};

TEST_F(ArtDebugKeysRun, SDrawsTheShapeAtOnceAndDGoesOnToTheDetailsOnlyFromTheShapes) {
  WritePlayer();
  // D on the opening; S there before the picture has faded in; D while the
  // first shape waits for its click; D again on the details.
  const auto run = Run(kIntoTheArtCorner + Script().Wait(1500).Key("d").Wait(300).Key("s").Wait(600).Shot(
                                               "shape.png") +
                       Script().Key("d").Wait(400).Shot("details.png").Wait(8000).Key("d").Wait(500).Key("esc").Wait(
                           1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_TRUE(testsupport::InOrder(log, {"===== Pressed <S> KEY SHAPE =====", "===== Pressed <D> KEY DETAIL =====",
                                         "ADVANCE DETAIL FLIC FRAME"}));
  EXPECT_EQ(testsupport::CountLinesHolding(log, "Pressed <D> KEY DETAIL"), 1) << "D only on the click-shapes screen";
  EXPECT_EQ(testsupport::CountLinesHolding(log, "HIT RED SHAPE MASK"), 0);
  // The opening's last line and the shapes' introduction are skipped.
  EXPECT_EQ(CountStarts(BirdLine(art::kFindThePictureLine)), 0);
  EXPECT_EQ(CountStarts(BirdLine(art::kShapesEverywhereLine)), 0);
  EXPECT_EQ(CountStarts("audio\\whooshk1.wav"), 1);

  // 0.6 s after S the roof has drawn itself on the whole picture in its day
  // colours; on the details it is gone.
  const auto shape = ReadShot("shape.png"), details = ReadShot("details.png");
  ASSERT_TRUE(shape && details);
  EXPECT_GT(ShapeRedPixels(*shape), 500);
  EXPECT_TRUE(NearColour(shape->At(kSky.seedX, kSky.seedY), kSky.day));
  EXPECT_EQ(ShapeRedPixels(*details), 0);
  EXPECT_TRUE(NearColour(details->At(kSky.seedX, kSky.seedY), kSky.day));
}

TEST_F(ArtDebugKeysRun, SWhileTheMopSweepsStartsThePictureAgainAtItsFirstShape) {
  WriteReturningPlayer(0);
  const demoset::PaintArea& grass = kArtPictures[0].drawing->areas[1];
  // S and D to the details, on through the bird's reminder to the day
  // colouring; the grass painted, the mop's two clicks, S while it sweeps,
  // then a click on the roof.
  const auto run = Run(kIntoTheArtCorner + Script().Wait(500).Key("s").Wait(1000).Key("d").Wait(40000) +
                       PickPot(0, grass.day, false) + Script().Click(grass.seedX, grass.seedY).Wait(1000) +
                       Script().Click(kMopX, kMopY).Wait(1000).Click(kMopX, kMopY).Wait(500).Shot("sweep.png") +
                       Script().Key("s").Wait(1000).Shot("again.png").Click(kRoofShape.seedX, kRoofShape.seedY).Wait(
                           1000) +
                       Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_TRUE(testsupport::InOrder(log, {"<<< HIT MASK >>>", "clicked <MOP> = 2", "Pressed <S> KEY SHAPE",
                                         "ARTGAME::SetupNewGame - picture 1", "<<< HIT RED SHAPE MASK >>>"}));
  EXPECT_EQ(testsupport::CountLinesHolding(log, "MOP RETURNED"), 0);

  // The palette showed while the mop swept; after S the pad holds the
  // picture with its roof drawn in red, and no palette.
  const auto sweep = ReadShot("sweep.png"), again = ReadShot("again.png");
  ASSERT_TRUE(sweep && again);
  EXPECT_TRUE(NearColour(sweep->At(kFirstPotX, kFirstPotY), kArtPictures[0].drawing->dayPots[0].colour));
  EXPECT_FALSE(NearColour(again->At(kFirstPotX, kFirstPotY), kArtPictures[0].drawing->dayPots[0].colour));
  EXPECT_GT(ShapeRedPixels(*again), 500);
  EXPECT_TRUE(NearColour(again->At(kSky.seedX, kSky.seedY), kSky.day));
}

}  // namespace
}  // namespace arttest
