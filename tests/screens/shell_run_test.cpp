// Scripted runs of the shell's main loop and game factory: set-up order,
// switching, fallback, the shell's keys, saving and sound.
#include "tests/screens/shell_run_fixture.h"

namespace shelltest {
namespace {

// One short run covers the whole life of the program, from InitInstance to the last Release.
// InitGame logs the id it was asked for, 9046, while the game that then starts is 9047, so the two
// numbers in the list differ on purpose. The game gets its sound before the loading scene, and
// Initialize and Start come only after it.
TEST_F(ShellRun, SetUpRunsInItsFixedOrderBeforeTheFirstGame) {
  const auto run = Run("wait 100\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {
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

// The steps form one chain in a single run: the id after "now" in one line is the id after "after"
// in the next. Adding, dropping or moving a step therefore changes the line expected from the step
// behind it. The first switch leaves the running game 9047, yet the line names 10027 as the one
// before.
TEST_F(ShellRun, GamesSwitchByIdAndTheRecordKeepsWhereTheChildCameFrom) {
  // Each step types an id (or b for back, c for the curriculum flag) in
  // the running test game; the factory's line names the game that runs
  // and the one before it.
  struct Step {
    const char* keys;
    const char* line;
  };
  // Several typed ids are not the id that ends up running: 10026 gives 9045, while 9048, 9049 and
  // 9052 all give 9039. The same key b leads to 9045 from 9051, but to 9044 once key c has been
  // typed.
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
    // The wait lets the switch finish, so that the next step's keys are typed into the new game
    // and not the old one.
    script += std::string(s.keys) + "wait 200\n";
    expected.push_back(s.line);
  }
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  EXPECT_TRUE(InOrder(log, expected));
  // InOrder alone would let extra switches pass between the expected ones; eight steps must give
  // exactly eight switch lines.
  EXPECT_EQ(CountLinesHolding(log, "--- END OF AppStub::SwitchGame() now"), static_cast<int>(std::size(steps)));
  // Tells an id that is mapped to another game from a game that failed to start, which would also
  // end in a different id than the one typed.
  EXPECT_EQ(run.standardError.find("could not initialize"), std::string::npos) << run.standardError;
}

// Going to 9051 first gives the failure a known predecessor. The hub's line still says "after
// 9051", so the game that failed is not recorded as the one before. The final x (120) shows that
// the hub takes input and is not merely started.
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
    const auto log = DebugLogLines();
    EXPECT_TRUE(InOrder(log, {"now 9051 after 10027", "AppStub::SwitchGame - falling back to 9045",
                              "now 9045 after 9051", "TestGame 9045 key 120"}))
        << c.id;
  }
}

// The presses fall at about 200, 400, 600 and 1000 ms. The first is inside the 334 ms and refused;
// the second gets through, so a refused Esc does not restart the delay. The third comes only 200
// ms after the accepted one and is refused, so an accepted Esc does restart it; the fourth gets
// through again.
TEST_F(ShellRun, EscReachesTheGameOnlyOnceTheDelayHasRunOut) {
  // The delay is 5000 less 15 a pass, a pass a millisecond: 334 ms. The
  // game starts with a fresh delay.
  const auto run = Run("wait 200\nkey esc\nwait 200\nkey esc\nwait 200\nkey esc\nwait 400\nkey esc\nwait 10\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  EXPECT_EQ(CountLinesHolding(log, "TestGame 9047 key 27"), 2);
  EXPECT_EQ(CountLinesHolding(log, "Esc inside the escape delay"), 2);
  EXPECT_TRUE(InOrder(log, {"Esc inside the escape delay", "TestGame 9047 key 27", "Esc inside the escape delay",
                            "TestGame 9047 key 27"}));
}

// Each toggle is logged ahead of the character that caused it, and that character still reaches
// the game: x turns the music off, y turns it on again.
TEST_F(ShellRun, HoldingMTogglesTheMusicWithEachCharacter) {
  const auto run = Run("wait 100\nkey x\nkeydown m\nkey x\nkey y\nkeyup m\nkey z\nwait 50\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  EXPECT_TRUE(InOrder(log, {"TestGame 9047 key 120", "music off", "TestGame 9047 key 120", "music on",
                            "TestGame 9047 key 121", "TestGame 9047 key 122"}));
  // Exactly two: neither pressing m by itself nor the z typed after its release may toggle.
  EXPECT_EQ(CountLinesHolding(log, "CGameWindow::ToggleMusic"), 2);
}

