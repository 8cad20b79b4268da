// Scripted runs of the program's start: one copy per user, names taken from
// the folder the program was started in, a script or a program folder that
// cannot be used, a program folder that cannot be written, media roots of
// PATHS.TXT that are missing on one start, no display and no sound card.
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/screens/shell_run_fixture.h"

namespace shelltest {
namespace {

// A second start while the first runs (on the real clock, so that it is
// still there): the second ends with 0 at once, the first is asked to come
// to the front, and its debug log is left alone.
TEST_F(ShellRun, ASecondStartEndsAndAsksTheFirstToTheFront) {
  const fs::path firstDir = Folder() / "first";
  testsupport::WriteText(firstDir / "script.txt", "wait 4000\n");
  const std::string program = testsupport::BinFolder() + "/" + testsupport::kMixedProgram;
  std::map<std::string, std::string> env = Environment();
  env.insert({{"WIMBEL2_HEADLESS", "1"},
              {"WIMBEL2_CLOCK", "real"},
              {"WIMBEL2_SCRIPT", (firstDir / "script.txt").string()},
              {"WIMBEL2_MAX_MS", "20000"}});
  const pid_t first = fork();
  if (first == 0) {
    if (chdir(firstDir.c_str()) != 0) _exit(126);
    for (const auto& [key, value] : env) setenv(key.c_str(), value.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(first, 0);
  auto waitForLine = [&](const std::string& text) {
    for (int i = 0; i < 100; ++i) {
      if (CountLinesHolding(DebugLogLines(), text) > 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  };
  const bool started = waitForLine("TestGame 9047 Start");
  if (started) {
    const auto second = Run("wait 100\n");
    EXPECT_EQ(second.exitCode, 0) << second.standardError;
    EXPECT_NE(second.standardError.find("already running"), std::string::npos) << second.standardError;
    EXPECT_TRUE(waitForLine("a second start asks for the window"));
  }
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  ASSERT_TRUE(started) << "the first program did not start";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const auto log = DebugLogLines();
  EXPECT_TRUE(InOrder(log, {"=== AppStub::InitInstance()", "TestGame 9047 Start",
                            "a second start asks for the window", "=== CGameWindow::OnDestroy()"}));
  EXPECT_EQ(CountLinesHolding(log, "=== AppStub::InitInstance()"), 1);
}

// A program folder that cannot be written (a read-only bind mount in a
// mount namespace of its own: permission bits do not stop root) hands over
// to the launcher beside the program, or says the game must be reinstalled.
TEST_F(ShellRun, AReadOnlyProgramFolderStartsTheLauncherOrAsksForAReinstall) {
  if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0) {
    GTEST_SKIP() << "needs root and mount namespaces";
  }
  const fs::path bin = Folder() / "bin";
  fs::create_directories(bin);
  fs::copy_file(testsupport::BinFolder() + "/" + testsupport::kMixedProgram, bin / testsupport::kMixedProgram);
  const fs::path wrapper = Folder() / "read_only.sh";
  std::ofstream(wrapper) << "#!/bin/sh\n"
                            "exec unshare -m --propagation private sh -c 'mount --bind \"$RO_DIR\" \"$RO_DIR\" && "
                            "mount -o remount,bind,ro \"$RO_DIR\" && exec \"$RO_PROGRAM\"'\n";
  fs::permissions(wrapper, fs::perms::owner_all);
  const fs::path marker = Folder() / "launcher-started";
  SetEnv("RO_DIR", ProgramFolder().string());
  SetEnv("RO_PROGRAM", (bin / testsupport::kMixedProgram).string());
  SetEnv("LAUNCHER_MARKER", marker.string());
  UseProgram(wrapper.string());

  // No launcher beside the program: the message, answered OK, and the game goes on.
  auto run = Run("wait 100\n");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(run.standardError.find("message box: Could not find game.\nPlease reinstall."), std::string::npos)
      << run.standardError;
  // The debug log cannot open there either: standard error names the folder.
  EXPECT_NE(run.standardError.find("in the program folder " + ProgramFolder().string() + ": "), std::string::npos)
      << run.standardError;
  EXPECT_FALSE(fs::exists(marker));

  // With the launcher there, it runs in the program's place.
  std::ofstream(bin / "Installer") << "#!/bin/sh\necho started > \"$LAUNCHER_MARKER\"\n";
  fs::permissions(bin / "Installer", fs::perms::owner_all);
  run = Run("wait 100\n");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(fs::exists(marker));
  EXPECT_EQ(run.standardError.find("Please reinstall"), std::string::npos) << run.standardError;
  EXPECT_FALSE(fs::exists(ProgramFolder() / "_te$st$.$_1"));
}

// The names of the script, the sound log and the script's shots are taken
// from the folder the program was started in, though it runs in its program
// folder.
TEST_F(ShellRun, RelativeNamesMeanTheStartFolder) {
  testsupport::WriteText(Folder() / "run.txt", "wait 300\nkey s\nwait 100\nshot first.png\n");
  SetEnv("WIMBEL2_SCRIPT", "run.txt");
  SetEnv("WIMBEL2_SOUND_LOG", "sounds-here.txt");
  const auto run = Run("");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(fs::exists(Folder() / "first.png"));
  EXPECT_TRUE(fs::exists(Folder() / "sounds-here.txt"));
  EXPECT_FALSE(fs::exists(ProgramFolder() / "first.png"));
}

// A script that cannot be read, or a program folder that cannot be made,
// ends the start at once: a message naming the file or folder and why, a
// non-zero exit, and nothing written.
TEST_F(ShellRun, AStartThatCannotBeginSaysWhyAndWritesNothing) {
  fs::create_directories(Folder() / "a-folder");
  testsupport::WriteText(Folder() / "plain-file", "not a folder\n");
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    std::string said;
  };
  const Case cases[] = {
      {"missing script", {{"WIMBEL2_SCRIPT", "missing.txt"}},
       "the script " + (Folder() / "missing.txt").string() + " cannot be read: No such file or directory"},
      {"script is a folder", {{"WIMBEL2_SCRIPT", "a-folder"}},
       "the script " + (Folder() / "a-folder").string() + " cannot be read"},
      // The run's own script, by its name in the start folder.
      {"program folder under a file",
       {{"WIMBEL2_SCRIPT", "script.txt"}, {"XDG_DATA_HOME", (Folder() / "plain-file").string()}},
       "the program folder " + (Folder() / "plain-file" / "wimbel2").string() + " cannot be made: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, value] : c.env) SetEnv(name, value);
    const auto run = Run("wait 100\nshot shot.png\n");
    EXPECT_EQ(run.exitCode, 2) << run.standardError;
    EXPECT_NE(run.standardError.find("Wimbel2: " + c.said), std::string::npos) << run.standardError;
    EXPECT_FALSE(fs::exists(ProgramFolder() / "OutLog.dat"));
    EXPECT_FALSE(fs::exists(PlayData()));
    EXPECT_FALSE(fs::exists(Folder() / "OutLog.dat"));
    EXPECT_FALSE(fs::exists(Folder() / "shot.png"));
  }
}

// A media folder of PATHS.TXT that is missing on one start (a disk left
// out): the demo set stands in, standard error and the debug log say so
// once, PATHS.TXT keeps the folder, and the next start with the folder back
// uses it.
TEST_F(ShellRun, AMissingMediaFolderKeepsItsLineInPathsTxt) {
  const std::string pathsBefore = testsupport::ReadText(ProgramFolder() / "PATHS.TXT");
  const fs::path away = Folder() / "media-away";
  fs::rename(Media(), away);
  auto run = Run("wait 100\n");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const std::string said = "the media folder " + Media().string() + "/ named in PATHS.TXT was not found";
  const size_t at = run.standardError.find(said);
  EXPECT_NE(at, std::string::npos) << run.standardError;
  EXPECT_EQ(run.standardError.find(said, at + 1), std::string::npos) << run.standardError;
  EXPECT_EQ(CountLinesHolding(DebugLogLines(), said), 1);
  EXPECT_EQ(testsupport::ReadText(ProgramFolder() / "PATHS.TXT"), pathsBefore);

  fs::rename(away, Media());
  run = Run("wait 100\n");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(run.standardError.find("named in PATHS.TXT was not found"), std::string::npos) << run.standardError;
  EXPECT_EQ(CountLinesHolding(DebugLogLines(),
                              "audio root " + Media().string() + "/, bitmap root " + Media().string() + "/"),
            1);
  EXPECT_EQ(testsupport::ReadText(ProgramFolder() / "PATHS.TXT"), pathsBefore);
}

// Without a display and without WIMBEL2_HEADLESS=1 the program says so and
// how to run headless, and ends with a non-zero exit: when nothing names a
// display, when the one named cannot be opened and SDL would fall back on
// drawing into memory by itself, and when SDL's driver asked for fails.
TEST_F(ShellRun, NoDisplayIsSaidAndEndsTheRun) {
  struct Case {
    const char* name;
    const char* driver;
    const char* display;
  };
  std::vector<Case> cases = {{"nothing names a display", "", ""}, {"the X driver asked for", "x11", ""}};
  // Where a console display exists, SDL would take it.
  if (!fs::exists("/dev/dri")) cases.push_back({"a display that is not there", "", ":199"});
  SetEnv("WIMBEL2_HEADLESS", "0");
  SetEnv("WAYLAND_DISPLAY", "");
  SetEnv("XDG_RUNTIME_DIR", (Folder() / "no-runtime").string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetEnv("SDL_VIDEODRIVER", c.driver);
    SetEnv("DISPLAY", c.display);
    const auto run = Run("wait 100\n");
    EXPECT_EQ(run.exitCode, 1) << run.standardError;
    EXPECT_NE(run.standardError.find("Wimbel2: no display was found"), std::string::npos) << run.standardError;
    EXPECT_NE(run.standardError.find("WIMBEL2_HEADLESS=1"), std::string::npos) << run.standardError;
    EXPECT_EQ(CountLinesHolding(DebugLogLines(), "TestGame 9047 Start"), 0);
  }
}

// A machine without a sound card: nothing on the terminal about it, one line
// in the debug log, and the program runs with its sounds mixed silently.
TEST_F(ShellRun, NoSoundDeviceIsOneLineInTheLog) {
  if (fs::exists("/dev/snd")) GTEST_SKIP() << "this machine has sound devices";
  SetEnv("WIMBEL2_HEADLESS", "0");
  SetEnv("WIMBEL2_CLOCK", "real");
  SetEnv("SDL_AUDIODRIVER", "alsa");
  const auto run = Run("wait 300\n");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(run.standardError.find("ALSA"), std::string::npos) << run.standardError;
  const auto log = DebugLogLines();
  EXPECT_EQ(CountLinesHolding(log, "No sound device ("), 1);
  EXPECT_EQ(CountLinesHolding(log, "): sound is mixed silently"), 1);
  EXPECT_EQ(CountLinesHolding(log, "TestGame 9047 Start"), 1);
}

}  // namespace
}  // namespace shelltest
