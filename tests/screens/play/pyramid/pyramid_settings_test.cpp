// The movable rule's settings dialog, shown before each board while the
// developer's buttons are on (the debug keys' D): OK keeps its values for
// the board, Cancel leaves the catalogue's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/pyramid/pyramid_screen.h"

namespace pyramidtest {
namespace {

using testsupport::InOrder;

class PyramidSettings : public PyramidRun {};

TEST_F(PyramidSettings, TheDialogIsAnsweredOkThenCancelled) {
  FixtureBoard board;
  board.tiles = Pairs(4);
  board.percentMovable = 0;
  board.numMovable = 3;
  board.minMovable = 2;
  Overlay(kCatalogue, BoardText(board));
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.m_PyramidGame.lastLevelPlayed = 1;
    r.m_PyramidGame.firstTimeEver1P = 0;
  });
  const auto run = Run(IntoTheBlockHunt() + Script().Key("d").Answer("OK") + Choose(kOnePlayerX, 2500) +
                       Script().Shot("developer.png").Answer("CANCEL").Key("ctrl-n").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const std::vector<std::string> lines = DebugLogLines();
  EXPECT_TRUE(InOrder(lines, {"settings dialog: the movable tiles",
                              "AskMovableSettings - number 3 percent 0 minimum 2 randomize 1",
                              "settings dialog: the movable tiles", "AskMovableSettings - cancelled"}));
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "settings dialog closed"), 2);
  // Without the developer's buttons no dialog.
  Run(IntoTheBlockHunt() + Choose(kOnePlayerX, 2500));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "settings dialog"), 0);
}

}  // namespace
}  // namespace pyramidtest
