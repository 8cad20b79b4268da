// Scripted runs of the shell: the program's main body with test games under
// the real ids (the program Wimbel2-testgames), headless on the virtual
// clock. The checks read the debug log, standard error, the sound log, the
// shots and the player record the runs leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "players/record/player_stat.h"
#include "tests/screens/shell_media_tree.h"
#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "Wimbel2-testgames";

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int CountLines(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Each expected text is found in a later line than the one before it.
::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const std::string& want : expected) {
    while (at < lines.size() && lines[at].find(want) == std::string::npos) ++at;
    if (at == lines.size()) return ::testing::AssertionFailure() << "not found in order: \"" << want << "\"";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

class ShellRun : public testing::Test {
 protected:
  void SetUp() override { WriteMediaTree(Media(), ProgramFolder(), paramExtra_); }

  fs::path Home() const { return dir_.Path() / "home"; }
  fs::path ProgramFolder() const { return Home() / "wimbel2"; }
  fs::path Media() const { return dir_.Path() / "media"; }
  fs::path SoundLog() const { return dir_.Path() / "sounds.txt"; }

  testsupport::ProgramRun Run(const std::string& script, std::map<std::string, std::string> env = {},
                              const std::string& program = kProgram) {
    env.emplace("XDG_DATA_HOME", Home().string());
    env.emplace("WIMBEL2_SEED", "7");
    env.emplace("WIMBEL2_DATE", "2024-03-05");
    env.emplace("WIMBEL2_SOUND_LOG", SoundLog().string());
    return testsupport::RunProgram(program, dir_.Path().string(), script, env);
  }
  std::vector<std::string> Log() const { return ReadLines(ProgramFolder() / "OutLog.dat"); }

  testsupport::TempDir dir_{"shellrun"};
  std::string paramExtra_;
};

TEST_F(ShellRun, SetUpRunsInItsFixedOrderBeforeTheFirstGame) {
  const auto run = Run("wait 100\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(Log(), {
                                 "=== AppStub::InitInstance()",
                                 "=== CGameWindow::Create() Wimbel2",
                                 "=== AppStub::Run()",
                                 "=== CGameWindow::InitializeGameFrame()",
                                 "=== CGameWindow::SetupVB()",
                                 "CPlayerStat::SetStaticDirs - program folder " + ProgramFolder().string(),
                                 "=== CGameWindow::FindPaths()",
                                 "=== CGameWindow::SetupDirectSound()",
                                 "=== RuzudGame::SetupStatics()",
                                 "=== CGameWindow::ReadParamFile()",
                                 "--- END OF CGameWindow::InitializeGameFrame()",
                                 "=== CGameWindow::InitGame() id 9046",
                                 "TestGame 9047 SetupDirectSound",
                                 "=== AppStub::InitLoadingScene()",
                                 "TestGame 9047 Initialize",
                                 "TestGame 9047 Start",
                                 "AppStub::Run - leaving the main loop",
                                 "=== CGameWindow::OnDestroy()",
                                 "TestGame 9047 Release",
                             }));
  // The probe file was made and removed again.
  EXPECT_FALSE(fs::exists(ProgramFolder() / "_te$st$.$_1"));
}

TEST_F(ShellRun, GamesSwitchByIdAndTheRecordKeepsWhereTheChildCameFrom) {
  // Each step types an id (or b for back, c for the curriculum flag) in
  // the running test game; the factory's line names the game that runs
  // and the one before it.
  struct Step {
    const char* keys;
    const char* line;
  };
  const Step steps[] = {
      {"text 9051\nkey enter\n", "now 9051 after 10027"},
      {"key b\n", "now 9045 after 9051"},
      {"text 9051\nkey enter\n", "now 9051 after 9045"},
      {"text 10026\nkey enter\n", "now 9045 after 9051"},
      {"text 9048\nkey enter\n", "now 9039 after 9045"},
      {"text 9049\nkey enter\n", "now 9039 after 9039"},
      {"key c\nkey b\n", "now 9044 after 9039"},
      {"text 9052\nkey enter\n", "now 9039 after 9044"},
  };
  std::string script;
  std::vector<std::string> expected;
  for (const Step& s : steps) {
    script += std::string(s.keys) + "wait 200\n";
    expected.push_back(s.line);
  }
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = Log();
  EXPECT_TRUE(InOrder(log, expected));
  EXPECT_EQ(CountLines(log, "--- END OF AppStub::SwitchGame() now"), static_cast<int>(std::size(steps)));
  EXPECT_EQ(run.standardError.find("could not initialize"), std::string::npos) << run.standardError;
}

