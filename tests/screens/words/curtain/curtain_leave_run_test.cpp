// The Rored Azurado's runs around its record and its ways out: leaving
// during the opening, a record's level and set out of range, every set
// finished (the finish screen and the rhyme animation), and coming from
// the curriculum screen (the soldier's way back, and the brain screen's
// in curriculum mode).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/words/curtain/curtain_screen.h"
#include "words/curtain/curtain_sounds.h"

namespace curtaintest {
namespace {

using testsupport::Script;
using namespace curtain;

using CurtainLeaveRun = CurtainRun;

TEST_F(CurtainLeaveRun, LeavingDuringTheOpeningStartsTheNextVisitAfreshAndRecordsNoAnswers) {
  WriteRecord(kPlayer, [](CPlayerStat& record) {
    record.m_CurtainGame.level = 2;
    record.m_CurtainGame.session = 4;
  });
  const auto run = Run(kIntoTheGame + Script().Wait(3000).Key("esc").Wait(1000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"StartShowPlayGameScreen - state 101 level 2 session 4",
                                                     "=== CURTAINGAME::Release()", "TestGame 9045 Start"}));
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_CurtainGame.firstTime, 1);
  EXPECT_EQ(record->m_CurtainGame.level, 0);
  EXPECT_EQ(record->m_CurtainGame.session, 0);
  EXPECT_EQ(record->GetTotalCorrect(kStatsIndex) + record->GetTotalIncorrect(kStatsIndex), 0);
  EXPECT_EQ(record->GetSessionDay(kStatsIndex, 0), 0) << "no session of answers recorded";
}

TEST_F(CurtainLeaveRun, ALevelOrSetOutOfRangeInTheRecordPlaysAtTheFirst) {
  WriteRecord(kPlayer, [](CPlayerStat& record) {
    record.m_CurtainGame.firstTime = 0;
    record.m_CurtainGame.level = 7;
    record.m_CurtainGame.session = -3;
  });
  const auto run = Run(kIntoTheGame + Script().Wait(5000) + ClickSession(1) + Script().Wait(12000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"LEVEL 7 SESSION -3 out of range: 0 taken",
                                                     "state 103 level 0 session 0", "SetupNewGame - session 1 level 0"}));
  // Level 0 has its demonstration.
  EXPECT_GE(StartOf(kDemo12Clip1), 0);
}

TEST_F(CurtainLeaveRun, EverySetFinishedShowsTheFinishAndARowClickedReplaysItsPair) {
  const auto allDone = [](CPlayerStat& record) {
    record.m_CurtainGame.firstTime = 0;
    record.m_CurtainGame.finiAllPairs = 1;
    record.m_CurtainGame.sessionFini = {1, 1, 1, 1, 1, 1, 1};
  };
  // A first run finds when the finish screen hands over to the rhyme
  // animation (its last line said).
  WriteRecord(kPlayer, allDone);
  ASSERT_EQ(Run(kIntoTheGame + Script().Wait(60000).Quit()).exitCode, 0);
  const long lastLine = StartOf(kFiniClip3);
  ASSERT_GT(lastLine, 0);
  EXPECT_TRUE(InOrderIds(SoundIds(), {kFiniClip1, kFiniClip2, kRightSound, kPairClip, kPairClip + 1, kFlicStartSound,
                                      kFlicOverSound, kFiniClip3}));
  // The frame's fourth row (box, fox) clicked once the line is said.
  WriteRecord(kPlayer, allDone);
  const int toClick = static_cast<int>(lastLine - kIntoTheGameMs) + 5000;
  const auto run = Run(kIntoTheGame + Script().Wait(toClick) + ClickAndRest(kFrameX, RowY(3)) +
                       Script().Wait(30000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const long click = kIntoTheGameMs + toClick;
  EXPECT_TRUE(InOrderIds(SoundIds(click), {kRightSound, kPairClip + 6, kPairClip + 7, kFlicStartSound, kFlicOverSound}));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "SetupNewGame"), 0);
}

TEST_F(CurtainLeaveRun, TheDebugKeys) {
  // A player back on the choose-a-set screen, into the third set, then the key.
  const auto back = [](CPlayerStat& record) {
    record.m_CurtainGame.firstTime = 0;
    record.m_CurtainGame.demo12Played = 1;
  };
  struct Case {
    const char* key;
    std::vector<std::string> lines;
    int clip;  // a line of the bird's the key leads to, -1 none
  };
  const Case cases[] = {
      // R: the set again from its first letter.
      {"r", {"DebugKey - R", "SetupNewGame - session 2 level 0", "asking for"}, -1},
      // L: the next level from the first set.
      {"l", {"DebugKey - L", "SetupNewGame - session 0 level 1", "asking for"}, -1},
      // F: every pair done, the finish screen.
      {"f", {"DebugKey - F"}, kFiniClip1},
      // P: a new player, the opening again.
      {"p", {"DebugKey - P", "StartShowPlayGameScreen - state 101"}, kIntroClip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    WriteRecord(kPlayer, back);
    const Script start = kIntoTheGame + Script().Wait(5000) + ClickSession(2) + Script().Wait(5000);
    const long pressed = kIntoTheGameMs + 10000;
    const auto run = Run(start + Script().Key(c.key).Wait(12000).Quit());
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), c.lines));
    const std::vector<int> after = SoundIds(pressed);
    if (c.clip >= 0) {
      EXPECT_NE(std::find(after.begin(), after.end(), c.clip), after.end());
    }
  }
}

class CurtainCurriculumRun : public CurtainRun {
 protected:
  void SetUp() override {
    CurtainRun::SetUp();
    StandIns({kGameIdHub, kGameIdCurriculum});
  }
};

TEST_F(CurtainCurriculumRun, TheSoldierLeadsBackToTheCurriculumScreen) {
  WriteRecord(kPlayer, [](CPlayerStat& record) { record.m_CurtainGame.firstTime = 0; });
  const auto run = Run(IntoTheGameFromTheCurriculum() + Script().Wait(4000) +
                       ClickAndRest(kSoldierX, kSoldierY) + Script().Wait(8000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The soldier walks off, and his exit message goes to the curriculum.
  EXPECT_GE(FirstStart("AUDIO\\SODFOOT1.WAV"), 0);
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"TestGame 9044 Start", "=== CURTAINGAME::Start()",
                                                     "=== CURTAINGAME::Release()", "TestGame 9044 Start"}));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "BRAINGAME"), 0);
}

TEST_F(CurtainCurriculumRun, AfterASetTheBrainScreenLeadsBackToTheCurriculum) {
  const auto back = [](CPlayerStat& record) {
    record.m_CurtainGame.firstTime = 0;
    record.m_CurtainGame.demo12Played = 1;
  };
  const Script start = IntoTheGameFromTheCurriculum() + Script().Wait(5000) + ClickSession(2) + Script().Wait(5000);
  const Deal deal = Probe(start, back);
  ASSERT_EQ(deal.order.size(), 7u);
  const auto run = Run(start + ClickAllInOrder(deal, 14000) + Script().Key("esc").Wait(500) +
                       braintest::LeaveTheBrainScreen() + Script().Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"BrainPower - session 2 finished", "brain 1 awarded game 7",
                                                     "after-brain game 9044", "TestGame 9044 Start"}));
}

}  // namespace
}  // namespace curtaintest
