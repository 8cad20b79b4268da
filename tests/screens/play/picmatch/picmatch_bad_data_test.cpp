// The picture puzzle on a damaged catalogue or with media missing: the
// catalogue's faults give their message on the board, which then has no
// pieces, and the soldier still leads out; a missing picture, voice or
// animation gives its own layer's message and the puzzle goes on to the
// next. No run hangs or crashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/picmatch/picmatch_screen.h"
#include "tests/support/screen_run.h"

namespace picmatchtest {
namespace {

using testsupport::InOrder;
using testsupport::MessageBoxTexts;

class PicMatchBadData : public PicMatchRun {
 protected:
  static Script IntoTheBoard() { return SignInAChild() + IntoThePuzzle() + Script().Wait(1500); }
};

// Text of the catalogue with one line taken out.
std::string Without(std::string text, const std::string& line) {
  const size_t at = text.find(line);
  if (at != std::string::npos) text.erase(at, line.size());
  return text;
}

TEST_F(PicMatchBadData, ABadCatalogueSaysWhyAndTheSoldierStillLeads) {
  struct Case {
    const char* name;
    std::string catalogue;
    int savedPuzzle;
    std::string message;
  };
  const Case cases[] = {
      {"1 x 1", CatalogueText({{1, 1}}), 1,
       "ERROR: PICMATCHGAME #PUZZLE1 has ROWS 1 and COLS 1: a puzzle has 2 to 36 pieces"},
      {"0 x 3", CatalogueText({{0, 3}}), 1, "ERROR: PICMATCHGAME #PUZZLE1 has ROWS 0 and COLS 3"},
      {"7 x 6", CatalogueText({{7, 6}}), 1, "ERROR: PICMATCHGAME #PUZZLE1 has ROWS 7 and COLS 6"},
      {"cells under a pixel",
       CatalogueText({{1, 2}}).replace(CatalogueText({{1, 2}}).find("#PUZZLEWIDTH 360"), 16, "#PUZZLEWIDTH 1"), 1,
       "ERROR: PICMATCHGAME #PUZZLE1 cannot cut a board of 1 x 360 pixels into 1 x 2 cells"},
      {"no #NUMPUZZLES", Without(CatalogueText({{1, 2}}), "#NUMPUZZLES 1\n"), 1,
       "ERROR: PICMATCHGAME NUMPUZZLES tag not found"},
      {"no such puzzle", CatalogueText({{1, 2}}, 2), 2, "ERROR: PICMATCHGAME::LoadAndSet could not find item"},
      {"cut short", CatalogueText({{1, 2}}).substr(0, CatalogueText({{1, 2}}).find("bitmap")), 1,
       "ERROR: PICMATCHGAME #PUZZLE1 ends before its picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay(kCatalogue, c.catalogue);
    WriteRecord("ANN", [&](CPlayerStat& r) {
      r.m_PicMatchGame.firstTime = 0;
      r.m_PicMatchGame.currentPuzzle = c.savedPuzzle;
    });
    // Clicks on the empty board do nothing; the soldier leads out.
    const auto run =
        Run(IntoTheBoard() +
            Script().Click(CellX(0, 1, 2), CellY(0, 1, 2)).Wait(300).Click(kSoldierX, kSoldierY).Wait(5000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> boxes = MessageBoxTexts(run.standardError);
    ASSERT_EQ(boxes.size(), 1u) << run.standardError;
    EXPECT_EQ(boxes[0].rfind(c.message, 0), 0u) << boxes[0];
    EXPECT_TRUE(InOrder(DebugLogLines(), {"=== PICMATCHGAME::Start()", "TestGame 9045 Start"}));
  }
}

TEST_F(PicMatchBadData, MissingMediaGiveTheirMessagesAndThePuzzleGoesOn) {
  // The first puzzle's picture is gone from the media; its row voice and
  // its animation are not there.
  UseMediaWithout("bitmap\\picmatch\\pm01.jpg");
  Overlay(kCatalogue, CatalogueText({{1, 2, "audio\\nothere.wav", "bitmap\\picmatch\\pm01.jpg", "flic\\nothere.fls"},
                                     {1, 2, "", "bitmap\\picmatch\\pm02.jpg"}}));
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_PicMatchGame.firstTime = 0; });
  ExpectMiss(MediaName("audio\\nothere.wav"));
  ExpectMiss(MediaName("flic\\nothere.fls"));
  const auto run = Run(IntoTheBoard() + SolveOneByTwo() + Script().Wait(kSolvedWait));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> boxes = MessageBoxTexts(run.standardError);
  // Each layer's own message: the picture's, the animation's, the voice's.
  ASSERT_EQ(boxes.size(), 3u) << run.standardError;
  EXPECT_NE(boxes[0].find("File not found"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[1].rfind("Can't open flic script:", 0), 0u) << boxes[1];
  EXPECT_EQ(boxes[2].rfind("Wave - Error loading sound file", 0), 0u) << boxes[2];
  // Without its picture the board still takes clicks; the puzzle is solved,
  // and the next one follows the missing animation.
  EXPECT_EQ(CountStarts("audio\\l36005.wav"), 1);
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "LoadCurrentPuzzle - puzzle 2 of 2"), 1);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_PicMatchGame.currentPuzzle, 2);
}

}  // namespace
}  // namespace picmatchtest
