// Folders, signing in, and the record file's creation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/players/record_test_support.h"

namespace {

using recordtest::Messages;
using recordtest::ReadBytes;
using recordtest::RecordTest;
using recordtest::WriteBytes;

TEST_F(RecordTest, SignInBuildsThePlayersFolders) {
  CPlayerStat record;
  EXPECT_STREQ(record.GetProgramDir(), "");
  EXPECT_STREQ(record.GetRecordDir(), "");
  record.SetStaticDirs();
  const std::string program = std::filesystem::current_path().string();
  EXPECT_EQ(record.GetProgramDir(), program);
  EXPECT_EQ(record.GetRecordDir(), program);

  ASSERT_EQ(record.SetPlayer("ANN"), 1);
  EXPECT_STREQ(record.GetPlayerName(), "ANN");
  EXPECT_EQ(record.GetRecordDir(), program + "\\PLAYDATA\\ANN.REC");
  EXPECT_EQ(record.GetRecordFile(), program + "\\PLAYDATA\\ANN.REC\\WINLIST.DAT");
  EXPECT_TRUE(std::filesystem::is_directory(RecordFolder("ANN")));
  EXPECT_EQ(record.GetNoSaveFlag(), 0);

  // The sign-in screen sets the folders again: the player's folder is forgotten.
  record.SetStaticDirs();
  EXPECT_EQ(record.GetRecordDir(), program);
}

TEST_F(RecordTest, BadNamesAreRefusedAndNothingIsWrittenForThem) {
  auto record = SignedIn("ANN");
  record->m_FWGame.lastLevelPlayed = 4;
  ASSERT_EQ(record->Save(), 1);
  const std::string annsFile = ReadBytes(RecordFile("ANN"));

  const std::vector<std::string> badNames = {"", "..", "../ANN", "..\\ANN", "A/B", "A\\B", "ANN\n",
                                             "THIRTEENCHARS", "#GOLD", std::string(600, 'X')};
  for (const std::string& name : badNames) {
    SCOPED_TRACE(name.substr(0, 20));
    EXPECT_EQ(record->SetPlayer(name.c_str()), 0);
    EXPECT_STREQ(record->GetPlayerName(), "");
    EXPECT_EQ(record->GetRecordDir(), std::string(record->GetProgramDir()));
    EXPECT_EQ(record->GetNoSaveFlag(), 1);
    // What the child plays now is not written into anyone's record.
    record->m_FWGame.lastLevelPlayed = 9;
    EXPECT_EQ(record->Save(), 0);
    EXPECT_EQ(record->Load(), 0);
    EXPECT_EQ(record->m_FWGame.lastLevelPlayed, 9);
  }
  EXPECT_EQ(ReadBytes(RecordFile("ANN")), annsFile);
  // Only ANN's folder exists under PLAYDATA, and nothing was made beside it.
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(Folder() / "PLAYDATA")) {
    entries.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(entries, std::vector<std::string>{"ANN.REC"});
  EXPECT_FALSE(std::filesystem::exists(Folder().parent_path() / "ANN"));
  EXPECT_TRUE(Messages().empty());

  // A new player with a refused name cannot have a record made either.
  EXPECT_EQ(record->CreateNewRecord(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{kCannotCreateMessage});

  // A good name signs in again.
  EXPECT_EQ(record->SetPlayer("ANN"), 1);
  EXPECT_EQ(record->Load(), 1);
  EXPECT_EQ(record->m_FWGame.lastLevelPlayed, 4);
}

TEST_F(RecordTest, NoPlayerSignedInLoadsAndSavesNothingSilently) {
  CPlayerStat record;
  record.SetStaticDirs();
  EXPECT_EQ(record.Load(), 0);
  EXPECT_EQ(record.Save(), 0);
  EXPECT_FALSE(record.OpenRecord("rt"));
  EXPECT_EQ(record.GetNoSaveFlag(), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(std::filesystem::exists(Folder() / "PLAYDATA"));
}

TEST_F(RecordTest, SetPlayerBeforeTheProgramFolderIsKnownIsRefused) {
  CPlayerStat record;
  EXPECT_EQ(record.SetPlayer("ANN"), 0);
  EXPECT_EQ(record.Save(), 0);
  EXPECT_FALSE(std::filesystem::exists("/PLAYDATA/ANN.REC"));
}

TEST_F(RecordTest, FirstLoadOfANewPlayerResetsAndCreatesAnEmptyFile) {
  auto record = SignedIn("NEWBIE");
  // Values left from a previous player in memory.
  record->m_Gold.level = 7;
  record->AddProgress(3, 5, 5);
  record->SetNextGame(9045);
  ASSERT_FALSE(std::filesystem::exists(RecordFile("NEWBIE")));

  EXPECT_EQ(record->Load(), 1);
  EXPECT_TRUE(std::filesystem::exists(RecordFile("NEWBIE")));
  EXPECT_EQ(ReadBytes(RecordFile("NEWBIE")), "");
  EXPECT_EQ(record->m_Gold, GoldSection{});
  EXPECT_EQ(record->GetTotalCorrect(3), 0);
  EXPECT_EQ(record->NextGameToPlay(), kGameIdNoGame);
  EXPECT_TRUE(Messages().empty());

  // Loading the empty file again changes nothing.
  record->m_Gold.level = 2;
  EXPECT_EQ(record->Load(), 1);
  EXPECT_EQ(record->m_Gold.level, 2);
}

TEST_F(RecordTest, CreateNewRecordKeepsAnExistingFile) {
  auto record = SignedIn("ANN");
  WriteBytes(RecordFile("ANN"), "#GOLD\n  #CHESTEARNED 4\n");
  record->m_Gold.level = 5;
  EXPECT_EQ(record->CreateNewRecord(), 1);
  EXPECT_EQ(record->m_Gold.level, 1);  // reset
  EXPECT_EQ(ReadBytes(RecordFile("ANN")), "#GOLD\n  #CHESTEARNED 4\n");
}

TEST_F(RecordTest, ARecordThatCannotBeCreatedStopsLoadAndSaveUntilTheNextSignIn) {
  auto record = SignedIn("ANN");
  // A file where the player's folder belongs: the record can be neither read nor made.
  std::filesystem::remove_all(RecordFolder("ANN"));
  WriteBytes(RecordFolder("ANN"), "not a folder");
  EXPECT_EQ(record->Load(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{kCannotSaveMessage});
  EXPECT_EQ(record->GetNoSaveFlag(), 1);
  EXPECT_EQ(record->Save(), 0);
  EXPECT_EQ(record->Load(), 0);
  EXPECT_EQ(Messages().size(), 1u);

  std::filesystem::remove(RecordFolder("ANN"));
  EXPECT_EQ(record->SetPlayer("ANN"), 1);
  EXPECT_EQ(record->Save(), 1);
}

}  // namespace
