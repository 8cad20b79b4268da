// Pieces caught, bounced and lost, and a spider's theft. The wide GOLD cart
// of the test catalogues takes every piece of its kind, and the other
// kinds bounce off it; with the carts of the demo set the train steered
// aside lets pieces reach the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/screens/play/gold/gold_screen.h"

namespace goldtest {
namespace {

using testsupport::InOrder;

class GoldCatch : public GoldRun {};

// Fast pieces, one at a time and one right after another; and pieces one
// at a time that take longer to fall than a catch takes to be counted.
const Level kQuick{.minSpeed = 20, .maxSpeed = 20, .onScreen = 1};
const Level kSteady{.minSpeed = 8, .maxSpeed = 8, .onScreen = 1};

TEST_F(GoldCatch, CatchesAreCountedAloudBelowLevelFiveOnly) {
  struct Case {
    int level;
    bool aloud;
  };
  for (const Case c : {Case{1, true}, Case{4, true}, Case{5, false}, Case{6, false}}) {
    SCOPED_TRACE(c.level);
    // Only the GOLD cart takes pieces: the others are full.
    UseCatalogue(6, std::vector<Level>(6, kSteady), -1, true);
    WriteGoldRecord(c.level, {0, 6, 6});
    const auto run = Run(IntoTheGame(500) + SteerTrainTo(kWideTrainX) + Script().Wait(6500).Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const int caught = testsupport::CountLinesHolding(GoldLines(), "GOLDGAME - caught kind 0");
    ASSERT_GE(caught, 2) << GoldLog();
    // Each catch says the cart's name (the GOLD cart's sound 3), then, below
    // level 5, how many it holds.
    EXPECT_EQ(CountIdStarts(3), caught);
    const std::vector<std::string> names = SoundNames();
    if (c.aloud) {
      EXPECT_TRUE(InOrder(names, {"AUDIO\\GOLD3.WAV", "AUDIO\\A1.WAV", "AUDIO\\GOLD3.WAV", "AUDIO\\A2.WAV"}));
    }
    for (int n = 1; n <= 6; ++n) {
      const std::string count = "audio\\a" + std::to_string(n) + ".wav";
      EXPECT_EQ(CountStarts(count) > 0, c.aloud && n <= caught) << count;
    }
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_Gold.piecesEarned[0], caught);
  }
}

TEST_F(GoldCatch, APieceOfAnotherKindBouncesOffTheCart) {
  // The DIAMOND cart is full; RUBY pieces fall on the GOLD cart. From
  // level 5 on the GOLD cart's catches are not counted aloud.
  UseCatalogue(20, std::vector<Level>(5, kQuick), -1, true);
  WriteGoldRecord(5, {0, 0, 20});
  const auto run = Run(IntoTheGame(500) + SteerTrainTo(kWideTrainX) + Script().Wait(6000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const int bounces = testsupport::CountLinesHolding(GoldLines(), "GOLDGAME - bounce kind 1");
  EXPECT_GE(bounces, 1) << GoldLog();
  EXPECT_EQ(testsupport::CountLinesHolding(GoldLines(), "GOLDGAME - bounce kind 0"), 0) << GoldLog();
  // Sound 4 with each bounce; no RUBY piece is ever caught.
  EXPECT_EQ(CountIdStarts(4), bounces);
  EXPECT_EQ(testsupport::CountLinesHolding(GoldLines(), "caught kind 1"), 0) << GoldLog();
}

TEST_F(GoldCatch, APieceReachingTheGroundIsLostWithItsDropEffect) {
  // The demo's carts with the train at the right edge: the DIAMOND cart is
  // off the screen and its pieces, the only ones launched, fall past.
  UseCatalogue(20, {kQuick});
  WriteGoldRecord(1, {20, 20, 0});
  Script script = IntoTheGame(500) + SteerTrainTo(640);
  for (int i = 0; i < 15; ++i) script.Wait(200).Shot("drop" + std::to_string(i) + ".png");
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string lost = FirstLineHolding("GOLDGAME - lost kind 2 x ");
  ASSERT_FALSE(lost.empty()) << GoldLog();
  EXPECT_GE(CountIdStarts(11), 1);
  // The drop effect (a light card 30 x 20) stands on the ground where the
  // piece fell, in one of the shots.
  const int x = std::stoi(lost.substr(lost.find(" x ") + 3));
  bool seen = false;
  for (int i = 0; i < 15 && !seen; ++i) {
    const auto shot = ReadShot("drop" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    const testsupport::Rgb c = shot->At(std::clamp(x, 0, 610) + 15, 451);
    seen = c.r + c.g + c.b > 540;
  }
  EXPECT_TRUE(seen) << lost;
}

TEST_F(GoldCatch, ASpiderStealsTheLastPieceOfACart) {
  // Nothing falls; one spider, which never misses; three pieces in the
  // GOLD cart.
  UseCatalogue(6, {Level{.onScreen = 0, .spiders = 1, .notMiss = 100}});
  WriteGoldRecord(1, {3, 0, 0});
  const auto run = Run(IntoTheGame(500) + Script().Wait(9000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const int thefts = testsupport::CountLinesHolding(GoldLines(), "a spider took a piece of kind 0");
  ASSERT_GE(thefts, 1) << GoldLog();
  // The spider's cries: got it (15), then away (9).
  EXPECT_GE(CountIdStarts(15), thefts);
  EXPECT_GE(CountIdStarts(9), thefts);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Gold.piecesEarned[0], 3 - thefts);
}

TEST_F(GoldCatch, APieceShowsAnAlternateOfItsOwnKindWhateverTheirNumber) {
  // Six alternates a kind (each picture twice); only RUBY pieces fall, all
  // of them white "R" cards, never a yellow GOLD one.
  constexpr int kShots = 48;
  std::string catalogue = CatalogueText(20, {Level{.minSpeed = 12, .maxSpeed = 12, .onScreen = 3}});
  auto replace = [&catalogue](const std::string& from, const std::string& to) {
    catalogue.replace(catalogue.find(from), from.size(), to);
  };
  replace("#NUMALTERNATES 3", "#NUMALTERNATES 6");
  for (const std::string kind : {"gold", "ruby", "diam"}) {
    const std::string folder = "bitmap\\gold\\" + kind;
    const std::string three = folder + "1.jpg " + folder + "2.jpg " + folder + "3.jpg";
    replace(three, three + " " + three);
  }
  Overlay(kCatalogue, catalogue);
  WriteGoldRecord(1, {20, 0, 20});
  // The train aside: every piece falls past it.
  Script script = IntoTheGame(500) + SteerTrainTo(-100);
  for (int i = 0; i < kShots; ++i) script.Wait(250).Shot("sky" + std::to_string(i) + ".png");
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ASSERT_GE(testsupport::CountLinesHolding(GoldLines(), "launch kind 1"), 12) << GoldLog();
  // The sky (left of it the moth, above it the title, below it the full
  // carts' heaps) shows light cards, and no yellow.
  int light = 0;
  for (int i = 0; i < kShots; ++i) {
    const auto shot = ReadShot("sky" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    for (int y = 60; y < 370; ++y)
      for (int x = 90; x < 640; ++x) {
        const testsupport::Rgb c = shot->At(x, y);
        light += c.r + c.g + c.b > 540 ? 1 : 0;
        ASSERT_FALSE(c.r > 200 && c.g > 150 && c.b < 100) << "shot " << i << " at " << x << ", " << y;
      }
  }
  EXPECT_GT(light, 1000);
}

}  // namespace
}  // namespace goldtest