TEST_F(ShellRun, TheRecordIsSavedAtEveryGameEndAndAtExit) {
  // The sign-in test game signs "Tester" in; p adds a right answer.
  const auto run = Run("wait 100\nkey p\ntext 9051\nkey enter\nwait 200\nkey p\nkey p\nwait 50\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  // The save has to end before the next game sets up its sound, and at exit the game is released
  // before the record is written.
  EXPECT_TRUE(InOrder(log, {"TestGame 9047 Release", "=== CPlayerStat::Save()", "--- END OF CPlayerStat::Save()",
                            "TestGame 9051 SetupDirectSound", "=== CGameWindow::OnDestroy()", "TestGame 9051 Release",
                            "=== CPlayerStat::Save()"}));
  // The answers given in the last game reached the file only through the
  // save at exit.
  const auto saved = ReadRecord("Tester");
  ASSERT_TRUE(saved);
  // One answer in the first game and two in the second make 3; without the save at exit the file
  // would hold only 1.
  EXPECT_EQ(saved->GetTotalCorrect(0), 3);
}

// The two answers are given before the box opens and no game switch follows, so the 2 in the file
// depends on quitting from the box still saving.
TEST_F(ShellRun, QuitInAMessageBoxEndsTheProgramWithTheRecordSaved) {
  const auto run = Run("wait 100\nkey p\nkey p\nkey e\nanswer QUIT\nwait 100\nkey x\n");
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  // The x at the end of the script is a probe: it shows up as key 120 only if the main loop is
  // still running after the answer.
  EXPECT_EQ(CountLinesHolding(log, "TestGame 9047 key 120"), 0) << "the program went on after Quit";
  const auto saved = ReadRecord("Tester");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->GetTotalCorrect(0), 2);
}

// Key r is the 114 in the log. The sound set-up has to be repeated for the running game after the
// reset, before key s can play anything.
TEST_F(ShellRun, SoundComesBackWhenTheRecorderLetsTheDeviceGo) {
  const auto run = Run("wait 100\nkey r\nwait 50\nkey s\nwait 200\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  EXPECT_TRUE(InOrder(log, {"TestGame 9047 key 114", "=== CGameWindow::ResetDirectSound()",
                            "TestGame 9047 SetupDirectSound", "TestGame 9047 sound played"}));
  // The debug line is the game's own word that it played; the sound log must name the file as
  // well.
  EXPECT_NE(testsupport::ReadText(SoundLogPath()).find("BEEP.WAV"), std::string::npos)
      << testsupport::ReadText(SoundLogPath());
}

TEST_F(ShellRun, AnInactiveProgramDrawsNothingUntilActiveAgain) {
  const auto run = Run("wait 500\nkey f\ndeactivate\nwait 2000\nactivate\nkey f\nwait 500\nkey f\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  const std::vector<int> counts = FrameCounts(log);
  // The checks below index three counts, one for each key f, so a missing one has to stop the test
  // here.
  ASSERT_EQ(counts.size(), 3u);
  // 20 frames a second while active, none while inactive.
  EXPECT_NEAR(counts[0], 10, 2);
  // Two seconds at 20 frames a second would add 40; the one frame allowed is for a draw falling
  // right at the change.
  EXPECT_LE(counts[1] - counts[0], 1);
  EXPECT_NEAR(counts[2] - counts[1], 10, 2);
  EXPECT_TRUE(InOrder(log, {"OnActivateApp 0", "OnActivateApp 1"}));
}

}  // namespace
}  // namespace shelltest
