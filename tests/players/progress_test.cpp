// Sessions, totals, the baseline and the pairing of AddIncorrect and AddCorrect.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/players/record_test_support.h"

namespace {

using recordtest::kColoringBook;
using recordtest::RecordTest;
using recordtest::SetToday;

// A plain aggregate, so that expected sessions can be written as short brace lists.
struct Session {
  int correct;
  int incorrect;
  RecordDate date;
};

// The first `count` sessions of game `g`, newest first.
std::vector<Session> Sessions(const CPlayerStat& record, int g, int count) {
  std::vector<Session> sessions;
  // Asking for more sessions than were played is fine, because the getters read 0 for an empty
  // slot.
  for (int s = 0; s < count; ++s) {
    sessions.push_back({record.GetSessionCorrect(g, s), record.GetSessionIncorrect(g, s),
                        {record.GetSessionDay(g, s), record.GetSessionMonth(g, s), record.GetSessionYear(g, s)}});
  }
  return sessions;
}

// Only as many sessions as expected are compared. A closing {0, 0, kNone} in the list is therefore
// what proves that no older session exists.
void ExpectSessions(const CPlayerStat& record, int g, const std::vector<Session>& expected) {
  const std::vector<Session> actual = Sessions(record, g, static_cast<int>(expected.size()));
  for (std::size_t s = 0; s < expected.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "session " << s);
    EXPECT_EQ(actual[s].correct, expected[s].correct);
    EXPECT_EQ(actual[s].incorrect, expected[s].incorrect);
    EXPECT_EQ(actual[s].date, expected[s].date);
  }
}

// Also the day in force when a test does not call SetToday, which is why several tests expect it
// without setting it.
constexpr RecordDate kMarch15{15, 3, 2024};
constexpr RecordDate kMarch16{16, 3, 2024};
constexpr RecordDate kNone{0, 0, 0};

// The newest session sits at index 0 and pushes the others one place older. The totals are kept
// across both: 3 + 0 correct and 1 + 2 incorrect.
TEST_F(RecordTest, SessionsMoveOlderAndTotalsCountEverySession) {
  CPlayerStat record;
  SetToday(platform::RunDate{2024, 3, 15});
  EXPECT_EQ(record.AddProgress(4, 3, 1), 1);
  SetToday(platform::RunDate{2024, 3, 16});
  EXPECT_EQ(record.AddProgress(4, 0, 2), 1);
  ExpectSessions(record, 4, {{0, 2, kMarch16}, {3, 1, kMarch15}, {0, 0, kNone}});
  EXPECT_EQ(record.GetTotalCorrect(4), 3);
  EXPECT_EQ(record.GetTotalIncorrect(4), 3);
  EXPECT_EQ(record.GetTotalCorrectByName("BLOCK_HUNT"), 3);
  EXPECT_EQ(record.GetTotalIncorrectByName("BLOCK_HUNT"), 3);
  // Other games are untouched.
  EXPECT_EQ(record.GetProgress(3), GameProgress{});
  EXPECT_EQ(record.GetProgress(5), GameProgress{});
}

// The result says whether the game exists, not whether anything was stored. Game 2 with no answers
// or a negative count returns 1 and records nothing, while -1, 17 and 1000 return 0.
TEST_F(RecordTest, SessionsWithoutAnswersAndGamesOutsideTheCatalogueRecordNothing) {
  struct Case {
    int index;
    int correct;
    int incorrect;
    int result;
  };
  const std::vector<Case> cases = {
      {2, 0, 0, 1}, {2, -3, 2, 1}, {2, 0, -1, 1}, {-1, 5, 5, 0}, {17, 5, 5, 0}, {1000, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " " << c.correct << " " << c.incorrect);
    CPlayerStat record;
    // A real session goes in first, so that an ignored call which still shifted the sessions or
    // changed the total would show.
    record.AddProgress(2, 4, 4);
    EXPECT_EQ(record.AddProgress(c.index, c.correct, c.incorrect), c.result);
    ExpectSessions(record, 2, {{4, 4, kMarch15}, {0, 0, kNone}});
    EXPECT_EQ(record.GetTotalCorrect(2), 4);
    for (int g = 0; g < kNumStatGames; ++g) {
      if (g != 2) {
        EXPECT_EQ(record.GetProgress(g), GameProgress{}) << g;
      }
    }
  }
}

