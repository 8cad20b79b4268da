// The real program on the demo set: a new child signs in and arrives in the
// hall, the host flies to the avatar while the arrival voices play, and Esc
// leads back to the sign-in list.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/hub/hub_screen.h"
#include "tests/support/screen_run.h"

namespace hubtest {
namespace {

using testsupport::Script;

class HubArrival : public testsupport::ScreenRun {};

// How far two shots differ in a rectangle: the pixels that changed.
TEST_F(HubArrival, ANewChildArrivesInTheHallAndEscLeadsBackToTheList) {
  UseProgram("Wimbel2");
  SetSetting(testsupport::kSettingsFile, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", -1);
  const auto run = Run(Script()
                           .Wait(600)
                           .Key("esc")
                           .Wait(2000)
                           .Click(320, 25)
                           .Text("ANN")
                           .Key("enter")
                           .Wait(150)
                           .Shot("arriving.png")
                           .Wait(1500)
                           .Shot("arrived.png")
                           .Wait(2500)
                           .Key("esc")
                           .Wait(2500)
                           .Shot("list.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(run.standardError.empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"ANN goes on to 9045", "NAVGAME::Start - location -1",
                                                      "NAVGAME::LoadScene - #HALL at 940 320 scroll 640"}));
  // The arrival voices, one after the other.
  const long welcome = FirstStart("audio\\x38001.wav");
  const long howTo = FirstStart("audio\\s38002.wav");
  ASSERT_GE(welcome, 0);
  EXPECT_GT(howTo, welcome);
  // The host flies down from above the door to the avatar: the shots differ
  // where it flew.
  const auto arriving = ReadShot("arriving.png");
  const auto arrived = ReadShot("arrived.png");
  ASSERT_TRUE(arriving && arrived);
  EXPECT_GT(testsupport::DifferingPixels(*arriving, *arrived, 280, 170, 90, 140), 500);
  // Esc: back to the sign-in list.
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"NAVGAME - back to the sign-in screen", "=== NAVGAME::Release()",
                                                      "=== COMBINERGAME::Start()"}));
}

}  // namespace
}  // namespace hubtest
