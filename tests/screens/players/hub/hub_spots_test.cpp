// Clicks on the hall's spots: the first click is swallowed; an activity's
// stand-in starts and its way back brings the child to the same place; the
// word maker's and the brain's doors; props play once; a value the scene's
// spot list leaves out does nothing; the soldier touched by the avatar; the
// town's doors to real activities.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/screens/games/test_games.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/players/hub/hub_screen.h"

namespace hubtest {
namespace {

using testsupport::Script;

class HubSpots : public HubRun {
 protected:
  // The place of the first line holding `text` followed by "place X Y scroll S".
  std::string PlaceIn(const std::string& text) const {
    for (const std::string& line : HubLines()) {
      if (line.find(text) == std::string::npos) continue;
      const size_t at = line.find(" place ");
      if (at != std::string::npos) return line.substr(at + 7);
    }
    return "";
  }
};

// Right of the door onto the letter matching's spot (253).
const Script kToLetterMatching = Script().Steer(20, 0, 600).Wait(100);

TEST_F(HubSpots, TheFirstClickIsSwallowedAndAnActivityComesBackToTheSamePlace) {
  // The letter matching as a stand-in, whose "b" leads back at once.
  StandIns({kGameIdSignIn, kGameIdLetterMatching});
  const auto run = Run(IntoHub() + kToLetterMatching +
                       Script().Click(320, 240).Wait(1500).Shot("before.png").Click(320, 240).Wait(500).Key("b").Wait(
                           1500).Shot("after.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = HubLines();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "SpotClick"), 1) << HubLog();
  EXPECT_TRUE(testsupport::InOrder(lines, {"SpotClick - value 253", "TestGame 9029 Start", "NAVGAME::Start - location 3"}))
      << HubLog();
  const std::string place = PlaceIn("SpotClick - value 253");
  ASSERT_FALSE(place.empty());
  EXPECT_EQ(PlaceIn("NAVGAME::Start - location 3"), place);
  // The scene is scrolled as it was, and the avatar's shadow lies where it was.
  const auto before = ReadShot("before.png");
  const auto after = ReadShot("after.png");
  ASSERT_TRUE(before && after);
  int same = 0, all = 0;
  for (int y = 200; y < 470; y += 3)
    for (int x = 0; x < 640; x += 3) {
      ++all;
      same += before->At(x, y) == after->At(x, y);
    }
  EXPECT_GT(same, all * 9 / 10);
}

TEST_F(HubSpots, EachActivitySpotStartsItsGame) {
  struct Case {
    int start;  // the location the hub starts at: the hall (-1) or the town (14)
    int value;
    Script walk;
    int id;
    int code;
  };
  // The art corner's stand-in cannot start: the factory falls back to the
  // hub, which puts the child where it was. The name game and the letter
  // matching and the face game run as stand-ins here (their own runs start
  // them from these spots, the art corner's too).
  StandIns({kGameIdSignIn, kGameIdNameGame, kGameIdLetterMatching, kGameIdFaceGame, kGameIdArtCorner});
  const Case cases[] = {
      {-1, 251, kToArtCorner, 9040, 2},
      {-1, 253, kToLetterMatching, 9029, 3},
      {14, 132, Script().Steer(20, 0, 300).Wait(100), 9050, 13},
      {14, 205, Script().Steer(20, 0, 550).Wait(100), 9054, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const auto run =
        Run(IntoHub(c.start) + Script().Wait(1500) + c.walk + Script().Click(320, 240).Wait(500).Key("b").Wait(800));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const bool starts = c.id != 9040;
    EXPECT_TRUE(testsupport::InOrder(HubLines(), {"SpotClick - value " + std::to_string(c.value),
                                                  "TestGame " + std::to_string(c.id) + (starts ? " Start" : " Initialize"),
                                                  "NAVGAME::Start - location " + std::to_string(c.code)}))
        << HubLog();
  }
}

// From the town through a door to a real activity and back by Esc: the
// store's four-in-a-row, the saloon's sound lotto, the mill's crossword. The
// town's store door is left of its entry, the saloon's one page right, the
// mill's two. Each walk runs twice: steering on the program clock lands on
// the same places whatever the machine's load.
TEST_F(HubSpots, TheTownsDoorsLeadToTheirActivitiesAndEscComesBackInside) {
  const Script toTheSecondPage = Script().Wait(1500).Steer(20, 0, 1000).Wait(1500);
  struct Case {
    Script walk;
    int door;
    int spot;
    const char* started;
    int code;
  };
  const Case cases[] = {
      {Script().Wait(1500).Steer(-20, 0, 250).Wait(100).Click(320, 240).Wait(4000).Steer(20, 0, 350), 182, 122,
       "=== FOURROWGAME::Start()", 17},
      {toTheSecondPage + Script().Steer(20, 0, 650).Wait(100).Click(320, 240).Wait(4000).Steer(20, 0, 350), 221, 180,
       "=== LLOTTOGAME::Start()", 21},
      {toTheSecondPage + Script().Steer(20, 0, 1000).Wait(1500).Steer(20, 0, 550).Wait(100).Click(320, 240).Wait(4000).Steer(
                             -20, 0, 350),
       187, 120, "=== CROSSGAME::Start()", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    std::vector<std::string> clicks[2];
    for (std::vector<std::string>& clicked : clicks) {
      const auto run = Run(IntoHub(14) + c.walk + Script().Wait(100).Click(320, 240).Wait(3000).Key("esc").Wait(3000));
      ASSERT_EQ(run.exitCode, 0) << run.standardError;
      const auto lines = HubLines();
      EXPECT_TRUE(testsupport::InOrder(lines, {"SpotClick - value " + std::to_string(c.door),
                                               "SpotClick - value " + std::to_string(c.spot), c.started,
                                               "NAVGAME::Start - location " + std::to_string(c.code)}))
          << HubLog();
      for (const std::string& line : lines) {
        if (line.find("SpotClick") != std::string::npos) clicked.push_back(line);
      }
    }
    EXPECT_EQ(clicks[0], clicks[1]);
  }
}

// The word maker's and the first brain's doors open before their screens
// start and close when the child comes back. Both lie two pages to the right.
TEST_F(HubSpots, TheDoorsOpenFirstAndCloseOnTheWayBack) {
  const Script toTheBrain =
      Script().Wait(1500).Steer(20, 0, 1500).Wait(1200).Steer(20, 0, 1100).Wait(1200).Steer(20, 0, 400).Wait(100);
  struct Case {
    int value;
    Script walk;
    const char* open;
    std::string started;  // the line of the screen that runs the id
    Script leave;
    int code;
    const char* close;
  };
  const Case cases[] = {
      {244, toTheBrain, "flicnav\\bpopen.fls", "=== BRAINGAME::Start()", braintest::LeaveTheBrainScreen(), 4,
       "flicnav\\bpclose.fls"},
      {242, toTheBrain + Script().Steer(20, 0, 450).Wait(100), "flicnav\\fwopen.fls", "=== FWGAME::Start()",
       Script().Wait(500).Key("esc").Wait(1000), 5, "flicnav\\fwclose.fls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const auto run = Run(IntoHub() + c.walk + Script().Click(320, 240).Wait(1500) + c.leave);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::InOrder(HubLines(), {"SpotClick - value " + std::to_string(c.value),
                                                  std::string("animation ") + c.open, c.started,
                                                  "NAVGAME::Start - location " + std::to_string(c.code),
                                                  std::string("animation ") + c.close}))
        << HubLog();
  }
}

TEST_F(HubSpots, PropsPlayOnceAndUnlistedValuesDoNothing) {
  // Left of the door: the coins (a prop; a click while it plays does not
  // start it again), then the ship's value, which the hall without the ship
  // does not list.
  const auto run = Run(IntoHub() + Script()
                                       .Wait(1500)
                                       .Steer(-20, 0, 450)
                                       .Wait(100)
                                       .Click(320, 240)
                                       .Wait(100)
                                       .Click(320, 240)
                                       .Wait(1500)
                                       .Steer(-20, 0, 300)
                                       .Wait(100)
                                       .Click(320, 240)
                                       .Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = HubLines();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "animation flicnav\\pcoins.fls"), 1) << HubLog();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "SpotClick - value 254"), 0) << HubLog();
  EXPECT_EQ(testsupport::CountLinesHolding(lines, "PlayTransition"), 0) << HubLog();
}

TEST_F(HubSpots, TheSoldierTouchedByTheAvatarAsksThenLeaves) {
  const auto run = Run(IntoHub() + Script()
                                       .Wait(1500)
                                       .Steer(-20, 0, 600)
                                       .Wait(100)
                                       .Click(320, 240)
                                       .Wait(1000)
                                       .Click(320, 240)
                                       .Wait(2500)
                                       .Click(320, 240)
                                       .Wait(800));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_GE(FirstStart("audio\\ts10031.wav"), 0);
  EXPECT_EQ(CountStarts("audio\\ts10031.wav"), 1) << "a second click within 3 s neither asks again nor leaves";
  EXPECT_TRUE(testsupport::InOrder(HubLines(), {"back to the sign-in screen", "TestGame 9047 Start"})) << HubLog();
}

}  // namespace
}  // namespace hubtest
