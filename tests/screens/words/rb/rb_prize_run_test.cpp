// The prize of a won road in the program's own screens: the child's car
// drives itself to the end, the brain screen gives the item, the winner's
// square leads to the critter collection, and leaving it with nothing
// earned (by the last of the Esc keys that leave the brain screen) goes back
// to the road.
#include <gtest/gtest.h>

#include <string>

#include "players/record/player_stat.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/words/rb/rb_screen.h"

namespace rbtest {
namespace {

using testsupport::InOrder;
using testsupport::Script;

TEST_F(RBRun, TheWinnersSquareLeadsThroughTheBrainScreenToTheCrittersAndBack) {
  StandIns({kGameIdHub, kGameIdPicturePuzzle});
  // A seed whose game the child wins short of square 38.
  SetEnv("WIMBEL2_SEED", "3");
  WriteRecord(kPlayer, [](CPlayerStat& r) {
    r.m_RBGame.firstTimeEntering = 0;
    r.m_RBGame.hasSeenDemo = 1;
    r.m_CritGame.hasSeenDemo = 1;
  });
  const auto run = Run(IntoTheGame() + ClickAndRest(kOneBubbleX, kOneBubbleY) + Script().Key("a").Wait(900000) +
                       braintest::LeaveTheBrainScreen() + Script().Wait(6000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"RBGAME::LeaveAfterGame - winner 2 on square 37 prize 9028",
                                        "=== BRAINGAME::Start", "after-brain game 9028", "=== CRITGAME::Start()",
                                        "CRITGAME::PlainExit", "=== RBGAME::Start()"}))
      << DebugLog();
}

}  // namespace
}  // namespace rbtest
