// The sign-in screen's player list in the program itself: a new player
// typed in, an old one picked, a name already taken, a player deleted, and
// the pages of a long list.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace signintest {
namespace {

namespace fs = std::filesystem;
using testsupport::PlayerListText;
using testsupport::ReadText;
using testsupport::Script;
using testsupport::WriteText;

class PlayerList : public testsupport::ScreenRun {
 protected:
  void SetUp() override { SetSetting(testsupport::kSettingsFile, kIntroRunsSetting, -1); }
};

// Counts the list's dark ink in the text band of a row.
int RowInk(const testsupport::PngImage& shot, int row) {
  int ink = 0;
  for (int y = RowY(row) - 10; y < RowY(row) + 8; ++y) {
    for (int x = 270; x < 440; ++x) {
      const testsupport::Rgb p = shot.At(x, y);
      ink += p.r < 90 && p.g < 90 && p.b < 90;
    }
  }
  return ink;
}

TEST_F(PlayerList, ANewPlayerIsTypedInSignedInAndListedForTheNextRun) {
  StandIns({kGameIdHub});
  const auto first = Run(kSkipIntroToList + Script().Click(kBrushX, kBrushY).Wait(200).Text("ann").Key("enter") +
                         kBackToTheList + Script().Shot("list.png").Key("esc").Wait(200));
  ASSERT_EQ(first.exitCode, 0) << first.standardError;
  EXPECT_EQ(ReadText(PlayData() / "players.dat"), " ANN#!");
  EXPECT_TRUE(fs::exists(PlayData() / "ANN.REC" / "WINLIST.DAT"));
  // The brush asked for a name; the list greeted the child again when the
  // hub sent the child back.
  EXPECT_GE(FirstStart("audio\\p38032.wav"), 0);
  EXPECT_EQ(CountStarts("audio\\p38029.wav"), 2);
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);

  // The next screen lists ANN in the first row and leaves the second empty.
  const auto shot = ReadShot("list.png");
  ASSERT_TRUE(shot);
  EXPECT_GT(RowInk(*shot, 0), 30);
  EXPECT_EQ(RowInk(*shot, 1), 0);
}

TEST_F(PlayerList, PickingANameLoadsThatPlayersRecord) {
  StandIns({kGameIdHub});
  // Progress the record holds must survive a run that picks the name: the
  // record is loaded, not started afresh, and saved again at the end.
  WriteRecord("ANN", [](CPlayerStat& record) { record.AddProgress(3, 7, 2); });
  const auto run =
      Run(kSkipIntroToList + Script().Click(kRowX, RowY(0)) + kBackToTheList + Script().Key("esc").Wait(200));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
  const auto saved = ReadRecord("ANN");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->GetTotalCorrect(3), 7);
  EXPECT_EQ(saved->GetTotalIncorrect(3), 2);
}

TEST_F(PlayerList, ANameInEitherListIsRefusedWithTheTakenVoice) {
  WriteText(PlayData() / "players.dat", PlayerListText({"ANN"}));
  WriteText(PlayData() / "parent.dat", PlayerListText({"DAD"}));
  const auto run = Run(kSkipIntroToList + Script()
                                              .Click(kBrushX, kBrushY)
                                              .Text("ann")
                                              .Key("enter")
                                              .Wait(4000)
                                              .Text("dad")
                                              .Key("enter")
                                              .Wait(4000)
                                              .Key("esc")
                                              .Key("esc")
                                              .Wait(200));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\p38034.wav"), 2);
  EXPECT_EQ(ReadText(PlayData() / "players.dat"), " ANN#!");
  EXPECT_EQ(ReadText(PlayData() / "parent.dat"), " DAD#!");
  EXPECT_FALSE(fs::exists(PlayData() / "ANN.REC"));
  EXPECT_FALSE(fs::exists(PlayData() / "DAD.REC"));
  EXPECT_EQ(DebugLog().find("goes on to"), std::string::npos);
}

TEST_F(PlayerList, DeletingAPlayerRemovesItsEntryFilesAndFolder) {
  WriteText(PlayData() / "players.dat", PlayerListText({"ANN", "BOB"}));
  for (const char* file : {"WINLIST.DAT", "seeSound.dat", "movie00.wav"}) WriteText(PlayData() / "BOB.REC" / file, "x");
  WriteText(PlayData() / "ANN.REC" / "WINLIST.DAT", "x");
  // The pencil asks first (the question must end before the second click counts).
  const auto run =
      Run(kSkipIntroToList +
          Script().Click(kPencilX, PencilY(1)).Wait(6000).Click(kPencilX, PencilY(1)).Wait(300).Key("esc").Wait(200));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_GE(FirstStart("audio\\p38033.wav"), 0);
  EXPECT_EQ(ReadText(PlayData() / "players.dat"), " ANN# !    ");
  EXPECT_FALSE(fs::exists(PlayData() / "BOB.REC"));
  EXPECT_TRUE(fs::exists(PlayData() / "ANN.REC" / "WINLIST.DAT"));
}

TEST_F(PlayerList, ALongListOpensOnItsLastPageAndTurnsPages) {
  StandIns({kGameIdHub});
  std::vector<std::string> names;
  for (int i = 0; i < 25; ++i) names.push_back("P" + std::to_string(10 + i));
  WriteText(PlayData() / "players.dat", PlayerListText(names));
  // The last page shows names 17 to 24 and a free row. Up twice reaches the
  // first page (names 0 to 8), down once the page from name 9; its first
  // row is P19. The list names a player whose folder is gone: picking it
  // starts a fresh record.
  ExpectMiss(ProgramFolder().string() + "\\PLAYDATA\\P19.REC\\WINLIST.DAT");
  const auto run = Run(kSkipIntroToList +
                       Script()
                           .Shot("last.png")
                           .Click(kUpArrowX, kUpArrowY)
                           .Wait(200)
                           .Click(kUpArrowX, kUpArrowY)
                           .Wait(200)
                           .Click(kDownArrowX, kDownArrowY)
                           .Wait(200)
                           .Click(kRowX, RowY(0)) +
                       kBackToTheList + Script().Key("esc").Wait(200));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(DebugLog().find("P19 goes on to 9045"), std::string::npos);
  EXPECT_TRUE(fs::exists(PlayData() / "P19.REC" / "WINLIST.DAT"));
  const auto shot = ReadShot("last.png");
  ASSERT_TRUE(shot);
  for (int row = 0; row < 8; ++row) EXPECT_GT(RowInk(*shot, row), 30) << row;
  EXPECT_EQ(RowInk(*shot, 8), 0);
}

}  // namespace
}  // namespace signintest
