// The ways out of the sorting machine: with nothing solved in this visit
// the soldier and Esc go straight back the way in (the hub, or the
// curriculum screen with the record's curriculum flag); once a picture is
// solved both lead through the brain screen, which gets one item a picture
// and the hub after it. Every other screen is a stand-in.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/play/sort/sort_screen.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/screen_run.h"

namespace sorttest {
namespace {

using testsupport::InOrder;

// The soldier hops and walks off the screen before his message goes.
constexpr int kSoldierWalk = 5000;

class SortLeave : public SortRun {
 protected:
  void SetUp() override {
    SortRun::SetUp();
    // Pictures of two strips: the shuffle always swaps them.
    Overlay(kCatalogue, CatalogueText({Item{}, Item{}, Item{}}));
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });
  }
  static Script Into(const Script& way) {
    return SignInAChild() + way + IntoTheMachine() + Script().Wait(3000);
  }
  static Script SolveTwo() {
    return DragStrip(1, 0, 2) + Script().Click(kDoneX, kDoneY).Wait(6000);
  }
};

TEST_F(SortLeave, WithNothingSolvedTheSoldierAndEscGoBackTheWayIn) {
  struct Case {
    const char* name;
    Script way;    // keys in the hub's stand-in
    Script leave;  // in the machine
    int back;
  };
  const Script soldier = Script().Click(kSoldierX, kSoldierY).Wait(kSoldierWalk);
  const Script esc = Script().Key("esc").Wait(500);
  const Script curriculum = Script().Key("c");
  const Case cases[] = {
      {"the hub, soldier", Script(), soldier, kGameIdHub},
      {"the hub, Esc", Script(), esc, kGameIdHub},
      {"the curriculum, soldier", curriculum, soldier, kGameIdCurriculum},
      {"the curriculum, Esc", curriculum, esc, kGameIdCurriculum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });
    // A wrong check first: it counts, but solves nothing.
    const auto run = Run(Into(c.way) + Script().Click(kDoneX, kDoneY).Wait(2000) + c.leave);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    const std::string back = std::to_string(c.back);
    EXPECT_TRUE(InOrder(DebugLogLines(), {"=== SORTGAME::Start()", "=== SORTGAME::Release()",
                                          "TestGame " + back + " Start", "now " + back + " after 9035"}));
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "TestGame 9039"), 0);
    const auto record = ReadRecord("ANN");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 0);
    EXPECT_EQ(record->GetTotalIncorrect(kStatsIndex), 1);
    EXPECT_EQ(record->CountNewItems(kStatsIndex), 0);
  }
}

TEST_F(SortLeave, OnceAPictureIsSolvedTheSoldierAndEscLeadThroughTheBrainScreen) {
  struct Case {
    const char* name;
    Script leave;
  };
  const Case cases[] = {
      {"soldier", Script().Click(kSoldierX, kSoldierY).Wait(1000)},
      {"Esc", Script().Key("esc").Wait(1000)},
  };
  // The brain screen is the program's own: it shows the machine's items
  // and hands over to the hub after it.
  StandIns({kGameIdHub, kGameIdCurriculum});
  const std::string hub = std::to_string(kGameIdHub);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });
    const auto run =
        Run(Into(Script()) + SolveTwo() + SolveTwo() + c.leave + braintest::LeaveTheBrainScreen() + Script().Wait(300));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    EXPECT_TRUE(InOrder(DebugLogLines(),
                        {"SORTGAME::ExitFlow - 2 solved", "=== SORTGAME::Release()",
                         "BRAINGAME::Initialize - brain 2 awarded game " + std::to_string(kStatsIndex),
                         "BRAINGAME::LeaveByAfterBrainId - after-brain game 10026", "TestGame " + hub + " Start"}));
    const auto record = ReadRecord("ANN");
    ASSERT_TRUE(record);
    // Two items, shown by the brain screen.
    EXPECT_EQ(record->CountNewItems(kStatsIndex) + record->CountSeenItems(kStatsIndex), 2);
    EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 2);
    EXPECT_EQ(record->GetTotalIncorrect(kStatsIndex), 0);
    EXPECT_EQ(record->m_SortGame.currentItem, 3);
  }
}

}  // namespace
}  // namespace sorttest
