// Visits of the four seasons in the whole program: the ways in (the store's
// spot, the curriculum page) and back out by Esc; a new player's opening
// video and the finding of the kids; a returning player choosing a season.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/painting/season/season_screen.h"
#include "tests/screens/players/curriculum/curriculum_screen.h"
#include "tests/screens/players/hub/hub_screen.h"

namespace seasontest {
namespace {

using testsupport::Script;

TEST_F(SeasonRun, TheStoresSpotStartsTheSeasonsAndEscComesBackBesideIt) {
  StandIns({kGameIdSignIn});
  WritePlayer();
  // From the town into the store, then right past the candy spot onto the
  // seasons' (181).
  const auto run = Run(hubtest::IntoHub(14) + Script()
                                                  .Wait(1500)
                                                  .Steer(-20, 0, 250)
                                                  .Wait(100)
                                                  .Click(320, 240)
                                                  .Wait(4000)
                                                  .Steer(20, 0, 560)
                                                  .Wait(100)
                                                  .Click(320, 240)
                                                  .Wait(3000)
                                                  .Key("esc")
                                                  .Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(),
                                   {"SpotClick - value 181", "=== SEASONGAME::Start()", "NAVGAME::Start - location 20"}))
      << run.standardError << [this] {
           std::string text;
           for (const std::string& line : DebugLogLines()) {
             if (line.find("NAVGAME") != std::string::npos || line.find("SEASONGAME") != std::string::npos) text += line + "\n";
           }
           return text;
         }();
}

TEST_F(SeasonRun, TheCurriculumPagesButtonStartsItAndEscLeadsBackToThePage) {
  StandIns({});
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  const auto run = Run(curriculumtest::kParentSignsIn + curriculumtest::OpenCategory(3) +
                       Script()
                           .Move(curriculumtest::kLowerBandX, curriculumtest::kLowerBandY)
                           .Wait(1000)
                           .Move(curriculumtest::kRestX, curriculumtest::kRestY)
                           .Wait(200)
                           .Click(135, 300)
                           .Wait(3000)
                           .Key("esc")
                           .Wait(2000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(),
                                   {"PageClick - start 9056", "=== SEASONGAME::Start()", "=== CURRICULUMGAME::Start()",
                                    "OpenCategory - #FIRST_GRADE_VISUAL_ARTS", "now 9044 after 9056"}));
}

}  // namespace
}  // namespace seasontest
