// The colouring screen at rest draws nothing new, yet what changes after a
// while at rest shows at once and whole: the hand recoloured by a pot
// where it stands, the hand moved away with nothing of it left behind, and
// a fill.
#include <gtest/gtest.h>

#include "tests/screens/painting/colpat/colpat_screen.h"

namespace colpattest {
namespace {

using testsupport::Script;

// Where the hand stands on the orange pot: a little round it, clear of the
// grass the hand moves to.
constexpr int kPotAreaLeft = 200, kPotAreaTop = 318, kPotAreaRight = 290, kPotAreaBottom = 380;

int DifferingInPotArea(const testsupport::PngImage& a, const testsupport::PngImage& b) {
  return testsupport::DifferingPixels(a, b, kPotAreaLeft, kPotAreaTop, kPotAreaRight - kPotAreaLeft,
                                      kPotAreaBottom - kPotAreaTop);
}

TEST_F(ColPatRun, AfterAWhileAtRestEveryChangeShows) {
  const auto pot = Pot(1);
  const auto grass = FlowerSeed(0);
  ASSERT_TRUE(pot.first >= kPotAreaLeft && pot.first < kPotAreaRight && pot.second < kPotAreaBottom);
  const Script script =
      IntoColouringBook("3") + Script().Wait(kVoicesMs).Move(grass.first, grass.second).Wait(2000).Shot("bare.png") +
      Script().Move(pot.first, pot.second).Wait(3000).Shot("resting.png") +
      // Clicked where it stands: only the hand's colour changes.
      Script().Click(pot.first, pot.second).Wait(200).Shot("tinted.png").Wait(3000) +
      Script().Move(grass.first, grass.second).Wait(200).Shot("moved.png").Wait(3000) +
      Script().Click(grass.first, grass.second).Wait(200).Shot("filled.png");
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto bare = ReadShot("bare.png"), resting = ReadShot("resting.png"), tinted = ReadShot("tinted.png"),
             moved = ReadShot("moved.png"), filled = ReadShot("filled.png");
  ASSERT_TRUE(bare && resting && tinted && moved && filled);
  const auto bristles = [&](const testsupport::PngImage& shot) { return shot.At(pot.first + 8, pot.second - 8); };
  EXPECT_TRUE(Near(bristles(*resting), {252, 252, 180})) << "no colour yet: a pale brush";
  EXPECT_TRUE(Near(bristles(*tinted), PotColour(1))) << "the brush takes the pot's colour where it stands";
  EXPECT_GT(DifferingInPotArea(*bare, *resting), 100) << "the hand over the pot";
  EXPECT_EQ(DifferingInPotArea(*bare, *moved), 0) << "nothing of the hand left over the pot";
  EXPECT_TRUE(Near(moved->At(grass.first + 8, grass.second - 8), PotColour(1)));
  EXPECT_TRUE(Near(filled->At(600, 320), PotColour(1))) << "the grass filled";
  EXPECT_TRUE(Near(moved->At(600, 320), kPaper));
}

}  // namespace
}  // namespace colpattest
