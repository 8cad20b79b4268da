// The home screen: the welcome and the status voice, new rewards given to
// the scenes (and the brain's check picture coloured by them), what the
// icons' clicks do, curriculum mode, and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/painting/composit/composit_screen.h"
#include "tests/support/run_results.h"

namespace composittest {
namespace {

using testsupport::InOrder;
using testsupport::SoundsInOrder;

class CompositHome : public CompositRun {};

// The two ways out of the home: Esc at once, the soldier once he has walked off.
struct WayOut {
  const char* name;
  Script leave;
};
const WayOut kWaysOut[] = {{"Esc", Script().Key("esc").Wait(300)}, {"soldier", ClickAt(kSoldier, 4000)}};

TEST_F(CompositHome, WithoutARewardTheBirdSaysSoAndTheGameLeavesByItself) {
  WriteRewards({0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {});
  const auto run = Run(IntoTheGame() + Script().Wait(20000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(SoundsInOrder(SoundNames(), {"audio\\p47001.wav", "audio\\p47002.wav"}));
  EXPECT_TRUE(InOrder(GameLines(), {"StatusVoiceStep - audio\\p47002.wav", "COMPOSITIONGAME - leaving with 9024",
                                    "TestGame 9045 Start"}))
      << GameLog();
  // It left on its own: no home entry, no reward given.
  EXPECT_EQ(Logged("COMPOSITIONGAME::EnterHome"), 0);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.pictureStatus, (std::array<int, 6>{}));
}

TEST_F(CompositHome, NewRewardsGoToTheFirstLockedScenesInListOrder) {
  // Scenes 1 and 3 were opened by the candy and the name games; the
  // colouring book, the talking heads and the crossword have new rewards.
  WriteRewards({1, 1, 1, 3, 3, 0, 0}, {1, 0, 1, 0, 0, 0},
               {"CANDY_TIME", nullptr, "NAME_GAME", nullptr, nullptr, nullptr});
  const auto run = Run(IntoTheGame() + Script().Wait(8000).Shot("status.png").Wait(5000).Shot("home.png").Key("esc")
                           .Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  const CompositionSection& c = record->m_Composition;
  EXPECT_EQ(c.pictureStatus, (std::array<int, 6>{1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(c.pictureSource[0], "CANDY_TIME");
  EXPECT_EQ(c.pictureSource[1], "ELECTRONIC_COLORING_BOOK");
  EXPECT_EQ(c.pictureSource[2], "NAME_GAME");
  EXPECT_EQ(c.pictureSource[3], "TALKING_HEADS");
  EXPECT_EQ(c.pictureSource[4], "CROSSWORD");
  EXPECT_EQ(c.pictureSource[5], "UNDEFINED");
  for (const int game : {9, 10, 11, 12, 13}) EXPECT_EQ(record->GetBrainRewardStatus(game), 3) << game;
  EXPECT_EQ(record->GetBrainRewardStatus(14), 0);
  EXPECT_TRUE(SoundsInOrder(SoundNames(), {"audio\\p47001.wav", "audio\\p47004.wav"}));
  EXPECT_EQ(Logged("set brain reward status as EARNED & ASSIGNED"), 3);

  // While the status voice speaks, the check picture stands in the lower
  // left corner: the cells of the five rewarded games green, those of the
  // two others not (the seasons' first cell at (66, 115) of the picture).
  const auto status = ReadShot("status.png");
  ASSERT_TRUE(status);
  EXPECT_GT(CountNear(*status, 70, kCheckTop + 32, 20, 10, 0, 255, 0), 150);   // colouring book
  EXPECT_GT(CountNear(*status, 205, kCheckTop + 100, 20, 10, 0, 255, 0), 150);  // name game
  EXPECT_EQ(CountNear(*status, 70, kCheckTop + 117, 20, 10, 0, 255, 0), 0);    // seasons
  // Later the home has no check picture.
  const auto home = ReadShot("home.png");
  ASSERT_TRUE(home);
  EXPECT_EQ(CountNear(*home, 70, kCheckTop + 32, 20, 10, 0, 255, 0), 0);
  // The next scene to build is the yellow one (the first unlocked).
  EXPECT_GT(CountNear(*home, HomeIcon(0).x - 50, HomeIcon(0).y - 30, 20, 10, 250, 220, 40), 150);
  EXPECT_EQ(CountNear(*home, HomeIcon(1).x - 50, HomeIcon(1).y - 30, 20, 10, 250, 220, 40), 0);
}

TEST_F(CompositHome, ARewardWithoutALockedSceneWaitsAndTakesNone) {
  // Every scene open or finished; the colouring book has a new reward.
  WriteRewards({1, 3, 2, 3, 3, 3, 3}, {1, 1, 2, 1, 1, 1},
               {"TALKING_HEADS", "CANDY_TIME", "CROSSWORD", "NAME_GAME", "TALE_OF_FOUR_SEASONS", "SEE_A_SOUND"});
  const auto run = Run(IntoTheGame() + Script().Wait(14000).Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(Logged("error, earn invalid picture index for ELECTRONIC_COLORING_BOOK"), 1) << GameLog();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  // Nothing changed: the last scene keeps its game, the reward waits.
  EXPECT_EQ(record->m_Composition.pictureStatus, (std::array<int, 6>{1, 1, 2, 1, 1, 1}));
  EXPECT_EQ(record->m_Composition.pictureSource[5], "SEE_A_SOUND");
  EXPECT_EQ(record->GetBrainRewardStatus(9), 1);
}

TEST_F(CompositHome, AnIconNotNextOnlySaysSoAndALockedOneBeeps) {
  // Scenes 1 and 2 open: the second shows frame 3; scene 4 is locked.
  WriteRewards({3, 3, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {"ELECTRONIC_COLORING_BOOK", "TALKING_HEADS"});
  const auto run = Run(IntoTheGame() + Script().Wait(14000) + ClickAt(HomeIcon(1), 3000) +
                       ClickAt(HomeIcon(3), 1000) + Script().Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(GameLines(), {"HomeClick - scene 2 frame 3", "HomeClick - scene 4 frame 0"})) << GameLog();
  EXPECT_EQ(Logged("StartScene"), 0);
  EXPECT_TRUE(SoundsInOrder(SoundNames(), {"audio\\cgclick.wav", "audio\\p47007a.wav", "audio\\cgclick.wav", "audio\\cgbeep.wav"}));
}

TEST_F(CompositHome, TheMovieButtonWithAnUnfinishedSceneInHandHandsOverTheFirstScene) {
  // Scene 1 finished, scene 2 open; the record still names scene 5.
  WriteRecord(kPlayer, [](CPlayerStat& r) {
    r.SetBrainRewardStatus(9, 2);
    r.SetBrainRewardStatus(10, 3);
    for (const int game : {9, 10}) {
      for (int item = 0; item < 6; ++item) r.SetItemStatus(game, item, kItemSeen);
    }
    r.m_Composition.pictureStatus = {2, 1, 0, 0, 0, 0};
    r.m_Composition.pictureSource[0] = "ELECTRONIC_COLORING_BOOK";
    r.m_Composition.pictureSource[1] = "TALKING_HEADS";
    r.m_Composition.currentPicture = 4;
    r.m_Composition.firstTimePlayerNonFreeMode = 0;
  });
  // Scene 2 begun and left with Esc, then the home's movie button.
  const auto run = Run(IntoTheGame() + Script().Wait(14000) + ClickAt(HomeIcon(1), 3000) +
                       Script().Key("esc").Wait(4000) + ClickAt(kHomeMovie, 1500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(GameLines(), {"StartScene - scene 2", "EnterFreshHome", "HandOverToMovieMaker - picture 0",
                                    "TestGame 9059 Start"}))
      << GameLog();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.currentPicture, 0);
  EXPECT_EQ(record->m_Composition.pictureStatus, (std::array<int, 6>{2, 1, 0, 0, 0, 0}));
}

TEST_F(CompositHome, EscOnTheHomeLeavesAtOnceAndTheSoldierWalksOff) {
  WriteRewards({3, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {"ELECTRONIC_COLORING_BOOK"});
  for (const WayOut& c : kWaysOut) {
    SCOPED_TRACE(c.name);
    const auto run = Run(IntoTheGame() + Script().Wait(14000) + c.leave);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(InOrder(GameLines(), {"EnterHome", "=== COMPOSITIONGAME::Release()", "TestGame 9045 Start"}))
        << GameLog();
  }
}

TEST_F(CompositHome, CurriculumModeOpensEverySceneNamedByItsBrainGame) {
  WriteRewards({0, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0}, {nullptr, "TALKING_HEADS"});
  const auto run = Run(IntoTheGame(true) + Script().Wait(3000).Shot("home.png").Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // No welcome in curriculum mode; leaving goes to the curriculum screen.
  EXPECT_EQ(CountStarts("audio\\p47001.wav"), 0);
  EXPECT_TRUE(InOrder(GameLines(), {"UnlockAllByIndex - 6 pictures named", "EnterHome", "TestGame 9044 Start"}))
      << GameLog();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.pictureStatus, (std::array<int, 6>{1, 2, 1, 1, 1, 1}));
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(record->m_Composition.pictureSource[i], kBrainKeys[i]) << i;
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(record->GetBrainRewardStatus(kBrainGames[i]), 3) << i;
  // The seventh game of the list has no scene to name.
  EXPECT_EQ(record->GetBrainRewardStatus(kBrainGames[6]), 0);
}

}  // namespace
}  // namespace composittest
