// An activity's new item on the brain screen: the items seen before are
// coloured at once, the new one blinks and is coloured, the voices say how
// many are left; and which brain the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/screen_run.h"

namespace braintest {
namespace {

using testsupport::Script;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

class BrainAward : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
  }
  // The sound log's names, upper case.
  std::vector<std::string> SoundNames() const {
    std::vector<std::string> names;
    for (const auto& event : Sounds()) names.push_back(Upper(event.name));
    return names;
  }
};

TEST_F(BrainAward, TheNewItemBlinksIsColouredAndTheVoicesSayWhatIsLeft) {
  // The rhyme builder (6 items) with 2 seen and its reward earned.
  WriteRecord("ANN", [](CPlayerStat& record) {
    record.SetItemStatus(kRhymeBuilder, 0, kItemSeen);
    record.SetItemStatus(kRhymeBuilder, 1, kItemSeen);
    record.SetBrainRewardEarned(kRhymeBuilder);
  });
  const auto run = Run(kSignIn + Award(kRhymeBuilder) + AfterBrain(kGameIdHub) + GoTo(kGameIdBrain) +
                       Script().Wait(kOpeningVideoMs + 300).Shot("blink1.png").Wait(50).Shot("blink2.png").Wait(50)
                           .Shot("blink3.png").Wait(9000).Shot("after.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;

  std::string third;
  for (const char* file : {"blink1.png", "blink2.png", "blink3.png"}) {
    const auto shot = ReadShot(file);
    ASSERT_TRUE(shot) << file;
    EXPECT_EQ(BrainPixel(*shot, kItem[1]), 'c') << file;
    EXPECT_EQ(BrainPixel(*shot, kItem[2]), 'c') << file;
    EXPECT_EQ(BrainPixel(*shot, kItem[4]), 'l') << file;
    third += BrainPixel(*shot, kItem[3]);
  }
  // The third item blinks: white, then its colour, frame by frame.
  EXPECT_NE(third.find('w'), std::string::npos) << third;
  EXPECT_NE(third.find('c'), std::string::npos) << third;

  const auto after = ReadShot("after.png");
  ASSERT_TRUE(after);
  for (int item = 1; item <= 3; ++item) EXPECT_EQ(BrainPixel(*after, kItem[item]), 'c') << item;
  for (int item = 4; item <= 6; ++item) EXPECT_EQ(BrainPixel(*after, kItem[item]), 'l') << item;
  // The mask is read the right way up: the point upside down from item 3
  // keeps its line art.
  EXPECT_EQ(BrainPixel(*after, kMirrorOfItem3), 'l');

  EXPECT_TRUE(testsupport::InOrder(SoundNames(), {"P38001.WAV", "BRBING.WAV", "P38002.WAV", "AUDIO\\P3.WAV",
                                                  "P38014.WAV"}));
  const auto record = ReadRecord("ANN");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->CountSeenItems(kRhymeBuilder), 3);
  EXPECT_EQ(record->CountNewItems(kRhymeBuilder), 0);
}

TEST_F(BrainAward, EscSkipsTheVideoAndEndsTheBlink) {
  WriteRecord("ANN");
  // Esc counts again once its delay has run out (a third of a second).
  const auto run = Run(kSignIn + Award(kRhymeBuilder) + AfterBrain(kGameIdHub) + GoTo(kGameIdBrain) +
                       Script().Wait(300).Key("esc").Wait(500).Key("esc").Wait(100).Shot("after.png").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const long video = [&] {
    for (const auto& event : Sounds()) {
      if (CountVideoStarts({event}, "video\\brain.bik") == 1) return static_cast<long>(event.time);
    }
    return -1L;
  }();
  ASSERT_GE(video, 0);
  // The award's voices come at once, well before the video would have ended.
  EXPECT_GE(FirstStart("audio\\brbing.wav"), video);
  EXPECT_LT(FirstStart("audio\\brbing.wav"), video + kOpeningVideoMs);
  const auto shot = ReadShot("after.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(BrainPixel(*shot, kItem[1]), 'c');
  EXPECT_EQ(BrainPixel(*shot, kItem[2]), 'l');
}

TEST_F(BrainAward, TheBrainOfTheAwardedActivityOrOfTheHubsSpot) {
  struct Case {
    const char* label;
    int awarded;
    int id;  // the id the stand-in goes to
    int brain;
  };
  const Case cases[] = {
      {"mommies and babies", kMommies, kGameIdBrain, 1},
      {"the block hunt", kBlockHunt, kGameIdBrain, 2},
      {"the colouring book", kColouringBook, kGameIdBrain, 3},
      // The hub's spots choose their brain whatever has a new item.
      {"the hall's spot", kBlockHunt, kGameIdBrain1, 1},
      {"the cabin's spot", kRhymeBuilder, kGameIdBrain2, 2},
      {"the saloon's spot", kRhymeBuilder, kGameIdBrain3, 3},
  };
  WriteRecord("ANN");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto run = Run(kSignIn + Award(c.awarded) + GoTo(c.id) + Script().Wait(200));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "BRAINGAME::Initialize - brain " +
                                                                  std::to_string(c.brain) + " awarded game " +
                                                                  std::to_string(c.awarded)),
              1);
  }
}

}  // namespace
}  // namespace braintest
