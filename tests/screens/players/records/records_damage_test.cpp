// A damaged record file in the program itself: signing the child in keeps
// the damaged file beside the fresh record, which holds what could be read,
// and deleting the child removes both.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "tests/screens/players/records/records_screen.h"
#include "tests/support/media_files.h"

namespace recordstest {
namespace {

namespace fs = std::filesystem;
using testsupport::ReadText;

using DamagedRecord = RecordRun;

std::string RandomBytes(size_t count) {
  std::mt19937 random(7);
  std::string bytes;
  for (size_t i = 0; i < count; ++i) bytes += static_cast<char>(random() & 0xFF);
  return bytes;
}

TEST_F(DamagedRecord, IsKeptBesideTheFreshRecordAndGoesWithThePlayer) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string& whole)> damage;
    int rightAnswers;  // what the fresh record holds of game 0
  };
  const Case cases[] = {
      {"empty", [](const std::string&) { return std::string(); }, 0},
      // The first half holds the progress of game 0: it is read and kept.
      {"cut in half", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }, 3},
      {"random bytes", [](const std::string&) { return RandomBytes(3000); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(PlayData());
    WriteRecord("ANN", [](CPlayerStat& record) { record.AddProgress(0, 3, 1); });
    const fs::path folder = PlayData() / "ANN.REC";
    const std::string damaged = c.damage(ReadText(folder / kRecordFileName));
    testsupport::WriteText(folder / kRecordFileName, damaged);

    const auto run =
        Run(kSkipIntroToList + Script().Click(kRowX, RowY(0)) + kBackToTheList + Script().Key("esc").Wait(200));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(ReadText(folder / kDamagedRecordFileName), damaged);
    FILE* file = std::fopen((folder / kRecordFileName).c_str(), "r");
    ASSERT_NE(file, nullptr);
    CPlayerStat fresh;
    EXPECT_TRUE(fresh.ReadRecordFile(file));
    std::fclose(file);
    EXPECT_EQ(fresh.GetTotalCorrect(0), c.rightAnswers);
    EXPECT_NE(DebugLog().find("is empty, cut short or not a record: kept as"), std::string::npos);

    const auto removal = Run(kSkipIntroToList + DeleteWithPencil(0) + Script().Key("esc").Wait(200));
    ASSERT_EQ(removal.exitCode, 0) << removal.standardError;
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(ReadText(PlayData() / "players.dat").find("ANN"), std::string::npos);
  }
}

}  // namespace
}  // namespace recordstest
