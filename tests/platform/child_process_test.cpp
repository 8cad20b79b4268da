// Programs started from the program: a watched child seen running and then
// ended without waiting for it (and with the virtual clock, whose looks wait
// for its end), a program left to run on its own, a query's output, and this
// process replaced by another program in another folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>

#include "platform/child_process.h"
#include "platform/clock.h"
#include "tests/platform/runtime_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits (in real time, up to 10 s) until the file exists.
bool AppearsWithin(const fs::path& path) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!fs::exists(path)) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class ChildProcessTest : public testsupport::RuntimeTest {
 protected:
  void UseRealClock() { testsupport::ResetRuntime(testsupport::HeadlessOptions(false)); }
  testsupport::TempDir dir_{"children"};
};

TEST_F(ChildProcessTest, AWatchedChildRunsUntilItEndsAndTheLooksNeverWait) {
  UseRealClock();
  const fs::path go = dir_.Path() / "go";
  // The child runs until the test lets it end.
  const auto child = platform::WatchedProcess::Start(
      "/bin/sh", {"-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done", go.string()}, nullptr);
  ASSERT_TRUE(child);
  const auto before = Clock::now();
  EXPECT_FALSE(child->HasEnded());
  EXPECT_FALSE(child->HasEnded());
  EXPECT_LT(Clock::now() - before, std::chrono::seconds(1)) << "a look does not wait";
  std::ofstream(go).put('x');
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  bool ended = false;
  while (!ended && Clock::now() < deadline) {
    ended = child->HasEnded();
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(ended);
  // Reaped: nothing is left of it, and a later look still says it ended.
  EXPECT_EQ(waitpid(child->Id(), nullptr, WNOHANG), -1);
  EXPECT_TRUE(child->HasEnded());
  EXPECT_TRUE(child->End().Succeeded());
}

TEST_F(ChildProcessTest, OnTheVirtualClockALookWaitsForTheChildsEnd) {
  const fs::path done = dir_.Path() / "done";
  const uint32_t at = platform::timeGetTime();
  const auto child =
      platform::WatchedProcess::Start("/bin/sh", {"-c", "sleep 0.2; : > \"$0\"", done.string()}, nullptr);
  ASSERT_TRUE(child);
  EXPECT_TRUE(child->HasEnded());
  EXPECT_TRUE(fs::exists(done)) << "it ran to its end";
  EXPECT_EQ(platform::timeGetTime(), at) << "taking no program time";
}

// How a watched child ended: its exit code or the signal that ended it, and
// the last line it wrote to standard error (what a script says last is
// why it stopped), which is passed on to ours as well.
TEST_F(ChildProcessTest, AWatchedChildsEndKeepsItsCodeAndItsLastErrorLine) {
  struct Case {
    const char* name;
    const char* script;
    bool exited;
    int code;
    std::string lastLine;
  };
  const Case cases[] = {
      {"quiet success", "echo to standard output; exit 0", true, 0, ""},
      {"the last line", "echo first >&2; echo 'xdg-mime is missing' >&2; exit 1", true, 1, "xdg-mime is missing"},
      {"blank lines after it", "echo reason >&2; echo >&2; printf '  \\t\\n' >&2; exit 2", true, 2, "reason"},
      {"no line end", "printf 'cut short' >&2; exit 3", true, 3, "cut short"},
      {"a carriage return", "printf 'dos line\\r\\n' >&2; exit 4", true, 4, "dos line"},
      {"a long line is cut", "head -c 1000 /dev/zero | tr '\\0' x >&2; echo >&2; exit 5", true, 5,
       std::string(platform::kLastErrorLineSize, 'x')},
      // More than a pipe holds: nothing blocks the child while it writes.
      {"much output", "yes noise | head -n 100000 >&2; echo final >&2; exit 6", true, 6, "final"},
      {"a signal", "echo going >&2; kill -TERM $$", false, SIGTERM, "going"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const auto child = platform::WatchedProcess::Start("/bin/sh", {"-c", c.script}, nullptr);
    ASSERT_TRUE(child) << c.name;
    // On the virtual clock the look waits for the end.
    EXPECT_TRUE(child->HasEnded()) << c.name;
    const std::string passedOn = testing::internal::GetCapturedStderr();
    EXPECT_EQ(child->End().exited, c.exited) << c.name;
    EXPECT_EQ(child->End().code, c.code) << c.name;
    EXPECT_EQ(child->End().Succeeded(), c.exited && c.code == 0) << c.name;
    EXPECT_EQ(child->End().lastErrorLine, c.lastLine) << c.name;
    if (!c.lastLine.empty()) {
      EXPECT_NE(passedOn.find(c.lastLine), std::string::npos) << c.name;
    }
  }
}

// A child still running when the watch goes runs on to its end: writing to
// its standard error afterwards does not end it, as a closed pipe would.
TEST_F(ChildProcessTest, AChildOutlivingTheWatchRunsOn) {
  UseRealClock();
  const fs::path done = dir_.Path() / "done";
  auto child = platform::WatchedProcess::Start(
      "/bin/sh", {"-c", "sleep 0.2; echo after the watch >&2; echo more >&2; : > \"$0\"", done.string()}, nullptr);
  ASSERT_TRUE(child);
  EXPECT_FALSE(child->HasEnded());
  const platform::ProcessId id = child->Id();
  child.reset();
  EXPECT_TRUE(AppearsWithin(done));
  waitpid(id, nullptr, 0);
}

TEST_F(ChildProcessTest, AProgramThatCannotStartSaysWhy) {
  struct Case {
    const char* program;
    const char* reason;
  };
  const fs::path plain = dir_.Write("plain.txt", "not a program\n");
  const Case cases[] = {
      {"/no/such/program", "No such file or directory"},
      {"wimbel2-no-such-program-on-path", "No such file or directory"},
      {plain.c_str(), "Permission denied"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::WatchedProcess::Start(c.program, {}, &error)) << c.program;
    EXPECT_EQ(error, c.reason) << c.program;
    error.clear();
    EXPECT_FALSE(platform::StartDetachedProcess(c.program, {}, &error)) << c.program;
    EXPECT_EQ(error, c.reason) << c.program;
  }
}

// A program is on PATH when one of PATH's folders holds it as an
// executable file.
TEST_F(ChildProcessTest, OnlyAnExecutableFileInAFolderOfPathIsOnPath) {
  const fs::path a = dir_.Path() / "a";
  const fs::path b = dir_.Path() / "b";
  fs::create_directories(a);
  fs::create_directories(b / "folder");
  std::ofstream(a / "tool") << "#!/bin/sh\n";
  fs::permissions(a / "tool", fs::perms::owner_all);
  std::ofstream(b / "plain") << "not a program\n";
  const char* saved = std::getenv("PATH");
  const std::string before = saved != nullptr ? saved : "";
  setenv("PATH", (b.string() + ":" + a.string()).c_str(), 1);
  const std::pair<std::string, bool> cases[] = {
      {"tool", true},      {"plain", false},
      {"folder", false},   {"missing", false},
      {(a / "tool").string(), false},  // a path, not a name
      {"", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(platform::IsProgramOnPath(name), expected) << name;
  setenv("PATH", before.c_str(), 1);
}

TEST_F(ChildProcessTest, ADetachedProgramRunsOnItsOwnAndIsNoChildOfOurs) {
  const fs::path out = dir_.Path() / "args";
  std::string error;
  ASSERT_TRUE(platform::StartDetachedProcess("sh", {"-c", "sleep 0.1; echo \"$0 $1\" > \"$2\"", "a b", "c", out.string()},
                                             &error))
      << error;
  // Nothing of it is ours to wait for, even while it still runs.
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  ASSERT_TRUE(AppearsWithin(out));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ReadFile(out), "a b c\n");
}

TEST_F(ChildProcessTest, AQueryGivesItsOutputOnlyWhenItSucceedsInTime) {
  struct Case {
    const char* name;
    std::string script;
    int timeoutMs;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"output", "printf 'org.example.Viewer.desktop\\n'", 5000, "org.example.Viewer.desktop\n"},
      {"no output", "exit 0", 5000, ""},
      {"failure", "echo partial; exit 3", 5000, std::nullopt},
      {"reads nothing", "cat", 5000, ""},
      {"too slow", "sleep 20", 200, std::nullopt},
      {"long output is cut", "yes | head -c 100000", 5000, [] {
         std::string lines;
         for (int i = 0; i < 32; ++i) lines += "y\n";
         return lines;
       }()},
  };
  for (const Case& c : cases) {
    const auto start = Clock::now();
    const auto output = platform::RunForOutput("/bin/sh", {"-c", c.script}, c.timeoutMs, 64);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4)) << c.name;
    EXPECT_EQ(output, c.expected) << c.name;
  }
  EXPECT_EQ(platform::RunForOutput("wimbel2-no-such-program-on-path", {}, 1000), std::nullopt);
}

