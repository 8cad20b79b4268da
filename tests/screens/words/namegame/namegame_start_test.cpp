// The name game's start and its ways out: a returning player's opening
// (the continent index outside the list plays the first continent), Esc to
// the brain screen or back to the hub, a data file with a letter no name
// begins with, and media the set lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/words/namegame/namegame_screen.h"

namespace nametest {
namespace {

using testsupport::Script;

class NameStart : public NameRun {
 protected:
  void WriteReturningPlayer(int continent, bool newItem = false) {
    WriteRecord(kPlayer, [continent, newItem](CPlayerStat& record) {
      record.m_NameGame.firstTimePlaying = 0;
      record.m_NameGame.hasSeenSecondDemo = 1;
      record.m_NameGame.continentIndex = continent;
      if (newItem) record.AwardBrainItem(13);
    });
  }
};

TEST_F(NameStart, AContinentIndexOutsideTheListPlaysTheFirstContinent) {
  for (const int index : {0, 9, 1}) {
    SCOPED_TRACE(index);
    WriteReturningPlayer(index);
    const auto run = Run(IntoTheNameGame() + Script().Wait(16000).Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::InOrder(GameLines(), {"continent 1 #ISLAND areas 3", "PortraitPrompt - area ALPS",
                                                   "LeaveByExitMessage", "TestGame 9045 Start"}))
        << GameLog();
    // The opening, then after 13 s the island's own voice and the first prompt.
    const long opening = FirstStart("audio\\a45001.wav");
    const long intro = FirstStart("audio\\name\\intro1.wav");
    EXPECT_GE(opening, 0);
    EXPECT_GE(intro - opening, 12900);
    EXPECT_EQ(CountStarts("audio\\a45002.wav"), 0);
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_NameGame.continentIndex, index);
  }
}

TEST_F(NameStart, EscGoesToTheBrainScreenWithANewItemElseBackToTheHub) {
  struct Case {
    bool newItem;
    const char* leave;
    const char* next;
  };
  const Case cases[] = {{true, "NAMEGAME::GoToBrainScreen", "BRAINGAME::Start"},
                        {false, "NAMEGAME::LeaveByExitMessage", "TestGame 9045 Start"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newItem);
    WriteReturningPlayer(2, c.newItem);
    const auto run = Run(IntoTheNameGame() + Script().Wait(3000).Key("esc").Wait(1500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::InOrder(GameLines(), {"continent 2 #VALLEY areas 5", c.leave, c.next})) << GameLog();
  }
}

// The moth rests beside the soldier: it hides none of him, and a click on
// any part of it reaches the moth.
TEST_F(NameStart, AClickOnTheMothInTheOpeningStartsTheFirstDemonstration) {
  WriteReturningPlayer(1);
  const auto run = Run(IntoTheNameGame() + Script().Wait(1000).Shot("home.png").Click(kMothHome.x, kMothHome.y) +
                       Script().Wait(1500).Click(76, 386).Wait(12000).Shot("away.png").Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The first click comes before clicks are taken (2 s), the second, on the
  // moth's top left corner, starts it.
  EXPECT_EQ(testsupport::CountLinesHolding(GameLines(), "NAMEGAME::FirstDemo"), 1) << GameLog();
  EXPECT_GE(FirstStart("audio\\a45003.wav"), 0);
  // The soldier looks the same with the moth at home and away with the
  // demonstration; the moth's home shows it there.
  const auto home = ReadShot("home.png");
  const auto away = ReadShot("away.png");
  ASSERT_TRUE(home && away);
  EXPECT_LT(testsupport::DifferingPixels(*home, *away, 0, 360, 60, 118, 30), 20);
  EXPECT_GT(testsupport::DifferingPixels(*home, *away, 70, 380, 64, 64, 30), 1000);
}

TEST_F(NameStart, ALetterWithoutANameIsReportedAndTheChildGoesBack) {
  std::string data = DemoData(kNameData);
  const std::string area = "2 b BAY bay.jpg 0 100 b c a";
  ASSERT_NE(data.find(area), std::string::npos);
  data.replace(data.find(area), area.size(), "2 z BAY bay.jpg 0 100 z c a");
  Overlay(kNameData, data);
  WriteReturningPlayer(1);
  const auto run = Run(IntoTheNameGame() + Script().Answer("OK").Wait(2000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = Messages();
  ASSERT_EQ(boxes.size(), 1u) << GameLog();
  EXPECT_NE(boxes[0].find("name.dat cannot be used as it stands"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("#ISLAND"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("has no name for the letter z"), std::string::npos) << boxes[0];
  EXPECT_TRUE(testsupport::InOrder(GameLines(), {"NAMEGAME::LeaveOnFailure", "TestGame 9045 Start"})) << GameLog();
  EXPECT_EQ(CountStarts("audio\\a45001.wav"), 0);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_NameGame.continentIndex, 1);
  EXPECT_EQ(record->CountNewItems(13), 0);
  EXPECT_EQ(record->GetTotalCorrect(13), 0);
}

TEST_F(NameStart, TheFirstDemonstrationOnASmallIslandVisitsOnlyTheAreasThereAre) {
  struct Case {
    int areas;
    const char* asked;
    std::vector<std::string> removed;  // area records taken out of the island
  };
  const Case cases[] = {
      {1, "COASTLINE", {"1 a ALPS alps.jpg 0 0 a b c audio\\name\\alps.wav 0\n", "2 b BAY bay.jpg 0 100 b c a audio\\name\\bay.wav 0\n"}},
      {2, "ALPS", {"2 b BAY bay.jpg 0 100 b c a audio\\name\\bay.wav 0\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.areas);
    std::string data = DemoData(kNameData);
    data.replace(data.find("#NUMAREAS 3"), 11, "#NUMAREAS " + std::to_string(c.areas));
    for (const std::string& line : c.removed) {
      ASSERT_NE(data.find(line), std::string::npos) << line;
      data.erase(data.find(line), line.size());
    }
    Overlay(kNameData, data);
    WriteRecord(kPlayer);
    const auto run = Run(IntoTheNameGame() + Script().Wait(60000).Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(Messages().empty()) << GameLog();
    EXPECT_TRUE(testsupport::InOrder(GameLines(), {"NAMEGAME::FirstDemo", std::string("PortraitPrompt - area ") + c.asked}))
        << GameLog();
    // An island of two has one other area to visit, one of one none; the
    // asked area is visited on both, and nothing is missed.
    EXPECT_EQ(CountStarts("audio\\a45009.wav"), c.areas - 1);
    EXPECT_EQ(CountStarts("audio\\a45010.wav"), 0);
    EXPECT_EQ(CountStarts("audio\\a45011.wav"), 1);
  }
}

// An area whose value the mask does not hold: the first demonstration
// cannot find where to fly for it, says so for its x and its y once, names
// the mask, and goes on to the areas it can find.
TEST_F(NameStart, AnAreaTheMaskLacksIsNamedOnceInTheFirstDemonstration) {
  struct Case {
    const char* area;        // its record in the island
    const char* damaged;     // with a value the mask does not hold
    int visited;             // other areas the moth visits
  };
  const Case cases[] = {
      {"3 c COASTLINE", "9 c COASTLINE", 1},  // the second other area
      {"2 b BAY", "9 b BAY", 1},              // the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged);
    std::string data = DemoData(kNameData);
    ASSERT_NE(data.find(c.area), std::string::npos);
    data.replace(data.find(c.area), std::string(c.area).size(), c.damaged);
    Overlay(kNameData, data);
    WriteRecord(kPlayer);
    Script script = IntoTheNameGame();
    for (int i = 0; i < 30; ++i) script.Wait(2000).Move(600 - i % 2, 20);
    const auto run = Run(script.Key("esc").Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto boxes = Messages();
    ASSERT_EQ(boxes.size(), 2u) << run.standardError;
    EXPECT_NE(boxes[0].find("Can't find wrong letter x pos"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find("Can't find wrong letter y pos"), std::string::npos) << boxes[1];
    for (const std::string& box : boxes) EXPECT_NE(box.find("bitmap\\name\\mask1.png"), std::string::npos) << box;
    EXPECT_TRUE(testsupport::InOrder(GameLines(), {"NAMEGAME::FirstDemo", "PortraitPrompt - area ALPS"})) << GameLog();
    EXPECT_EQ(CountStarts("audio\\a45009.wav") + CountStarts("audio\\a45010.wav"), c.visited);
    EXPECT_EQ(CountStarts("audio\\a45011.wav"), 1);
  }
}

TEST_F(NameStart, MissingMediaAreReportedAndPlayGoesOn) {
  struct Case {
    const char* missing;
    Script script;
    const char* goesOn;
  };
  // A missing area picture at the start; the map stage's last video at the
  // end of the island, which then counts as ended.
  const Case cases[] = {
      {"bitmap\\name\\bay.jpg", IntoTheNameGame() + Script().Answer("OK").Wait(60000), "PortraitPrompt - area ALPS"},
      {"video\\b.bik", PlayTheIsland() + Script().Answer("OK").Wait(8000), "EndOfContinent - continent 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    WriteRecord(kPlayer);
    UseMediaWithout(c.missing);
    const auto run = Run(c.script);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto boxes = Messages();
    ASSERT_EQ(boxes.size(), 1u) << GameLog();
    // The box names the file the program looked for.
    const std::string file = std::string(c.missing).substr(std::string(c.missing).rfind('\\') + 1);
    EXPECT_NE(boxes[0].find(file), std::string::npos) << boxes[0];
    EXPECT_TRUE(testsupport::InOrder(GameLines(), {c.goesOn})) << GameLog();
  }
}

}  // namespace
}  // namespace nametest
