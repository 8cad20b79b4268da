// The records the brain screen prepares: a finished brain opens its area
// whenever the hub starts (the ship by its videos, the town by train, the
// mill with the way to the mine), and the rides of the codes 12, 27 and 28.
// Skippable videos give way to a click (the first click after the start is
// swallowed, as everywhere in the hub) or Esc; the ride of code 12 does not.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/hub/hub_screen.h"

namespace hubtest {
namespace {

using testsupport::Script;

class HubRides : public HubRun {
 protected:
  void FinishedBrain(int brain) {
    WriteRecord(kPlayer, [brain](CPlayerStat& record) { record.SetHasFinishedBrain(brain); });
  }
  // When a video's sound track started (the sound log names the video).
  long VideoStart(const std::string& name) const {
    for (const testsupport::SoundEvent& event : Sounds()) {
      if (event.name.size() >= name.size() &&
          testsupport::SameSoundName(event.name.substr(event.name.size() - name.size()), name)) {
        return static_cast<long>(event.time);
      }
    }
    return -1;
  }
};

TEST_F(HubRides, TheFirstBrainArrivesOnTheShipByItsVideosAndTheHallHasTheShip) {
  FinishedBrain(0);
  const auto run = Run(IntoHub() + Script().Wait(9000).Key("esc").Wait(500).Text("2h").Text("9045").Key("enter").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"LoadScene - #SHIP at 957 380", "PlayTransition video\\ship.bik",
                                                "PlayTransition video\\shipnote.bik", "back to the sign-in screen",
                                                "NAVGAME::Start - location 2", "LoadScene - #HALLWITHSHIP"}))
      << HubLog();
}

TEST_F(HubRides, TheSecondBrainArrivesInTheTownByTrain) {
  FinishedBrain(1);
  const auto run = Run(IntoHub() + Script().Wait(5000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"LoadScene - #TOWN at 317 380", "PlayTransition video\\train.bik"}))
      << HubLog();
  EXPECT_GE(FirstStart("audio\\a49001.wav"), 0) << "the town's welcome after the train";
}

TEST_F(HubRides, TheThirdBrainOpensTheWayToTheMine) {
  FinishedBrain(2);
  const auto run = Run(IntoHub(16) + Script().Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"NAVGAME::Start - location 16", "LoadScene - #MILLMINE"})) << HubLog();
}

TEST_F(HubRides, SkippableVideosGiveWayToAClickOrEscTheShipRideOfTheBrainDoesNot) {
  struct Case {
    const char* what;
    int brain;  // finished brain, -1 none
    int code;
    Script skip;
    bool skipped;
  };
  const Case cases[] = {
      {"click on the first arrival's ship", 0, -1, Script().Wait(600).Click(320, 240).Wait(100).Click(320, 240), true},
      {"Esc on the first arrival's ship", 0, -1, Script().Wait(700).Key("esc"), true},
      {"click on the brain's ship ride", -1, 12, Script().Wait(600).Click(320, 240).Wait(100).Click(320, 240), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.brain >= 0) {
      FinishedBrain(c.brain);
    } else {
      WriteRecord(kPlayer);
    }
    const auto run = Run(IntoHub(c.code) + c.skip + Script().Wait(3500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const long ship = VideoStart("ship.bik");
    const long note = VideoStart("shipnote.bik");
    ASSERT_GE(ship, 0) << HubLog();
    ASSERT_GE(note, 0) << HubLog();
    // The ride is 45 frames at 15 a second.
    if (c.skipped) {
      EXPECT_LT(note - ship, 1500);
    } else {
      EXPECT_GE(note - ship, 2900);
    }
  }
}

TEST_F(HubRides, TheMineAndTownRidesOfTheBrainScreen) {
  struct Case {
    int code;
    const char* scene;
    const char* video;
  };
  const Case cases[] = {{27, "LoadScene - #MINE", "PlayTransition video\\mine.bik"},
                        {28, "LoadScene - #TOWN", "PlayTransition video\\train.bik"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto run = Run(IntoHub(c.code) + Script().Wait(4000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::InOrder(HubLines(), {"NAVGAME::Start - location " + std::to_string(c.code), c.scene,
                                                  c.video}))
        << HubLog();
  }
}

}  // namespace
}  // namespace hubtest
