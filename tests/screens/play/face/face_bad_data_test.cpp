// The face game on a damaged catalogue: sections that cannot make puzzles
// are reported and left out; with none left the game does not start and
// the child is back in the hub.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/play/face/face_screen.h"
#include "tests/support/screen_run.h"

namespace facetest {
namespace {

using testsupport::InOrder;

class FaceBadData : public FaceRun {
 protected:
  void SetUp() override {
    FaceRun::SetUp();
    // With the flag set the game opens with its welcome back instead of the long introduction.
    WriteRecord("ANN", [](CPlayerStat& r) { r.m_FaceGame.hasSeenDemo = 1; });
  }
  // The demo's layout with `items` in place of its sections.
  static std::string Catalogue(const std::string& items) {
    std::string text = DemoData(kCatalogue);
    // The cut falls just before "#ITEMS", so `items` has to bring that tag itself.
    return text.substr(0, text.find("#ITEMS")) + items;
  }
};

TEST_F(FaceBadData, ACatalogueWithoutAPlayableSectionIsReportedAndTheHubGoesOn) {
  // Each section fails in its own way: the first has only two starts and two ends, the second's
  // ZOO cannot be built from its parts, and the third is counted but not there.
  Overlay(kCatalogue, Catalogue("#ITEMS #NUMSECTIONS 3\n"
                                "#SECTION1 #PICTURES 1 JAR #CHOPPED 2 J AR C AT\n"
                                "#SECTION2 #PICTURES 1 ZOO #CHOPPED 3 J AR C AT D OG\n"));
  const auto run = Run(SignInAChild() + IntoTheGame() + Script().Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_GE(boxes.size(), 2u) << run.standardError;
  // The first box gathers the reports on all three sections.
  EXPECT_NE(boxes[0].find("#SECTION1 needs three different starts and three different ends"), std::string::npos);
  EXPECT_NE(boxes[0].find("#SECTION2 has no picture word"), std::string::npos);
  EXPECT_NE(boxes[0].find("#SECTION3 is missing"), std::string::npos);
  EXPECT_TRUE(InOrder(DebugLogLines(), {"=== FACEGAME::Initialize()", "TestGame 9045 Start"}));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "=== FACEGAME::Start()"), 0);
}

TEST_F(FaceBadData, ABadSectionIsLeftOutAndAFirstSectionWithoutTheFirstWordStartsWithAnother) {
  // Section 2 can build JAR, its first chopped word, but has pictures for CAT and DOG only.
  Overlay(kCatalogue, Catalogue("#ITEMS #NUMSECTIONS 2\n"
                                "#SECTION1 #PICTURES 1 ZOO #CHOPPED 3 J AR C AT D OG\n"
                                "#SECTION2 #PICTURES 2 CAT DOG #CHOPPED 3 J AR C AT D OG\n"));
  const auto run = Run(SignInAChild() + IntoTheGame() + Script().Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  // Exactly one box: the report on section 1 does not keep the game from starting.
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find("#SECTION1 has no picture word"), std::string::npos);
  // The section keeps its catalogue number, 2, although the one before it is left out.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"=== FACEGAME::Start()", "FACEGAME::PreparePuzzle - section 2 word"}));
  // A word without a picture must not become a puzzle.
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "word JAR"), 0);
}

}  // namespace
}  // namespace facetest
