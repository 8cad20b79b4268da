// A damaged composit.dat: one message naming the file and its fault, the
// scenes it could not read left off the board, and a board left without a
// scene goes back to the hub by itself instead of asking for a click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/painting/composit/composit_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/run_results.h"

namespace composittest {
namespace {

using testsupport::InOrder;

class CompositBadData : public CompositRun {
 protected:
  void SetUp() override {
    CompositRun::SetUp();
    // Scenes 1 and 2 open, so a board with them has a picture to click.
    WriteRewards({3, 3, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {"ELECTRONIC_COLORING_BOOK", "TALKING_HEADS"});
  }
  // The first line of each message the run showed, as the debug log has it.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    for (const std::string& line : DebugLogLines()) {
      if (line.rfind("message box: ", 0) == 0) boxes.push_back(line);
    }
    return boxes;
  }
};

// The demo's file with every number (a word of digits, signed or not) made `number`.
std::string EveryNumber(const std::string& text, const std::string& number) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find_first_of(" \t\r\n", at);
    const std::string word = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const size_t digits = word.find_first_not_of("+-") == std::string::npos ? 0 : word.find_first_not_of("+-");
    const bool isNumber = !word.empty() && digits <= 1 && word.find_first_not_of("0123456789", digits) == std::string::npos;
    out += isNumber ? number : word;
    if (end == std::string::npos) break;
    out += text[end];
    at = end + 1;
  }
  return out;
}

TEST_F(CompositBadData, ABoardWithoutAScenePutsNoPromptUpAndTheGameGoesBackToTheHub) {
  const std::string demo = DemoData(kData);
  ASSERT_FALSE(demo.empty());
  struct Case {
    const char* name;
    std::string text;
    const char* fault;
  };
  const Case cases[] = {
      {"empty", "", "the tag #LEFTX is missing"},
      {"random", testsupport::RandomBytes(2000, 80), "the tag #LEFTX is missing"},
      {"every number 99999", EveryNumber(demo, "99999"), "#LEFTX is 99999, outside 0 to 639"},
      {"every number -7", EveryNumber(demo, "-7"), "#LEFTX is -7, outside 0 to 639"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay(kData, c.text);
    const auto run = Run(IntoTheGame() + Script().Answer("OK").Wait(3000).Shot("board.png").Wait(3000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(Boxes(), std::vector<std::string>{"message box: The data file composit.dat cannot be used as it stands: " +
                                                std::string(c.fault) + "."});
    // No welcome, no status voice, no home taking clicks: straight back.
    EXPECT_TRUE(InOrder(GameLines(), {"LeaveEmptyBoard", "COMPOSITIONGAME - leaving with 9024", "TestGame 9045 Start"}))
        << GameLog();
    EXPECT_EQ(Logged("COMPOSITIONGAME::EnterHome"), 0);
    EXPECT_EQ(CountStarts("audio\\p47001.wav"), 0);
    // The hub's stand-in, one colour, is what shows by then: the board's
    // panel is gone.
    const auto board = ReadShot("board.png");
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->At(320, 193) == board->At(5, 5)) << "the story board is still shown";
    // The child's record is as it was.
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_Composition.pictureStatus, (std::array<int, 6>{1, 1, 0, 0, 0, 0}));
  }
}

TEST_F(CompositBadData, TheScenesThatCanBeReadStayOnTheBoardAndPlay) {
  const std::string demo = DemoData(kData);
  const size_t sceneTwo = demo.find("#SCENE2");
  struct Case {
    const char* name;
    std::string text;
    const char* fault;
    int leftOut;  // a slot whose scene is open but off the board
    int next;     // the open slot that is now the next to build
  };
  const Case cases[] = {
      // Cut inside scene 2's critic: scene 1 stays, 2 to 6 go.
      {"cut", demo.substr(0, demo.find("#INTROVOICE", sceneTwo)), "the tag #SCENE2 #INTROVOICE is missing", 1, 0},
      // Scene 1's icon off the screen: scene 2, open too, becomes the next.
      {"an icon off the screen",
       demo.substr(0, demo.find("90 80")) + "99999 80" + demo.substr(demo.find("90 80") + 5),
       "#SCENE1 #HOME x is 99999, outside 0 to 639", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay(kData, c.text);
    const auto run = Run(IntoTheGame() + Script().Answer("OK").Wait(14000).Shot("home.png") +
                         ClickAt(HomeIcon(c.leftOut), 1500) + ClickAt(HomeIcon(c.next), 3000) +
                         Script().Key("esc").Wait(4000).Key("esc").Wait(800));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(Boxes(), std::vector<std::string>{"message box: The data file composit.dat cannot be used as it stands: " +
                                                std::string(c.fault) + "."});
    const std::string next = "scene " + std::to_string(c.next + 1);
    EXPECT_EQ(Logged("HomeClick - scene " + std::to_string(c.leftOut + 1)), 0) << GameLog();
    EXPECT_TRUE(InOrder(GameLines(), {"HomeClick - " + next + " frame 1", "StartScene - " + next, "EnterFreshHome"}))
        << GameLog();
    // The next scene's icon is the yellow one; the left-out one's place
    // shows the panel between the rows of icons.
    const auto home = ReadShot("home.png");
    ASSERT_TRUE(home);
    EXPECT_GT(CountNear(*home, HomeIcon(c.next).x - 50, HomeIcon(c.next).y - 30, 20, 10, 250, 220, 40), 150);
    EXPECT_TRUE(home->At(HomeIcon(c.leftOut).x, HomeIcon(c.leftOut).y) == home->At(HomeIcon(c.leftOut).x, 193))
        << "the left-out icon is still drawn";
  }
}

}  // namespace
}  // namespace composittest
