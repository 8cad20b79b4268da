// The crossword's other screens in the program: the demonstration a new
// player gets before the menu, the gallery of a long list of words with its
// arrows, and what a broken catalogue or a word without its picture and
// clip does.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/words/crossword/crossword_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace crosswordtest {
namespace {

using testsupport::InOrder;

class CrosswordScreens : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(kSettings, kIntroRunsSetting, -1);
    StandIns({kGameIdHub, kGameIdBrain, kGameIdCurriculum});
  }
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const testsupport::SoundEvent& event : Sounds()) names.push_back(event.name);
    return names;
  }
};

TEST_F(CrosswordScreens, ANewPlayerIsShownHowToPlayAndThenTheMenu) {
  WriteRecord("ANN");
  // The bee plays the butterfly's F; then the child plays the other F (the
  // first slot of the child's rack) on the F left at row 2, column 4.
  const auto run = Run(kToTheCrossword + Script().Wait(50000).Shot("child.png").Click(ChildSlotX(0), kSlotY) +
                       Script().Wait(200).Click(DemoCellX(3), DemoCellY(1)).Wait(14000).Shot("menu.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\L43003.WAV", "AUDIO\\L43004.WAV", "AUDIO\\L43005.WAV",
                                     "AUDIO\\L43006.WAV", "AUDIO\\L43007.WAV", "AUDIO\\L43008.WAV",
                                     "AUDIO\\L43009.WAV", "AUDIO\\L43010.WAV", "AUDIO\\L43011.WAV",
                                     "AUDIO\\L43012.WAV", "AUDIO\\L43015.WAV", "AUDIO\\L43017.WAV",
                                     "AUDIO\\L43018.WAV", "AUDIO\\L43019.WAV", "AUDIO\\L43002A.WAV"}));
  EXPECT_TRUE(InOrder(DebugLogLines(), {"StartDemonstration - racks F", "RightMove - F at 1,3", "DemoFinish",
                                        "EnterMenu"}));
  const auto record = ReadRecord("ANN");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_CrossGame.hasSeenDemo, 1);
  // Nothing of the demonstration is counted.
  EXPECT_EQ(record->GetTotalCorrect(11), 0);
  EXPECT_EQ(record->GetItemStatus(11, 0), kItemNotEarned);
  // The menu: both bubbles over the background the demonstration showed.
  const auto child = ReadShot("child.png");
  const auto menu = ReadShot("menu.png");
  ASSERT_TRUE(child && menu);
  EXPECT_GT(CountDiffering(*child, *menu, 270, 84, 490, 184), 10000);
  EXPECT_GT(CountDiffering(*child, *menu, 270, 214, 490, 314), 10000);
}

// A gallery of `count` words of the demo set, one a line.
std::string GalleryOf(int count) {
  const char* words[] = {"FAN", "FIG", "FOX", "CAT", "COW", "BUS", "BED", "SUN"};
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(words[i % 8]) + "\n";
  return text;
}

class CrosswordGallery : public CrosswordScreens {
 protected:
  // A player who has seen the demonstration and won `count` words; the
  // debug keys open the gallery from the menu ("g").
  testsupport::ProgramRun OpenGallery(int count, const Script& then) {
    SetSetting(kSettings, "#DEBUGKEYS", 1);
    WriteRecord("ANN", [](CPlayerStat& record) { record.m_CrossGame.hasSeenDemo = 1; });
    testsupport::WriteText(PlayData() / "ANN.REC" / "crossgl.dat", GalleryOf(count));
    return Run(kToTheCrossword + Script().Wait(2500).Key("g").Wait(6000) + then);
  }
};

TEST_F(CrosswordGallery, NinetyFiveWordsFitOnePageWithoutArrows) {
  // A click where the down arrow would be is a click anywhere: the menu.
  const auto run = OpenGallery(95, Script().Click(kArrowX, kArrowDownY).Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"EnterGallery", "95 words from 0", "EnterMenu"}));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "LoadGalleryPage"), 1);
  // The gallery's voice for a visit without a new picture, then the menu's.
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\L43073.WAV", "AUDIO\\L43074.WAV", "AUDIO\\L43002A.WAV"}));
}