TEST_F(ShellRun, AGameThatCannotRunLeavesTheHubRunning) {
  struct Case {
    const char* id;
    const char* messages;
  };
  const Case cases[] = {
      {"9036", "message box: Error: could not initialize game"},
      {"9040", "message box: Failed to initialize game\nmessage box: Error: could not initialize game"},
  };
  for (const Case& c : cases) {
    const auto run = Run(std::string("text 9051\nkey enter\nwait 200\ntext ") + c.id +
                         "\nkey enter\nwait 200\nkey x\nwait 100\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_NE(run.standardError.find(c.messages), std::string::npos) << c.id << ": " << run.standardError;
    const auto log = Log();
    EXPECT_TRUE(InOrder(log, {"now 9051 after 10027", "AppStub::SwitchGame - falling back to 9045",
                              "now 9045 after 9051", "TestGame 9045 key 120"}))
        << c.id;
  }
}

TEST_F(ShellRun, EscReachesTheGameOnlyOnceTheDelayHasRunOut) {
  // The delay is 5000 less 15 a pass, a pass a millisecond: 334 ms. The
  // game starts with a fresh delay.
  const auto run = Run("wait 200\nkey esc\nwait 200\nkey esc\nwait 200\nkey esc\nwait 400\nkey esc\nwait 10\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = Log();
  EXPECT_EQ(CountLines(log, "TestGame 9047 key 27"), 2);
  EXPECT_EQ(CountLines(log, "Esc inside the escape delay"), 2);
  EXPECT_TRUE(InOrder(log, {"Esc inside the escape delay", "TestGame 9047 key 27", "Esc inside the escape delay",
                            "TestGame 9047 key 27"}));
}

TEST_F(ShellRun, HoldingMTogglesTheMusicWithEachCharacter) {
  const auto run = Run("wait 100\nkey x\nkeydown m\nkey x\nkey y\nkeyup m\nkey z\nwait 50\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = Log();
  EXPECT_TRUE(InOrder(log, {"TestGame 9047 key 120", "music off", "TestGame 9047 key 120", "music on",
                            "TestGame 9047 key 121", "TestGame 9047 key 122"}));
  EXPECT_EQ(CountLines(log, "CGameWindow::ToggleMusic"), 2);
}

TEST_F(ShellRun, TheRecordIsSavedAtEveryGameEndAndAtExit) {
  // The sign-in test game signs "Tester" in; p adds a right answer.
  const auto run = Run("wait 100\nkey p\ntext 9051\nkey enter\nwait 200\nkey p\nkey p\nwait 50\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = Log();
  EXPECT_TRUE(InOrder(log, {"TestGame 9047 Release", "=== CPlayerStat::Save()", "--- END OF CPlayerStat::Save()",
                            "TestGame 9051 SetupDirectSound", "=== CGameWindow::OnDestroy()", "TestGame 9051 Release",
                            "=== CPlayerStat::Save()"}));
  // The answers given in the last game reached the file only through the
  // save at exit.
  FILE* file = std::fopen((ProgramFolder() / "PLAYDATA" / "Tester.REC" / "WINLIST.DAT").c_str(), "r");
  ASSERT_NE(file, nullptr);
  CPlayerStat saved;
  saved.ReadRecordFile(file);
  std::fclose(file);
  EXPECT_EQ(saved.GetTotalCorrect(0), 3);
}

TEST_F(ShellRun, QuitInAMessageBoxEndsTheProgramWithTheRecordSaved) {
  const auto run = Run("wait 100\nkey p\nkey p\nkey e\nanswer QUIT\nwait 100\nkey x\n");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = Log();
  EXPECT_EQ(CountLines(log, "TestGame 9047 key 120"), 0) << "the program went on after Quit";
  FILE* file = std::fopen((ProgramFolder() / "PLAYDATA" / "Tester.REC" / "WINLIST.DAT").c_str(), "r");
  ASSERT_NE(file, nullptr);
  CPlayerStat saved;
  saved.ReadRecordFile(file);
  std::fclose(file);
  EXPECT_EQ(saved.GetTotalCorrect(0), 2);
}

TEST_F(ShellRun, SoundComesBackWhenTheRecorderLetsTheDeviceGo) {
  const auto run = Run("wait 100\nkey r\nwait 50\nkey s\nwait 200\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = Log();
  EXPECT_TRUE(InOrder(log, {"TestGame 9047 key 114", "=== CGameWindow::ResetDirectSound()",
                            "TestGame 9047 SetupDirectSound", "TestGame 9047 sound played"}));
  EXPECT_NE(ReadAll(SoundLog()).find("BEEP.WAV"), std::string::npos) << ReadAll(SoundLog());
}

// Frames counted by the test game at each "key f", from its log lines.
std::vector<int> FrameCounts(const std::vector<std::string>& log) {
  std::vector<int> counts;
  const std::string tag = " frames ";
  for (const std::string& line : log) {
    const size_t at = line.find(tag);
    if (line.rfind("TestGame", 0) == 0 && at != std::string::npos) counts.push_back(std::stoi(line.substr(at + tag.size())));
  }
  return counts;
}

TEST_F(ShellRun, AnInactiveProgramDrawsNothingUntilActiveAgain) {
  const auto run = Run("wait 500\nkey f\ndeactivate\nwait 2000\nactivate\nkey f\nwait 500\nkey f\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = Log();
  const std::vector<int> counts = FrameCounts(log);
  ASSERT_EQ(counts.size(), 3u);
  // 20 frames a second while active, none while inactive.
  EXPECT_NEAR(counts[0], 10, 2);
  EXPECT_LE(counts[1] - counts[0], 1);
  EXPECT_NEAR(counts[2] - counts[1], 10, 2);
  EXPECT_TRUE(InOrder(log, {"OnActivateApp 0", "OnActivateApp 1"}));
}

bool Near(testsupport::Rgb pixel, Colour colour) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
  return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

TEST_F(ShellRun, PauseShowsThePausedPictureCentredOncePerChange) {
  const auto run = Run(
      "wait 300\nkey f\nkey space\nwait 100\nshot paused.png\nwait 300\nkey f\n"
      "key space\nwait 300\nkey space\nwait 300\nkey f\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = Log();
  // Drawn at each pause, not on every pass while paused; the game itself
  // stands still and never sees the space.
  EXPECT_EQ(CountLines(log, "paused picture shown"), 2);
  EXPECT_EQ(CountLines(log, "TestGame 9047 key 32"), 0);
  const std::vector<int> frames = FrameCounts(log);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], frames[0]);
  EXPECT_NEAR(frames[2] - frames[1], 6, 2);

  const auto shot = testsupport::ReadPng((dir_.Path() / "paused.png").string());
  ASSERT_TRUE(shot);
  const int left = (640 - kPauseWidth) / 2, top = (480 - kPauseHeight) / 2;
  const Colour game = {200, 40, 40};
  struct Probe {
    int x, y;
    Colour colour;
  };
  const Probe probes[] = {
      {left + 2, top + 2, kPauseColour},
      {left + kPauseWidth - 3, top + kPauseHeight - 3, kPauseColour},
      {320, 240, kPauseColour},
      {left - 3, top + 10, game},
      {left + 10, top - 3, game},
      {left + kPauseWidth + 2, top + kPauseHeight + 2, game},
      {10, 478, {0, 0, 0}},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(shot->At(p.x, p.y), p.colour))
        << p.x << "," << p.y << ": " << int(shot->At(p.x, p.y).r) << " " << int(shot->At(p.x, p.y).g) << " "
        << int(shot->At(p.x, p.y).b);
  }
}

// A second start while the first runs (on the real clock, so that it is
// still there): the second ends with 0 at once, the first is asked to come
// to the front, and its debug log is left alone.
TEST_F(ShellRun, ASecondStartEndsAndAsksTheFirstToTheFront) {
  const fs::path firstDir = dir_.Path() / "first";
  fs::create_directories(firstDir);
  std::ofstream(firstDir / "script.txt") << "wait 4000\n";
  const std::string program = testsupport::BinFolder() + "/" + kProgram;
  const pid_t first = fork();
  if (first == 0) {
    if (chdir(firstDir.c_str()) != 0) _exit(126);
    const std::map<std::string, std::string> env = {
        {"WIMBEL2_HEADLESS", "1"},        {"WIMBEL2_CLOCK", "real"},
        {"WIMBEL2_SCRIPT", (firstDir / "script.txt").string()},
        {"XDG_DATA_HOME", Home().string()}, {"WIMBEL2_MAX_MS", "20000"},
    };
    for (const auto& [key, value] : env) setenv(key.c_str(), value.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(first, 0);
  auto waitForLine = [&](const std::string& text) {
    for (int i = 0; i < 100; ++i) {
      if (CountLines(Log(), text) > 0) return true;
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
  const auto log = Log();
  EXPECT_TRUE(InOrder(log, {"=== AppStub::InitInstance()", "TestGame 9047 Start",
                            "a second start asks for the window", "=== CGameWindow::OnDestroy()"}));
  EXPECT_EQ(CountLines(log, "=== AppStub::InitInstance()"), 1);
}

// A program folder that cannot be written (a read-only bind mount in a
// mount namespace of its own: permission bits do not stop root) hands over
// to the launcher beside the program, or says the game must be reinstalled.
TEST_F(ShellRun, AReadOnlyProgramFolderStartsTheLauncherOrAsksForAReinstall) {
  if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0) {
    GTEST_SKIP() << "needs root and mount namespaces";
  }
  const fs::path bin = dir_.Path() / "bin";
  fs::create_directories(bin);
  fs::copy_file(testsupport::BinFolder() + "/" + kProgram, bin / kProgram);
  const fs::path wrapper = dir_.Path() / "read_only.sh";
  std::ofstream(wrapper) << "#!/bin/sh\n"
                            "exec unshare -m --propagation private sh -c 'mount --bind \"$RO_DIR\" \"$RO_DIR\" && "
                            "mount -o remount,bind,ro \"$RO_DIR\" && exec \"$RO_PROGRAM\"'\n";
  fs::permissions(wrapper, fs::perms::owner_all);
  const fs::path marker = dir_.Path() / "launcher-started";
  const std::map<std::string, std::string> env = {{"RO_DIR", ProgramFolder().string()},
                                                  {"RO_PROGRAM", (bin / kProgram).string()},
                                                  {"LAUNCHER_MARKER", marker.string()}};

  // No launcher beside the program: the message, answered OK, and the game goes on.
  auto run = Run("wait 100\n", env, wrapper.string());
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(run.standardError.find("message box: Could not find game.\nPlease reinstall."), std::string::npos)
      << run.standardError;
  EXPECT_FALSE(fs::exists(marker));

  // With the launcher there, it runs in the program's place.
  std::ofstream(bin / "Installer") << "#!/bin/sh\necho started > \"$LAUNCHER_MARKER\"\n";
  fs::permissions(bin / "Installer", fs::perms::owner_all);
  run = Run("wait 100\n", env, wrapper.string());
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(fs::exists(marker));
  EXPECT_EQ(run.standardError.find("Please reinstall"), std::string::npos) << run.standardError;
  EXPECT_FALSE(fs::exists(ProgramFolder() / "_te$st$.$_1"));
}

}  // namespace
}  // namespace shelltest
