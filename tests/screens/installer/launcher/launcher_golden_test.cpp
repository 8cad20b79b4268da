// The setup dialog as it opens on an installed game, against the picture
// kept in golden/setup_dialog.png: its layout, fonts and colours. With
// WIMBEL2_UPDATE_GOLDEN=1 the run writes the picture anew instead.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/screens/installer/launcher/launcher_screen.h"

namespace launchertest {
namespace {

// Pixels may differ this much (the sum of their channels' differences) and
// this many of them: font rendering of another FreeType, not the layout.
constexpr int kTolerance = 24;
constexpr int kMostDiffering = kWidth * kHeight / 200;

fs::path GoldenPicture() {
  const char* source = std::getenv("WIMBEL2_SOURCE_DIR");
  return fs::path(source ? source : ".") / "tests/screens/installer/launcher/golden/setup_dialog.png";
}

class LauncherGoldenTest : public LauncherRun {};

TEST_F(LauncherGoldenTest, TheDialogLooksAsKept) {
  WriteKeyFile(GameFolder());
  const auto run = Run(testsupport::Script().Wait(300).Shot("dialog.png"));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const auto shot = ReadShot("dialog.png");
  ASSERT_TRUE(shot);
  const char* update = std::getenv("WIMBEL2_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    fs::create_directories(GoldenPicture().parent_path());
    fs::copy_file(Shot("dialog.png"), GoldenPicture(), fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "wrote " << GoldenPicture();
  }
  const auto golden = testsupport::ReadPng(GoldenPicture().string());
  ASSERT_TRUE(golden) << GoldenPicture();
  ASSERT_EQ(shot->width, golden->width);
  ASSERT_EQ(shot->height, golden->height);
  const int differing = testsupport::DifferingPixels(*shot, *golden, 0, 0, shot->width, shot->height, kTolerance);
  if (differing > kMostDiffering) {
    // Kept where CTest's home for this program lies, to be looked at.
    const char* home = std::getenv("XDG_DATA_HOME");
    const fs::path kept = fs::path(home ? home : ".") / "setup_dialog_actual.png";
    fs::copy_file(Shot("dialog.png"), kept, fs::copy_options::overwrite_existing);
    ADD_FAILURE() << differing << " pixels differ from " << GoldenPicture() << "; the run's picture is " << kept;
  }
}

}  // namespace
}  // namespace launchertest
