// The way back to the word maker: after a whole game of the real word
// maker (its debug key plays it) the colouring book opens on that game's
// picture, and Esc goes through the brain screen, the word maker after it,
// as the word maker then has a new brain item. Without one Esc, or the exit
// guide, goes straight back to the word maker; with one the exit guide goes
// through the brain screen too.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/painting/colpat/colpat_screen.h"
#include "tests/screens/words/wordmaker/wordmaker_screen.h"

namespace colpattest {
namespace {

using testsupport::InOrder;
using testsupport::Script;

TEST_F(ColPatRun, AfterAWholeWordMakerGameEscGoesThroughTheBrainScreen) {
  StandIns({kGameIdSignIn, kGameIdHub, kGameIdBrain});
  WriteRecord(kPlayer, [](CPlayerStat& record) {
    record.m_FWGame.hasSeenDemo = 1;
    record.m_FWGame.lastGamePlayed = 2;
    record.m_FWGame.lastLevelPlayed = 1;
  });
  SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
  SetEnv("WIMBEL2_MAX_MS", "600000");
  // In through the hub's stand-in, as the hall's door hands over.
  const auto run = Run(wordmakertest::IntoWordMaker() +
                       Script().Wait(500).Key("a").Wait(200000).Shot("book.png").Key("esc").Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"FWGAME::EndGame - game 2", "=== COLPAT::Initialize()",
                                        "COLPAT::LoadPicture - bitmap\\colpat\\pat2.jpg",
                                        "COLPAT::Initialize - picture 2, the game before 9025, exit message 9024",
                                        "COLPAT::Leave - through the brain screen, then 9025", "=== COLPAT::Release()",
                                        "TestGame 9039 Start", "TestGame 9039 record hub 5 after-brain 9025"}));
  // Picture 2 is the fish: its eye's line at the colouring book's start.
  const auto shot = ReadShot("book.png");
  ASSERT_TRUE(shot);
  const auto eye = shot->At(395, 114);
  EXPECT_LT(eye.r + eye.g + eye.b, 120);
}

TEST_F(ColPatRun, BackToTheWordMakerDirectlyOrThroughTheBrainScreen) {
  struct Case {
    const char* what;
    std::string inWordMaker;  // keys typed in the word maker's stand-in first
    Script leave;
    bool throughBrain;
  };
  const std::string wordMakerItem = "1";  // the word maker's stats index
  const Case cases[] = {
      {"Esc, nothing new", "", Script().Key("esc").Wait(1000), false},
      {"the exit guide, nothing new", "", ClickAt(kSoldier) + Script().Wait(6000), false},
      {"Esc, a new word-maker item", wordMakerItem + "i", Script().Key("esc").Wait(1000), true},
      {"the exit guide, a new word-maker item", wordMakerItem + "i", ClickAt(kSoldier) + Script().Wait(1000), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRecord(kPlayer);
    Script in = Script().Wait(300).Key("l").Text(std::to_string(kGameIdWordMaker)).Key("enter").Wait(300);
    for (const char key : c.inWordMaker) in.Key(std::string(1, key));
    in.Text("4").Key("w").Text(std::to_string(kGameIdColouringBook)).Key("enter").Wait(1500);
    const auto run = Run(in + c.leave);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto lines = DebugLogLines();
    EXPECT_EQ(Logged("COLPAT::LoadPicture - bitmap\\colpat\\pat4.jpg"), 1);
    if (c.throughBrain) {
      EXPECT_TRUE(InOrder(lines, {"=== COLPAT::Release()", "TestGame 9039 Start", "after-brain 9025"}));
    } else {
      EXPECT_TRUE(InOrder(lines, {"=== COLPAT::Release()", "TestGame 9025 Start"}));
      EXPECT_EQ(Logged("TestGame 9039 Start"), 0);
    }
    // The visit counted, whichever way it ended.
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetProgress(9).totalCorrect, 1);
    EXPECT_EQ(record->CountNewItems(9), 1);
  }
}

}  // namespace
}  // namespace colpattest
