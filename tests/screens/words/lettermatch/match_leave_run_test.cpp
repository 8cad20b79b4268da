// The letter matching's record and ways out: a visit resumes where the
// record says, leaving writes the position and the answers, a game of seven
// right and seven wrong clicks earns the brain item and leaves through the
// brain screen, and from the curriculum screen the soldier leads back there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/words/lettermatch/match_screen.h"
#include "words/lettermatch/match_sounds.h"

namespace matchtest {
namespace {

using testsupport::Script;
using namespace lettermatch;

// A player who has played before, at scene `game`, level `level`, case `letterCase`.
MatchRun::Prepare BackAt(int game, int level, int letterCase) {
  return [=](CPlayerStat& record) {
    record.m_MatchGame.firstTime = 0;
    record.m_MatchGame.status = 103;
    record.m_MatchGame.game = game;
    record.m_MatchGame.level = level;
    record.m_MatchGame.letterCase = letterCase;
  };
}

TEST_F(MatchRun, AVisitResumesAtTheStoredSceneLevelAndCaseAndLeavingWritesThemBack) {
  WriteRecord(kPlayer, BackAt(2, 1, 3));
  const auto run = Run(kIntoTheGame + Script().Wait(20000).Key("esc").Wait(1000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  // The hens with words, case 3: the level announced, no opening, no demonstration offer.
  EXPECT_TRUE(testsupport::InOrder(log, {"SetupNewGame - scene 2 level 1 case 3", "the babies stand",
                                         "=== MATCHGAME::Release()", "TestGame 9045 Start"}));
  const std::vector<int> ids = SoundIds();
  EXPECT_TRUE(InOrderIds(ids, {68, 69, 80, 473, 457, 40, 101}));
  EXPECT_EQ(StartOf(kOpeningClip), -1);
  EXPECT_EQ(StartOf(kDemoOfferClip), -1);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_MatchGame, (MatchGameSection{0, 103, 2, 1, 3}));
  EXPECT_EQ(record->GetTotalCorrect(kStatsIndex) + record->GetTotalIncorrect(kStatsIndex), 0);
}

TEST_F(MatchRun, RecordValuesOutOfRangeCountAsZero) {
  WriteRecord(kPlayer, BackAt(7, -2, 5));
  const auto run = Run(kIntoTheGame + Script().Wait(3000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SetupNewGame - scene 0 level 0 case 0"}));
}

TEST_F(MatchRun, SevenRightAndSevenWrongEarnTheBrainItemAndLeaveThroughTheBrainScreen) {
  const Prepare back = BackAt(1, 0, 2);
  const Script start = kIntoTheGame + Script().Wait(20000);
  WriteRecord(kPlayer, back);
  ASSERT_EQ(Run(start + Script().Quit()).exitCode, 0);
  std::vector<Asked> asked = AskedPairs(DebugLogLines());
  ASSERT_EQ(asked.size(), 1u);
  // Seven clicks on a mother that is not asked, each answered by the bird.
  const int other = asked[0].pair == 0 ? 1 : 0;
  const int otherX = 96 + 74 * other;
  Script wrongs = start;
  for (int i = 0; i < 7; ++i) wrongs = wrongs + ClickMother(otherX, 110) + Script().Wait(5000);
  wrongs = wrongs + ClickBaby(asked[0].babyX, asked[0].babyY) + Script().Wait(kAfterRightMs * 2);
  const Script all = AnswerRight(wrongs, 6, 1, back) + Script().Wait(15000);
  const auto run = Run(all + Script().Key("esc").Wait(500) + braintest::LeaveTheBrainScreen() + Script().Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"BrainPower - right 7 wrong 7: brain item", "=== MATCHGAME::Release()",
                                                     "after-brain game 10026"}));
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 7);
  EXPECT_EQ(record->GetTotalIncorrect(kStatsIndex), 7);
  // Seven wrong: the level stays, the scene and case move on.
  EXPECT_EQ(record->m_MatchGame, (MatchGameSection{0, 103, 2, 0, 3}));
}

class MatchCurriculumRun : public MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    StandIns({kGameIdHub, kGameIdCurriculum});
  }
};

TEST_F(MatchCurriculumRun, TheSoldierLeadsBackToTheCurriculumScreen) {
  WriteRecord(kPlayer, BackAt(0, 0, 0));
  const Script into = Script().Wait(600).Key("esc").Wait(2000).Key("s").Wait(200)
                          .Text(std::to_string(kGameIdCurriculum)).Key("enter").Wait(500)
                          .Text("c").Text(std::to_string(kGameIdLetterMatching)).Key("enter");
  const auto run = Run(into + Script().Wait(4000) + ClickAndRest(kSoldierX, kSoldierY) + Script().Wait(8000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"TestGame 9044 Start", "=== MATCHGAME::Start()",
                                                     "=== MATCHGAME::Release()", "TestGame 9044 Start"}));
}

}  // namespace
}  // namespace matchtest
