// The ways out of the picture puzzle: back the way the child came in when
// nothing was solved (the hub, or Zaduvud Izev, directly or through the
// brain screen; the curriculum screen's way is in the play runs), through
// the brain screen once a puzzle is solved, and Zaduvud Izev's child sent
// back to it after four puzzles through the program's own brain screen.
// Every other screen is a stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/picmatch/picmatch_screen.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/screen_run.h"

namespace picmatchtest {
namespace {

using testsupport::InOrder;

constexpr int kStatsIndex = 3;
// The soldier hops and walks off the screen before his message goes.
constexpr int kSoldierWalk = 5000;

class PicMatchLeave : public PicMatchRun {
 protected:
  void SetUp() override {
    PicMatchRun::SetUp();
    Overlay(kCatalogue, CatalogueText({{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}));
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_PicMatchGame.firstTime = 0; });
  }
  // ANN signed in by the debug key, in the hub's stand-in, then `way` (keys
  // in the stand-ins on the way) into the puzzle's board.
  static Script Into(const Script& way) { return SignInAChild() + way + IntoThePuzzle() + Script().Wait(1500); }
  static Script Through(int id) { return Script().Text(std::to_string(id)).Key("enter").Wait(300); }
};

TEST_F(PicMatchLeave, WithNothingSolvedTheSoldierAndEscGoBackTheWayIn) {
  struct Case {
    const char* name;
    Script way;    // from the hub's stand-in
    Script leave;  // on the board
    int back;      // the stand-in that starts next
  };
  const Script soldier = Script().Click(kSoldierX, kSoldierY).Wait(kSoldierWalk);
  const Script esc = Script().Key("esc").Wait(300);
  const Case cases[] = {
      {"the hub", Script(), soldier, kGameIdHub},
      {"the hub, Esc", Script(), esc, kGameIdHub},
      {"Zaduvud Izev", Through(kGameIdRhymeBoard), soldier, kGameIdRhymeBoard},
      {"Zaduvud Izev, Esc", Through(kGameIdRhymeBoard), esc, kGameIdRhymeBoard},
      {"Zaduvud Izev through the brain screen", Through(kGameIdRhymeBoard) + Through(kGameIdBrain), soldier,
       kGameIdRhymeBoard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = Run(Into(c.way) + c.leave);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    const std::string back = std::to_string(c.back);
    EXPECT_TRUE(InOrder(DebugLogLines(),
                        {"=== PICMATCHGAME::Start()", "TestGame " + back + " Start", "now " + back + " after 9034"}));
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "TestGame 9039 Start"),
              c.back == kGameIdRhymeBoard && c.way.Lines().find("9039") != std::string::npos ? 1 : 0);
    // Nothing was solved: no progress, no brain item.
    const auto record = ReadRecord("ANN");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 0);
    EXPECT_EQ(record->CountNewItems(kStatsIndex), 0);
  }
}

TEST_F(PicMatchLeave, ZaduvudIzevsChildGoesBackAfterFourPuzzlesThroughTheBrainScreen) {
  StandIns({kGameIdHub, kGameIdCurriculum, kGameIdRhymeBoard});
  Script play = Into(Through(kGameIdRhymeBoard));
  for (int puzzle = 0; puzzle < 4; ++puzzle) play = play + SolveOneByTwo() + Script().Wait(kSolvedWait);
  const auto run = Run(play + Script().Wait(500) + braintest::LeaveTheBrainScreen());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // "Another picture" three times, then "back to the game" and the way out:
  // the brain screen shows the puzzle's items and leads back to Zaduvud Izev.
  EXPECT_EQ(CountStarts("audio\\l36005.wav"), 3);
  EXPECT_EQ(CountStarts("audio\\l36006.wav"), 1);
  EXPECT_TRUE(InOrder(DebugLogLines(),
                      {"now 9034 after 9026", "PICMATCHGAME::ExitFlow - 4 solved, after the brain screen 9026",
                       "BRAINGAME::Initialize - brain 2 awarded game " + std::to_string(kStatsIndex),
                       "BRAINGAME::LeaveByAfterBrainId - after-brain game 9026", "TestGame 9026 Start",
                       "now 9026 after 9039"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->CountNewItems(kStatsIndex) + record->CountSeenItems(kStatsIndex), 4);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 4);
  EXPECT_EQ(record->m_PicMatchGame.currentPuzzle, 5);
}

TEST_F(PicMatchLeave, OnceAPuzzleIsSolvedEscLeadsThroughTheBrainScreen) {
  const auto run = Run(Into(Script()) + SolveOneByTwo() + Script().Wait(kSolvedWait).Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"PICMATCHGAME::ExitFlow - 1 solved, after the brain screen 10026",
                                        "TestGame 9039 record hub -1 after-brain 10026 curriculum 0"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->CountNewItems(kStatsIndex), 1);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 1);
}

}  // namespace
}  // namespace picmatchtest
