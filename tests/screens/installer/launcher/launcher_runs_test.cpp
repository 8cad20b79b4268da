// The launcher run headless as a user meets it: with the game running it
// shows nothing; without an installation Play waits until "Install Game"
// has run the install script to its end; the first Play after that asks
// first; an installed game plays at once from its folder; a missing game
// or install script is reported and the dialog goes on; the guide opens;
// without a PDF application the guide and Quit offer the reader step, and
// No says where the guide lies.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/screens/installer/launcher/launcher_screen.h"
#include "tests/support/run_results.h"

namespace launchertest {
namespace {

using testsupport::Script;

class LauncherRunsTest : public LauncherRun {};

TEST_F(LauncherRunsTest, WhileTheGameRunsItEndsShowingNothing) {
  // The game holds its lock in the user's program folder.
  fs::create_directories(ProgramFolder());
  const int lock = open((ProgramFolder() / "wimbel2.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
  WriteKeyFile(GameFolder());
  const auto run = Run(Script().Wait(300).Shot("shown.png").Click(kPlayX, kPlayY).Wait(300));
  close(lock);
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_NE(run.standardError.find("Wimbel2 is running"), std::string::npos) << run.standardError;
  EXPECT_FALSE(fs::exists(Shot("shown.png"))) << "no window, no script";
  EXPECT_EQ(GameRecord(), "");
}

TEST_F(LauncherRunsTest, InstallingBringsPlayWhoseFirstClickAsksFirst) {
  const auto run = Run(Script()
                           .Wait(300)
                           .Shot("start.png")
                           .Then(ClickAt(kInstallX, kInstallY))
                           .Shot("installing.png")
                           .Wait(1500)
                           .Shot("installed.png")
                           .Click(kPlayX, kPlayY)
                           .Wait(100)
                           .Shot("question.png")
                           .Answer("CANCEL")
                           .Wait(200)
                           .Move(kRestX, kRestY)
                           .Wait(50)
                           .Shot("cancelled.png")
                           // Nobody answers now: the box's OK plays.
                           .Then(ClickAt(kPlayX, kPlayY))
                           .Wait(1000)
                           .Shot("after.png"));
  EXPECT_EQ(run.exitCode, kGameExitCode) << run.standardError;

  const auto start = ReadShot("start.png");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->width, kWidth);
  EXPECT_EQ(start->height, kHeight);
  EXPECT_EQ(FaceAt(*start, kFaceX, kPlayY), Face::kGrey) << "nothing is installed";
  EXPECT_EQ(FaceAt(*start, kFaceX, kInstallY), Face::kBlue);
  EXPECT_EQ(FaceAt(*start, kFaceX, kGuideY), Face::kBlue);
  EXPECT_EQ(FaceAt(*start, kFaceX, kReaderY), Face::kBlue);
  EXPECT_EQ(FaceAt(*start, kQuitX, kQuitY + 8), Face::kRed);
  EXPECT_EQ(StatusInkPixels(*start), 0) << "the status line is hidden while the program folder can be written";

  const auto installing = ReadShot("installing.png");
  ASSERT_TRUE(installing);
  for (const int y : {kPlayY, kInstallY, kGuideY, kReaderY}) EXPECT_EQ(FaceAt(*installing, kFaceX, y), Face::kGrey) << y;
  EXPECT_EQ(FaceAt(*installing, kQuitX, kQuitY + 8), Face::kRed) << "Quit stays";

  const auto installed = ReadShot("installed.png");
  ASSERT_TRUE(installed);
  EXPECT_EQ(FaceAt(*installed, kFaceX, kPlayY), Face::kGreen) << "the next tick brought Play";
  for (const int y : {kInstallY, kGuideY, kReaderY}) EXPECT_EQ(FaceAt(*installed, kFaceX, y), Face::kBlue) << y;
  EXPECT_EQ(InstallCalls(), "call \n");

  // The question covers the dialog; after Cancel the dialog is back.
  const auto question = ReadShot("question.png");
  const auto cancelled = ReadShot("cancelled.png");
  ASSERT_TRUE(question && cancelled);
  EXPECT_GT(testsupport::DifferingPixels(*question, *cancelled, 0, 0, kWidth, kHeight, 30, 4), 500);
  EXPECT_NE(FaceAt(*question, kFaceX, kInstallY), Face::kBlue) << "the box's shadow lies over it";
  EXPECT_EQ(FaceAt(*cancelled, kFaceX, kPlayY), Face::kGreen);
  for (const int y : {kInstallY, kGuideY, kReaderY}) EXPECT_EQ(FaceAt(*cancelled, kFaceX, y), Face::kBlue) << y;

  // The second click asked again, and its OK started the game in its
  // folder, in place of the launcher.
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_EQ(boxes[0],
            "Note for First Time Use:\n\nThe game has just been installed.\n\n* Click OK to play now.\n\n"
            "* Click CANCEL to go back to Setup.");
  EXPECT_EQ(GameRecord(), PlayedGameRecord());
  EXPECT_FALSE(fs::exists(Shot("after.png"))) << "the launcher was gone";
}

TEST_F(LauncherRunsTest, AnInstalledGamePlaysAtOnce) {
  WriteKeyFile(GameFolder());
  const auto run = Run(Script().Wait(300).Then(ClickAt(kPlayX, kPlayY)).Wait(500));
  EXPECT_EQ(run.exitCode, kGameExitCode) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_EQ(GameRecord(), PlayedGameRecord());
}

TEST_F(LauncherRunsTest, AMissingGameIsReportedAndInstallingStillWorks) {
  // Two folders that hold no game: an empty value is no installation, a
  // folder without the game is one that cannot be played.
  WriteKeyFile("");
  const auto empty = Run(Script().Wait(300).Shot("empty.png").Then(ClickAt(kPlayX, kPlayY)).Wait(200));
  EXPECT_EQ(empty.exitCode, 0) << empty.standardError;
  const auto emptyShot = ReadShot("empty.png");
  ASSERT_TRUE(emptyShot);
  EXPECT_EQ(FaceAt(*emptyShot, kFaceX, kPlayY), Face::kGrey);
  EXPECT_TRUE(testsupport::MessageBoxTexts(empty.standardError).empty()) << empty.standardError;

  WriteKeyFile(Folder() / "nowhere");
  const auto run = Run(Script()
                           .Wait(300)
                           .Then(ClickAt(kPlayX, kPlayY))
                           .Wait(200)
                           .Shot("reported.png")
                           .Then(ClickAt(kInstallX, kInstallY))
                           .Wait(1500)
                           .Then(ClickAt(kPlayX, kPlayY))
                           .Wait(500));
  EXPECT_EQ(run.exitCode, kGameExitCode) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_EQ(boxes[0], "Could not find game.\nPlease reinstall.");
  const auto reported = ReadShot("reported.png");
  ASSERT_TRUE(reported);
  EXPECT_EQ(FaceAt(*reported, kFaceX, kPlayY), Face::kGreen) << "the dialog goes on";
  EXPECT_EQ(InstallCalls(), "call \n");
  // Installed at the start already: the new folder plays without asking.
  EXPECT_EQ(GameRecord(), PlayedGameRecord());
}

TEST_F(LauncherRunsTest, AMissingInstallScriptIsReportedAndTheGuideStillOpens) {
  fs::remove(InstallScript());
  const auto run = Run(Script()
                           .Wait(300)
                           .Then(ClickAt(kInstallX, kInstallY))
                           .Wait(1500)
                           .Shot("reported.png")
                           .Then(ClickAt(kGuideX, kGuideY))
                           .Wait(200)
                           .Key("esc")
                           .Wait(1000)
                           .Shot("after.png"));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_EQ(boxes[0], "Could not start the installation program\n" + InstallScript().string() +
                          "\nNo such file or directory");
  const auto reported = ReadShot("reported.png");
  ASSERT_TRUE(reported);
  for (const int y : {kInstallY, kGuideY, kReaderY}) EXPECT_EQ(FaceAt(*reported, kFaceX, y), Face::kBlue) << y;
  EXPECT_EQ(Opened(), Guide().string() + "\n");
  EXPECT_FALSE(fs::exists(Shot("after.png"))) << "Esc closed the dialog";
}

TEST_F(LauncherRunsTest, WithoutAPdfApplicationTheGuideAndQuitOfferTheReaderStep) {
  SetPdfApplication(false);
  WriteKeyFile(GameFolder());
  const auto run = Run(Script()
                           .Wait(300)
                           .Then(Ask(kGuideX, kGuideY, "NO"))
                           .Wait(300)
                           .Then(Ask(kGuideX, kGuideY, "YES"))
                           .Wait(100)
                           .Shot("reader.png")
                           .Wait(1500)
                           // Nobody answers Quit's question: its Yes runs the
                           // reader step again and the dialog stays.
                           .Then(ClickAt(kQuitX, kQuitY))
                           .Wait(1500)
                           .Then(Ask(kQuitX, kQuitY, "NO"))
                           .Wait(1000)
                           .Shot("after.png"));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(InstallCalls(), "call --pdf-reader\ncall --pdf-reader\n");
  const auto reader = ReadShot("reader.png");
  ASSERT_TRUE(reader);
  for (const int y : {kInstallY, kGuideY, kReaderY}) EXPECT_EQ(FaceAt(*reader, kFaceX, y), Face::kGrey) << y;
  EXPECT_EQ(FaceAt(*reader, kFaceX, kPlayY), Face::kGreen);
  // No to the guide's question says where the guide lies; Quit's question
  // went unanswered.
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 2u) << run.standardError;
  EXPECT_EQ(boxes[0], "The User Guide cannot be opened here without a PDF reader.\n\nThe User Guide is the file\n" +
                          Guide().string() + "\nwhich any PDF reader can open.");
  EXPECT_EQ(boxes[1],
            "Setup detected that no PDF reader is installed.\nWould you like to install one?\n\n"
            "(A PDF reader is required to access the on-line User Guide)");
  EXPECT_FALSE(fs::exists(Folder() / "opened")) << "the guide never opened";
  EXPECT_FALSE(fs::exists(Shot("after.png"))) << "No closed the dialog";
}

}  // namespace
}  // namespace launchertest
