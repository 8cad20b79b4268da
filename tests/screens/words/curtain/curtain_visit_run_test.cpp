// The Rored Azurado's runs of a player who comes back: the choose-a-set
// screen with the finished set's letters and button, a finished set's
// button clicked again, the hint after two wrong clicks and after 20 s of
// waiting, and a change of set that needs a second click within 5 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/screens/words/curtain/curtain_screen.h"
#include "words/curtain/curtain_sounds.h"
#include "words/curtain/curtain_tables.h"

namespace curtaintest {
namespace {

using testsupport::Script;
using namespace curtain;

// A player who has seen the opening and the level 0-1 demonstration.
void BackAgain(CPlayerStat& record) {
  record.m_CurtainGame.firstTime = 0;
  record.m_CurtainGame.demo12Played = 1;
}

// The shots' region of session button `session`.
int ButtonDifference(const testsupport::PngImage& a, const testsupport::PngImage& b, int session) {
  const int x = kSessionButtonX[static_cast<size_t>(session)];
  return testsupport::DifferingPixels(a, b, x - 20, kSessionButtonY - 12, 40, 24, 60);
}

using CurtainVisitRun = CurtainRun;

TEST_F(CurtainVisitRun, ASecondVisitShowsTheFinishedSetsLettersAndItsButtonDown) {
  const Script look = kIntoTheGame + Script().Wait(4000).Shot("choose.png");
  WriteRecord(kPlayer, BackAgain);
  ASSERT_EQ(Run(look + Script().Quit()).exitCode, 0);
  const auto fresh = ReadShot("choose.png");
  ASSERT_TRUE(fresh);

  WriteRecord(kPlayer, [](CPlayerStat& record) {
    BackAgain(record);
    record.m_CurtainGame.session = 2;
    record.m_CurtainGame.sessionFini[2] = 1;
  });
  const long click = kIntoTheGameMs + 4000;
  const auto run = Run(look + ClickSession(2) + Script().Wait(4000).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto back = ReadShot("choose.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "StartShowPlayGameScreen - state 103"), 1);
  // The choose-a-set line, no opening.
  EXPECT_EQ(StartOf(kIntroClip), -1);
  EXPECT_GE(StartOf(kChooseSessionAgainClip), 0);
  // The finished set's letters are in the frame; the others stay covered.
  const Session& session = kSessionTable[2];
  for (int i = 0; i < session.count; ++i) {
    const Cell cell = session.cells[static_cast<size_t>(i)];
    EXPECT_TRUE(CellCovered(*fresh, cell.column, cell.row)) << i;
    EXPECT_FALSE(CellCovered(*back, cell.column, cell.row)) << i;
  }
  EXPECT_TRUE(CellCovered(*back, 0, 3));
  // Its button is down; the others look as they did.
  EXPECT_GT(ButtonDifference(*fresh, *back, 2), 30);
  for (const int other : {0, 1, 3, 4, 5, 6}) EXPECT_LT(ButtonDifference(*fresh, *back, other), 5) << other;
  // Clicked again, the finished set's button answers with the wrong sound
  // and the bird's "done already"; no set is dealt.
  EXPECT_TRUE(InOrderIds(SoundIds(click), {kWrongSound, kSessionDoneClip}));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "SetupNewGame"), 0);
}

// Into the third set on the choose-a-set screen; its first letter is
// asked by the time this script ends.
const Script kThirdSetAsked = kIntoTheGame + Script().Wait(5000) + ClickSession(2) + Script().Wait(5000);
constexpr long kThirdSetAskedMs = kIntoTheGameMs + 10000;

TEST_F(CurtainVisitRun, TwoWrongClicksInARowShowTheBubbleHintAtOnce) {
  const Deal deal = Probe(kThirdSetAsked, BackAgain);
  ASSERT_EQ(deal.order.size(), 7u);
  // Two cards that are not the one asked.
  const char wrong1 = deal.order[1], wrong2 = deal.order[2];
  const auto run = Run(kThirdSetAsked + Script().Shot("asked.png") + deal.Click(wrong1) + Script().Wait(4000) +
                       deal.Click(wrong2) + Script().Wait(3000).Shot("bubble.png").Wait(5000).Shot("after.png") +
                       Script().Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_TRUE(testsupport::InOrder(log, {std::string("wrong ") + wrong1 + ", 1 in a row",
                                         std::string("wrong ") + wrong2 + ", 2 in a row", "hint after two wrong"}));
  // The first wrong click is answered with "try again", the second with
  // the hint line at once.
  const long second = kThirdSetAskedMs + 4000;
  EXPECT_TRUE(InOrderIds(SoundIds(kThirdSetAskedMs), {kWrongSound, kTryAgainClip, kWrongSound, kHintClip}));
  const long hint = StartOf(kHintClip);
  EXPECT_GE(hint, second);
  EXPECT_LE(hint, second + 1000);
  // The bubble by the bird shows the asked letter, then goes.
  const auto asked = ReadShot("asked.png"), bubble = ReadShot("bubble.png"), after = ReadShot("after.png");
  ASSERT_TRUE(asked && bubble && after);
  EXPECT_GT(testsupport::DifferingPixels(*asked, *bubble, 40, 230, 90, 50, 60), 300);
  EXPECT_LT(testsupport::DifferingPixels(*asked, *after, 40, 230, 90, 50, 60), 50);
  // Beside the letter (drawn at the bubble's corner plus (37, 17)) the
  // bubble is plain: no writing of its own shows around the letter.
  int ink = 0;
  for (int y = 250; y < 280; ++y) {
    for (int x = 52; x < 140; ++x) {
      if (x >= 75 && x < 110) continue;
      const testsupport::Rgb p = bubble->At(x, y);
      ink += p.r + p.g + p.b < 300 ? 1 : 0;
    }
  }
  EXPECT_LT(ink, 10);
}

TEST_F(CurtainVisitRun, TwentySecondsOfWaitingShowTheHintAndCountAWrongAnswerOfTheSetOnly) {
  const Deal deal = Probe(kThirdSetAsked, BackAgain);
  ASSERT_EQ(deal.order.size(), 7u);
  const auto run = Run(kThirdSetAsked + Script().Shot("asked.png").Wait(22000).Shot("bubble.png").Wait(6000) +
                       ClickAllInOrder(deal, 14000) + Script().Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_EQ(testsupport::CountLinesHolding(log, "hint after the wait"), 1);
  EXPECT_EQ(testsupport::CountLinesHolding(log, "JudgeCardClick - right"), 7);
  // The wait counts against the set's level, not in the visit's answers.
  EXPECT_EQ(testsupport::CountLinesHolding(log, "finished with 1 wrong; next level 1"), 1);
  EXPECT_EQ(testsupport::CountLinesHolding(log, "ExitPlayGameScreen - correct 7 wrong 0"), 1);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 7);
  EXPECT_EQ(record->GetSessionIncorrect(kStatsIndex, 0), 0);
  const auto asked = ReadShot("asked.png"), bubble = ReadShot("bubble.png");
  ASSERT_TRUE(asked && bubble);
  EXPECT_GT(testsupport::DifferingPixels(*asked, *bubble, 40, 230, 90, 50, 60), 300);
}

TEST_F(CurtainVisitRun, ChangingTheSetTakesTwoClicksWithinFiveSecondsAndCoversTheUnfinishedSet) {
  const Deal deal = Probe(kThirdSetAsked, BackAgain);
  ASSERT_EQ(deal.order.size(), 7u);
  const Session& third = kSessionTable[2];
  Cell firstCell = kNoCell;
  for (int i = 0; i < third.count; ++i) {
    if (third.letters[static_cast<size_t>(i)] == deal.order[0] - 'A') firstCell = third.cells[static_cast<size_t>(i)];
  }
  // One letter in place, then one click on the fifth set's button: the
  // bird asks for a second; none comes within 5 s of its line, and the
  // letter is asked again. Then two clicks, the second one after the line
  // (about 4 s long).
  const Script oneLetter = kThirdSetAsked + deal.Click(deal.order[0]) + Script().Wait(14000).Shot("one.png");
  const long firstTry = kThirdSetAskedMs + 14000;
  const auto run = Run(oneLetter + ClickSession(4) + Script().Wait(15000).Shot("stayed.png") + ClickSession(4) +
                       Script().Wait(6500) + ClickSession(4) + Script().Wait(3000).Shot("changed.png").Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();
  EXPECT_TRUE(testsupport::InOrder(log, {"session 4, first click", "session 4, first click", "session 4, second click",
                                         "SetupNewGame - session 4"}));
  EXPECT_EQ(testsupport::CountLinesHolding(log, "SetupNewGame"), 2);
  EXPECT_GE(StartOf(kChangeSessionClip), firstTry);
  EXPECT_GE(StartOf(kChangeSessionClip, 1), 0) << "asked again at the second try";
  const auto one = ReadShot("one.png"), stayed = ReadShot("stayed.png"), changed = ReadShot("changed.png");
  ASSERT_TRUE(one && stayed && changed);
  // The third set's letter stays while its set does, and is covered again
  // when the fifth set is taken.
  EXPECT_FALSE(CellCovered(*one, firstCell.column, firstCell.row));
  EXPECT_FALSE(CellCovered(*stayed, firstCell.column, firstCell.row));
  EXPECT_TRUE(CellCovered(*changed, firstCell.column, firstCell.row));
  // Its button is up again, the fifth set's down.
  EXPECT_GT(ButtonDifference(*one, *changed, 2), 30);
  EXPECT_GT(ButtonDifference(*one, *changed, 4), 30);
  EXPECT_LT(ButtonDifference(*one, *stayed, 4), 5) << "the unanswered first click is undone";
}

}  // namespace
}  // namespace curtaintest