TEST_F(ChildProcessTest, ReplacingRunsTheProgramInItsFolderOrComesBackWhereItWas) {
  const fs::path game = dir_.Path() / "game";
  fs::create_directories(game);
  const fs::path record = dir_.Path() / "record";
  // The shell started as "Wimbel2" writes its argument list and its folder.
  const std::string body = "{ tr '\\0' ' ' < /proc/$$/cmdline; echo; pwd -P; } > \"$0\"; exit 7";
  // In a child of the test: a success leaves the test's process behind.
  EXPECT_EQ(testsupport::InChild([&] {
              platform::ReplaceProcess(game.string(), "/bin/sh", {"Wimbel2", "-c", body, record.string()});
              return 99;
            }),
            7);
  const std::string written = ReadFile(record);
  EXPECT_EQ(written.substr(0, written.find('\n') + 1).rfind("Wimbel2 -c ", 0), 0u) << written;
  EXPECT_NE(written.find("\n" + fs::canonical(game).string() + "\n"), std::string::npos) << written;

  const fs::path here = fs::current_path();
  EXPECT_EQ(platform::ReplaceProcess(game.string(), (game / "Missing").string(), {"Missing"}),
            "No such file or directory");
  EXPECT_EQ(fs::current_path(), here);
  EXPECT_EQ(platform::ReplaceProcess((dir_.Path() / "no-folder").string(), "/bin/sh", {"sh"}),
            "No such file or directory");
  EXPECT_EQ(fs::current_path(), here);
}

}  // namespace
