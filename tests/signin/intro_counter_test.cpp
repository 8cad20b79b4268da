// The count of runs that decides whether the opening video may be skipped.
#include "players/signin/intro_counter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tests/support/media_files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class IntroCounter : public testing::Test {
 protected:
  // The program folder is the test's folder, with no installed data under
  // it: the files the test writes are the only ones there.
  void SetUp() override {
    previous_ = fs::current_path();
    previousInstalled_ = platform::InstalledDataFolder();
    fs::current_path(dir_.Path());
    fs::create_directories(dir_.Path() / "installed");
    platform::SetInstalledDataFolder((dir_.Path() / "installed").string());
  }
  void TearDown() override {
    platform::SetInstalledDataFolder(previousInstalled_);
    fs::current_path(previous_);
  }

  static void WriteFile(const fs::path& path, const std::string& text) { testsupport::WriteText(path, text); }
  std::string Counter() const { return testsupport::ReadText(dir_.Path() / "PLAYDATA" / "counter.dat"); }
  int CountRun() { return CountIntroRun(dir_.Path().c_str()); }

  testsupport::TempDir dir_{"intro-counter"};
  fs::path previous_;
  std::string previousInstalled_;
};

TEST_F(IntroCounter, CountsRunsAndAllowsSkippingOnceTheAllowedRunsHavePassed) {
  WriteFile(dir_.Path() / "data" / "combine" / "param.dat", "#BLIT 0\n#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO 2\n");
  // Runs counted before: 0, 1 and 2 may not skip; 3 may.
  for (const auto& [skippable, counter] : {std::pair{0, "1"}, {0, "2"}, {0, "3"}, {1, "4"}, {1, "5"}}) {
    EXPECT_EQ(CountRun(), skippable) << counter;
    EXPECT_EQ(Counter(), counter);
  }
}

TEST_F(IntroCounter, BadOrMissingFilesAreHandled) {
  // Without the settings file nothing is counted and the intro may be skipped.
  EXPECT_EQ(CountRun(), 1);
  EXPECT_FALSE(fs::exists(dir_.Path() / "PLAYDATA" / "counter.dat"));

  WriteFile(dir_.Path() / "data" / "combine" / "param.dat", "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO 0\n");
  struct Case {
    const char* counter;
    int skippable;
    const char* next;
  };
  for (const Case c : {Case{"junk", 0, "1"}, Case{"-7", 0, "1"}, Case{"", 0, "1"}, Case{"2147483647", 1, "2147483647"}}) {
    WriteFile(dir_.Path() / "PLAYDATA" / "counter.dat", c.counter);
    EXPECT_EQ(CountRun(), c.skippable) << c.counter;
    EXPECT_EQ(Counter(), c.next) << c.counter;
  }
}

}  // namespace
