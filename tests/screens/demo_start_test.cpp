// The program's main body started on nothing but the demo media set (the
// shell's test games standing in for the screens): the data search settles
// on the set without a message, and a slow load shows the set's loading
// clock, its background transparent over the previous picture, with the
// clock's sound. Any file the run looks for and cannot find fails it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/game/game_ids.h"
#include "tests/screens/games/test_games.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace {

constexpr int kClockFrame = 120;
constexpr TestGameColour kHub = TestGameColourOf(kGameIdHub);
constexpr testsupport::Rgb kHubColour = {kHub.red, kHub.green, kHub.blue};

bool Near(testsupport::Rgb a, testsupport::Rgb b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

using DemoStart = testsupport::ScreenRun;

TEST_F(DemoStart, TheLoadingClockOfTheDemoSetTurnsOverThePreviousPicture) {
  StandIns({kGameIdSignIn, kGameIdHub, kGameIdCurtain});
  // A relative name: the log goes where the run started.
  SetEnv("WIMBEL2_SOUND_LOG", "sounds.txt");
  // To the hub, then to the slow-loading game, shooting while it loads.
  const auto run = Run(
      "text 9045\nkey enter\nwait 300\ntext 9041\nkey enter\nwait 150\nshot clock1.png\nwait 100\nshot clock2.png\n"
      "wait 1000\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(run.standardError.find("message box:"), std::string::npos) << run.standardError;

  const int left = (640 - kClockFrame) / 2, top = (480 - kClockFrame) / 2;
  for (const char* name : {"clock1.png", "clock2.png"}) {
    SCOPED_TRACE(name);
    const auto shot = ReadShot(name);
    ASSERT_TRUE(shot);
    // The frame's corners are the strip's black, drawn transparent: the
    // hub's picture shows through them, and around the clock.
    for (const auto& [x, y] : {std::pair{left + 1, top + 1}, std::pair{left + kClockFrame - 2, top + 1},
                               std::pair{left + 1, top + kClockFrame - 2},
                               std::pair{left + kClockFrame - 2, top + kClockFrame - 2}, std::pair{100, 100},
                               std::pair{600, 400}}) {
      const testsupport::Rgb pixel = shot->At(x, y);
      EXPECT_TRUE(Near(pixel, kHubColour)) << x << "," << y << ": " << int(pixel.r) << " " << int(pixel.g) << " "
                                           << int(pixel.b);
    }
    // The face covers the middle of the frame.
    int face = 0, all = 0;
    for (int y = 240 - 40; y < 240 + 40; ++y) {
      for (int x = 320 - 40; x < 320 + 40; ++x, ++all) face += !Near(shot->At(x, y), kHubColour);
    }
    EXPECT_GT(face, all * 9 / 10);
  }
  // The clock's tick plays for the load. The log's relative name is taken
  // from the folder the run started in, not the program folder it moved to.
  const std::string log = testsupport::ReadText(Folder() / "sounds.txt");
  EXPECT_NE(log.find("CLOCK.WAV"), std::string::npos) << log;
  EXPECT_FALSE(std::filesystem::exists(ProgramFolder() / "sounds.txt"));

  // The set was found last and is not written into PATHS.TXT.
  const std::string paths = testsupport::ReadText(ProgramFolder() / "PATHS.TXT");
  EXPECT_NE(paths.find("#AUDIO_PATH"), std::string::npos) << paths;
  EXPECT_EQ(paths.find("demo-media"), std::string::npos) << paths;
}

}  // namespace