TEST_F(CrosswordGallery, TwoHundredFiftyWordsOpenOnTheLastRowsAndScrollByARow) {
  const auto run = OpenGallery(250, Script()
                                        .Shot("last.png")
                                        .Click(kArrowX, kArrowUpY)
                                        .Wait(1500)
                                        .Shot("up.png")
                                        .Click(kArrowX, kArrowDownY)
                                        .Wait(1500)
                                        .Click(kArrowX, kArrowUpY)
                                        .Wait(1500)
                                        .Click(kArrowX, kArrowUpY)
                                        .Wait(1500)
                                        .Key("esc")
                                        .Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"250 words from 160", "250 words from 150", "250 words from 160",
                                        "250 words from 150", "250 words from 140", "EnterMenu"}));
  // At 160 the last rows show and the down arrow is hidden; a row up, it is there.
  const auto last = ReadShot("last.png");
  const auto up = ReadShot("up.png");
  ASSERT_TRUE(last && up);
  EXPECT_GT(CountDiffering(*last, *up, 290, 440, 350, 470), 200);
  EXPECT_TRUE(InOrder(SoundNames(), {"AUDIO\\L43074.WAV", "AUDIO\\L43002A.WAV"}));
}

TEST_F(CrosswordScreens, FromTheCurriculumScreenTheWayOutLeadsBackThere) {
  WriteRecord("ANN", [](CPlayerStat& record) { record.m_CrossGame.hasSeenDemo = 1; });
  // The hub's stand-in, as the curriculum screen would, sets the
  // curriculum flag before it starts the crossword; Esc in the menu leaves.
  const auto run = Run(Script().Wait(600).Key("esc").Wait(2500).Click(355, 165).Wait(600).Key("c") +
                       Script().Text(std::to_string(kGameIdCrossword)).Key("enter").Wait(4000).Key("esc").Wait(2000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"CROSSGAME::EnterMenu", "CROSSGAME::LeaveGame", "next game 9044",
                                        "TestGame 9044 Start"}));
}

TEST_F(CrosswordScreens, ABrokenCatalogueIsNamedAndTheHubTakesOver) {
  WriteRecord("ANN", [](CPlayerStat& record) { record.m_CrossGame.hasSeenDemo = 1; });
  Overlay(kCatalogue, "#LAYOUT #NUMLAYOUTS 2 #TILEWIDTH 36 #TILEHEIGHT 36\n#LAYOUT1 3 1 CAT\n#LAYOUT2 3 2 CAT CA\n");
  const auto run = Run(kToTheCrossword + Script().Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_FALSE(boxes.empty()) << run.standardError;
  EXPECT_NE(boxes[0].find("data\\cross\\english\\cross.dat: layout 2: row 2 \"CA\" is not 3 cells"),
            std::string::npos)
      << boxes[0];
  EXPECT_TRUE(InOrder(DebugLogLines(), {"CROSSGAME::Initialize", "falling back to 9045", "TestGame 9045 Start"}));
}

TEST_F(CrosswordScreens, AWordWithoutItsPictureAndClipIsStillPlayed) {
  WriteRecord("ANN", [](CPlayerStat& record) { record.m_CrossGame.hasSeenDemo = 1; });
  Overlay(kCatalogue, kCatOnly);
  UseMediaWithout({"bitmap\\cross\\cat.jpg", "audio\\cross\\lcat.wav"});
  // The loaders' messages are answered as they come, so the script keeps its times.
  const auto run = Run(Script().Answer("OK").Answer("OK").Answer("OK").Answer("OK") + kToTheCrossword +
                       Script().Wait(500).Click(kComputerBubbleX, kComputerBubbleY).Wait(12000) + kPlayCat +
                       Script().Click(StripX(0), kStripY).Wait(14000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  EXPECT_GE(testsupport::CountLinesHolding(log, "CAT.jpg"), 1);
  EXPECT_GE(testsupport::CountLinesHolding(log, "audio/cross/lCAT.wav"), 1);
  // The empty place of the picture is clicked all the same: the word is won.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"words completed 1", "MatchEnd - child 1 other 0", "EnterGallery"}));
  EXPECT_EQ(testsupport::ReadText(PlayData() / "ANN.REC" / "crossgl.dat"), "CAT\n");
}

}  // namespace
}  // namespace crosswordtest
