// The art corner's colouring screen at rest: the hovering bird is the only
// thing that changes from frame to frame, and the brush recoloured where
// it stands shows its new colour at once, as it does when drawn afresh.
#include <gtest/gtest.h>

#include <string>

#include "painting/art/art_tables.h"
#include "tests/screens/painting/art/art_screen.h"

namespace arttest {
namespace {

using testsupport::Script;

// The day palette's first pot, and the brush's picture over it (its lower
// left corner is the point).
constexpr int kPotX = 105, kPotY = 356;
constexpr int kBrushLeft = kPotX, kBrushTop = kPotY - 60, kBrushSize = 60;
// The bird's frames are 80 pixels square.
constexpr int kBirdSide = 80;

class ArtRestRun : public ArtRun {
 protected:
  void SetUp() override {
    ArtRun::SetUp();
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  }
};

TEST_F(ArtRestRun, AtRestOnlyTheBirdChangesAndTheBrushShowsItsNewColourWhereItStands) {
  WriteReturningPlayer(0);
  // The first shape drawn at once (S), on to the details (D), then forced
  // colouring by day.
  Script script = kIntoTheArtCorner + Script().Wait(1500).Key("s").Wait(600).Key("d").Wait(40000) +
                  Script().Move(kPotX, kPotY).Wait(3000).Shot("resting.png");
  for (int i = 0; i < 6; ++i) script.Wait(55).Shot("frame" + std::to_string(i) + ".png");
  script = script + Script().Click(kPotX, kPotY).Wait(300).Shot("tinted.png") +
           Script().Move(400, 200).Wait(300).Move(kPotX, kPotY).Wait(300).Shot("afresh.png").Key("esc").Wait(1000);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_GE(testsupport::CountLinesHolding(DebugLogLines(), "NEW m_nGameStep = 2011"), 1) << "forced colouring";

  const auto resting = ReadShot("resting.png"), tinted = ReadShot("tinted.png"), afresh = ReadShot("afresh.png");
  ASSERT_TRUE(resting && tinted && afresh);
  const auto frames =
      ChangeAlongShots("resting.png", NumberedShots("frame", 6), true, art::kBirdX, art::kBirdY, kBirdSide);
  ASSERT_TRUE(frames.allRead);
  EXPECT_EQ(frames.changedOutside, std::vector<std::string>{}) << "changed outside the bird";
  EXPECT_GE(frames.changedInside, 4) << "the bird hovers";
  EXPECT_GT(testsupport::DifferingPixels(*resting, *tinted, kBrushLeft, kBrushTop, kBrushSize, kBrushSize), 20)
      << "the brush took the pot's colour";
  EXPECT_EQ(testsupport::DifferingPixels(*tinted, *afresh, kBrushLeft, kBrushTop, kBrushSize, kBrushSize), 0)
      << "as drawn afresh";
}

}  // namespace
}  // namespace arttest
