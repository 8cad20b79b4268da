// Saving never loses the record: the old file stays whole until a complete
// new one replaces it, failures are reported once per game, and the exit
// save cannot run inside another save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/players/record_test_support.h"
#include "tests/support/child_process.h"

namespace {

using recordtest::Messages;
using recordtest::ReadBytes;
using recordtest::RecordTest;
using recordtest::WriteBytes;
using testsupport::InChild;

TEST_F(RecordTest, AKilledSaveLeavesTheOldFileWhole) {
  auto record = SignedIn("ANN");
  // Two versions of the record of different lengths; the child writes them
  // in turn, and whatever moment it dies at, the file is one or the other.
  for (int g = 0; g < kNumStatGames; ++g) record->AddProgress(g, 100000 + g, 200000 + g);
  record->m_Composition.pictureSource[0] = "short";
  const std::string first = SavedText(*record);
  record->m_Composition.pictureSource[0] = std::string(90, 'L');
  const std::string second = SavedText(*record);
  ASSERT_NE(first.size(), second.size());

  std::mt19937 random(20240315);
  std::uniform_int_distribution<int> delay(0, 20000);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::string sources[2] = {"short", std::string(90, 'L')};
      for (int i = 0;; ++i) {
        record->m_Composition.pictureSource[0] = sources[i % 2];
        record->Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string text = ReadBytes(RecordFile("ANN"));
    EXPECT_TRUE(text == first || text == second) << "a file of " << text.size() << " bytes";
    auto loaded = SignedIn("ANN");
    ASSERT_EQ(loaded->Load(), 1);
    EXPECT_EQ(loaded->GetTotalCorrect(5), 100005);
  }
  // A temporary file left by a killed save is replaced by the next save.
  ASSERT_EQ(record->Save(), 1);
  EXPECT_FALSE(std::filesystem::exists(RecordFolder("ANN") / "WINLIST.TMP"));
}

TEST_F(RecordTest, AShortWriteKeepsTheOldFileAndTheRecordInMemory) {
  auto record = SignedIn("ANN");
  record->m_Gold.level = 2;
  const std::string before = SavedText(*record);

  // The child can write only the first 1000 bytes of any file, as on a full disk.
  const int result = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    record->m_Gold.level = 3;
    record->AddProgress(2, 4, 1);
    if (record->Save() != 0) return 10;
    if (record->Save() != 0) return 11;
    if (Messages() != std::vector<std::string>{kCannotSaveMessage}) return 12;  // once, not on every save
    if (record->m_Gold.level != 3 || record->GetTotalCorrect(2) != 4) return 13;
    if (record->GetNoSaveFlag() != 0) return 14;  // later saves are still tried
    if (std::filesystem::exists(RecordFolder("ANN") / "WINLIST.TMP")) return 15;
    return 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(RecordFile("ANN")), before);
}

TEST_F(RecordTest, FailedSavesAreReportedOncePerGame) {
  auto record = SignedIn("ANN");
  ASSERT_EQ(record->Save(), 1);
  // A file where the player's folder was: nothing can be written there.
  std::filesystem::remove_all(RecordFolder("ANN"));
  WriteBytes(RecordFolder("ANN"), "in the way");
  record->m_NameGame.continentIndex = 3;

  EXPECT_EQ(record->Save(), 0);
  EXPECT_EQ(record->Save(), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{kCannotSaveMessage});
  record->RearmSaveFailureMessage();  // the next game starts
  EXPECT_EQ(record->Save(), 0);
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(record->m_NameGame.continentIndex, 3);

  // Once the way is clear the folder is made again and the record saved.
  std::filesystem::remove(RecordFolder("ANN"));
  EXPECT_EQ(record->Save(), 1);
  auto loaded = SignedIn("ANN");
  ASSERT_EQ(loaded->Load(), 1);
  EXPECT_EQ(loaded->m_NameGame.continentIndex, 3);
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(RecordTest, ARemovedPlayerFolderIsMadeAgainOnSave) {
  auto record = SignedIn("ANN");
  std::filesystem::remove_all(Folder() / "PLAYDATA");
  record->m_SortGame.currentItem = 6;
  EXPECT_EQ(record->Save(), 1);
  EXPECT_TRUE(Messages().empty());
  auto loaded = SignedIn("ANN");
  ASSERT_EQ(loaded->Load(), 1);
  EXPECT_EQ(loaded->m_SortGame.currentItem, 6);
}

// The program's exit hook, as a message box of a failed save would run it
// when the child presses Quit.
CPlayerStat* gExitRecord = nullptr;
std::vector<int> gExitSaveResults;

int AnswerQuit(const char* text, int, int) {
  Messages().push_back(text);
  gExitSaveResults.push_back(gExitRecord->SaveForExit());
  return 1;
}

TEST_F(RecordTest, TheExitSaveRunsOnceAndNeverInsideASave) {
  auto record = SignedIn("ANN");
  gExitRecord = record.get();
  gExitSaveResults.clear();
  CPlayerStat::sShowMessage = &AnswerQuit;

  // A failing save shows its box; the exit hook inside it must not save.
  std::filesystem::remove_all(RecordFolder("ANN"));
  WriteBytes(RecordFolder("ANN"), "in the way");
  EXPECT_EQ(record->Save(), 0);
  EXPECT_EQ(gExitSaveResults, std::vector<int>{0});
  EXPECT_FALSE(record->IsSaving());

  // Outside a save the exit save runs, once.
  std::filesystem::remove(RecordFolder("ANN"));
  record->m_CrossGame.lastLevelPlayed = 5;
  EXPECT_EQ(record->SaveForExit(), 1);
  EXPECT_EQ(record->SaveForExit(), 0);
  auto loaded = SignedIn("ANN");
  ASSERT_EQ(loaded->Load(), 1);
  EXPECT_EQ(loaded->m_CrossGame.lastLevelPlayed, 5);
  // Ordinary saves go on after it.
  record->m_CrossGame.lastLevelPlayed = 6;
  EXPECT_EQ(record->Save(), 1);
}

}  // namespace
