// The sound lotto's saved game over whole visits: a first visit writes the
// record's FIRSTTIME and CATEGORY and "seeSound.dat"; a returning player
// resumes the saved category; a missing or unreadable file, or one that
// cannot be written, gives the lotto's message and play goes on, the old
// file kept byte for byte; a damaged one is kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "play/lotto/lotto_progress.h"
#include "tests/screens/play/lotto/lotto_screen.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace lottotest {
namespace {

using testsupport::Script;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

std::string ProgressText(const std::vector<int>& values) {
  std::string text;
  for (const int v : values) text += std::to_string(v) + "\n";
  return text;
}

std::vector<int> ProgressValues(const std::string& text) {
  std::vector<int> values;
  std::istringstream in(text);
  int v = 0;
  while (in >> v) values.push_back(v);
  return values;
}

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class LottoProgressRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "3");
    StandIns({kGameIdHub});
  }
  void WriteReturningPlayer(int category) {
    WriteRecord(kPlayer, [category](CPlayerStat& record) {
      record.m_LLottoGame.firstTime = 0;
      record.m_LLottoGame.category = category;
    });
  }
  // Into the lotto, a few seconds there, Esc back to the hub's stand-in.
  // A message box at the start is answered at once (an open box would let
  // the script's waits pass inside it).
  testsupport::ProgramRun Visit(bool messageAtStart = false) {
    const Script answer = messageAtStart ? Script().Answer("OK") : Script();
    return Run(kIntoTheLotto + answer + Script().Wait(3000).Key("esc").Wait(500));
  }
  // The message boxes of the last run, answered or not, from the debug log.
  std::vector<std::string> Messages() const {
    std::vector<std::string> boxes;
    for (const std::string& line : DebugLogLines()) {
      if (line.rfind("message box: ", 0) == 0) boxes.push_back(line);
    }
    return boxes;
  }
  void ExpectBackInTheHub() {
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"LLOTTOGAME::Start()", "LLOTTOGAME::Release()",
                                                       "TestGame 9045 Start"}));
  }
};

TEST_F(LottoProgressRun, AFirstVisitWritesTheRecordAndTheSavedGame) {
  WriteRecord(kPlayer);
  const auto run = Visit();
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  ExpectBackInTheHub();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  // No card was found yet: still a first-time player, in the first category.
  EXPECT_EQ(record->m_LLottoGame.firstTime, 1);
  EXPECT_EQ(record->m_LLottoGame.category, 0);
  ASSERT_TRUE(std::filesystem::exists(ProgressFile(PlayData())));
  EXPECT_EQ(ReadFile(ProgressFile(PlayData())), ProgressText(ClearedProgress()));
}

TEST_F(LottoProgressRun, AReturningPlayerResumesTheSavedCategory) {
  WriteReturningPlayer(2);
  std::vector<int> saved = ClearedProgress();
  const int order[12] = {4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3};
  for (int k = 0; k < 12; ++k) saved[OrderAt(2, k)] = order[k];
  saved[InterruptedAt(2)] = 1;
  saved[RewardAt(2, 0)] = 2;
  saved[kCDShownAt] = 1;
  WriteFile(ProgressFile(PlayData()), ProgressText(saved));
  const auto run = Visit();
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SetupNextCardMatch - category 2 set 1"}));
  ExpectBackInTheHub();
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_LLottoGame.firstTime, 0);
  EXPECT_EQ(record->m_LLottoGame.category, 2);
  // Left in the second set again: still interrupted, the same twelve cards.
  const std::vector<int> after = ProgressValues(ReadFile(ProgressFile(PlayData())));
  ASSERT_EQ(after.size(), static_cast<size_t>(kProgressValues));
  EXPECT_EQ(after[InterruptedAt(2)], 1);
  EXPECT_EQ(after[kCDShownAt], 1);
  EXPECT_EQ(after[RewardAt(2, 0)], 2);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(after[OrderAt(2, k)], order[k]) << k;
}

TEST_F(LottoProgressRun, AMissingOrUnreadableSavedGameGivesTheMessageAndPlayGoesOn) {
  struct Case {
    const char* what;
    bool folderInItsPlace;
  };
  for (const Case c : {Case{"missing", false}, Case{"a folder in its place", true}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(ProgressFile(PlayData()));
    WriteReturningPlayer(1);
    if (c.folderInItsPlace) std::filesystem::create_directories(ProgressFile(PlayData()));
    const auto run = Visit(true);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto boxes = Messages();
    // A folder in the file's place cannot be replaced either.
    ASSERT_EQ(boxes.size(), c.folderInItsPlace ? 2u : 1u) << run.standardError;
    EXPECT_TRUE(Contains(boxes.front(), kCannotReadText)) << boxes.front();
    if (c.folderInItsPlace) {
      EXPECT_TRUE(Contains(boxes.back(), kCannotSaveText)) << boxes.back();
    }
    // Play goes on in the record's category, from its first set.
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SetupNextCardMatch - category 1 set 0"}));
    ExpectBackInTheHub();
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_LLottoGame.category, 1);
    if (!c.folderInItsPlace) {
      EXPECT_TRUE(std::filesystem::is_regular_file(ProgressFile(PlayData())));
    }
  }
}

