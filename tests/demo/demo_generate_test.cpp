// The generator run on a copy of the build's set: it makes again only the
// files that are missing or whose table line changed, and removes the files
// of lines that left the table.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/demo/demo_set_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Counts {
  int made = -1, kept = -1, removed = -1, failed = -1;
};

// Runs the generator on `folder` and reads its summary line.
Counts Generate(const fs::path& folder) {
  const std::string command = (demotest::BuildFolder() / "bin" / "demo-generate").string() + " '" + folder.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  Counts counts;
  const size_t at = out.find("demo-generate: ");
  if (at != std::string::npos) {
    std::sscanf(out.c_str() + at, "demo-generate: %d made, %d kept, %d removed, %d failed", &counts.made, &counts.kept,
                &counts.removed, &counts.failed);
  }
  EXPECT_EQ(status, 0) << out;
  return counts;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DemoGenerate, OnlyWhatIsMissingOrChangedIsMadeAgain) {
  demotest::SetCopy copy;
  const fs::path list = copy.Path() / "demo-media" / ".generated";
  ASSERT_TRUE(fs::exists(list));
  const int total = Generate(copy.Path()).kept;
  ASSERT_GT(total, 0);

  struct Case {
    const char* what;
    std::function<void()> change;
    int made, removed;
  };
  const Case cases[] = {
      {"nothing changed", [] {}, 0, 0},
      {"a picture removed", [&] { fs::remove(copy.Path() / "demo-media/bitmap/common/paused.jpg"); }, 1, 0},
      {"a font removed", [&] { fs::remove(copy.Path() / "fonts/royal15.fgf"); }, 1, 0},
      {"a line changed since the last run",
       [&] {
         // The list remembers each line by a fingerprint; another one is a
         // line the table no longer has in that form.
         std::string text = ReadText(list);
         const size_t at = text.find(" audio\\clock.wav");
         ASSERT_NE(at, std::string::npos);
         text.replace(at - 16, 16, "0000000000000000");
         std::ofstream(list, std::ios::trunc) << text;
       },
       1, 0},
      {"a line that left the table",
       [&] {
         std::ofstream(copy.Path() / "demo-media/bitmap/old.jpg") << "old";
         std::ofstream(list, std::ios::app) << "0123456789abcdef bitmap\\old.jpg\n";
       },
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const Counts counts = Generate(copy.Path());
    EXPECT_EQ(counts.made, c.made);
    EXPECT_EQ(counts.kept, total - c.made);
    EXPECT_EQ(counts.removed, c.removed);
    EXPECT_EQ(counts.failed, 0);
  }
  EXPECT_FALSE(fs::exists(copy.Path() / "demo-media/bitmap/old.jpg"));
  const auto problems = demoset::CheckDemoSet(copy.Path(), demotest::FullCheck());
  EXPECT_TRUE(problems.empty()) << demotest::Lines(problems);
}

TEST(DemoGenerate, AnUnchangedListKeepsItsFileAndGetsANewTime) {
  // The build reruns the generator when its list is older than the
  // generator; another build folder's tests may be reading the list then, so
  // an unchanged list is not written again, only given a new time.
  demotest::SetCopy copy;
  const fs::path list = copy.Path() / "demo-media" / ".generated";
  const std::string text = ReadText(list);
  const auto old = fs::last_write_time(list) - std::chrono::hours(1);
  fs::last_write_time(list, old);
  struct stat before {};
  ASSERT_EQ(::stat(list.c_str(), &before), 0);
  EXPECT_EQ(Generate(copy.Path()).made, 0);
  struct stat after {};
  ASSERT_EQ(::stat(list.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_GT(fs::last_write_time(list), old);
  EXPECT_EQ(ReadText(list), text);
}

TEST(DemoGenerate, FilesItDidNotMakeAreLeftAlone) {
  // Someone's own file in the media folder is not the generator's to remove.
  demotest::SetCopy copy;
  std::ofstream(copy.Path() / "demo-media/bitmap/mine.jpg") << "mine";
  EXPECT_EQ(Generate(copy.Path()).removed, 0);
  EXPECT_TRUE(fs::exists(copy.Path() / "demo-media/bitmap/mine.jpg"));
}

TEST(DemoGenerate, ASecondGeneratorOnTheSameSetWaitsUntilTheFirstHasFinished) {
  // The build folders of a clone share one set. The test holds the lock as a
  // generator at work would, and takes a picture away while the second one
  // waits: it finds the picture missing only after the lock is released.
  demotest::SetCopy copy;
  const int lock = ::open((copy.Path() / ".demo-generate.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  const std::string command = (demotest::BuildFolder() / "bin" / "demo-generate").string() + " '" +
                              copy.Path().string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[256];
  std::string out = std::fgets(buffer, sizeof buffer, pipe) ? buffer : "";
  EXPECT_NE(out.find("waiting for another build folder's generator"), std::string::npos) << out;
  fs::remove(copy.Path() / "demo-media/bitmap/common/paused.jpg");
  ::close(lock);
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_NE(out.find(": 1 made, "), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(copy.Path() / "demo-media/bitmap/common/paused.jpg"));
}

}  // namespace
