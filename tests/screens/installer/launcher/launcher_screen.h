// Where the setup dialog's buttons are, the colours their faces show, and
// the fixture of the launcher's runs: a copy of the built launcher in a
// setup folder of the test's own (bin/ with a fake install script beside it,
// share/wimbel2/Manual/ with a guide), fakes of the desktop's xdg-mime and
// xdg-open and of the installed game first on PATH (or, for a machine
// without the desktop's tools, only on PATH with a few named tools), and a
// configuration folder of its own for the key file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/png_image.h"
#include "tests/support/run_program.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace launchertest {

namespace fs = std::filesystem;

// The dialog's size, and a point inside each button, away from its label.
inline constexpr int kWidth = 504, kHeight = 450;
inline constexpr int kPlayX = 248, kPlayY = 106;
inline constexpr int kInstallX = 248, kInstallY = 180;
inline constexpr int kGuideX = 248, kGuideY = 219;
inline constexpr int kReaderX = 248, kReaderY = 257;
inline constexpr int kQuitX = 251, kQuitY = 313;
// Where the faces are sampled: left of the labels.
inline constexpr int kFaceX = 70;
// Where the mouse rests, over no button.
inline constexpr int kRestX = 20, kRestY = 430;
// The room the status line shows in, between the banner and Play.
inline constexpr int kStatusLeft = 20, kStatusTop = 38, kStatusRight = 484, kStatusBottom = 79;

inline constexpr const char* kKey = "SOFTWARE\\Brightloom\\Wimbel Tales\\1.00.000";

// The faces: green Play, blue buttons, red Quit, grey when disabled (as the
// 16-bit screen rounds them).
enum class Face { kGreen, kBlue, kRed, kGrey, kOther };
Face FaceAt(const testsupport::PngImage& shot, int x, int y);
// The pixels of a shot's rectangle in the status line's dark red ink.
int StatusInkPixels(const testsupport::PngImage& shot);
// The pixels of a shot's rectangle in the colour of a message box's banner
// (the dialog's own banner lies outside the rectangles the tests ask for).
int BoxBannerPixels(const testsupport::PngImage& shot, int left, int top, int right, int bottom);

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A click and the pass that draws the dialog after it; the mouse then
// rests away from the buttons. A message box the click opens is left to
// its default: the move is no answer.
inline testsupport::Script ClickAt(int x, int y) {
  return testsupport::Script().Click(x, y).Wait(100).Move(kRestX, kRestY).Wait(50);
}

// A click that opens a question, and the scripted answer to it.
inline testsupport::Script Ask(int x, int y, const std::string& answer) {
  return testsupport::Script().Click(x, y).Wait(100).Answer(answer);
}

class LauncherRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;

  fs::path SetupFolder() const { return Folder() / "setup"; }
  // The folder of the fakes of the desktop's programs, first on PATH.
  fs::path Fakes() const { return Folder() / "fakes"; }
  fs::path Launcher() const { return SetupFolder() / "bin" / "Installer"; }
  fs::path InstallScript() const { return SetupFolder() / "bin" / "wimbel2-install"; }
  fs::path Guide() const { return SetupFolder() / "share" / "wimbel2" / "Manual" / "manual.pdf"; }
  // The folder the fake install script names as the installed game's.
  fs::path GameFolder() const { return Folder() / "game"; }
  fs::path KeyFile() const { return Folder() / "config" / "wimbel2" / "registry.ini"; }
  // What the fakes record: the game's folder and arguments, the install
  // script's calls, the files opened.
  std::string GameRecord() const { return ReadFile(Folder() / "game-record"); }
  // What the game records when the launcher became it: its folder, the
  // program, no arguments.
  std::string PlayedGameRecord() const {
    return fs::canonical(GameFolder()).string() + " " + (GameFolder() / "Wimbel2").string() + " 0\n";
  }
  std::string InstallCalls() const { return ReadFile(Folder() / "install-calls"); }
  // The file xdg-open was asked to open (waits for the detached fake).
  std::string Opened() const;

  // The key file naming `folder` as the installed game's.
  void WriteKeyFile(const fs::path& folder) const;
  // Whether the desktop names an application for PDF files.
  void SetPdfApplication(bool present) const;
  // The game the key file will name: a fake that records where it runs.
  void MakeGame() const;
  // The install script beside the launcher: a fake that records its
  // arguments and, for an installation, writes the key file naming
  // GameFolder().
  void MakeInstallScript() const;
  // The install script beside the launcher: the shell script `body`.
  void WriteInstallScript(const std::string& body) const;
  // PATH holds the fakes and, of the machine's own programs, only `tools`
  // (linked into a folder of their own): a machine without the desktop's
  // PDF tools, whatever this one has.
  void LimitPath(const std::vector<std::string>& tools);

  // The exit code of the fake game: a run that ends with it became the game.
  static constexpr int kGameExitCode = 7;
};

}  // namespace launchertest
