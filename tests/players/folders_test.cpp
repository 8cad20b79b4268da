// Folders, signing in, and the record file's creation.
#include <gtest/gtest.h>

#include <cstdio>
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

// A new player's record file is never empty: the whole record of defaults
// is written (through the temporary file) when it is made.
TEST_F(RecordTest, FirstLoadOfANewPlayerResetsAndWritesTheWholeRecord) {
  auto record = SignedIn("NEWBIE");
  // Values left from a previous player in memory.
  record->m_Gold.level = 7;
  record->AddProgress(3, 5, 5);
  record->SetNextGame(9045);
  ASSERT_FALSE(std::filesystem::exists(RecordFile("NEWBIE")));

  EXPECT_EQ(record->Load(), 1);
  EXPECT_EQ(record->m_Gold, GoldSection{});
  EXPECT_EQ(record->GetTotalCorrect(3), 0);
  EXPECT_EQ(record->NextGameToPlay(), kGameIdNoGame);
  EXPECT_TRUE(Messages().empty());
  const std::string text = ReadBytes(RecordFile("NEWBIE"));
  EXPECT_EQ(text.rfind("#USERNAME NEWBIE\n", 0), 0u);
  FILE* file = std::fopen(RecordFile("NEWBIE").c_str(), "r");
  ASSERT_NE(file, nullptr);
  CPlayerStat read;
  EXPECT_TRUE(read.ReadRecordFile(file));
  std::fclose(file);
  EXPECT_EQ(read.m_PyramidGame, record->m_PyramidGame);
  EXPECT_FALSE(std::filesystem::exists(RecordFolder("NEWBIE") / kRecordTempFileName));
  EXPECT_FALSE(std::filesystem::exists(RecordFolder("NEWBIE") / kDamagedRecordFileName));

  // Loading it again reads it whole.
  record->m_Gold.level = 2;
  EXPECT_EQ(record->Load(), 1);
  EXPECT_EQ(record->m_Gold, GoldSection{});
}

// A record file that does not read whole is kept as WINLIST.BAD, a fresh
// record holding what could be read takes its place, the log says so and
// the parent is told.
TEST_F(RecordTest, ADamagedRecordIsKeptBesideTheFreshOne) {
  auto writer = SignedIn("ANN");
  writer->AddProgress(0, 7, 2);
  writer->m_Gold.level = 3;
  const std::string whole = SavedText(*writer);
  const std::string cut = whole.substr(0, whole.find("#BRAINSTATUS"));
  struct Case {
    const char* name;
    std::string bytes;
    int rightAnswers;  // of game 0 once loaded
    int goldLevel;
  };
  const Case cases[] = {
      {"empty", "", 0, 1},
      {"cut short", cut, 7, 1},
      {"not a record", std::string("\x89PNG\r\n\x1a\n\0\0 #GOLD", 16), 0, 1},
      {"a section missing", whole.substr(0, whole.find("#FWGAME")) + whole.substr(whole.find("#RBGAME")), 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(RecordFile("ANN"), c.bytes);
    std::filesystem::remove(RecordFolder("ANN") / kDamagedRecordFileName);
    auto record = SignedIn("ANN");
    EXPECT_EQ(record->Load(), 1);
    EXPECT_EQ(record->GetTotalCorrect(0), c.rightAnswers);
    EXPECT_EQ(record->m_Gold.level, c.goldLevel);
    EXPECT_EQ(ReadBytes(RecordFolder("ANN") / kDamagedRecordFileName), c.bytes);
    // The fresh record reads whole and holds what the record holds.
    FILE* file = std::fopen(RecordFile("ANN").c_str(), "r");
    ASSERT_NE(file, nullptr);
    CPlayerStat fresh;
    EXPECT_TRUE(fresh.ReadRecordFile(file));
    std::fclose(file);
    EXPECT_EQ(fresh.GetTotalCorrect(0), c.rightAnswers);
    // The parent is told once, with the file's whole path and the kept name.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find((std::filesystem::current_path() / RecordFile("ANN")).lexically_normal().string()),
              std::string::npos)
        << Messages()[0];
    EXPECT_NE(Messages()[0].find(kDamagedRecordFileName), std::string::npos);
    Messages().clear();
  }
  // A whole record is not copied, and nothing is said.
  std::filesystem::remove(RecordFolder("ANN") / kDamagedRecordFileName);
  WriteBytes(RecordFile("ANN"), whole);
  EXPECT_EQ(SignedIn("ANN")->Load(), 1);
  EXPECT_FALSE(std::filesystem::exists(RecordFolder("ANN") / kDamagedRecordFileName));
  EXPECT_TRUE(Messages().empty());
}

// When the damaged file cannot be kept, nothing may write over it: the
// player plays without saving, and is told so.
TEST_F(RecordTest, ADamagedRecordThatCannotBeKeptIsNeverWrittenOver) {
  auto record = SignedIn("ANN");
  WriteBytes(RecordFile("ANN"), "#FWGAME\n  #LAST_GAME_PLAYED 4\n");
  // A folder where the copy would go.
  std::filesystem::create_directories(RecordFolder("ANN") / kDamagedRecordFileName / "x");
  EXPECT_EQ(record->Load(), 1);
  EXPECT_EQ(record->m_FWGame.lastGamePlayed, 4);
  EXPECT_EQ(Messages(), std::vector<std::string>{kCannotSaveMessage});
  EXPECT_EQ(record->Save(), 0);
  EXPECT_EQ(ReadBytes(RecordFile("ANN")), "#FWGAME\n  #LAST_GAME_PLAYED 4\n");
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
