// A parent opens the critter collection from the curriculum screen's
// kindergarten visual arts page, watches the demonstration earn the first
// critter and leaves: through the program's own brain screen, which shows
// the game's new item, back to the curriculum screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/play/crit/crit_screen.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/players/curriculum/curriculum_screen.h"
#include "tests/support/run_results.h"

namespace crittest {
namespace {

using testsupport::InOrder;

// The page holds WIMBEL'S_CRITTER_COLLECTION at (380, 590): on the screen at
// (415, 610) before the page scrolls, 420 higher once it has scrolled to its end.
constexpr int kKindergartenVisualArts = 2;
constexpr Point kCritterButton = {415, 610 - 420};

TEST_F(CritRun, AParentOpensItFromTheCurriculumAndLeavesThroughTheBrainScreen) {
  // The program itself: a parent's way needs no screen that is still to come.
  UseProgram("Wimbel2");
  WriteRecord("DAD", {}, testsupport::PlayerList::kParents);
  const Script toTheGame =
      curriculumtest::kFirstParentSignsIn +
      curriculumtest::OpenCategory(kKindergartenVisualArts) +
      Script()
          .Move(curriculumtest::kLowerBandX, curriculumtest::kLowerBandY)
          .Wait(curriculumtest::kScrollAllTheWayMs)
          .Move(curriculumtest::kRestX, curriculumtest::kRestY)
          .Wait(200)
          .Click(kCritterButton.x, kCritterButton.y)
          .Wait(2300)
          .Click(kStart.x, kStart.y)
          .Move(kAway.x, kAway.y);
  const auto run = Run(toTheGame + Script().Wait(30000).Key("esc").Wait(500) + braintest::LeaveTheBrainScreen() +
                       Script().Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(),
                      {"=== CURRICULUMGAME::Start()", "=== CRITGAME::Start()", "CRITGAME::DemoDone",
                       "CRITGAME::ExitFlow - 1 earned, after the brain screen 9044",
                       "BRAINGAME::LeaveByAfterBrainId - after-brain game 9044", "=== CURRICULUMGAME::Start()"}));
  const auto record = ReadRecord("DAD");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_CritGame.critEarned[0], 1);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 1);
}

}  // namespace
}  // namespace crittest
