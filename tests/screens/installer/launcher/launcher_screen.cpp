/*
 * Builds a throwaway setup folder around the launcher under test and reads its screenshots by
 * colour. SetUp places the launcher, writes shell scripts that stand in for the install script,
 * the game and the desktop's tools, and points PATH, HOME and the XDG folders at the test's own.
 * Those scripts leave their arguments in files under Folder(), which the fixture's readers pick up
 * after a run. The pixel helpers share one colour tolerance.
 */
#include "tests/screens/installer/launcher/launcher_screen.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace launchertest {

namespace {

// Replaces what the file held. The temporary stream closes at the end of its statement, so the
// text is on file before the mode changes.
void WriteText(const fs::path& path, const std::string& text, bool executable = false) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
  if (executable) fs::permissions(path, fs::perms::owner_all);
}

// Each channel may be off by 10 either way: a wanted red of 67 takes 57 to 77.
bool Near(const testsupport::Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) <= 10 && std::abs(c.g - g) <= 10 && std::abs(c.b - b) <= 10;
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

Face FaceAt(const testsupport::PngImage& shot, int x, int y) {
  const testsupport::Rgb c = shot.At(x, y);
  if (Near(c, 67, 168, 72)) return Face::kGreen;
  if (Near(c, 56, 142, 232)) return Face::kBlue;
  if (Near(c, 226, 74, 80)) return Face::kRed;
  if (Near(c, 214, 214, 220)) return Face::kGrey;
  return Face::kOther;
}

int StatusInkPixels(const testsupport::PngImage& shot) {
  int count = 0;
  // Right and bottom edges are excluded, so the count lies between 0 and 464 * 41 = 19024.
  for (int y = kStatusTop; y < kStatusBottom; ++y) {
    for (int x = kStatusLeft; x < kStatusRight; ++x) count += Near(shot.At(x, y), 168, 32, 40) ? 1 : 0;
  }
  return count;
}

int BoxBannerPixels(const testsupport::PngImage& shot, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) count += Near(shot.At(x, y), 56, 142, 232) ? 1 : 0;
  }
  return count;
}

void LauncherRun::SetUp() {
  testsupport::ScreenRun::SetUp();
  // A copy of the launcher, so that what lies beside it is the test's.
  fs::create_directories(Launcher().parent_path());
  const fs::path built = fs::path(testsupport::BinFolder()) / "Installer";
  std::error_code ec;
  // A hard link cannot cross file systems; the error code keeps that from throwing, and a copy is
  // made instead.
  fs::create_hard_link(built, Launcher(), ec);
  if (ec) fs::copy_file(built, Launcher(), fs::copy_options::overwrite_existing);
  WriteText(Guide(), "%PDF-1.5 the guide\n");
  MakeInstallScript();
  MakeGame();
  const fs::path fakes = Fakes();
  WriteText(fakes / "xdg-mime", "#!/bin/sh\ncat " + Quoted(Folder() / "pdf-default") + " 2>/dev/null\nexit 0\n", true);
  // The rename makes "opened" appear with its line complete, so Opened(), which waits only for the
  // file to exist, cannot read it half written.
  WriteText(fakes / "xdg-open",
            "#!/bin/sh\necho \"$@\" > " + Quoted(Folder() / "opened.new") + "\nmv " + Quoted(Folder() / "opened.new") +
                " " + Quoted(Folder() / "opened") + "\n",
            true);
  SetPdfApplication(true);
  const char* path = std::getenv("PATH");
  SetEnv("PATH", fakes.string() + ":" + (path ? path : "/usr/bin:/bin"));
  SetEnv("HOME", (Folder() / "userhome").string());
  SetEnv("XDG_CONFIG_HOME", (Folder() / "config").string());
  SetEnv("XDG_CONFIG_DIRS", (Folder() / "etc-xdg").string());
  UseProgram(Launcher().string());
}

// Gives up after ten seconds; with no file there, the result is an empty string.
std::string LauncherRun::Opened() const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(Folder() / "opened") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ReadFile(Folder() / "opened");
}

void LauncherRun::WriteKeyFile(const fs::path& folder) const {
  WriteText(KeyFile(), std::string("[") + kKey + "]\nPath=" + folder.string() + "\n");
}

void LauncherRun::SetPdfApplication(bool present) const {
  WriteText(Folder() / "pdf-default", present ? "org.example.Viewer.desktop\n" : "");
}

void LauncherRun::MakeGame() const {
  // pwd -P resolves symbolic links, which is why PlayedGameRecord() compares with the canonical
  // folder.
  WriteText(GameFolder() / "Wimbel2",
            "#!/bin/sh\necho \"$(pwd -P) $0 $#\" > " + Quoted(Folder() / "game-record") + "\nexit " +
                std::to_string(kGameExitCode) + "\n",
            true);
}

void LauncherRun::WriteInstallScript(const std::string& body) const {
  WriteText(InstallScript(), "#!/bin/sh\n" + body, true);
}

void LauncherRun::LimitPath(const std::vector<std::string>& tools) {
  const fs::path folder = Folder() / "tools";
  fs::create_directories(folder);
  for (const std::string& tool : tools) {
    // The first folder that has the tool wins; a tool in neither fails the test's expectation, but
    // the rest are still linked.
    for (const char* system : {"/usr/bin", "/bin"}) {
      const fs::path found = fs::path(system) / tool;
      if (!fs::exists(found)) continue;
      fs::create_symlink(found, folder / tool);
      break;
    }
    EXPECT_TRUE(fs::exists(folder / tool)) << "no " << tool << " on this machine";
  }
  SetEnv("PATH", Fakes().string() + ":" + folder.string());
}

void LauncherRun::MakeInstallScript() const {
  // Calls are appended, one line each. Only an empty or absent first argument counts as an
  // installation. The key goes to printf as an argument in single quotes, so its backslashes are
  // kept as they are.
  WriteInstallScript("echo \"call $*\" >> " + Quoted(Folder() / "install-calls") +
                     "\nif [ -z \"$1\" ]; then\n  mkdir -p \"$XDG_CONFIG_HOME/wimbel2\"\n  printf '[%s]\\nPath=%s\\n' '" +
                     kKey + "' " + Quoted(GameFolder()) + " > \"$XDG_CONFIG_HOME/wimbel2/registry.ini\"\nfi\n");
}

}  // namespace launchertest
