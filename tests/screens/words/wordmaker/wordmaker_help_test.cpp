// A pair landed wrong: the first time it comes again from the top; the
// second time the guide shows where it belongs and drops it there. A
// question with too few right answers lowers the level, and Esc leaves for
// the hub with the game and level kept.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/words/wordmaker/wordmaker_screen.h"

namespace wordmakertest {
namespace {

using testsupport::InOrder;
using testsupport::Script;

class WordMakerHelp : public WordMakerRun {
 protected:
  void SetUp() override {
    WordMakerRun::SetUp();
    // A slow fall; a question needs all seven right not to go down a level.
    Overlay(kSettingsFile,
            "#BLOCKONTOPSPEED 5\n#NUM_OF_CORRECT_ANSWER_REQUIRED_TO_GOTO_NEXT_LEVEL 8\n"
            "#NUM_OF_CORRECT_ANSWER_REQUIRED_NOT_TO_GOTO_PREVIOUS_LEVEL 7\n#GRIDCOLOR 150 150 150\n"
            "#NORMALFALLSPEED 1.0\n");
  }
  void WriteSeenDemo() {
    WriteRecord(kPlayer, [](CPlayerStat& record) {
      record.m_FWGame.hasSeenDemo = 1;
      record.m_FWGame.lastGamePlayed = 1;
      record.m_FWGame.lastLevelPlayed = 2;
    });
  }
};

TEST_F(WordMakerHelp, AnItemLandedWrongTwiceIsShownByTheGuideAndTheLevelGoesDown) {
  // The game starts by itself 10 s after the welcome; the first item's
  // column, from the same run played by the debug key.
  WriteSeenDemo();
  const auto learn = Run(IntoWordMaker() + Script().Key("a").Wait(20000));
  ASSERT_EQ(learn.exitCode, 0) << learn.standardError;
  const std::vector<int> columns = ItemColumns(GameLines());
  ASSERT_FALSE(columns.empty()) << GameLog();
  const int answer = columns[0];
  const int wrong = answer == 0 ? 1 : answer - 1;

  WriteSeenDemo();
  const auto run = Run(IntoWordMaker() + Script().Wait(18000) + SteerAndDrop(wrong) + Script().Wait(12000) +
                       SteerAndDrop(wrong) + Script().Wait(26000).Key("a").Wait(60000) +
                       Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::string wrongLanding = " column " + std::to_string(wrong) + " answer " + std::to_string(answer);
  const std::string rightLanding = " column " + std::to_string(answer) + " answer " + std::to_string(answer);
  const auto lines = GameLines();
  EXPECT_TRUE(InOrder(lines, {"StartGame - game 1 level 2", wrongLanding, wrongLanding, "FWGAME::StartDemonstration",
                              rightLanding, "EndQuestion - question 1 correct 6 level 2 -> 1", "now 9045 after 9025"}))
      << GameLog();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "FWGAME::StartDemonstration"), 1) << GameLog();

  // The first wrong landing says so; the second, at the top level, has the
  // guide's help announced, then the answer said and shown.
  const long again = FirstStart("audio\\L31010.wav");
  ASSERT_GT(again, 0);
  EXPECT_GT(FirstStart("audio\\L31006.wav"), again);
  EXPECT_GT(FirstStart("audio\\L31020.wav"), FirstStart("audio\\L31006.wav"));
  EXPECT_EQ(CountStarts("audio\\L31007.wav"), 0) << "the lower levels' line";
  EXPECT_GT(FirstStart("audio\\L31008.wav"), FirstStart("audio\\L31020.wav"));
  EXPECT_GT(FirstStart("audio\\L31009.wav"), FirstStart("audio\\L31008.wav"));
  EXPECT_EQ(CountStarts("audio\\L31010.wav"), 1);
  EXPECT_GT(FirstStart("audio\\L31017.wav"), FirstStart("audio\\L31009.wav")) << "the level going down";

  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FWGame.lastGamePlayed, 1);
  EXPECT_EQ(record->m_FWGame.lastLevelPlayed, 1);
  // Nothing is counted before a game ends.
  EXPECT_EQ(record->GetProgress(1).totalCorrect + record->GetProgress(1).totalIncorrect, 0);
}

}  // namespace
}  // namespace wordmakertest