// A game keeps 17 sessions, at indices 0 to 16. After 18 of them index 16 holds the second one,
// with 2 correct and 102 incorrect, while the totals still include the first: 171 and 1971.
TEST_F(RecordTest, TheEighteenthSessionDropsTheFirstButTheTotalsKeepIt) {
  CPlayerStat record;
  for (int s = 1; s <= 18; ++s) record.AddProgress(0, s, 100 + s);
  EXPECT_EQ(record.GetSessionCorrect(0, 0), 18);
  EXPECT_EQ(record.GetSessionCorrect(0, 16), 2);
  EXPECT_EQ(record.GetSessionIncorrect(0, 16), 102);
  EXPECT_EQ(record.GetTotalCorrect(0), 18 * 19 / 2);
  EXPECT_EQ(record.GetTotalIncorrect(0), 1800 + 18 * 19 / 2);
  // Out-of-range sessions and games read 0.
  EXPECT_EQ(record.GetSessionCorrect(0, 17), 0);
  EXPECT_EQ(record.GetSessionCorrect(0, -1), 0);
  EXPECT_EQ(record.GetSessionDay(17, 0), 0);
  EXPECT_EQ(record.GetTotalCorrect(17), 0);
  EXPECT_EQ(record.GetTotalIncorrect(-1), 0);
}

// The percentage is correct answers out of all answers in the session, so 3 and 1 give 75. An
// empty session would divide by zero and must read 0.0 instead, as must a game outside the table.
TEST_F(RecordTest, SessionPercent) {
  struct Case {
    int correct;
    int incorrect;
    double percent;
  };
  const std::vector<Case> cases = {{3, 1, 75.0}, {0, 4, 0.0}, {2, 0, 100.0}, {1, 2, 100.0 / 3.0}};
  for (const Case& c : cases) {
    CPlayerStat record;
    record.AddProgress(5, c.correct, c.incorrect);
    EXPECT_DOUBLE_EQ(record.GetSessionPercent(5, 0), c.percent);
  }
  CPlayerStat record;
  EXPECT_DOUBLE_EQ(record.GetSessionPercent(5, 0), 0.0);
  EXPECT_DOUBLE_EQ(record.GetSessionPercent(17, 0), 0.0);
}

// Save takes the baseline from the totals once correct and incorrect together reach 12, however
// they are split. 4 + 4 and 2 + 2 reach it over two sessions and give 6 and 6, where 6 + 5 stays
// one short.
TEST_F(RecordTest, BaselineIsTakenAtTheFirstSaveWithTwelveAnswers) {
  struct Case {
    std::vector<std::pair<int, int>> sessions;
    int startingCorrect;
    int startingIncorrect;
    RecordDate date;
  };
  const std::vector<Case> cases = {
      {{{7, 5}}, 7, 5, kMarch15},
      {{{6, 5}}, 0, 0, kNone},            // 11 answers: nothing yet
      {{{4, 4}, {2, 2}}, 6, 6, kMarch15},  // over two sessions
      {{{0, 12}}, 0, 12, kMarch15},
      {{{12, 0}}, 12, 0, kMarch15},
  };
  for (const Case& c : cases) {
    // Signed in, because the save is expected to succeed here.
    auto record = SignedIn();
    for (auto [correct, incorrect] : c.sessions) record->AddProgress(8, correct, incorrect);
    ASSERT_EQ(record->Save(), 1);
    EXPECT_EQ(record->GetStartingCorrect(8), c.startingCorrect);
    EXPECT_EQ(record->GetStartingIncorrect(8), c.startingIncorrect);
    EXPECT_EQ(record->GetStartingDate(8), c.date);
  }
}

