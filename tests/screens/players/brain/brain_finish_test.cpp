// A brain finished: the last section's first reward plays its short reward
// video and sends the child to the hub with the brain's ride; brain 3 has
// no video and finishes once every section has an item; the debug keys
// finish each brain. The curriculum keeps the child on the screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace braintest {
namespace {

using testsupport::Script;

class BrainFinish : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub, kGameIdCurriculum});
  }
  // Every game of `games` but the first has a seen item and its reward.
  void WriteOneRewardShort(const int* games, int count) {
    ForgetPlayers(PlayData());
    WriteRecord("ANN", [games, count](CPlayerStat& record) {
      for (int g = 1; g < count; ++g) {
        record.SetItemStatus(games[g], 0, kItemSeen);
        record.SetBrainRewardEarned(games[g]);
      }
    });
  }
  bool Logged(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text) > 0; }
};

TEST_F(BrainFinish, TheLastRewardOfBrain1PlaysItsShortVideoAndRidesTheShip) {
  struct Case {
    const char* label;
    Script curriculum;
    bool finished;
  };
  const Case cases[] = {
      {"from the hub", Script(), true},
      {"in the curriculum", Script().Key("c"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteOneRewardShort(kBrain1Games, 4);
    const auto run = Run(kSignIn + c.curriculum + Award(kRhymeBuilder) + AfterBrain(kGameIdHub) +
                         GoTo(kGameIdBrain) + Script().Wait(15000).Shot("end.png"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    EXPECT_GE(FirstStart("audio\\p38004.wav"), 0);
    EXPECT_TRUE(Logged("BRAINGAME::PlayRewardVideo - video\\note4s.bik"));
    const auto record = ReadRecord("ANN");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBrainRewardStatus(kRhymeBuilder), kRewardEarned);
    EXPECT_EQ(record->HasFinishedBrain(0), c.finished ? 1 : 0);
    if (c.finished) {
      // The hub starts from the ship's code with the ship's area open.
      EXPECT_TRUE(Logged("TestGame 9045 record hub 12 after-brain 9045 curriculum 0 areas 1 0 0"));
      EXPECT_NE(testsupport::ReadText(PlayData() / "ANN.REC" / "WINLIST.DAT").find("#HASFINISHEDBRAIN1 1"),
                std::string::npos);
    } else {
      // Still browsing the brain: the new item is coloured in.
      EXPECT_FALSE(Logged("FinishBrain"));
      const auto shot = ReadShot("end.png");
      ASSERT_TRUE(shot);
      EXPECT_EQ(BrainPixel(*shot, kItem[1]), 'c');
    }
  }
}

TEST_F(BrainFinish, Brain3FinishesOnceEverySectionHasAnItem) {
  WriteOneRewardShort(kBrain3Games, 7);
  const auto run = Run(kSignIn + Award(kColouringBook) + AfterBrain(kGameIdHub) + GoTo(kGameIdBrain) +
                       Script().Wait(20000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // No reward video; what is left, then the brain is done.
  EXPECT_FALSE(Logged("PlayRewardVideo"));
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"BRAINGAME::FinishBrain - brain 3",
                                                     "TestGame 9045 record hub 27 after-brain 9045 curriculum 0 "
                                                     "areas 0 0 1"}));
  EXPECT_GT(FirstStart("audio\\p49005.wav"), FirstStart("audio\\p48013.wav"));
  const auto record = ReadRecord("ANN");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->HasFinishedBrain(2), 1);
}

TEST_F(BrainFinish, TheDebugKeysFinishEachBrain) {
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  struct Case {
    const char* key;
    int brain;
    const char* hub;
  };
  const Case cases[] = {
      {"S", 1, "record hub 12 after-brain 10027 curriculum 0 areas 1 0 0"},
      {"T", 2, "record hub 28 after-brain 10027 curriculum 0 areas 0 1 0"},
      {"M", 3, "record hub 27 after-brain 10027 curriculum 0 areas 0 0 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ForgetPlayers(PlayData());
    WriteRecord("ANN");
    const auto run = Run(kSignIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 300).Key(c.key).Wait(500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(Logged(std::string("TestGame 9045 ") + c.hub));
    const auto record = ReadRecord("ANN");
    ASSERT_NE(record, nullptr);
    for (int brain = 0; brain < 3; ++brain) EXPECT_EQ(record->HasFinishedBrain(brain), brain == c.brain - 1 ? 1 : 0);
  }
}

TEST_F(BrainFinish, TheDebugKeysShowTheOverlayPlayTheRewardVideoAndQuit) {
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  WriteRecord("ANN");
  const auto run = Run(kSignIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 300).Key("D").Wait(100) +
                       Script().Shot("overlay.png").Key("N").Wait(2500).Key("Q").Wait(300).Shot("late.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto overlay = ReadShot("overlay.png");
  ASSERT_TRUE(overlay);
  // The overlay's band is black where the brain's title stands.
  const auto band = overlay->At(200, 5);
  EXPECT_LT(band.r + band.g + band.b, 30);
  EXPECT_EQ(CountVideoStarts(Sounds(), "video\\note0.bik"), 1);
  // Q ends the program before the script's last shot.
  EXPECT_FALSE(ReadShot("late.png"));
}

}  // namespace
}  // namespace braintest
