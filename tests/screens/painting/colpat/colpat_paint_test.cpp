// Painting picture 3 (the flowers): a pot tints the brush and a click fills
// an area; a click on a line or on an area of the same colour changes
// nothing; with no colour (the eraser spot) an unpainted area stays as it
// is and a painted one is cleared. The eraser asks first and wipes the
// picture clean with the squeegee on a second click within ten seconds.
// Every visit counts one right answer and one brain item.
#include <gtest/gtest.h>

#include "tests/screens/painting/colpat/colpat_screen.h"

namespace colpattest {
namespace {

using testsupport::Script;

// The brush's bristles stand 8 pixels right of the point and 8 above it.
testsupport::Rgb Bristles(const testsupport::PngImage& shot, int x, int y) { return shot.At(x + 8, y - 8); }

TEST_F(ColPatRun, APotTintsTheBrushAndAClickFillsOnlyWhatItShould) {
  const auto grass = FlowerSeed(0);
  const auto centre = FlowerSeed(16);
  const Script script = IntoColouringBook("3") + ClickAt(Pot(0)) + Script().Move(200, 200).Wait(200).Shot("red.png") +
                        ClickAt(grass) + Script().Shot("filled.png") +
                        // The grass's top line, then the grass again in its colour.
                        ClickAt({300, 291}) + ClickAt(grass) + Script().Shot("again.png") + ClickAt(kEraserSpot) +
                        Script().Move(200, 200).Wait(200).Shot("eraser.png") + ClickAt(centre) + ClickAt(grass) +
                        Script().Shot("cleared.png");
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(Logged("COLPAT::LoadPicture - bitmap\\colpat\\pat3.jpg"), 1);

  const auto red = ReadShot("red.png"), filled = ReadShot("filled.png"), again = ReadShot("again.png"),
             eraser = ReadShot("eraser.png"), cleared = ReadShot("cleared.png");
  ASSERT_TRUE(red && filled && again && eraser && cleared);
  EXPECT_TRUE(Near(Bristles(*red, 200, 200), PotColour(0))) << "the brush takes the pot's colour";
  EXPECT_TRUE(Near(Bristles(*eraser, 200, 200), {252, 252, 180})) << "no colour: a pale brush";
  // The whole grass, and nothing beyond its lines.
  EXPECT_TRUE(Near(filled->At(grass.first, grass.second), PotColour(0)));
  EXPECT_TRUE(Near(filled->At(600, 320), PotColour(0)));
  EXPECT_TRUE(Near(filled->At(centre.first, centre.second), kPaper));
  EXPECT_TRUE(Near(filled->At(450, 250), kPaper)) << "the air above the grass";
  const auto line = again->At(300, 291);
  EXPECT_LT(line.r + line.g + line.b, 120) << "the line is still a line";
  EXPECT_TRUE(Near(again->At(grass.first, grass.second), PotColour(0)));
  // No colour on the unpainted centre: nothing; on the grass: cleared.
  EXPECT_TRUE(Near(cleared->At(centre.first, centre.second), kPaper));
  EXPECT_TRUE(Near(cleared->At(grass.first, grass.second), kPaper));
  EXPECT_TRUE(Near(cleared->At(600, 320), kPaper));
  // A sound for each pot, and the fill's for the fill and the clearing only.
  EXPECT_EQ(CountStarts("audio\\paintbuc.wav"), 2);
  EXPECT_EQ(CountStarts("audio\\clickfil.wav"), 2);

  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetProgress(9).totalCorrect, 1);
  EXPECT_EQ(record->GetProgress(9).totalIncorrect, 0);
  EXPECT_EQ(record->CountNewItems(9), 1);
}

TEST_F(ColPatRun, TheEraserAsksThenTheSqueegeeWipesThePictureClean) {
  const auto grass = FlowerSeed(0);
  const Script script = IntoColouringBook("3") + ClickAt(Pot(0)) + ClickAt(grass) + ClickAt(kEraseButton) +
                        Script().Wait(1000).Shot("asked.png") +
                        // Past ten seconds the next click asks again.
                        Script().Wait(10000) + ClickAt(kEraseButton) + Script().Wait(2000) + ClickAt(kEraseButton) +
                        Script().Wait(350).Shot("wiping.png").Wait(3500).Shot("clean.png");
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l31022.wav"), 2);
  EXPECT_EQ(CountStarts("audio\\squeegee.wav"), 2) << "out and back";
  const auto names = SoundNames();
  EXPECT_TRUE(testsupport::SoundsInOrder(names, {"audio\\l31022.wav", "audio\\l31022.wav", "audio\\squeegee.wav"}));
  EXPECT_EQ(Logged("COLPAT::StartWipe"), 1);
  EXPECT_EQ(Logged("COLPAT::WipeStep - the picture is clean"), 1);

  const auto asked = ReadShot("asked.png"), wiping = ReadShot("wiping.png"), clean = ReadShot("clean.png");
  ASSERT_TRUE(asked && wiping && clean);
  EXPECT_TRUE(Near(asked->At(grass.first, grass.second), PotColour(0))) << "asking wipes nothing";
  EXPECT_TRUE(Near(wiping->At(20, 320), kPaper)) << "clean behind the squeegee";
  EXPECT_TRUE(Near(wiping->At(620, 320), PotColour(0))) << "painted ahead of it";
  EXPECT_TRUE(Near(clean->At(620, 320), kPaper));
  EXPECT_TRUE(Near(clean->At(grass.first, grass.second), kPaper));
}

}  // namespace
}  // namespace colpattest
