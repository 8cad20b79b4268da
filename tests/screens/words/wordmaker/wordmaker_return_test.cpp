// Back in the word maker from the colouring book or the brain screen: the
// stored game and level go on, without the welcome or the introduction; a
// stored game or level out of range starts again at game 1, level 0.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/words/wordmaker/wordmaker_screen.h"

namespace wordmakertest {
namespace {

using testsupport::InOrder;
using testsupport::Script;

TEST_F(WordMakerRun, AReturnGoesOnWithTheStoredGameAndLevel) {
  StandIns({kGameIdSignIn, kGameIdHub, kGameIdColouringBook});
  const std::string hub = std::to_string(kGameIdHub);
  const std::string wordMaker = std::to_string(kGameIdWordMaker);
  // From the hub's stand-in: to the colouring book's stand-in, which hands
  // back; or to the brain screen with the word maker as the game after it.
  const Script fromColouringBook =
      Script().Text(std::to_string(kGameIdColouringBook)).Key("enter").Wait(300).Text(wordMaker).Key("enter");
  const Script fromBrain =
      Script().Text(wordMaker).Key("a").Text(std::to_string(kGameIdBrain)).Key("enter").Wait(2000) +
      braintest::LeaveTheBrainScreen();
  struct Case {
    const char* what;
    Script way;
    int storedGame, storedLevel;
    std::string expected;  // the word maker's start
    // The brain screen is left with Esc pressed until it has gone: the
    // last presses reach the word maker before its game starts.
    bool playsOn;
  };
  const Case cases[] = {
      {"from the colouring book", fromColouringBook, 4, 2, "game 4 level 2 fresh 0", true},
      {"from the brain screen", fromBrain, 3, 1, "game 3 level 1 fresh 0", false},
      {"values out of range", fromColouringBook, 7, 5, "game 1 level 0 fresh 0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRecord(kPlayer, [&c](CPlayerStat& record) {
      record.m_FWGame.hasSeenDemo = 1;
      record.m_FWGame.lastGamePlayed = c.storedGame;
      record.m_FWGame.lastLevelPlayed = c.storedLevel;
    });
    const auto run = Run(Script().Wait(300).Key("l").Text(hub).Key("enter").Wait(300) + c.way +
                         Script().Wait(4000).Key("esc").Wait(1000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::string game = c.expected.substr(0, c.expected.find(" fresh"));
    EXPECT_NE(DebugLog().find("END OF FWGAME::Initialize() " + c.expected), std::string::npos) << GameLog();
    EXPECT_EQ(testsupport::CountLinesHolding(GameLines(), "StartIntroduction"), 0) << GameLog();
    EXPECT_EQ(CountStarts("audio\\l31027.wav"), 0);
    if (!c.playsOn) continue;
    EXPECT_TRUE(InOrder(GameLines(), {"StartGame - " + game, "StartQuestion - question 1"})) << GameLog();
    EXPECT_EQ(CountStarts("audio\\l31024.wav"), 1);
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ("game " + std::to_string(record->m_FWGame.lastGamePlayed) + " level " +
                  std::to_string(record->m_FWGame.lastLevelPlayed),
              game)
        << "Esc keeps them";
  }
}

}  // namespace
}  // namespace wordmakertest
