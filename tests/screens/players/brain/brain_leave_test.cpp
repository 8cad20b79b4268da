// Leaving the brain screen: the leaving video, then the game after the
// brain screen; the progress report and the way back from it; the
// sections' voices.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/screen_run.h"

namespace braintest {
namespace {

using testsupport::Script;

class BrainLeave : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub, kGameIdCurriculum, kGameIdPicturePuzzle, kGameIdProgressReport});
  }
  bool Logged(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text) > 0; }
};

TEST_F(BrainLeave, TheLeavingVideoThenTheGameAfterTheBrainScreen) {
  struct Case {
    const char* label;
    Script before;  // typed at the hub's stand-in
    Script leave;
    int next;
  };
  const Script esc = Script().Key("esc");
  const Script soldier = Script().Click(kSoldier.x, kSoldier.y);
  const Case cases[] = {
      {"no game after it", Script(), esc, kGameIdHub},
      {"back, from the hub", AfterBrain(kGameIdBack), soldier, kGameIdHub},
      {"back, in the curriculum", AfterBrain(kGameIdBack) + Script().Key("c"), esc, kGameIdCurriculum},
      {"an activity", AfterBrain(kGameIdPicturePuzzle), soldier, kGameIdPicturePuzzle},
  };
  WriteRecord("ANN");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto run = Run(kSignIn + c.before + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 300) + c.leave +
                         Script().Wait(kLeavingVideoMs + 500));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    EXPECT_EQ(CountVideoStarts(Sounds(), "video\\brainout.bik"), 1);
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"BRAINGAME::LeaveByAfterBrainId", "BRAINGAME::Release",
                                                       "TestGame " + std::to_string(c.next) + " Start"}));
  }
}

TEST_F(BrainLeave, TheCharacterOpensTheReportWhichComesBackToTheSameBrain) {
  WriteRecord("ANN");
  // Brain 2 from the cabin's spot; the report's stand-in sends the child
  // back to the brain screen, which opens on brain 2 without its video.
  const auto run = Run(kSignIn + Award(kRhymeBuilder) + GoTo(kGameIdBrain2) + Script().Wait(kOpeningVideoMs + 300) +
                       Script().Click(kCharacterButton.x, kCharacterButton.y).Wait(300) + GoTo(kGameIdBrain) +
                       Script().Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"BRAINGAME::Initialize - brain 2", "TestGame 9043 Start",
                                                     "BRAINGAME::Initialize - brain 2"}));
  EXPECT_EQ(CountVideoStarts(Sounds(), "video\\brain.bik"), 1);
}

TEST_F(BrainLeave, ASectionWithItemsSaysWhatIsLeftOrThatItIsFull) {
  WriteRecord("ANN", [](CPlayerStat& record) {
    record.SetItemStatus(kRhymeBuilder, 0, kItemSeen);
    for (int item = 0; item < 6; ++item) record.SetItemStatus(kMommies, item, kItemSeen);
  });
  // The hand over a section shows its icon; a click makes it talk.
  const auto run = Run(kSignIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 2000) +
                       Script().Move(kItem[1].x, kItem[1].y).Wait(200).Shot("hover.png") +
                       Script().Click(kItem[1].x, kItem[1].y).Wait(10000).Click(380, 92).Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto shot = ReadShot("hover.png");
  ASSERT_TRUE(shot);
  // The rhyme builder's icon stands at 40, 60 while its section is under the hand.
  EXPECT_EQ(BrainPixel(*shot, {60, 110}), '?');
  EXPECT_GE(FirstStart("audio\\b_rbuildl.wav"), 0);
  EXPECT_GT(FirstStart("audio\\p38014.wav"), FirstStart("audio\\b_rbuildl.wav"));
  EXPECT_GT(FirstStart("audio\\b_mommiesf.wav"), FirstStart("audio\\p38014.wav"));
  EXPECT_EQ(CountStarts("audio\\b_mommiesl.wav"), 0);
}

// The browsing screen draws nothing while nothing on it changes; the frame
// after a change shows the change, and coming back shows the first picture
// again.
TEST_F(BrainLeave, TheStandingScreenFollowsTheHand) {
  WriteRecord("ANN", [](CPlayerStat& record) { record.SetItemStatus(kRhymeBuilder, 0, kItemSeen); });
  const auto run = Run(kSignIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 2000) +
                       Script().Move(kItem[1].x, kItem[1].y).Wait(2000).Shot("over.png") +
                       Script().Move(600, 250).Wait(2000).Shot("away.png") +
                       Script().Move(kItem[1].x, kItem[1].y).Wait(2000).Shot("back.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto over = ReadShot("over.png");
  const auto away = ReadShot("away.png");
  const auto back = ReadShot("back.png");
  ASSERT_TRUE(over && away && back);
  // The section's icon and the hand move with the hand; the rest stays.
  EXPECT_EQ(BrainPixel(*over, {60, 110}), '?');
  EXPECT_GT(testsupport::DifferingPixels(*over, *away, 40, 60, 100, 100), 500);
  EXPECT_GT(testsupport::DifferingPixels(*over, *away, 560, 220, 80, 80), 100);
  EXPECT_EQ(testsupport::DifferingPixels(*over, *back, 0, 0, 640, 480), 0);
}

}  // namespace
}  // namespace braintest
