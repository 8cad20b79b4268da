// `cmake --install` into a prefix under the build tree: the programs go to
// bin/, the catalogues, fonts and demo media set to share/wimbel2/, and the
// installed program runs on them from there, headless.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/demo/demo_set_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs a command (no shell) and gives its exit code.
// Its output is dropped: the tests look at what it made.
int RunCommand(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class DemoInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunCommand({WIMBEL2_CMAKE_COMMAND, "--install", demotest::BuildFolder().string(), "--prefix",
                          prefix_.Path().string()}),
              0);
  }
  fs::path Data() const { return prefix_.Path() / "share" / "wimbel2"; }

  testsupport::TempDir prefix_{"install"};
};

TEST_F(DemoInstall, TheInstalledSetIsComplete) {
  const auto problems = demoset::CheckDemoSet(Data(), demotest::FullCheck());
  EXPECT_TRUE(problems.empty()) << demotest::Lines(problems);
  // The generator's own record stays in the build folder.
  EXPECT_FALSE(fs::exists(Data() / "demo-media" / ".generated"));
}

TEST_F(DemoInstall, TheInstalledProgramRunsOnTheInstalledData) {
  if (!fs::exists(demotest::BuildFolder() / "bin" / "Wimbel2")) GTEST_SKIP() << "no Wimbel2 in this build";
  const fs::path program = prefix_.Path() / "bin" / "Wimbel2";
  ASSERT_TRUE(fs::exists(program));
  testsupport::TempDir home("install-home");
  testsupport::TempDir work("install-run");
  // Every file it looks for comes from the prefix: the run fails on a miss.
  const auto run = testsupport::RunProgram(program.string(), work.Path().string(), "wait 1500\nshot run.png\nquit\n",
                                           {{"XDG_DATA_HOME", home.Path().string()}});
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  // No message about a file it could not open or data it could not find.
  for (const char* missing : {"not found", "Not found", "Could not find", "can't open", "Cannot open", "Can't open"}) {
    EXPECT_EQ(run.standardError.find(missing), std::string::npos) << run.standardError;
  }
  // The program folder was made and PATHS.TXT written there; the demo set,
  // found last, is never written into it, so original media found later win.
  std::ifstream paths(home.Path() / "wimbel2" / "PATHS.TXT");
  ASSERT_TRUE(paths.is_open());
  std::string text{std::istreambuf_iterator<char>(paths), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("#BITMAP_PATH"), std::string::npos) << text;
  EXPECT_EQ(text.find("demo-media"), std::string::npos) << text;
}

}  // namespace
