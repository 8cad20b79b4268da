// Matches of the crossword in the program: against the bee, won and left
// through the brain screen; two players; a first and a later wrong move;
// the sparkle of a won picture.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/words/crossword/crossword_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace crosswordtest {
namespace {

using testsupport::InOrder;
using testsupport::ReadText;

class CrosswordMatch : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(kSettings, kIntroRunsSetting, -1);
    StandIns({kGameIdHub, kGameIdCurriculum});
    Overlay(kCatalogue, kCatOnly);
    WriteRecord("ANN", [](CPlayerStat& record) { record.m_CrossGame.hasSeenDemo = 1; });
  }

  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const testsupport::SoundEvent& event : Sounds()) names.push_back(event.name);
    return names;
  }

  static const Script kStartAgainstTheBee;
};

const Script CrosswordMatch::kStartAgainstTheBee =
    kToTheCrossword + Script().Wait(500).Click(kComputerBubbleX, kComputerBubbleY).Wait(12000);

TEST_F(CrosswordMatch, AWonMatchIsRecordedShownInTheGalleryAndLeftThroughTheBrainScreen) {
  const auto run = Run(kStartAgainstTheBee + kPlayCat + Script().Click(StripX(0), kStripY).Wait(14000) +
                       Script().Shot("gallery.png").Key("esc").Wait(3000).Key("esc").Wait(2000) +
                       braintest::LeaveTheBrainScreen());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;

  // The bee had nothing to play and passed; the child's three letters
  // went down, the picture was asked for and taken, the match ended, the
  // gallery showed it.
  const auto log = DebugLogLines();
  EXPECT_TRUE(InOrder(log, {"StartMatch - mode 1", "racks ACT ...", "an empty rack passes", "RightMove - A",
                            "RightMove - C", "RightMove - T", "words completed 1", "MatchEnd - child 1 other 0",
                            "EnterGallery", "EnterMenu", "LeaveGame", "=== BRAINGAME::Start()",
                            "TestGame 9045 Start"}));
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\L43030B.WAV", "AUDIO\\L43031.WAV", "AUDIO\\CROSS\\LCAT.WAV",
                                     "AUDIO\\CRPAUSE.WAV", "AUDIO\\L43066.WAV", "AUDIO\\L43069.WAV",
                                     "AUDIO\\CRLID.WAV", "AUDIO\\L43074.WAV", "AUDIO\\L43002A.WAV"}));

  EXPECT_EQ(ReadText(PlayData() / "ANN.REC" / "crossgl.dat"), "CAT\n");
  const auto record = ReadRecord("ANN");
  ASSERT_NE(record, nullptr);
  // Three right letters and the right picture; the brain's item of the
  // crossword, earned and then shown by the brain screen.
  EXPECT_EQ(record->GetTotalCorrect(11), 4);
  EXPECT_EQ(record->GetTotalIncorrect(11), 0);
  EXPECT_EQ(record->GetItemStatus(11, 0), kItemSeen);
  const CrossGameSection& cross = record->m_CrossGame;
  // No wrong answer: the letter level goes up (from the record's 2) and
  // is announced next time; the one layout comes round again.
  EXPECT_EQ(cross.lastLevelPlayed, 3);
  EXPECT_EQ(cross.justChangedLevel, 1);
  EXPECT_EQ(cross.lastSectionPlayed, 1);
  EXPECT_EQ(cross.numConsecutiveWins, 1);
  EXPECT_EQ(cross.numConsecutiveLoss, 0);
  EXPECT_EQ(cross.hasLostPreviously, 0);
  EXPECT_EQ(cross.lastDifficulty, 1);
  EXPECT_EQ(cross.lastFirstTurnPlayer, 1);
}

TEST_F(CrosswordMatch, AFirstWrongMoveIsExplainedAndALaterOneShownByTheBee) {
  const auto run = Run(kStartAgainstTheBee +
                       Script()
                           // A on the C, then on the T.
                           .Click(ChildSlotX(0), kSlotY)
                           .Click(CellX(3, 0), kOneRowCellY)
                           .Wait(12000)
                           .Click(CellX(3, 2), kOneRowCellY)
                           .Wait(16000)
                           .Key("esc")
                           .Wait(2000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\L43020.WAV", "AUDIO\\CROSS\\LA.WAV", "AUDIO\\L43021.WAV",
                                     "AUDIO\\CROSS\\LC.WAV", "AUDIO\\L43022.WAV",
                                     // The second time: the bee shows the A's
                                     // cell, by the letter level (2).
                                     "AUDIO\\L43045.WAV", "AUDIO\\L43047.WAV", "AUDIO\\L43025.WAV"}));
  EXPECT_EQ(CountStarts("audio\\l43020.wav"), 1);
  // Leaving in the middle of the match keeps the two wrong answers.
  const auto record = ReadRecord("ANN");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetTotalIncorrect(11), 2);
  EXPECT_EQ(record->GetTotalCorrect(11), 0);
  EXPECT_NE(DebugLog().find("TestGame 9045 Start"), std::string::npos);
}