TEST_F(RecordTest, BaselineOnceSetNeverMovesAndIsTakenEvenWithoutAPlayer) {
  CPlayerStat record;  // no player: the save itself does nothing
  record.AddProgress(8, 7, 5);
  // The baseline is taken before the save gives up for want of a player, so a result of 0 does not
  // mean that the record in memory is unchanged.
  EXPECT_EQ(record.Save(), 0);
  EXPECT_EQ(record.GetStartingCorrect(8), 7);
  SetToday(platform::RunDate{2024, 3, 16});
  // The totals are now 17 and 5 on another day. A baseline taken again would show 17 and 16 March,
  // so the checks below can tell.
  record.AddProgress(8, 10, 0);
  record.Save();
  EXPECT_EQ(record.GetStartingCorrect(8), 7);
  EXPECT_EQ(record.GetStartingIncorrect(8), 5);
  EXPECT_EQ(record.GetStartingDate(8), kMarch15);
  record.ResetToDefaults();
  EXPECT_EQ(record.GetStartingCorrect(8), 0);
}

// The first call of a pair opens a session and the opposite call fills in its other half.
// AddIncorrect with 0 opens one too, whereas AddProgress ignores a session without answers.
TEST_F(RecordTest, APairOfSingleCountsIsOneSessionWithOneDate) {
  CPlayerStat record;
  SetToday(platform::RunDate{2024, 3, 15});
  record.AddProgress(kColoringBook, 1, 0);
  SetToday(platform::RunDate{2024, 3, 16});
  // The colouring book records a finished picture this way.
  EXPECT_EQ(record.AddIncorrect(kColoringBook, 0), 1);
  EXPECT_EQ(record.AddCorrect(kColoringBook, 1), 1);
  ExpectSessions(record, kColoringBook, {{1, 0, kMarch16}, {1, 0, kMarch15}, {0, 0, kNone}});
  EXPECT_EQ(record.GetTotalCorrect(kColoringBook), 2);
  EXPECT_EQ(record.GetTotalIncorrect(kColoringBook), 0);

  // The other order pairs the same way; a lone call opens a session of its own.
  record.AddCorrect(kColoringBook, 3);
  record.AddIncorrect(kColoringBook, 4);
  // The pair of 3 and 4 is already complete, so this call starts a new session. Newest first there
  // are now four: the lone 5, the pair, 16 March and 15 March. That puts day 15 at index 3 and
  // nothing at index 4.
  record.AddIncorrect(kColoringBook, 5);
  EXPECT_EQ(record.GetSessionIncorrect(kColoringBook, 0), 5);
  EXPECT_EQ(record.GetSessionDay(kColoringBook, 3), 15);
  EXPECT_EQ(record.GetSessionDay(kColoringBook, 4), 0);

  EXPECT_EQ(record.AddCorrect(17, 1), 0);
  EXPECT_EQ(record.AddIncorrect(-1, 1), 0);
}

// Totals stop at 2147483647 and do not wrap round to negative numbers, whether the answers come
// through AddProgress or AddCorrect.
TEST_F(RecordTest, TotalsNearTheEndsOfIntDoNotOverflow) {
  auto record = SignedIn();
  // The totals are planted through the file, since reaching them by adding sessions would not be
  // practical. The text is only part of a record, but loading still takes what it can read and
  // returns 1.
  recordtest::WriteBytes(RecordFile("ANN"),
                         "#PROGRESSREPORT\n  WIMBEL'S_RHYMING_ROAD\n    #STARTINGPERCENT 0\n"
                         "\t#STARTINGDATE 0 / 0 / 0\n    #TOTALCORRECT 2147483647\n    #TOTALINCORRECT 2147483647\n");
  ASSERT_EQ(record->Load(), 1);
  EXPECT_EQ(record->GetTotalCorrect(0), 2147483647);
  record->AddProgress(0, 5, 5);
  record->AddCorrect(0, 5);
  EXPECT_EQ(record->GetTotalCorrect(0), 2147483647);
  EXPECT_EQ(record->Save(), 1);
  // Here correct plus incorrect is 4294967294, too large for an int. If that sum wrapped to -2 it
  // would fall below 12 and no baseline would be taken.
  EXPECT_EQ(record->GetStartingCorrect(0), 2147483647);
}

}  // namespace
