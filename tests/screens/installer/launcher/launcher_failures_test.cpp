// What the launcher tells a parent when something fails, in the dialog and
// not only on a terminal: a step of the install script that ends in a
// failure says which step and why (the script's last line), and the reader
// step where the guide lies; a guide that cannot be opened says what is
// missing and where the guide lies.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/screens/installer/launcher/launcher_screen.h"
#include "tests/support/run_results.h"

namespace launchertest {
namespace {

using testsupport::Script;

class LauncherFailuresTest : public LauncherRun {
 protected:
  std::string GuideLiesAt() const {
    return "The User Guide is the file\n" + Guide().string() + "\nwhich any PDF reader can open.";
  }
  // The install script the build made, beside the launcher.
  void UseRealInstallScript() const {
    fs::copy_file(fs::path(testsupport::BinFolder()) / "wimbel2-install", InstallScript(),
                  fs::copy_options::overwrite_existing);
  }
};

// A machine without the desktop's PDF tools: the guide asks for a reader,
// Yes runs the real install script's reader step, which stops at once; its
// reason shows over the dialog, and the dialog is back after OK.
TEST_F(LauncherFailuresTest, AFailedReaderStepSaysWhyAndWhereTheGuideLies) {
  UseRealInstallScript();
  fs::remove(Fakes() / "xdg-mime");
  // What the script itself needs to get as far as its reader step.
  LimitPath({"bash", "dirname", "readlink"});
  WriteKeyFile(GameFolder());
  const auto run = Run(Script()
                           .Wait(300)
                           .Then(Ask(kGuideX, kGuideY, "YES"))
                           .Wait(100)
                           .Shot("working.png")
                           .Wait(1500)
                           .Shot("failed.png")
                           // The move is no answer: the box takes its OK.
                           .Move(kRestX, kRestY)
                           .Wait(100)
                           .Shot("after.png"));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const std::string reason = "wimbel2-install: xdg-mime is missing: install the package xdg-utils";
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_EQ(boxes[0], "No PDF reader could be set up:\n" + reason + "\n\n" + GuideLiesAt());
  EXPECT_NE(run.standardError.find(reason + "\n"), std::string::npos) << "passed on as the script wrote it";

  const auto working = ReadShot("working.png");
  const auto failed = ReadShot("failed.png");
  const auto after = ReadShot("after.png");
  ASSERT_TRUE(working && failed && after);
  for (const int y : {kInstallY, kGuideY, kReaderY}) {
    EXPECT_EQ(FaceAt(*working, kFaceX, y), Face::kGrey) << y;
    EXPECT_EQ(FaceAt(*after, kFaceX, y), Face::kBlue) << "back after the message " << y;
  }
  // The message lies over the dialog's buttons, and is gone after OK.
  EXPECT_GT(testsupport::DifferingPixels(*failed, *after, 0, 0, kWidth, kHeight, 30), kWidth * kHeight / 4);
  for (const int y : {kPlayY, kInstallY, kGuideY, kReaderY}) {
    EXPECT_EQ(FaceAt(*failed, kFaceX, y), Face::kOther) << "under the message " << y;
  }
}

// Install Game whose script fails: the message names the step, and the
// reason is the script's last line, or how it ended when it said nothing.
// The real script stops at a prefix it cannot make.
TEST_F(LauncherFailuresTest, AFailedInstallationSaysWhy) {
  const fs::path inTheWay = Folder() / "a-file";
  std::ofstream(inTheWay) << "not a folder\n";
  const std::string prefix = (inTheWay / "prefix").string();
  struct Case {
    const char* name;
    std::string body;
    std::string reason;
  };
  const Case cases[] = {
      {"its last line", "echo copying >&2\necho 'cannot make the folder: No space left on device' >&2\nexit 1\n",
       "cannot make the folder: No space left on device"},
      {"silent", "exit 3\n", "wimbel2-install ended with exit code 3."},
      {"a signal", "kill -TERM $$\n", "wimbel2-install was stopped by signal 15."},
      {"the real script", "PREFIX='" + prefix + "' exec '" + testsupport::BinFolder() + "/wimbel2-install'\n",
       "wimbel2-install: cannot make " + prefix + "/bin and " + prefix + "/share/wimbel2"},
  };
  for (const Case& c : cases) {
    WriteInstallScript(c.body);
    const auto run = Run(Script()
                             .Wait(300)
                             .Then(ClickAt(kInstallX, kInstallY))
                             .Wait(1500)
                             .Shot("failed.png")
                             .Move(kRestX, kRestY)
                             .Wait(100)
                             .Shot("after.png"));
    EXPECT_EQ(run.exitCode, 0) << c.name << run.standardError;
    const auto boxes = testsupport::MessageBoxTexts(run.standardError);
    ASSERT_EQ(boxes.size(), 1u) << c.name << run.standardError;
    EXPECT_EQ(boxes[0], "The game could not be installed:\n" + c.reason) << c.name;
    const auto after = ReadShot("after.png");
    ASSERT_TRUE(after) << c.name;
    EXPECT_EQ(FaceAt(*after, kFaceX, kPlayY), Face::kGrey) << c.name << ": nothing was installed";
    EXPECT_EQ(FaceAt(*after, kFaceX, kInstallY), Face::kBlue) << c.name;
  }
}

// The reader is set, but the desktop's opener is missing: the message says
// which program is missing and where the guide lies.
TEST_F(LauncherFailuresTest, WithoutXdgOpenTheGuideSaysWhatIsMissingAndWhereItLies) {
  fs::remove(Fakes() / "xdg-open");
  // The fake xdg-mime reads its answer with cat.
  LimitPath({"cat"});
  const auto run = Run(Script().Wait(300).Then(ClickAt(kGuideX, kGuideY)).Wait(300));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_EQ(boxes[0], "Could not open the User Guide: the program xdg-open is missing (install the package "
                      "xdg-utils).\n\n" +
                          GuideLiesAt());
}

// The game started with a program folder it cannot write (as root a
// read-only bind mount in a mount namespace of its own, since permission
// bits do not stop root; a folder without write permission otherwise)
// hands over to the launcher beside it, once: the launcher's status line
// says why, and Play says so again instead of starting the game, which
// would hand straight back.
TEST_F(LauncherFailuresTest, AGameThatCannotWriteItsFolderHandsOverOnceAndPlayTellsWhy) {
  const fs::path bin = SetupFolder() / "bin";
  std::error_code ec;
  fs::create_hard_link(fs::path(testsupport::BinFolder()) / "Wimbel2", bin / "Wimbel2", ec);
  if (ec) fs::copy_file(fs::path(testsupport::BinFolder()) / "Wimbel2", bin / "Wimbel2");
  WriteKeyFile(bin);
  fs::create_directories(ProgramFolder());
  const bool root = geteuid() == 0;
  std::string reason = "Permission denied";
  if (root) {
    if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "root without mount namespaces";
    const fs::path wrapper = Folder() / "read_only.sh";
    std::ofstream(wrapper) << "#!/bin/sh\n"
                              "exec unshare -m --propagation private sh -c 'mount --bind \"$RO_DIR\" \"$RO_DIR\" && "
                              "mount -o remount,bind,ro \"$RO_DIR\" && exec \"$RO_PROGRAM\"'\n";
    fs::permissions(wrapper, fs::perms::owner_all);
    SetEnv("RO_DIR", ProgramFolder().string());
    SetEnv("RO_PROGRAM", (bin / "Wimbel2").string());
    UseProgram(wrapper.string());
    reason = "Read-only file system";
  } else {
    fs::permissions(ProgramFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    UseProgram((bin / "Wimbel2").string());
  }
  const auto run = Run(Script().Wait(300).Shot("status.png").Then(ClickAt(kPlayX, kPlayY)).Wait(300).Shot("after.png"));
  if (!root) fs::permissions(ProgramFolder(), fs::perms::owner_all);

  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const auto handOvers = [&run] {
    size_t count = 0;
    for (size_t at = run.standardError.find("in place of the program"); at != std::string::npos;
         at = run.standardError.find("in place of the program", at + 1)) {
      ++count;
    }
    return count;
  };
  EXPECT_EQ(handOvers(), 1u) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_EQ(boxes[0], "Wimbel2 cannot write its program folder\n" + ProgramFolder().string() + "\n(" +
                          reason +
                          ")\n\nThe children's records are kept there. Make the folder writable for this user, then "
                          "click Play Game again.");
  const auto status = ReadShot("status.png");
  const auto after = ReadShot("after.png");
  ASSERT_TRUE(status && after) << "the launcher was gone";
  EXPECT_GT(StatusInkPixels(*status), 300) << "the status line shows";
  EXPECT_GT(StatusInkPixels(*after), 300) << "and stays";
  EXPECT_EQ(FaceAt(*after, kFaceX, kPlayY), Face::kGreen);
  EXPECT_FALSE(fs::exists(ProgramFolder() / "_te$st$.$_1"));
}

}  // namespace
}  // namespace launchertest
