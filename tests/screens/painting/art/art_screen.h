// Where the art corner's pieces are in the demo set, and the script pieces
// its runs share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace arttest {

// The player the runs sign in through the sign-in screen's stand-in ("l"
// loads the record the test wrote).
inline constexpr const char* kPlayer = "Tester";
inline constexpr int kSoldierX = 30, kSoldierY = 420;

// From the sign-in stand-in straight into the art corner.
inline const testsupport::Script kIntoTheArtCorner =
    testsupport::Script().Wait(300).Key("l").Text(std::to_string(kGameIdArtCorner)).Key("enter").Wait(200);

// The runs: the sign-in screen and the hub stand-ins, the player's record
// written first.
class ArtRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override { StandIns({kGameIdSignIn, kGameIdHub}); }
  void WritePlayer(const std::function<void(ArtGameSection&)>& art = {}) {
    WriteRecord(kPlayer, [&](CPlayerStat& record) {
      if (art) art(record.m_ArtGame);
    });
  }
  // The art corner's own lines of the debug log and the games' starts.
  std::vector<std::string> ArtLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : DebugLogLines()) {
      if (line.find("ARTGAME") != std::string::npos && line.find("ProcessGame") == std::string::npos) {
        lines.push_back(line);
      } else if (line.find("TestGame") != std::string::npos || line.find(" now ") != std::string::npos) {
        lines.push_back(line);
      }
    }
    return lines;
  }
};

}  // namespace arttest
