// The letter matching on damaged data: an unreadable path file keeps the
// child in the hub with a message and the record as it was, and a group
// animation of three frames does not hold up the end of a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/tools/flic_writer.h"
#include "tests/screens/words/lettermatch/match_screen.h"

namespace matchtest {
namespace {

using testsupport::Script;

TEST_F(MatchRun, AnUnreadablePathFileLeavesTheChildInTheHubWithAMessageAndTheRecordIntact) {
  const Prepare back = [](CPlayerStat& record) {
    record.m_MatchGame = MatchGameSection{0, 103, 3, 2, 1};
    record.AddProgress(kStatsIndex, 4, 2);
  };
  for (const std::string& text : {std::string("4 50\nBo 1 101\n1 2\n"), std::string("4 50\nBo 1 2 1 2 3 4\n")}) {
    SCOPED_TRACE(text);
    Overlay("data\\match\\chic.dat", text);
    WriteRecord(kPlayer, back);
    const auto run = Run(kIntoTheGame + Script().Wait(3000).Quit());
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> boxes = testsupport::MessageBoxTexts(run.standardError);
    // The file's own message first; the game factory reports the failure after it.
    ASSERT_GE(boxes.size(), 1u) << run.standardError;
    EXPECT_NE(boxes[0].find("data\\match\\chic.dat"), std::string::npos) << boxes[0];
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"=== MATCHGAME::Initialize()", "TestGame 9045 Start"}));
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "MATCHGAME::Start()"), 0);
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_MatchGame, (MatchGameSection{0, 103, 3, 2, 1}));
    EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 4);
    EXPECT_EQ(record->GetTotalIncorrect(kStatsIndex), 2);
  }
}

TEST_F(MatchRun, AGroupAnimationOfThreeFramesDoesNotHoldUpTheEndOfAGame) {
  demotools::FlicWriter writer(40, 30);
  demotools::FlicPalette palette;
  palette[1] = {250, 200, 40};
  for (int i = 0; i < 3; ++i) writer.AddFrame(demotools::FlicPicture(40 * 30, static_cast<uint8_t>(i % 2)), palette);
  const std::vector<uint8_t> flc = writer.Finish();
  UseMediaDamaging("flic\\match\\chicks.flc", std::string(flc.begin(), flc.end()));
  // The apples' game (the bird offers no demonstration there), every pair right.
  const Prepare back = [](CPlayerStat& record) { record.m_MatchGame = MatchGameSection{0, 103, 1, 0, 0}; };
  const Script all = AnswerRight(kIntoTheGame + Script().Wait(15000), 7, 0, back) + Script().Wait(40000);
  const auto run = Run(all + Script().Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SetupNewGame - scene 1", "flic\\match\\chicks.fls of 3 frames",
                                                     "group sound at -4000, step 8", "SetupNewGame - scene 2"}));
}

}  // namespace
}  // namespace matchtest
