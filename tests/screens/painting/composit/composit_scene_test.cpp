// A scene: the curtain and the fade, the demonstration a first-time player
// sees, the placement (drags, a corner, both buttons, a wrong drop and the
// critic's comment), the critic's choice and questions, the story videos,
// the final screen and the movie maker's stand-in, back to the sparkle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/painting/composit/composit_screen.h"
#include "tests/support/run_results.h"

namespace composittest {
namespace {

using testsupport::InOrder;
using testsupport::SoundsInOrder;

class CompositScene : public CompositRun {
 protected:
  // Scene 1 open (its reward given), the others locked.
  void WriteSceneOneOpen(bool demoSeen) {
    WriteRewards({3, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {"ELECTRONIC_COLORING_BOOK"}, demoSeen);
  }
};

// The orange paint of an object's label at its place (160 x 48 from `at`).
int PaintAt(const testsupport::PngImage& shot, Point at) {
  return CountNear(shot, at.x + 80, at.y + 14, 60, 20, 255, 168, 56);
}

TEST_F(CompositScene, SceneOneIsBuiltJudgedToldAndHandedToTheMovieMaker) {
  WriteSceneOneOpen(true);
  const auto run = Run(PlaySceneOne() + ClickAt(kFinalMovie, 800) + Through(kGameIdComposition) +
                       Script().Wait(150).Shot("sparkle.png").Wait(9000).Shot("after.png").Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(GameLines(), {
                                       "StartScene - scene 1",
                                       "StartFade - video\\fade1.bik",
                                       "DropObjectUp - not yet: position 0 too big 0 too small 1",
                                       "PlaceAndCount - object 1",
                                       "DropObjectUp - not yet: position 0 too big 0 too small 1",
                                       "PlaceAndCount - object 2",
                                       "StartCritic",
                                       "CriticChoiceClick - the good picture",
                                       "QuestionClick - found detail 1",
                                       "QuestionClick - found detail 2",
                                       "OpenStoryVideo - video\\sta1.bik",
                                       "StartStill - video\\stcont.bik",
                                       "EnterFinal",
                                       "HandOverToMovieMaker - picture 0",
                                       "TestGame 9059 Start",
                                       "StartSparkleHome - scene 1",
                                       "EnterHome",
                                   }))
      << GameLog();
  // Only one story video for scene 1.
  EXPECT_EQ(Logged("OpenStoryVideo"), 1);
  // The sounds: the wrong drop's comment (wrong place, wrong size), the
  // grows and the shrink, the praise, the critic's voices, a miss, the
  // answers, the still's voice, the final screen's and the sparkle's.
  EXPECT_TRUE(SoundsInOrder(SoundNames(),
                            {"audio\\p47024.wav", "audio\\p47022.wav", "audio\\cggrow.wav", "audio\\cggrow.wav", "audio\\cggrow.wav", "audio\\cggrow.wav", "audio\\cggrow.wav", "audio\\cggrow.wav", "audio\\cgshrink.wav",
                             "audio\\pause.wav", "audio\\p47025.wav", "audio\\p47031.wav", "audio\\p47032.wav",
                             "audio\\p47140.wav", "audio\\p47141.wav", "audio\\cgboink2.wav", "audio\\p47141.wav",
                             "audio\\cgpick.wav", "audio\\p47142.wav", "audio\\p47143.wav", "audio\\p47144.wav",
                             "audio\\p47033a.wav", "audio\\p47033b.wav", "audio\\p47034.wav", "audio\\p47035.wav",
                             "audio\\p47004a.wav", "audio\\p47006.wav"}));

  // The record: scene 1 finished and handed over, its reward assigned, the
  // visit's two placements and the critic's choice counted.
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.pictureStatus[0], 2);
  EXPECT_EQ(record->m_Composition.currentPicture, 0);
  EXPECT_EQ(record->GetBrainRewardStatus(9), 2);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 3);
  EXPECT_EQ(record->GetSessionIncorrect(kStatsIndex, 0), 0);

