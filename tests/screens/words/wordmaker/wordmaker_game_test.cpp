// A whole game (played by the debug key): the picture shown whole, the
// buckets screen, the progress and the brain item, the record's fields,
// and the hand-over to the colouring book; back from there, the next game
// starts without the introduction. Esc with a new brain item goes to the
// colouring book again, keeping game and level.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/words/wordmaker/wordmaker_screen.h"

namespace wordmakertest {
namespace {

using testsupport::InOrder;
using testsupport::Script;

class WordMakerGame : public WordMakerRun {
 protected:
  void WriteSecondGame() {
    WriteRecord(kPlayer, [](CPlayerStat& record) {
      record.m_FWGame.hasSeenDemo = 1;
      record.m_FWGame.hasPlayedDownMessage = 1;
      record.m_FWGame.lastGamePlayed = 2;
      record.m_FWGame.lastLevelPlayed = 1;
    });
  }
};

TEST_F(WordMakerGame, AWholeGameEndsOnTheBucketsAndGoesOnToTheColouringBook) {
  // The colouring book's stand-in hands back to the word maker.
  StandIns({kGameIdSignIn, kGameIdHub, kGameIdColouringBook});
  // When the buckets screen opens: the same run, to its end.
  WriteSecondGame();
  const auto learn = Run(IntoWordMaker() + Script().Wait(500).Key("a").Wait(400000));
  ASSERT_EQ(learn.exitCode, 0) << learn.standardError << GameLog();
  const long gasp = std::max(FirstStart("audio\\gasp1.wav"), FirstStart("audio\\gasp2.wav"));
  ASSERT_GT(gasp, 0) << GameLog();

  WriteSecondGame();
  const int elapsed = 1100;  // the waits up to the debug key
  const auto run = Run(IntoWordMaker() + Script()
                                             .Wait(500)
                                             .Key("a")
                                             .Wait(static_cast<int>(gasp) - elapsed + 2500)
                                             .Shot("buckets.png")
                                             .Wait(12000)
                                             .Text(std::to_string(kGameIdWordMaker))
                                             .Key("enter")
                                             .Wait(8000)
                                             .Key("esc")
                                             .Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const auto lines = GameLines();
  EXPECT_TRUE(InOrder(lines, {"StartGame - game 2 level 1", "StartQuestion - question 6", "EndQuestion - question 6",
                              "EndGame - game 2 correct 42 wrong 0", "OpenBucketsScreen", "on to 9027",
                              "TestGame 9027 Start", "now 9027 after 9025", "END OF FWGAME::Initialize() game 3",
                              "StartGame - game 3", "a new brain item: on to the colouring book",
                              "TestGame 9027 Start"}))
      << GameLog();
  // Back from the colouring book the introduction and the welcome wait
  // are left out: the return's own line, then the game.
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "StartIntroduction"), 0);
  EXPECT_EQ(CountStarts("audio\\l31027.wav"), 1) << "the welcome of the first visit only";
  EXPECT_EQ(CountStarts("audio\\l31024.wav"), 1);
  EXPECT_GT(FirstStart("audio\\l31021.wav"), gasp);
  EXPECT_GT(gasp, FirstStart("audio\\fwjreng.wav"));

  // The buckets screen fills the screen: none of the field is left.
  const auto shot = ReadShot("buckets.png");
  ASSERT_TRUE(shot);
  const auto corner = shot->At(5, 5);
  const auto field = shot->At(ColumnCentreX(1), 120);
  EXPECT_LT(corner.r + corner.g + corner.b, 450) << "the buckets' dark ground, not the sky";
  EXPECT_LT(field.r + field.g + field.b, 600) << "not the field's light panel";

  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetProgress(1).totalCorrect, 42);
  EXPECT_EQ(record->GetProgress(1).totalIncorrect, 0);
  EXPECT_EQ(record->CountNewItems(1), 1);
  EXPECT_EQ(record->m_FWGame.lastGamePlayed, 3);
  EXPECT_EQ(record->m_FWGame.lastLevelPlayed, 2);
  EXPECT_EQ(record->m_FWGame.hasSeenDemo, 1);
  EXPECT_EQ(record->m_FWGame.hasPlayedDownMessage, 1);
}

}  // namespace
}  // namespace wordmakertest
