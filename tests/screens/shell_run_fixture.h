// The shell's scripted runs: the program's main body with stand-ins under
// the ids of the games the runs switch between (in the mixed test program),
// headless on the virtual clock, in a private program folder with the small
// media tree. The checks read the debug log, standard error, the sound log,
// the shots and the player record the runs leave behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/games/test_games.h"
#include "tests/screens/shell_media_tree.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_run.h"

namespace shelltest {

namespace fs = std::filesystem;
using testsupport::CountLinesHolding;
using testsupport::InOrder;

// The colour a stand-in fills the screen with.
constexpr Colour StandInColour(int id) {
  const TestGameColour c = TestGameColourOf(id);
  return {c.red, c.green, c.blue};
}
inline constexpr Colour kSignInColour = StandInColour(kGameIdSignIn);

class ShellRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    WriteMediaTree(Media(), ProgramFolder());
    // Every game the runs switch to is a stand-in, whichever have their
    // class in the program.
    StandIns({kGameIdSignIn, kGameIdHub, kGameIdCurriculum, kGameIdBrain, kGameIdCrossword, kGameIdCurtain,
              kGameIdArtCorner});
  }

  fs::path Media() const { return Folder() / "media"; }
};

// Frames counted by the test game at each "key f", from its log lines.
inline std::vector<int> FrameCounts(const std::vector<std::string>& log) {
  std::vector<int> counts;
  const std::string tag = " frames ";
  for (const std::string& line : log) {
    const size_t at = line.find(tag);
    if (line.rfind("TestGame", 0) == 0 && at != std::string::npos) counts.push_back(std::stoi(line.substr(at + tag.size())));
  }
  return counts;
}

inline bool Near(testsupport::Rgb pixel, Colour colour) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
  return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

}  // namespace shelltest
