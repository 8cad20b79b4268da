// The composition game in the program itself: from the saloon's spot in
// the town into the game, the story and its final screen, and make-a-movie,
// which opens the movie maker; the finished scene stays saved.
#include <gtest/gtest.h>

#include "tests/screens/painting/composit/composit_screen.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_results.h"

namespace composittest {
namespace {

class CompositInProgram : public testsupport::ScreenRun {};

TEST_F(CompositInProgram, MakeAMovieOpensTheMovieMakerAndTheSceneStaysFinished) {
  UseProgram("Wimbel2");
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  // A child whose second brain is finished arrives in the town by train;
  // her first scene is open.
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.SetHasFinishedBrain(1);
    r.SetBrainRewardStatus(9, kRewardEarnedAndAssigned);
    for (int item = 0; item < 6; ++item) r.SetItemStatus(9, item, kItemSeen);
    r.m_Composition.pictureStatus[0] = 1;
    r.m_Composition.pictureSource[0] = "ELECTRONIC_COLORING_BOOK";
    r.m_Composition.firstTimePlayerNonFreeMode = 0;
  });
  // Through the saloon's door one page right of the town's entry, to the
  // composition's spot inside; on its home N runs scene 1's story.
  const Script toTheSaloon = Script().Wait(9500).Wait(1500).Steer(20, 0, 1000).Wait(1500).Steer(20, 0, 650).Wait(100)
                                 .Click(320, 240).Wait(4000).Steer(20, 0, 560).Wait(100).Click(320, 240).Wait(1500);
  const auto run = Run(signintest::kSkipIntroToList + Script().Key("s") + toTheSaloon +
                       Script().Wait(14000).Key("n").Wait(9000).Shot("final.png") + ClickAt(kFinalMovie, 3000) +
                       Script().Shot("maker.png").Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SpotClick - value 221", "SpotClick - value 89",
                                                     "=== COMPOSITIONGAME::Start()", "COMPOSITIONGAME::EnterFinal()",
                                                     "HandOverToMovieMaker - picture 0", "next game 9059",
                                                     "=== MTSCENARIO5GAME::Start()"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.pictureStatus[0], 2);
  EXPECT_EQ(record->m_Composition.currentPicture, 0);
}

}  // namespace
}  // namespace composittest
