// A fixture for the player record: a program folder of its own as the
// current folder, a small brain.dat, a fixed date, and the record's message
// box answered and counted by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/options.h"
#include "players/record/player_stat.h"
#include "tests/support/temp_dir.h"

namespace recordtest {

// Item counts: RHYME_BUILDER 2 (listed twice, the last count wins),
// MOMMIES_AND_BABIES 3, THE_WORD_MAKER 3, CROSSWORD 30 (40 cut to the 30
// statuses), SHOW_TIME 0 (last below first); the unknown key and CAVE_GAME
// change nothing.
inline constexpr const char* kBrainData =
    "#BRAIN1\n#NUMGAMES 4\n#SECTIONS\n"
    "RHYME_BUILDER 10 14 100 200 bitmap\\brain\\rb.jpg\naudio\\x.wav audio\\y.wav audio\\z.wav\n"
    "MOMMIES_AND_BABIES 20 22 10 20 bitmap\\brain\\mb.jpg\naudio\\x.wav audio\\y.wav audio\\z.wav\n"
    "NOT_A_GAME 30 39 10 20 bitmap\\brain\\no.jpg\naudio\\x.wav audio\\y.wav audio\\z.wav\n"
    "CAVE_GAME 40 44 10 20 bitmap\\brain\\cave.jpg\naudio\\x.wav audio\\y.wav audio\\z.wav\n"
    "#BRAIN2\n#NUMGAMES 2\n#SECTIONS\n"
    "THE_WORD_MAKER 1 3 5 6 bitmap\\brain\\fw.jpg\naudio\\x.wav audio\\y.wav audio\\z.wav\n"
    "RHYME_BUILDER 50 51 5 6 bitmap\\brain\\rb2.jpg\naudio\\x.wav audio\\y.wav audio\\z.wav\n"
    "#BRAIN3\n#NUMGAMES 2\n#SECTIONS\n"
    "CROSSWORD 1 40 7 8 bitmap\\brain\\cw.jpg\naudio\\x.wav audio\\y.wav audio\\z.wav\n"
    "SHOW_TIME 5 4 7 8 bitmap\\brain\\st.jpg\naudio\\x.wav audio\\y.wav audio\\z.wav\n";

inline constexpr int kRhymeBuilder = 7;
inline constexpr int kMommies = 6;
inline constexpr int kWordMaker = 1;
inline constexpr int kCrossword = 11;
inline constexpr int kShowTime = 16;
inline constexpr int kColoringBook = 9;

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The fixture files of the repository: under the source folder the test
// environment names, or else found from this header's own place.
inline std::filesystem::path FixturePath(const std::string& name) {
  if (const char* source = std::getenv("WIMBEL2_SOURCE_DIR"); source != nullptr && *source != '\0') {
    return std::filesystem::path(source) / "tests" / "fixtures" / "winlist" / name;
  }
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "winlist" / name;
}

// Fixes today's date of the record, as WIMBEL2_DATE fixes it for a run; with
// no date, today comes from the clock again.
inline void SetToday(std::optional<platform::RunDate> date) {
  platform::RunOptions options = platform::Options();
  options.date = date;
  platform::SetOptionsForTests(options);
}

// Messages the record showed during the test, answered OK.
inline std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}

inline int RecordMessage(const char* text, int, int) {
  Messages().push_back(text ? text : "");
  return 1;
}

class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder_ = std::filesystem::current_path();
    dir_ = std::make_unique<testsupport::TempDir>("record");
    std::filesystem::current_path(dir_->Path());
    // Only this folder's files: not the build folder's demo catalogues.
    platform::SetInstalledDataFolder(dir_->Path().string());
    WriteBytes(dir_->Path() / "data/brain/english/brain.dat", kBrainData);
    SetToday(platform::RunDate{2024, 3, 15});
    Messages().clear();
    previousMessage_ = CPlayerStat::sShowMessage;
    CPlayerStat::sShowMessage = &RecordMessage;
  }

  void TearDown() override {
    CPlayerStat::sShowMessage = previousMessage_;
    SetToday(std::nullopt);
    std::filesystem::current_path(previousFolder_);
    platform::SetInstalledDataFolder("");
    dir_.reset();
  }

  const std::filesystem::path& Folder() const { return dir_->Path(); }
  std::filesystem::path RecordFolder(const std::string& name) const { return Folder() / "PLAYDATA" / (name + ".REC"); }
  std::filesystem::path RecordFile(const std::string& name) const { return RecordFolder(name) / "WINLIST.DAT"; }

  // A record as sign-in leaves it for a known player: folders set, reset,
  // player set (its file not read).
  std::unique_ptr<CPlayerStat> SignedIn(const char* name = "ANN") {
    auto record = std::make_unique<CPlayerStat>();
    record->SetStaticDirs();
    record->ResetToDefaults();
    EXPECT_EQ(record->SetPlayer(name), 1);
    return record;
  }

  // The text Save writes for `record`.
  std::string SavedText(CPlayerStat& record) {
    EXPECT_EQ(record.Save(), 1);
    return ReadBytes(std::filesystem::path(Folder()) / "PLAYDATA" / (std::string(record.GetPlayerName()) + ".REC") /
                     "WINLIST.DAT");
  }

 private:
  std::filesystem::path previousFolder_;
  std::unique_ptr<testsupport::TempDir> dir_;
  CPlayerStat::MessageFunction previousMessage_ = nullptr;
};

}  // namespace recordtest
