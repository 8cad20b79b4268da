// The real hub: the child steers onto the town's spot of the name game and
// clicks; the name game starts; a click on the soldier leads back to the
// town, where the child stands where it stood.
#include <gtest/gtest.h>

#include "tests/screens/players/hub/hub_screen.h"
#include "tests/screens/words/namegame/namegame_screen.h"

namespace nametest {
namespace {

using testsupport::Script;

class NameFromTheHub : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn});
    SetEnv("WIMBEL2_SEED", "5");
    WriteRecord(kPlayer, [](CPlayerStat& record) { record.m_NameGame.firstTimePlaying = 0; });
  }
};

TEST_F(NameFromTheHub, TheTownsSpotStartsTheGameAndTheSoldierLeadsBack) {
  const auto run = Run(hubtest::IntoHub(14) + Script().Wait(1500).Steer(20, 0, 550).Wait(100).Click(320, 240) +
                       Script().Wait(3000).Shot("name.png").Click(kSoldier.x, kSoldier.y).Wait(9000).Shot("back.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const auto lines = DebugLogLines();
  EXPECT_TRUE(testsupport::InOrder(lines, {"SpotClick - value 205", "=== NAMEGAME::Start()", "=== NAMEGAME::Release()",
                                           "NAVGAME::Start - location 18"}));
  // The soldier's lines and steps, then the hub again.
  EXPECT_GE(FirstStart("audio\\SODFOOT1.WAV"), FirstStart("audio\\a45001.wav"));
  const auto name = ReadShot("name.png");
  const auto back = ReadShot("back.png");
  ASSERT_TRUE(name && back);
  int differing = 0;
  for (int y = 100; y < 460; y += 8)
    for (int x = 0; x < 640; x += 8) differing += name->At(x, y) != back->At(x, y);
  EXPECT_GT(differing, 1000);
}

}  // namespace
}  // namespace nametest
