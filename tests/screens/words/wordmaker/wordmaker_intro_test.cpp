// A new player's visit: the introduction the guide plays (clicks ignored,
// then the reminder until a click), and a first question steered column
// by column with relative mouse moves, each pair dropped into its bucket's
// column and uncovering the picture there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/screens/words/wordmaker/wordmaker_screen.h"

namespace wordmakertest {
namespace {

using testsupport::InOrder;
using testsupport::Rgb;
using testsupport::Script;

bool Near(const Rgb& a, const Rgb& b, int tolerance = 16) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class WordMakerIntro : public WordMakerRun {
 protected:
  void SetUp() override {
    WordMakerRun::SetUp();
    WriteRecord(kPlayer);
    // A slow fall leaves time to steer each pair.
    Overlay(kSettingsFile,
            "#BLOCKONTOPSPEED 5\n#NUM_OF_CORRECT_ANSWER_REQUIRED_TO_GOTO_NEXT_LEVEL 6\n"
            "#NUM_OF_CORRECT_ANSWER_REQUIRED_NOT_TO_GOTO_PREVIOUS_LEVEL 4\n#GRIDCOLOR 150 150 150\n"
            "#NORMALFALLSPEED 1.0\n");
  }
};

// The introduction plays to its end whatever is clicked; its reminder
// repeats every 30 s until a click starts the game.
const Script kIntroThenGame = IntoWordMaker() + Script()
                                                    .Wait(2000)
                                                    .Click(320, 240)
                                                    .Wait(3000)
                                                    .Click(100, 100)
                                                    .Wait(85000)
                                                    .Shot("reminded.png")
                                                    .Click(320, 240)
                                                    .Wait(7500);

TEST_F(WordMakerIntro, TheGuideShowsAnItemThenTheChildSteersAQuestion) {
  // Where the question's pairs belong: the same run with the seed, played
  // by the debug key.
  const auto learn = Run(kIntroThenGame + Script().Key("a").Wait(60000));
  ASSERT_EQ(learn.exitCode, 0) << learn.standardError;
  std::vector<int> columns = ItemColumns(GameLines());
  ASSERT_GE(columns.size(), 7u) << GameLog();
  columns.resize(7);

  // Each pair is steered from the middle column and dropped; the next one
  // falls some 6 s after a drop, for 9 s.
  Script play = kIntroThenGame;
  for (int i = 0; i < 7; ++i) {
    play.Then(SteerAndDrop(columns[i])).Wait(400).Shot("item" + std::to_string(i + 1) + ".png").Wait(8600);
  }
  play.Wait(3000).Key("esc").Wait(1000);
  WriteRecord(kPlayer);
  const auto run = Run(play);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;

  // The introduction: its lines in order, nothing started by the clicks
  // during it, the reminder twice before the click that starts the game.
  const long end = FirstStart("audio\\l31004.wav");
  ASSERT_GT(end, 0) << GameLog();
  EXPECT_GT(end, FirstStart("audio\\L31003.wav"));
  EXPECT_GT(FirstStart("audio\\L31003.wav"), FirstStart("audio\\L31002.wav"));
  EXPECT_GT(FirstStart("audio\\L31002.wav"), FirstStart("audio\\L31001.wav"));
  EXPECT_EQ(CountStarts("audio\\L31005.wav"), 2);
  EXPECT_GT(FirstStart("audio\\L31005.wav"), end + 29000);
  EXPECT_EQ(CountStarts("audio\\click.wav"), 1) << "only the click after the introduction counts";
  EXPECT_GT(FirstStart("audio\\click.wav"), FirstStart("audio\\L31005.wav"));
  const auto lines = GameLines();
  EXPECT_TRUE(InOrder(lines, {"StartIntroduction - from a click 0", "FWGAME::IntroEnd", "StartGame - game 1 level 0",
                              "StartQuestion - question 1 level 0", "EndQuestion - question 1 correct 7 level 0 -> 1",
                              "now 9045 after 9025"}))
      << GameLog();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "FWGAME::Landed"), 8) << GameLog();
  // Every pair of the question landed where it belongs at the first try.
  std::vector<int> played = ItemColumns(lines);
  played.resize(7);
  EXPECT_EQ(played, columns) << GameLog();

  // The picture shows in the columns that hold a pair and nowhere else.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const auto shot = ReadShot("item" + std::to_string(i + 1) + ".png");
    ASSERT_TRUE(shot);
    const Rgb panel = shot->At(ColumnCentreX(3), 200);
    for (int c = 0; c < 7; ++c) {
      bool landed = false;
      for (int j = 0; j <= i; ++j) landed = landed || columns[j] == c;
      EXPECT_EQ(!Near(shot->At(ColumnCentreX(c), kPictureBottomY - 10), panel), landed) << "column " << c;
    }
  }
  // The praise for a question without a fault, and the level kept.
  EXPECT_GT(FirstStart("audio\\L31016.wav"), 0);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FWGame.hasSeenDemo, 1);
  EXPECT_EQ(record->m_FWGame.hasPlayedDownMessage, 1);
  EXPECT_EQ(record->m_FWGame.lastGamePlayed, 1);
  EXPECT_EQ(record->m_FWGame.lastLevelPlayed, 1);
}

}  // namespace
}  // namespace wordmakertest
