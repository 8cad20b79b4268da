// The sign-in screen's player list in the program itself: a new player
// typed in, an old one picked, a name already taken, a player deleted, and
// the pages of a long list.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/signin_fixture.h"

namespace signintest {
namespace {

using PlayerList = SignInRun;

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
  WriteIntroSetting(-1);
  const auto first = Run(std::string(kSkipIntroToList) + Click(kBrushX, kBrushY) + "wait 200\ntext ann\nkey enter\n" +
                         kWaitForNextList + "shot list.png\nkey esc\nwait 200\n");
  ASSERT_EQ(first.exitCode, 0) << first.standardError;
  EXPECT_EQ(testsupport::ReadText(PlayData() / "players.dat"), " ANN#!");
  EXPECT_TRUE(fs::exists(PlayData() / "ANN.REC" / "WINLIST.DAT"));
  // The brush asked for a name; the list greeted the child again after the
  // hand-over (the hub is not there yet, so the sign-in screen follows).
  EXPECT_GE(FirstStart("audio\\p38032.wav"), 0);
  EXPECT_EQ(CountStarts("audio\\p38029.wav"), 2);
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);

  // The next screen lists ANN in the first row and leaves the second empty.
  const auto shot = testsupport::ReadPng(Shot("list.png").string());
  ASSERT_TRUE(shot);
  EXPECT_GT(RowInk(*shot, 0), 30);
  EXPECT_EQ(RowInk(*shot, 1), 0);
}

TEST_F(PlayerList, PickingANameLoadsThatPlayersRecord) {
  WriteIntroSetting(-1);
  ASSERT_EQ(Run(std::string(kSkipIntroToList) + Click(kBrushX, kBrushY) + "text ann\nkey enter\nwait 300\n").exitCode,
            0);
  // Progress the record holds must survive a run that picks the name: the
  // record is loaded, not started afresh, and saved again at the end.
  CPlayerStat record;
  ASSERT_TRUE(ReadRecord("ANN", &record));
  record.AddProgress(3, 7, 2);
  {
    FILE* file = std::fopen((PlayData() / "ANN.REC" / "WINLIST.DAT").c_str(), "w");
    ASSERT_NE(file, nullptr);
    record.WriteRecordFile(file);
    std::fclose(file);
  }
  const auto run = Run(std::string(kSkipIntroToList) + Click(RowX(), RowY(0)) + kWaitForNextList + "key esc\nwait 200\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(DebugLog().find("ANN goes on to 9045"), std::string::npos);
  CPlayerStat saved;
  ASSERT_TRUE(ReadRecord("ANN", &saved));
  EXPECT_EQ(saved.GetTotalCorrect(3), 7);
  EXPECT_EQ(saved.GetTotalIncorrect(3), 2);
}

TEST_F(PlayerList, ANameInEitherListIsRefusedWithTheTakenVoice) {
  WriteIntroSetting(-1);
  testsupport::WriteText(PlayData() / "players.dat", ListText({"ANN"}));
  testsupport::WriteText(PlayData() / "parent.dat", ListText({"DAD"}));
  const auto run = Run(std::string(kSkipIntroToList) + Click(kBrushX, kBrushY) + "text ann\nkey enter\nwait 4000\n" +
                       "text dad\nkey enter\nwait 4000\nkey esc\nkey esc\nwait 200\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(CountStarts("audio\\p38034.wav"), 2);
  EXPECT_EQ(testsupport::ReadText(PlayData() / "players.dat"), " ANN#!");
  EXPECT_EQ(testsupport::ReadText(PlayData() / "parent.dat"), " DAD#!");
  EXPECT_FALSE(fs::exists(PlayData() / "ANN.REC"));
  EXPECT_FALSE(fs::exists(PlayData() / "DAD.REC"));
  EXPECT_EQ(DebugLog().find("goes on to"), std::string::npos);
}

TEST_F(PlayerList, DeletingAPlayerRemovesItsEntryFilesAndFolder) {
  WriteIntroSetting(-1);
  testsupport::WriteText(PlayData() / "players.dat", ListText({"ANN", "BOB"}));
  for (const char* file : {"WINLIST.DAT", "seeSound.dat", "movie00.wav"}) testsupport::WriteText(PlayData() / "BOB.REC" / file, "x");
  testsupport::WriteText(PlayData() / "ANN.REC" / "WINLIST.DAT", "x");
  // The pencil asks first (the question must end before the second click counts).
  const auto run = Run(std::string(kSkipIntroToList) + Click(PencilX(), PencilY(1)) + "wait 6000\n" +
                       Click(PencilX(), PencilY(1)) + "wait 300\nkey esc\nwait 200\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_GE(FirstStart("audio\\p38033.wav"), 0);
  EXPECT_EQ(testsupport::ReadText(PlayData() / "players.dat"), " ANN# !    ");
  EXPECT_FALSE(fs::exists(PlayData() / "BOB.REC"));
  EXPECT_TRUE(fs::exists(PlayData() / "ANN.REC" / "WINLIST.DAT"));
}

TEST_F(PlayerList, ALongListOpensOnItsLastPageAndTurnsPages) {
  WriteIntroSetting(-1);
  std::vector<std::string> names;
  for (int i = 0; i < 25; ++i) names.push_back("P" + std::to_string(10 + i));
  testsupport::WriteText(PlayData() / "players.dat", ListText(names));
  // The last page shows names 17 to 24 and a free row. Up twice reaches the
  // first page (names 0 to 8), down once the page from name 9; its first
  // row is P19. The list names a player whose folder is gone: picking it
  // starts a fresh record.
  testsupport::RunOptions options;
  options.expectedMisses = {ProgramFolder().string() + "\\PLAYDATA\\P19.REC\\WINLIST.DAT"};
  const auto run = Run(std::string(kSkipIntroToList) + "shot last.png\n" + Click(kUpArrowX, kUpArrowY) + "wait 200\n" +
                           Click(kUpArrowX, kUpArrowY) + "wait 200\n" + Click(kDownArrowX, kDownArrowY) + "wait 200\n" +
                           Click(RowX(), RowY(0)) + kWaitForNextList + "key esc\nwait 200\n",
                       options);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(DebugLog().find("P19 goes on to 9045"), std::string::npos);
  EXPECT_TRUE(fs::exists(PlayData() / "P19.REC" / "WINLIST.DAT"));
  const auto shot = testsupport::ReadPng(Shot("last.png").string());
  ASSERT_TRUE(shot);
  for (int row = 0; row < 8; ++row) EXPECT_GT(RowInk(*shot, row), 30) << row;
  EXPECT_EQ(RowInk(*shot, 8), 0);
}

}  // namespace
}  // namespace signintest
