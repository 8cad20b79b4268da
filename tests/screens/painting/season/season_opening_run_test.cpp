// The first screens of the four seasons in the whole program: a new player
// sees the opening video (clicks do not cut it short) and finds the kids of
// the seasons, where a colour button that is not the next season's rotates
// through three prompts; a returning player with no finished season is
// greeted and chooses a season, and every season then starts at its meadow.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/painting/season/season_screen.h"

namespace seasontest {
namespace {

using testsupport::Script;

TEST_F(SeasonRun, ANewPlayerSeesTheOpeningVideoThenFindsTheKidsColours) {
  WritePlayer();
  const auto run = Run(kIntoTheSeasons + Script()
                                             .Wait(1000)
                                             .Click(320, 240)  // ignored: a new player sees the whole video
                                             .Wait(34000)
                                             .Shot("kids.png")
                                             .Click(ColourButtonX(season::kSpring), kColourButtonY)
                                             .Wait(5000)
                                             .Click(ColourButtonX(season::kSpring), kColourButtonY)
                                             .Wait(3000)
                                             .Click(ColourButtonX(season::kSpring), kColourButtonY)
                                             .Wait(3000)
                                             .Click(ColourButtonX(season::kSpring), kColourButtonY)
                                             .Wait(3000)
                                             .Click(ColourButtonX(season::kSummer), kColourButtonY)
                                             .Wait(5000)
                                             .Click(ColourButtonX(season::kAutumn), kColourButtonY)
                                             .Wait(14000)
                                             .Shot("choose.png")
                                             .Key("esc")
                                             .Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(SeasonLines(), {"SEASONGAME::TimerOpeningScreen - new player",
                                                   "SEASONGAME::TimerOpeningVideoScreen - video\\season\\opening.bik",
                                                   "TestGame 9045 Start"}));
  // The video ran to its end: the kids were named after it.
  EXPECT_TRUE(testsupport::InOrder(
      SoundNames(), {Voice("42001"), Voice("42002"), Voice("42002A"), Voice("42002B"), Voice("42002C"),
                     Voice("42002D"), Voice("42006"), Voice("42003"), Voice("42004"), Voice("42005"), Voice("42007"),
                     Voice("42008"), Voice("42010")}))
      << [this] {
           std::string text;
           for (const auto& e : Sounds()) text += std::to_string(e.time) + " " + e.name + "\n";
           for (const std::string& line : SeasonLines()) text += line + "\n";
           return text;
         }();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(record->m_SeasonGame.firstTime, 1);
  EXPECT_EQ(record->GetProgress(14), GameProgress{});
}

TEST_F(SeasonRun, AReturningPlayerWithoutAFinishedSeasonIsGreetedAndChoosesASeason) {
  WritePlayer([](SeasonGameSection& s) { s.levelFini = {1, 2, 0, -1}; });
  const auto run = Run(kIntoTheSeasons + Script().Wait(15000).Shot("greeted.png").Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("video\\season\\opening.bik"), 0);
  EXPECT_TRUE(testsupport::InOrder(SoundNames(), {Voice("42009"), Voice("42010")}));
  EXPECT_EQ(CountStarts(Voice("42001")), 0) << "no kids to find";
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{0, 0, 0, 0})) << "every season restarts at its meadow";
  const auto shot = ReadShot("greeted.png");
  ASSERT_TRUE(shot);
}

}  // namespace
}  // namespace seasontest

namespace seasontest {
namespace {

TEST_F(SeasonRun, TheDebugKeysJumpThroughTheScreensAndStartANewPlayer) {
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  WritePlayer();
  // N ends the opening video, S skips the kids' naming to choosing a
  // season; after spring is chosen N ends the demonstration; P starts over
  // as a new player (the opening video again).
  const auto run = Run(kIntoTheSeasons + testsupport::Script()
                                             .Wait(2000)
                                             .Key("n")
                                             .Wait(3000)
                                             .Key("s")
                                             .Wait(8000)
                                             .Click(SeasonButtonX(season::kSpring), kSeasonButtonY)
                                             .Wait(3000)
                                             .Key("n")
                                             .Wait(8000)
                                             .Key("p")
                                             .Wait(2000)
                                             .Key("esc")
                                             .Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::string log;
  for (const std::string& line : SeasonLines()) log += line + "\n";
  EXPECT_TRUE(testsupport::InOrder(
      DebugLogLines(), {"SEASONGAME::TimerOpeningScreen - new player", "Pressed debug jump to step 99",
                      "Pressed debug jump to step 2009", "<<< clicked <SEASON BUTTON> 0",
                      "Pressed debug jump to step 2012", "Pressed <P> KEY new PLAYER",
                      "SEASONGAME::TimerOpeningScreen - new player"}))
      << log;
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_SeasonGame.levelFini, (std::array<int, 4>{-1, -1, -1, -1}));
}

}  // namespace
}  // namespace seasontest
