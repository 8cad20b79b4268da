// The ways out: straight back the way the child came while nothing was
// earned, through the brain screen with one item a critter once one was,
// Zaduvud Izev's child sent back to it after nine critters, and a full
// album shown and then cleared on the way out. Critters are earned here by
// the debug key Ctrl+N; every other screen is a stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/screens/play/crit/crit_screen.h"
#include "tests/support/run_results.h"

namespace crittest {
namespace {

using testsupport::InOrder;

// The soldier hops and walks off the screen before his message goes.
constexpr int kSoldierWalk = 5000;

class CritLeave : public CritRun {
 protected:
  void SetUp() override {
    CritRun::SetUp();
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_CritGame.hasSeenDemo = 1; });
  }
  static Script Into(const Script& way) { return SignInAChild() + way + IntoTheGame() + Script().Wait(3000); }
  static Script Earn(int critters) {
    Script script;
    for (int i = 0; i < critters; ++i) script.Key("ctrl-N").Wait(300);
    return script;
  }
};

TEST_F(CritLeave, WithNothingEarnedTheSoldierGoesBackTheWayIn) {
  struct Case {
    const char* name;
    Script way;
    int back;
  };
  const Case cases[] = {{"the hub", Script(), kGameIdHub},
                        {"Zaduvud Izev", Through(kGameIdRhymeBoard), kGameIdRhymeBoard}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = Run(Into(c.way) + Script().Click(kSoldier.x, kSoldier.y).Wait(kSoldierWalk));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::string back = std::to_string(c.back);
    EXPECT_TRUE(InOrder(DebugLogLines(), {"=== CRITGAME::Start()", "TestGame " + back + " Start", "now " + back + " after 9028"}));
    EXPECT_EQ(Logged("TestGame 9039 Start"), 0);
    const auto record = ReadRecord("ANN");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 0);
  }
}

TEST_F(CritLeave, WithCrittersEarnedEscLeadsThroughTheBrainScreenWithAnItemEach) {
  const auto run = Run(Into(Script()) + Earn(2) + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(Logged("CRITGAME::AwardByKey - critter"), 2);
  EXPECT_TRUE(InOrder(DebugLogLines(), {"CRITGAME::ExitFlow - 2 earned, after the brain screen 10026",
                                        "TestGame 9039 record hub -1 after-brain 10026"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->CountNewItems(kStatsIndex), 2);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 2);
  int earned = 0;
  for (const int flag : record->m_CritGame.critEarned) earned += flag;
  EXPECT_EQ(earned, 2);
}

TEST_F(CritLeave, ZaduvudIzevsChildGoesBackAfterNineCritters) {
  const auto run = Run(Into(Through(kGameIdRhymeBoard)) + Earn(8) + Script().Wait(500).Shot("eight.png") + Earn(1) +
                       Script().Wait(6000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\l36003.wav"), 1);
  EXPECT_EQ(CountStarts("audio\\l36091z.wav"), 0);
  EXPECT_TRUE(InOrder(DebugLogLines(), {"now 9028 after 9026", "CRITGAME::ExitFlow - 9 earned, after the brain screen 9026",
                                        "TestGame 9039 record hub -1 after-brain 9026"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  // One brain item a critter, as far as the game's items go.
  EXPECT_EQ(record->CountNewItems(kStatsIndex), std::min(9, record->GetItemCount(kStatsIndex)));
  EXPECT_GT(record->CountNewItems(kStatsIndex), 1);
}

TEST_F(CritLeave, AFullAlbumIsShownAndClearedOnTheWayOut) {
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.m_CritGame.hasSeenDemo = 1;
    for (int i = 0; i < kDemoCritters; ++i) r.m_CritGame.critEarned[static_cast<size_t>(i)] = 1;
    r.m_CritGame.critEarned[5] = 0;
    // Flags past the catalogue's critters are cleared too.
    r.m_CritGame.critEarned[40] = 1;
  });
  const auto run = Run(Into(Script()) + Earn(1) + Script().Wait(5000).Shot("album.png").Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"CRITGAME::AwardByKey - critter 5", "CRITGAME::OpenAlbum",
                                        "CRITGAME::ClearAlbum",
                                        "CRITGAME::ExitFlow - 1 earned", "TestGame 9039 Start"}));
  EXPECT_EQ(CountStarts("audio\\l36091z.wav"), 1);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  for (int i = 0; i < kNumCritters; ++i) EXPECT_EQ(record->m_CritGame.critEarned[static_cast<size_t>(i)], 0) << i;
  EXPECT_EQ(record->CountNewItems(kStatsIndex), 1);
}

TEST_F(CritLeave, WithEveryCritterEarnedCtrlNDrawsNothingAndLeavingClearsTheAlbum) {
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.m_CritGame.hasSeenDemo = 1;
    for (int i = 0; i < kDemoCritters; ++i) r.m_CritGame.critEarned[static_cast<size_t>(i)] = 1;
  });
  const auto run = Run(Into(Script()) + Earn(1) + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"CRITGAME::AwardByKey - every critter is earned", "CRITGAME::ClearAlbum",
                                        "CRITGAME::PlainExit - message 10026", "TestGame 9045 Start"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  for (int i = 0; i < kNumCritters; ++i) EXPECT_EQ(record->m_CritGame.critEarned[static_cast<size_t>(i)], 0) << i;
}

}  // namespace
}  // namespace crittest
