// Leaving the block hunt, and a catalogue it cannot lay a board from: Esc
// with more than three misses lowers the level once; a board that fails
// its checks shows why and the start screen comes back with no turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/pyramid/pyramid_screen.h"

namespace pyramidtest {
namespace {

using testsupport::InOrder;

// ShortTurnsAtLevelThree has to come before Run, since it writes the catalogue and the record the
// run starts from.
class PyramidLeave : public PyramidRun {
 protected:
  // `pairs` pairs, three levels, and a timer music of a quarter second:
  // every turn times out and the hint takes the pair. The child plays level 3.
  void ShortTurnsAtLevelThree(int pairs = 8) {
    FixtureBoard board;
    // Pairs takes a number of tiles, and one allowance of 2 for each pair adds up to the same
    // total: 8 pairs give 16 tiles and eight 2s.
    board.tiles = Pairs(2 * pairs);
    board.allowances = std::vector<int>(static_cast<size_t>(pairs), 2);
    board.timerMusic = "1 audio\\p6004.wav";
    board.levels = 3;
    Overlay(kCatalogue, BoardText(board));
    WriteRecord("ANN", [](CPlayerStat& r) {
      r.m_PyramidGame.lastLevelPlayed = 3;
      r.m_PyramidGame.lastLevelAlternatePlayed = 1;
      r.m_PyramidGame.firstTimeEver1P = 0;
    });
  }
};

// Eight pairs outlast the 34 seconds of play, so Esc comes while the board is still up and the
// leaving rule, not the board's end, lowers the level.
TEST_F(PyramidLeave, EscWithMoreThanThreeMissesLowersTheLevelOnce) {
  ShortTurnsAtLevelThree();
  const auto run = Run(IntoTheBlockHunt() + Choose(kOnePlayerX, 34000) + Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> lines = DebugLogLines();
  // A lower bound, because the number of timeouts depends on the run's pace; four is the least
  // that is more than three.
  EXPECT_GE(testsupport::CountLinesHolding(lines, "PYRAMIDGAME::TimeOut"), 4);
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "BoardOver"), 0) << "the board is not over yet";
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "ApplyLeavingRule"), 1);
  EXPECT_TRUE(InOrder(lines, {"level 2 alternate 1", "PYRAMIDGAME::PlainExit - message 10026"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  // From level 3 one lowering gives 2; a second would give 1.
  EXPECT_EQ(record->m_PyramidGame.lastLevelPlayed, 2);
  EXPECT_EQ(record->m_PyramidGame.lastLevelAlternatePlayed, 1);
}

TEST_F(PyramidLeave, ABoardsEndCountsItsMissesOnceAndEscAfterItLowersNothingMore) {
  // Four pairs, each taken by the hint after a timeout: the board's end
  // takes the level down and records the session; Esc on the start screen
  // after it changes nothing more.
  ShortTurnsAtLevelThree(4);
  const auto run = Run(IntoTheBlockHunt() + Choose(kOnePlayerX, 45000) + Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> lines = DebugLogLines();
  EXPECT_TRUE(InOrder(lines, {"BoardOver - cleared, misses 4 and 0, correct 0, incorrect 4",
                              "PYRAMIDGAME::StartScreen", "PlainExit"}));
  // Esc is pressed on the start screen, with the board already over, so the level 2 checked below
  // comes from the board's end alone.
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "ApplyLeavingRule"), 0);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_PyramidGame.lastLevelPlayed, 2);
  EXPECT_EQ(record->GetSessionIncorrect(kStatsIndex, 0), 4);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 0);
  // Session 1 being empty shows that the four misses went into a single session and were not
  // recorded again on Esc.
  EXPECT_EQ(record->GetSessionIncorrect(kStatsIndex, 1) + record->GetSessionCorrect(kStatsIndex, 1), 0);
}

TEST_F(PyramidLeave, AFewMissesLeaveTheLevelAsItWas) {
  ShortTurnsAtLevelThree();
  const auto run = Run(IntoTheBlockHunt() + Choose(kOnePlayerX, 8000) + Script().Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // Checks the test's own premise: after a fourth timeout Esc would lower the level, and the level
  // 3 expected below would no longer be the right answer.
  EXPECT_LE(testsupport::CountLinesHolding(DebugLogLines(), "PYRAMIDGAME::TimeOut"), 3);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_PyramidGame.lastLevelPlayed, 3);
}