TEST_F(LottoProgressRun, ASavedGameThatCannotBeWrittenKeepsTheOldFile) {
  WriteReturningPlayer(3);
  std::vector<int> saved = ClearedProgress();
  saved[kCategoriesFinishedAt] = 3;
  for (int k = 0; k < 12; ++k) saved[OrderAt(3, k)] = (5 * k) % 12;
  const std::string old = ProgressText(saved);
  WriteFile(ProgressFile(PlayData()), old);
  // The temporary file's name is taken by a folder: root may write
  // anywhere, but nothing opens a folder as a file.
  std::filesystem::path temporary = ProgressFile(PlayData());
  temporary += ".tmp";
  std::filesystem::create_directories(temporary);
  const auto run = Visit();
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_TRUE(Contains(boxes.front(), kCannotSaveText)) << boxes.front();
  ExpectBackInTheHub();
  EXPECT_EQ(ReadFile(ProgressFile(PlayData())), old);
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_LLottoGame.category, 3);
}

// A saved game that does not read whole (cut short, random bytes, a value
// out of range) is told once, naming the file where it lay, and kept aside
// as "seeSound.dat.bad"; the player goes on with a fresh game in the
// record's category, the rest of the record is whole, and leaving saves a
// whole file in its place. One that cannot be kept aside stays as it is,
// and nothing is saved over it.
TEST_F(LottoProgressRun, ADamagedSavedGameIsToldOnceAndKeptAside) {
  std::vector<int> saved = ClearedProgress();
  for (int k = 0; k < 12; ++k) saved[OrderAt(2, k)] = 11 - k;
  saved[InterruptedAt(2)] = 1;
  std::vector<int> outOfRange = saved;
  outOfRange[RewardAt(1, 1)] = 7;
  const std::string random = testsupport::RandomBytes(300, 7);
  const std::string whole = ProgressText(saved);
  struct Case {
    const char* what;
    std::string bytes;
    bool keptAside;
  };
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2), true},
      {"random bytes", random, true},
      {"a value out of range", ProgressText(outOfRange), true},
      {"cannot be kept aside", whole.substr(0, 40), false},
  };
  const std::filesystem::path folder = ProgressFile(PlayData()).parent_path();
  const std::string colours = "1\n2\n3\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder);
    WriteRecord(kPlayer, [](CPlayerStat& record) {
      record.m_LLottoGame.firstTime = 0;
      record.m_LLottoGame.category = 2;
      record.m_Gold.level = 4;
    });
    WriteFile(ProgressFile(PlayData()), c.bytes);
    WriteFile(folder / "spring.col", colours);
    if (!c.keptAside) std::filesystem::create_directories(folder / "seeSound.dat.bad" / "x");
    const auto run = Visit(true);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::vector<std::string> boxes = MessageBoxLines();
    ASSERT_EQ(boxes.size(), 1u) << DebugLog();
    EXPECT_TRUE(Contains(boxes[0], std::string(kCannotReadText) + ": the file is damaged.")) << boxes[0];
    EXPECT_TRUE(Contains(DebugLog(), "\n" + ProgressFile(PlayData()).string() + "\n")) << DebugLog();
    // A fresh game in the record's category, from its first set.
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"SetupNextCardMatch - category 2 set 0"}));
    ExpectBackInTheHub();
    // The rest of the record is whole.
    const auto record = ReadRecord(kPlayer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_LLottoGame.firstTime, 0);
    EXPECT_EQ(record->m_LLottoGame.category, 2);
    EXPECT_EQ(record->m_Gold.level, 4);
    EXPECT_EQ(ReadFile(folder / "spring.col"), colours);
    if (!c.keptAside) {
      EXPECT_TRUE(Contains(DebugLog(), "stays as it is")) << DebugLog();
      EXPECT_EQ(ReadFile(ProgressFile(PlayData())), c.bytes);
      continue;
    }
    EXPECT_TRUE(Contains(DebugLog(), "It is kept beside it as seeSound.dat.bad; the lotto starts afresh."));
    EXPECT_TRUE(ReadFile(folder / "seeSound.dat.bad") == c.bytes);
    lotto::LottoProgress fresh;
    EXPECT_TRUE(lotto::ParseProgress(ReadFile(ProgressFile(PlayData())), fresh).Whole());
    EXPECT_EQ(fresh.m_bInterrupted[2], 0);
  }
}

}  // namespace
}  // namespace lottotest
