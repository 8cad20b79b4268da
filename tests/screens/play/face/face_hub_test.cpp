// The face game in the program itself, reached from its spot in the town
// (where a child whose second brain is finished arrives by train) and left
// by Esc back to the town.
#include <gtest/gtest.h>

#include "tests/screens/play/face/face_screen.h"
#include "tests/support/screen_run.h"

namespace facetest {
namespace {

class FaceFromHub : public testsupport::ScreenRun {};

TEST_F(FaceFromHub, TheTownsSpotStartsTheGameAndEscComesBackToTheTown) {
  UseProgram("Wimbel2");
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  WriteRecord("ANN", [](CPlayerStat& r) {
    r.SetHasFinishedBrain(1);
    r.m_FaceGame.hasSeenDemo = 1;
  });
  const auto run = Run(SignInAChild() + Script().Wait(9500).Steer(20, 0, 300).Wait(100).Click(320, 240).Wait(4000)
                           .Shot("game.png").Key("esc").Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"LoadScene - #TOWN at 317 380", "SpotClick - value 132",
                                                     "=== FACEGAME::Start()", "FACEGAME::StartWelcomeBack",
                                                     "=== FACEGAME::Release()", "NAVGAME::Start - location 13"}));
  const auto shot = ReadShot("game.png");
  ASSERT_TRUE(shot);
  // The word's picture stands in its box.
  EXPECT_FALSE(shot->At(kPictureX, kPictureY) == shot->At(kPictureX, 260));
}

}  // namespace
}  // namespace facetest