TEST_F(PyramidLeave, ABoardThatFailsItsChecksShowsWhyAndTheStartScreenComesBack) {
  // Each case is the same four-tile board with one thing broken, which ties the message to that
  // fault. The first member names the case when a check fails, and the last is a part of the text
  // the message box must hold.
  struct Case {
    const char* what;
    FixtureBoard board;
    const char* message;
  };
  FixtureBoard fourTiles;
  fourTiles.tiles = Pairs(4);
  std::vector<Case> cases;
  {
    FixtureBoard b = fourTiles;
    b.numTiles = 6;
    cases.push_back({"#NUMTILES unlike the layers", b, "#NUMTILES 6 but its layers hold 4 tiles"});
  }
  {
    FixtureBoard b = fourTiles;
    // A direction is followed by its number of links and then the tiles linked to: EAST has one,
    // to tile 9, while the board's tiles are 0 to 3.
    b.tiles[0].links = "EAST 1 9 BOTTOM 0";
    cases.push_back({"a link outside the board", b, "links to tile 9"});
  }
  {
    FixtureBoard b = fourTiles;
    // The five targets are all tiles of the board, so the number of links alone is wrong.
    b.tiles[1].links = "EAST 0 BOTTOM 5 0 2 3 0 2";
    cases.push_back({"five bottom links", b, "BOTTOM links; at most 4"});
  }
  {
    FixtureBoard b = fourTiles;
    b.allowances = {3, 2};
    cases.push_back({"allowances that cannot make the tiles", b, "cannot make 4 tiles"});
  }
  {
    FixtureBoard b = fourTiles;
    b.allowances = {};
    cases.push_back({"no face", b, "#NUMTILEBITMAPS 0"});
  }
  // Catalogue and record are written anew for each case, as each has its own run. A failing ASSERT
  // ends the whole test, so the cases after it are then not tried.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Overlay(kCatalogue, BoardText(c.board));
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_PyramidGame.lastLevelPlayed = 1; });
    const auto run = Run(IntoTheBlockHunt() + Choose(kOnePlayerX, 2500).Shot("again.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> boxes = testsupport::MessageBoxTexts(run.standardError);
    ASSERT_EQ(boxes.size(), 1u) << run.standardError;
    EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("PYRAMIDGameFlow"), std::string::npos) << boxes[0];
    const std::vector<std::string> lines = DebugLogLines();
    // The second StartScreen entry, after BeginGame, is what proves the return; the first is there
    // in any run that gets this far.
    EXPECT_TRUE(InOrder(lines, {"PYRAMIDGAME::StartScreen", "BeginGame", "PYRAMIDGAME::StartScreen"}));
    EXPECT_EQ(testsupport::CountLinesHolding(lines, "StartTurn"), 0);
    EXPECT_EQ(CountStarts("audio\\timer1.wav"), 0);
    // The start screen again: its choices on the panel colour.
    const auto shot = ReadShot("again.png");
    ASSERT_TRUE(shot);
    const testsupport::Rgb panel = shot->At(320, 20);
    EXPECT_NEAR(panel.r, 161, 12);
    EXPECT_NEAR(panel.g, 85, 12);
    const auto record = ReadRecord("ANN");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_PyramidGame.stickers[0].second, -1);
  }
}

TEST_F(PyramidLeave, NoTimerMusicMeansNoTimerAndNoTimeout) {
  FixtureBoard board;
  board.tiles = Pairs(4);
  // The leading number is how many clips follow, as in the 1 before the quarter-second clip above;
  // 0 has none after it.
  board.timerMusic = "0";
  Overlay(kCatalogue, BoardText(board));
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.m_PyramidGame.lastLevelPlayed = 1;
    r.m_PyramidGame.firstTimeEver1P = 0;
  });
  const auto run = Run(IntoTheBlockHunt() + Choose(kOnePlayerX, 20000).Shot("notimer.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "TimeOut"), 0);
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "timer -1"), 1);
  const auto shot = ReadShot("notimer.png");
  ASSERT_TRUE(shot);
  // Two pixels in from where the bar starts, so even one that had nearly run out would show here.
  const testsupport::Rgb bar = shot->At(kTimerBarX + 2, kTimerBarY);
  EXPECT_FALSE(bar.r > 170 && bar.g > 225 && bar.b < 60) << "no bar";
}

}  // namespace
}  // namespace pyramidtest
