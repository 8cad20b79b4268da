// The sorting machine on a damaged catalogue: an item that cannot be
// loaded gives its message and is never played; the machine leaves as Esc
// would (straight back with nothing solved in this visit, through the brain
// screen after a solved picture) and counts nothing for it. A picture of
// one strip stands in place and the done button solves it. No run hangs or
// crashes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/sort/sort_screen.h"
#include "tests/support/screen_run.h"

namespace sorttest {
namespace {

using testsupport::InOrder;
using testsupport::MessageBoxTexts;

class SortBadData : public SortRun {};

// Text of the catalogue with one piece taken out.
std::string Without(std::string text, const std::string& piece) {
  const size_t at = text.find(piece);
  if (at != std::string::npos) text.erase(at, piece.size());
  return text;
}

TEST_F(SortBadData, AnItemThatCannotBeLoadedSaysWhyAndTheMachineLeavesWithNothingCounted) {
  struct Case {
    const char* name;
    std::string catalogue;
    int savedItem;
    std::string message;  // the one message box holds it
    std::string logged = {};
  };
  const Case cases[] = {
      {"the current item missing", CatalogueText({Item{}}, 2), 2,
       "ERROR: SORTGAME::LoadAndSet could not find item #ITEM2 (sort\\SORT, line 190)"},
      {"no #NUMITEMS", Without(CatalogueText({Item{}}), "#NUMITEMS 1\n"), 1,
       "ERROR: SORTGAME NUMITEMS tag not found (sort\\SORT, line 160)"},
      {"COLS 7", CatalogueText({Item{7}}), 1, "ERROR: SORTGAME #ITEM1 has COLS 7: a picture has 1 to 6 strips"},
      {"COLS 0", CatalogueText({Item{0}}), 1, "ERROR: SORTGAME #ITEM1 has COLS 0: a picture has 1 to 6 strips"},
      // The missing number is what stops the item: the file's fault is the
      // one message, the refusal goes to the debug log.
      {"a stage too narrow", Without(CatalogueText({Item{6}}), "#STAGEWIDTH 480\n"), 1,
       "sort.dat cannot be used as it stands: the tag #STAGEWIDTH is missing",
       "already said: ERROR: SORTGAME #ITEM1 cannot cut a stage of -1 x 300 pixels into 6 strips"},
      {"cut short", CatalogueText({Item{}}).substr(0, CatalogueText({Item{}}).find("bitmap")), 1,
       "sort.dat cannot be used as it stands: the tag #ITEM1 VOICE is missing",
       "already said: ERROR: SORTGAME #ITEM1 names no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Overlay(kCatalogue, c.catalogue);
    WriteRecord("ANN", [&](CPlayerStat& r) {
      r.m_SortGame.firstTime = 0;
      r.m_SortGame.currentItem = c.savedItem;
    });
    const auto run = Run(SignInAChild() + IntoTheMachine() + Script().Wait(1500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    // One message: the refusal, or the file's fault that caused it.
    const std::vector<std::string> boxes = MessageBoxTexts(run.standardError);
    ASSERT_EQ(boxes.size(), 1u) << run.standardError;
    EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
    if (!c.logged.empty()) {
      EXPECT_GT(testsupport::CountLinesHolding(DebugLogLines(), c.logged), 0) << c.logged;
    }
    const std::string hub = std::to_string(kGameIdHub);
    EXPECT_TRUE(InOrder(DebugLogLines(), {"=== SORTGAME::Start()", "SORTGAME::PlainExit - message 10026",
                                          "TestGame " + hub + " Start", "now " + hub + " after 9035"}));
    const auto record = ReadRecord("ANN");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_SortGame.currentItem, c.savedItem);
    EXPECT_EQ(record->GetTotalCorrect(kStatsIndex) + record->GetTotalIncorrect(kStatsIndex), 0);
    EXPECT_EQ(record->CountNewItems(kStatsIndex), 0);
  }
}

TEST_F(SortBadData, AMissingNextItemAfterASolvedPictureLeadsThroughTheBrainScreen) {
  // Two items said, one there: the second cannot be found once the first is solved.
  Overlay(kCatalogue, CatalogueText({Item{}}, 2));
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });
  const auto run = Run(SignInAChild() + IntoTheMachine() + Script().Wait(3000) + DragStrip(1, 0, 2) +
                       Script().Click(kDoneX, kDoneY).Wait(6000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The short file is said when it is first read; the missing item it
  // leads to, when the machine comes to it, goes to the debug log only.
  const std::vector<std::string> boxes = MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find("sort.dat cannot be used as it stands: #NUMITEMS says 2, but the file holds 1"),
            std::string::npos)
      << boxes[0];
  EXPECT_GT(testsupport::CountLinesHolding(
                DebugLogLines(), "already said: ERROR: SORTGAME::LoadAndSet could not find item #ITEM2 (sort\\SORT, line 190)"),
            0);
  EXPECT_TRUE(InOrder(DebugLogLines(), {"SORTGAME::Check - solved", "SORTGAME::ExitFlow - 1 solved",
                                        "TestGame 9039 record hub -1 after-brain 10026"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetTotalCorrect(kStatsIndex), 1);
  EXPECT_EQ(record->CountNewItems(kStatsIndex), 1);
}

TEST_F(SortBadData, APictureOfOneStripStandsInPlaceAndTheDoneButtonSolvesIt) {
  Overlay(kCatalogue, CatalogueText({Item{1, "bitmap\\sort\\item1.jpg"}, Item{}}));
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_SortGame.firstTime = 0; });
  const auto run = Run(SignInAChild() + IntoTheMachine() + Script().Wait(3000).Click(kDoneX, kDoneY).Wait(6000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"SORTGAME::LoadAndSet - item 1 of 2, positions 0", "SORTGAME::Check - solved",
                                        "SORTGAME::LoadAndSet - item 2 of 2"}));
  EXPECT_EQ(CountStarts("audio\\b3011.wav"), 0);
}

}  // namespace
}  // namespace sorttest
