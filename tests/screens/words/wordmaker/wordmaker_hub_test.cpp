// The word maker from the real hub: the avatar steered onto the hall's
// door, a click opens it ("fwopen") and the game starts; the exit soldier
// walks off and the hub closes the door behind the child ("fwclose").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/screens/games/test_games.h"
#include "tests/screens/players/hub/hub_screen.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/screens/words/wordmaker/wordmaker_screen.h"

namespace wordmakertest {
namespace {

using testsupport::InOrder;
using testsupport::Script;

// The door lies two pages to the right of the hall's start.
const Script kToTheDoor = Script()
                              .Wait(1500)
                              .Steer(20, 0, 1500)
                              .Wait(1200)
                              .Steer(20, 0, 1100)
                              .Wait(1200)
                              .Steer(20, 0, 400)
                              .Wait(100)
                              .Steer(20, 0, 450)
                              .Wait(100);

class WordMakerFromHub : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn});
    WriteRecord(hubtest::kPlayer, [](CPlayerStat& record) { record.m_FWGame.hasSeenDemo = 1; });
  }
};

TEST_F(WordMakerFromHub, TheHallDoorOpensOnTheGameAndClosesBehindTheChild) {
  const auto run = Run(hubtest::IntoHub() + kToTheDoor +
                       Script().Click(320, 240).Wait(3000).Shot("game.png").Click(kSoldierX, kSoldierY).Wait(4000).Shot("door.png").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<std::string> lines;
  for (const std::string& line : DebugLogLines()) {
    if (line.find("NAVGAME") != std::string::npos || line.find("FWGAME") != std::string::npos ||
        line.find("animation") != std::string::npos) {
      lines.push_back(line);
    }
  }
  std::string log;
  for (const std::string& line : lines) log += line + "\n";
  EXPECT_TRUE(InOrder(lines, {"SpotClick - value 242", "animation flicnav\\fwopen.fls", "=== FWGAME::Start()",
                              "=== FWGAME::Release()", "NAVGAME::Start - location 5",
                              "animation flicnav\\fwclose.fls"}))
      << log;
  // The soldier's goodbye, and the game's own screen before it.
  EXPECT_GT(FirstStart("audio\\l31027.wav"), 0);
  const auto game = ReadShot("game.png");
  ASSERT_TRUE(game);
  const auto panel = game->At(ColumnCentreX(2), 200);
  EXPECT_GT(panel.r + panel.g + panel.b, 600) << "the field's light panel";
  // Back in the hall, the door's animation plays where the door is, under
  // the hall's sky.
  const auto door = ReadShot("door.png");
  ASSERT_TRUE(door);
  const auto sky = door->At(320, 60);
  EXPECT_GT(sky.r, 200);
  EXPECT_LT(sky.b, 200) << "the hall's sky, not the word maker's";
  const auto frame = door->At(285, 130);
  EXPECT_GT(std::abs(frame.r - sky.r) + std::abs(frame.g - sky.g) + std::abs(frame.b - sky.b), 60)
      << "the door's animation";
}

// In the program itself: a whole game (the debug key's auto-play) hands
// over to the colouring book, which opens on that game's picture.
TEST_F(WordMakerFromHub, AfterAWholeGameTheColouringBookOpensOnThatGamesPicture) {
  UseProgram("Wimbel2");
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_MAX_MS", "600000");
  const auto run = Run(signintest::kSkipIntroToList + Script().Key("s") + kToTheDoor +
                       Script().Click(320, 240).Wait(3000).Key("a").Wait(300000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"=== FWGAME::Start()", "FWGAME::EndGame - game 1", "FWGAME - on to 9027",
                                        "=== COLPAT::Initialize()", "COLPAT::LoadPicture - bitmap\\colpat\\pat1.jpg",
                                        "=== COLPAT::Start()"}));
  const auto record = ReadRecord(hubtest::kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FWGame.lastGamePlayed, 2);
  EXPECT_EQ(record->GetProgress(1).totalCorrect, 42);
}

}  // namespace
}  // namespace wordmakertest