  // The shots: the sun dropped small in the wrong place with its handles,
  // then in its place; the house pulled by its corner; the critic.
  const auto wrong = ReadShot("wrong.png");
  ASSERT_TRUE(wrong);
  EXPECT_GT(CountNear(*wrong, 268, 172, 12, 12, 44, 44, 52), 60);  // the top left anchor at (274, 178)
  EXPECT_EQ(PaintAt(*wrong, kSunPlace), 0);
  const auto sun = ReadShot("sun.png");
  ASSERT_TRUE(sun);
  EXPECT_GT(PaintAt(*sun, kSunPlace), 300);
  const auto corner = ReadShot("corner.png");
  ASSERT_TRUE(corner);
  // Pulled from 80 wide to about 160: its paint reaches well right of the icon's.
  EXPECT_GT(CountNear(*corner, 330, 240, 30, 20, 255, 168, 56), 200);
  const auto placed = ReadShot("placed.png");
  ASSERT_TRUE(placed);
  EXPECT_GT(PaintAt(*placed, kSunPlace), 300);
  EXPECT_GT(PaintAt(*placed, kHousePlace), 300);
  const auto question = ReadShot("question.png");
  ASSERT_TRUE(question);
  // The first detail found: its good version shows on the good picture,
  // the second's not yet.
  EXPECT_GT(CountNear(*question, 329 + 100 + 50, 154 + 10 + 10, 40, 12, 255, 168, 56), 100);
  EXPECT_EQ(CountNear(*question, 329 + 20 + 50, 154 + 70 + 10, 40, 12, 255, 168, 56), 0);
  // The final screen: the still's picture under the two buttons, each
  // with its label's ink.
  const auto final = ReadShot("final.png");
  ASSERT_TRUE(final);
  EXPECT_GT(CountNear(*final, kLeft + 100, kTop + 150, 200, 40, 30, 36, 110), 300);  // "To be continued"
  EXPECT_GT(CountNear(*final, kFinalMovie.x - 30, kFinalMovie.y - 18, 60, 36, 30, 36, 110), 20);
  EXPECT_GT(CountNear(*final, kReplay.x - 30, kReplay.y - 18, 60, 36, 30, 36, 110), 20);
  // The sparkle over the finished scene's icon, then the icon done (no
  // longer the yellow one to build next).
  const auto sparkle = ReadShot("sparkle.png");
  const auto after = ReadShot("after.png");
  ASSERT_TRUE(sparkle && after);
  EXPECT_GT(CountDiffering(*sparkle, *after, HomeIcon(0).x - 65, HomeIcon(0).y - 48, 130, 96), 2000);
  EXPECT_EQ(CountNear(*after, HomeIcon(0).x - 50, HomeIcon(0).y - 30, 20, 10, 250, 220, 40), 0);
}

TEST_F(CompositScene, AFirstTimePlayerSeesTheDemonstrationAndThenPlaysTheSameObject) {
  WriteSceneOneOpen(false);
  Script watch;
  for (int i = 0; i < 24; ++i) watch.Wait(1000).Shot("demo" + std::to_string(i) + ".png");
  const auto run = Run(IntoTheGame() + Script().Wait(14000) + ClickAt(HomeIcon(0), 300) + Script().Wait(6500) + watch +
                       Script().Wait(3000).Shot("after.png").Key("esc").Wait(500).Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(SoundsInOrder(SoundNames(), {"audio\\p47026.wav", "audio\\cgclick.wav", "audio\\p47027.wav", "audio\\cgclick.wav", "audio\\cggrow.wav",
                                           "audio\\p47028.wav", "audio\\cgclick.wav", "audio\\cgshrink.wav", "audio\\p47029.wav", "audio\\cgclick.wav", "audio\\cgclick.wav",
                                           "audio\\p47030.wav"}));
  EXPECT_TRUE(InOrder(GameLines(), {"StartDemo", "DemoEnd", "PlaceAndCount - object 1"})) << GameLog();
  // After it the first object waits at its icon again, for the child.
  EXPECT_EQ(Logged("PlaceAndCount - object 2"), 0);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Composition.firstTimePlayerNonFreeMode, 0);
  // The arrow shows in the demonstration (green), the sun reaches its place.
  int arrowShots = 0;
  for (int i = 0; i < 24; ++i) {
    const auto shot = ReadShot("demo" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    arrowShots += CountNear(*shot, 0, 0, 640, 380, 90, 200, 90) > 100;
  }
  EXPECT_GE(arrowShots, 10);
  const auto after = ReadShot("after.png");
  ASSERT_TRUE(after);
  EXPECT_EQ(PaintAt(*after, kSunPlace), 0);
}

TEST_F(CompositScene, APlacementAfterTheTimeAllowedCountsAsWrong) {
  std::string data = DemoData(kData);
  const size_t at = data.find("#NOANSWERTIMELIMIT 90");
  ASSERT_NE(at, std::string::npos);
  data.replace(at, 21, "#NOANSWERTIMELIMIT 1");
  Overlay(kData, data);
  WriteSceneOneOpen(true);
  // The sun carried onto its place, grown to its size there, and let go
  // again: right, but more than a second after it came in.
  Script grow;
  for (int i = 0; i < 5; ++i) grow = grow + ClickAt(kGrow, 150);
  const auto run = Run(IntoTheGame() + Script().Wait(14000) + ClickAt(HomeIcon(0), 300) + Script().Wait(15500) +
                       Drag(kIcon, {434, 94}, 12) + grow + Drag({434, 94}, {436, 95}, 2) +
                       Script().Wait(2000).Key("esc").Wait(500).Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(Logged("PlaceAndCount - object 1"), 1) << GameLog();
  EXPECT_EQ(Logged(", late correct=0 incorrect=1"), 1) << GameLog();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetSessionIncorrect(kStatsIndex, 0), 1);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 0);
}

TEST_F(CompositScene, AMissingFadeVideoEndsTheFade) {
  UseMediaWithout("video\\fade1.bik");
  WriteSceneOneOpen(true);
  // The video glue says it cannot find the video.
  const auto run = Run(IntoTheGame() + Script().Wait(14000) + ClickAt(HomeIcon(0), 300).Answer("OK") +
                       Script().Wait(9000).Key("esc").Wait(500).Key("esc").Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(SoundsInOrder(SoundNames(), {"audio\\cgfade2.wav", "audio\\p47010.wav"}));
  EXPECT_TRUE(InOrder(GameLines(), {"StartFade - video\\fade1.bik", "EnterFreshHome"})) << GameLog();
}

TEST_F(CompositScene, SceneNTellsTheStoriesOneToNThenGoesOnOrEnds) {
  struct Case {
    int slot;
    std::vector<std::string> videos;
    const char* still;
    bool voice;
  };
  const Case cases[] = {
      {3, {"sta1", "sta2", "sta3", "sta4"}, "stcont", true},
      {5, {"sta1", "sta2", "sta3", "sta4", "sta5", "sta6"}, "stend", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    std::array<int, 6> pictures{2, 2, 2, 2, 2, 2};
    pictures[static_cast<size_t>(c.slot)] = 1;
    WriteRewards({2, 2, 2, 2, 2, 2, 0}, pictures, {});
    // The debug key N runs the scene's story videos from the curtain; Esc
    // on the final screen goes to the sparkle, which finishes the scene.
    const auto run = Run(IntoTheGame() + Script().Wait(14000) + ClickAt(HomeIcon(c.slot), 1000) +
                         Script().Key("n").Wait(11000).Shot("final.png").Key("esc").Wait(3000).Key("esc").Wait(800));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    std::vector<std::string> expected;
    for (const std::string& video : c.videos) expected.push_back("OpenStoryVideo - video\\" + video + ".bik");
    expected.push_back(std::string("StartStill - video\\") + c.still + ".bik");
    expected.push_back("EnterFinal");
    expected.push_back("StartSparkleHome - scene " + std::to_string(c.slot + 1));
    EXPECT_TRUE(InOrder(GameLines(), expected)) << GameLog();
    EXPECT_EQ(Logged("OpenStoryVideo"), static_cast<int>(c.videos.size()));
    EXPECT_EQ(CountStarts("audio\\p47033b.wav"), c.voice ? 1 : 0);
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_Composition.pictureStatus[static_cast<size_t>(c.slot)], 2);
  }
}

}  // namespace
}  // namespace composittest