TEST_F(CrosswordMatch, AWonPictureSparklesOverTheChildsStack) {
  // The word is spoken (about a second), then the sparkle plays for half a
  // second over the stack, left of the soldier.
  Script sparkle;
  for (int i = 0; i < 6; ++i) sparkle.Wait(100).Shot("s" + std::to_string(i) + ".png");
  const auto run = Run(kStartAgainstTheBee + kPlayCat + Script().Shot("strip.png").Click(StripX(0), kStripY) +
                       Script().Wait(900) + sparkle + Script().Wait(1500).Shot("stack.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto strip = ReadShot("strip.png");
  const auto stack = ReadShot("stack.png");
  ASSERT_TRUE(strip && stack);
  int sparkling = 0;
  for (int i = 0; i < 6; ++i) {
    const auto shot = ReadShot("s" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot) << i;
    sparkling += CountDiffering(*shot, *strip, 0, 364, 68, 424) > 600 ? 1 : 0;
  }
  EXPECT_GE(sparkling, 2);
  // The picture left the strip for the stack, whose bottom is at y 410.
  EXPECT_GT(CountDiffering(*strip, *stack, 0, 0, 56, 76), 2000);
  EXPECT_GT(CountDiffering(*strip, *stack, 23, 378, 63, 410), 600);
}

TEST_F(CrosswordMatch, TheBeeTakesTheWordItCompletesAndATieIsTheChildsLoss) {
  // CAT and SUN, dealt as for two players: the child A C S, the bee N T U,
  // the strip SUN, CAT. With no switch on the bee plays the last cell it
  // can: N, then U, which finishes SUN; the child finishes CAT.
  Overlay(kCatalogue, kCatAndSun);
  auto move = [](int slot, int cell, int wait) {
    return Script().Click(ChildSlotX(slot), kSlotY).Wait(100).Click(CellX(7, cell), kOneRowCellY).Wait(wait);
  };
  const auto run = Run(kToTheCrossword + Script().Wait(500).Click(kComputerBubbleX, kComputerBubbleY).Wait(20000) +
                       move(2, 4, 27000) + move(0, 1, 14000) + move(0, 0, 5000) +
                       Script().Click(StripX(1), kStripY).Wait(16000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"racks ACS NTU strip SUN CAT", "CrossBestMove - N", "RightMove - S",
                                        "CrossBestMove - U", "words completed 1", "RightMove - A",
                                        "CrossBestMove - T", "RightMove - C", "words completed 1",
                                        "MatchEnd - child 1 other 1"}));
  // The bee's word: named, pointed at, spoken, taken with the sparkle; its
  // first picture has a line of its own. Then a tie with the bee.
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\CROSS\\LSUN.WAV", "AUDIO\\CROSS\\LSUN.WAV", "AUDIO\\CRPAUSE.WAV",
                                     "AUDIO\\L43040A.WAV", "AUDIO\\CROSS\\LCAT.WAV", "AUDIO\\L43064.WAV"}));
  const auto record = ReadRecord("ANN");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_CrossGame.numConsecutiveLoss, 1);
  EXPECT_EQ(record->m_CrossGame.hasLostPreviously, 1);
  EXPECT_EQ(record->m_CrossGame.numConsecutiveWins, 0);
  EXPECT_EQ(ReadText(PlayData() / "ANN.REC" / "crossgl.dat"), "CAT\n");
}

class CrosswordTwoPlayers : public CrosswordMatch {
 protected:
  void SetUp() override {
    CrosswordMatch::SetUp();
    Overlay(kCatalogue, kCatAndSun);
  }
};

TEST_F(CrosswordTwoPlayers, BothSidesPlayAndOnlyTheChildsAnswersCount) {
  // The deal of seed 7 (the debug log's racks and strip): the child A C S,
  // the butterfly N T U; the strip SUN, CAT. The butterfly goes first and
  // finishes SUN, the child finishes CAT: a tie.
  auto move = [](int slotX, int cell) {
    return Script().Click(slotX, kSlotY).Wait(100).Click(CellX(7, cell), kOneRowCellY).Wait(6000);
  };
  const Script takePicture = Script().Wait(1500).Click(StripX(0), kStripY).Wait(100).Click(StripX(1), kStripY);
  const auto run = Run(kToTheCrossword + Script().Wait(500).Click(kTwoPlayerBubbleX, kTwoPlayerBubbleY).Wait(9000) +
                       move(OtherSlotX(0), 6) + move(ChildSlotX(2), 4) + move(OtherSlotX(0), 2) +
                       move(ChildSlotX(0), 1) + move(OtherSlotX(0), 5) + takePicture + Script().Wait(6000) +
                       move(ChildSlotX(0), 0) + takePicture +
                       Script().Wait(16000).Key("esc").Wait(3000).Key("esc").Wait(2000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  EXPECT_TRUE(InOrder(log, {"StartMatch - mode 2", "racks ACS NTU strip SUN CAT", "RightMove - N", "RightMove - S",
                            "RightMove - T", "RightMove - A", "RightMove - U", "words completed 1",
                            "RightMove - C", "words completed 1", "MatchEnd - child 1 other 1", "EnterGallery"}));
  // The butterfly's turn first; the end of a two-player match; a tie.
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\L43030B.WAV", "AUDIO\\CROSS\\LSUN.WAV", "AUDIO\\CROSS\\LCAT.WAV",
                                     "AUDIO\\L43063.WAV", "AUDIO\\L43065.WAV"}));
  const auto record = ReadRecord("ANN");
  ASSERT_NE(record, nullptr);
  // The child's three letters and picture; the butterfly's are not counted.
  EXPECT_EQ(record->GetTotalCorrect(11), 4);
  EXPECT_EQ(record->GetTotalIncorrect(11), 0);
  EXPECT_EQ(testsupport::ReadText(PlayData() / "ANN.REC" / "crossgl.dat"), "CAT\n");
  const CrossGameSection& cross = record->m_CrossGame;
  // A two-player match moves no run of results.
  EXPECT_EQ(cross.numConsecutiveWins, 0);
  EXPECT_EQ(cross.numConsecutiveLoss, 0);
  EXPECT_EQ(cross.lastDifficulty, 1);
  EXPECT_EQ(cross.lastFirstTurnPlayer, 3);
}

}  // namespace
}  // namespace crosswordtest
