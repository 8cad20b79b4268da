// The mixed test program: the real sign-in screen hands a child over to
// stand-ins, whose keys set the record's hand-over fields and award brain
// items as the coming screens will.
#include <gtest/gtest.h>

#include <string>

#include "players/record/game_catalogue.h"
#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/screen_run.h"

namespace {

using testsupport::InOrder;
using testsupport::Script;

using MixedProgram = testsupport::ScreenRun;

TEST_F(MixedProgram, StandInKeysSetTheHandOverFieldsAndAwardABrainItem) {
  const int game = GetStatGameIndex("RHYME_BUILDER");
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  WriteRecord("ANN");
  StandIns({kGameIdHub, kGameIdBrain});
  // S signs in the list's first name; in the hub's stand-in: location 12,
  // the brain screen then the curriculum screen, one item, the curriculum
  // flag on; on to the brain screen's stand-in, where the flag goes off
  // again and back leads to the hub.
  const auto run = Run(signintest::kSkipIntroToList + Script()
                                                          .Key("s")
                                                          .Wait(200)
                                                          .Text("12")
                                                          .Key("h")
                                                          .Text(std::to_string(kGameIdCurriculum))
                                                          .Key("a")
                                                          .Text(std::to_string(game))
                                                          .Key("i")
                                                          .Key("c")
                                                          .Text(std::to_string(kGameIdBrain))
                                                          .Key("enter")
                                                          .Wait(200)
                                                          .Key("u")
                                                          .Key("b")
                                                          .Wait(200));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // The location, the after-brain id and the curriculum flag are not kept
  // in the record file: each stand-in logs those it was handed.
  EXPECT_TRUE(
      InOrder(DebugLogLines(), {"ANN goes on to 9045", "TestGame 9045 record hub -1 after-brain 10027 curriculum 0",
                                "TestGame 9039 record hub 12 after-brain 9044 curriculum 1",
                                "TestGame 9045 record hub 12 after-brain 9044 curriculum 0"}));
  // The item is the game's first, new; WINLIST.DAT holds it.
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetItemStatus(game, 0), kItemNew);
  EXPECT_EQ(record->CountNewItems(game), 1);
  for (int other = 0; other < kNumStatGames; ++other) {
    if (other == game) continue;
    EXPECT_EQ(record->CountNewItems(other) + record->CountSeenItems(other), 0) << other;
  }
}

TEST_F(MixedProgram, AStandInListThatIsNoListOfIdsStopsTheRun) {
  SetEnv("WIMBEL2_STAND_INS", "9045,hub");
  const auto run = Run("wait 100\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.standardError.find("WIMBEL2_STAND_INS: not a game id: \"hub\""), std::string::npos)
      << run.standardError;
}

}  // namespace
