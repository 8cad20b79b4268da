// The letter matching reached from the real hub: the avatar steered onto
// the hall's spot, a click starts the game, and the soldier leads back to
// the hall.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/screens/words/lettermatch/match_screen.h"
#include "tests/support/png_image.h"

namespace matchtest {
namespace {

using testsupport::Script;

class MatchHubRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "3");
    // The sign-in screen's stand-in signs "Tester" in and loads the record.
    StandIns({kGameIdSignIn});
    WriteRecord("Tester", [](CPlayerStat& record) { record.m_MatchGame.firstTime = 0; });
  }
};

TEST_F(MatchHubRun, TheHallsSpotStartsTheGameAndTheSoldierLeadsBack) {
  // Into the hall, then right past the art corner to the game's spot; the
  // hub swallows the first click, the second starts the game.
  const Script intoTheHall = Script().Wait(300).Key("l").Text(std::to_string(kGameIdHub)).Key("enter").Wait(1700);
  const Script toTheSpot = Script().Steer(20, 0, 600).Wait(100);
  const auto run = Run(intoTheHall + toTheSpot + Script().Click(320, 240).Wait(1500).Click(320, 240).Wait(4000).Shot("game.png") +
                       ClickAndRest(kSoldierX, kSoldierY) + Script().Wait(8000).Shot("back.png").Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SpotClick - value 253", "=== MATCHGAME::Start()",
                                                     "=== MATCHGAME::Release()", "NAVGAME::Start - location 3"}))
      << DebugLog();
  const auto game = ReadShot("game.png"), back = ReadShot("back.png");
  ASSERT_TRUE(game && back);
  int differing = 0;
  for (int y = 0; y < 480; y += 2) {
    for (int x = 0; x < 640; x += 2) {
      const testsupport::Rgb p = game->At(x, y), q = back->At(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++differing;
    }
  }
  EXPECT_GT(differing, 320 * 240 / 2);
}

}  // namespace
}  // namespace matchtest
