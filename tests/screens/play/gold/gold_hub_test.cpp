// The way in and out: the mine's spot (240) in the hub starts the game, and
// the game leads back to the mine, where the child stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/players/hub/hub_screen.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/screens/play/gold/gold_screen.h"

namespace goldtest {
namespace {

using testsupport::InOrder;

class GoldHub : public GoldRun {
 protected:
  void SetUp() override {
    GoldRun::SetUp();
    StandIns({kGameIdSignIn});
    // The second and third brains open the town and the way to the mine.
    WriteRecord(kPlayer, [](CPlayerStat& r) {
      r.SetHasFinishedBrain(1);
      r.SetHasFinishedBrain(2);
      r.m_Gold.firstTimePlaying = 0;
    });
  }
  std::vector<std::string> WayLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : DebugLogLines()) {
      if (line.find("NAVGAME::") != std::string::npos || line.find("GOLDGAME::") != std::string::npos) {
        lines.push_back(line);
      }
    }
    return lines;
  }
};

// In the mine, right of its entry onto the spot, and the spot's click (the
// first click in a scene is swallowed).
const Script kToTheMineSpot =
    Script().Steer(20, 0, 400).Wait(200).Click(320, 240).Wait(500).Click(320, 240).Wait(2000);

TEST_F(GoldHub, TheMinesSpotStartsTheGameWhichLeadsBackToTheMine) {
  // The mine's ride (27) after its brain, then the walk to the spot.
  const auto run = Run(hubtest::IntoHub(27) + Script().Wait(4000) + kToTheMineSpot +
                       Script().Shot("gold.png").Key("esc").Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(WayLines(), {"LoadScene - #MINE", "SpotClick - value 240", "GOLDGAME::Start()",
                                   "NAVGAME::Start - location 19", "LoadScene - #MINE"}));
  // The game's own screen was up: the train's carts stand at their start.
  const auto shot = ReadShot("gold.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(RightmostCartEdge(*shot), kTrainX + kCartDX + 3 * kCartWidth - 1 - kCardInset);
}

// In the program itself: the child signs in, arrives in the town by train,
// walks to the mill's door, through the mill to the mine's door and in the
// mine onto its spot; the game starts, and Esc leads back to the mine.
TEST_F(GoldHub, InTheProgramAChildWalksToTheMineAndBack) {
  UseProgram("Wimbel2");
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  const Script toTheMill = Script().Wait(3000).Steer(20, 0, 1000).Wait(1500).Steer(20, 0, 1000).Wait(1500).Steer(
                               20, 0, 550).Wait(100).Click(320, 240).Wait(4000);
  const Script toTheMine = Script().Steer(20, 0, 540).Wait(200).Click(320, 240).Wait(8000);
  const Script toTheSpot =
      Script().Steer(20, 0, 340).Wait(200).Click(320, 240).Wait(500).Click(320, 240).Wait(2000);
  const auto run = Run(signintest::kSkipIntroToList + Script().Key("s") + toTheMill + toTheMine + toTheSpot +
                       Script().Key("esc").Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::string log;
  for (const std::string& line : WayLines()) log += line + "\n";
  EXPECT_TRUE(InOrder(WayLines(), {"LoadScene - #TOWN", "SpotClick - value 187", "LoadScene - #MILLMINE",
                                   "SpotClick - value 127", "LoadScene - #MINE", "SpotClick - value 240",
                                   "GOLDGAME::Start()", "NAVGAME::Start - location 19", "LoadScene - #MINE"}))
      << log;
}

}  // namespace
}  // namespace goldtest
