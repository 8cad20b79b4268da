// The brain screen with files missing or empty: the catalogue, a picture, a
// video, a voice. Each gives its layer's message (or none) and the screen
// goes on; a brain without sections colours nothing and finishes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace braintest {
namespace {

using testsupport::Script;

// The run showed a message box holding `text`, or none at all for "".
::testing::AssertionResult ShowedMessage(const std::string& standardError, const std::string& text) {
  const std::vector<std::string> boxes = testsupport::MessageBoxTexts(standardError);
  if (text.empty() && boxes.empty()) return ::testing::AssertionSuccess();
  for (const std::string& box : boxes) {
    if (!text.empty() && box.find(text) != std::string::npos) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "wanted " << (text.empty() ? "no message" : text) << "; standard error:\n"
                                       << standardError;
}

// The script's waits pass inside a message box, and the next command
// closes it unanswered: a move closes a box open by then and does nothing
// else on the brain screen.
const Script kCloseABox = Script().Move(600, 20);

class BrainBadFiles : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    StandIns({kGameIdHub});
  }
  // Two items of the rhyme builder seen; every reward of brain 1 earned, so
  // the long reward video would finish the brain were its sections known.
  void WriteRewardedRecord() {
    WriteRecord("ANN", [](CPlayerStat& record) {
      record.SetItemStatus(kRhymeBuilder, 0, kItemSeen);
      record.SetItemStatus(kRhymeBuilder, 1, kItemSeen);
      for (const int game : kBrain1Games) record.SetBrainRewardEarned(game);
    });
  }
};

TEST_F(BrainBadFiles, ACatalogueEmptyOrMissingColoursNothingAndFinishesNothing) {
  struct Case {
    const char* label;
    const char* message;  // "" for none
    Script beforeSignIn;  // what closes a box the program's start shows
  };
  // The record reads the catalogue as the program starts: an empty one is
  // said before the sign-in screen; a missing French one when the screen
  // opens.
  const Case cases[] = {
      {"empty", "brain.dat cannot be used as it stands: the tag #BRAIN1 is missing", kCloseABox},
      {"missing", "Could not open data file", Script()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ForgetPlayers(PlayData());
    WriteRewardedRecord();
    if (std::string(c.label) == "empty") {
      // The program folder's copy wins over the installed one.
      Overlay("data\\brain\\english\\brain.dat", "");
    } else {
      // The screen reads its catalogue from the language folder; there is
      // no French one. The record reads the English one.
      std::filesystem::remove(ProgramFolder() / "data" / "brain" / "english" / "brain.dat");
      SetSetting(testsupport::kSettingsFile, "#LANGUAGEFOLDER", "french");
      ExpectMiss("data\\brain\\french\\brain.dat");
    }
    const auto run = Run(c.beforeSignIn + kSignIn + GoTo(kGameIdBrain1) + kCloseABox +
                         Script().Wait(kOpeningVideoMs + 500).Shot("brain.png").Click(kNoteButton.x, kNoteButton.y) +
                         Script().Wait(3000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(ShowedMessage(run.standardError, c.message));
    const auto shot = ReadShot("brain.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(BrainPixel(*shot, kItem[1]), 'l');
    // The note button plays the video of no reward and stays on the screen.
    EXPECT_EQ(CountVideoStarts(Sounds(), "video\\note0.bik"), 1);
    EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "FinishBrain"), 0);
    const auto record = ReadRecord("ANN");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->HasFinishedBrain(0), 0);
    EXPECT_EQ(record->HasEarnedCertificate(0), 0);
  }
}

TEST_F(BrainBadFiles, AMissingPictureVideoOrVoiceIsReportedAndTheAwardGoesOn) {
  struct Case {
    const char* missing;
    const char* message;  // what its message box says
  };
  const Case cases[] = {
      {"bitmap\\brain\\line1.jpg", "line1.jpg"},
      {"bitmap\\brain\\mask1.png", "mask1.png"},
      {"video\\brain.bik", "Bink Error, can't open"},
      {"audio\\p38001.wav", "Error loading sound file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    ForgetPlayers(PlayData());
    WriteRecord("ANN");
    UseMediaWithout(c.missing);
    const auto run = Run(kSignIn + Award(kRhymeBuilder) + AfterBrain(kGameIdHub) + GoTo(kGameIdBrain) + kCloseABox +
                         Script().Wait(kOpeningVideoMs + 500) + kCloseABox + Script().Wait(15000));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(ShowedMessage(run.standardError, c.message));
    // The item was shown, and the first reward's video played.
    const auto record = ReadRecord("ANN");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CountSeenItems(kRhymeBuilder), 1);
    EXPECT_EQ(CountVideoStarts(Sounds(), "video\\note1s.bik"), 1);
  }
}

// Without the video module beside the program no video can be shown: one
// line on standard error and in the debug log says so, and each video on
// the way (the sign-in's opening, the brain screen's opening and leaving)
// is skipped as a missing one is, without a message box.
TEST_F(BrainBadFiles, WithoutTheVideoModuleEveryVideoIsSkippedAndItIsSaidOnce) {
  SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, 1);
  UseProgramWithoutVideoModule();
  WriteRecord("ANN");
  // Without its opening video the sign-in screen shows its list at once
  // (where Esc would end the program).
  const Script signIn = Script().Wait(3000).Click(signintest::kRowX, signintest::RowY(0)).Wait(400);
  const auto run = Run(signIn + GoTo(kGameIdBrain1) + Script().Wait(kOpeningVideoMs + 300) +
                       Script().Key("esc").Wait(kLeavingVideoMs + 500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(testsupport::CountLinesHolding(testsupport::SplitLines(run.standardError), "videos are not shown"), 1)
      << run.standardError;
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "Videos are not shown: "), 1);
  // The screens went on past their videos.
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"=== COMBINERGAME::Start()", "=== BRAINGAME::Start()",
                                                     "BRAINGAME::Release", "TestGame 9045 Start"}))
      << DebugLog();
}

}  // namespace
}  // namespace braintest
