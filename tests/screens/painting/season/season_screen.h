// Where the four seasons' pieces are in the demo set, and the script pieces
// its runs share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "painting/season/season_tables.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace seasontest {

inline constexpr const char* kPlayer = "Tester";
inline constexpr int kSoldierX = 30, kSoldierY = 430;
// The middle of a kid's colour button and of a season button.
inline int ColourButtonX(int season) { return season::KidButtonX(season) + season::kKidButtonWidth / 2; }
inline constexpr int kColourButtonY = season::kColourButtonsTop + season::kKidButtonHeight / 2;
inline constexpr int kSeasonButtonY = season::kSeasonButtonsTop + season::kKidButtonHeight / 2;
inline int SeasonButtonX(int season) { return ColourButtonX(season); }

// From the sign-in stand-in straight into the four seasons.
inline const testsupport::Script kIntoTheSeasons =
    testsupport::Script().Wait(300).Key("l").Text(std::to_string(kGameIdFourSeasons)).Key("enter").Wait(200);

// A voice of the bird as the sound log names it ("AUDIO\DF\L42010.WAV").
inline std::string Voice(const char* number) { return std::string("AUDIO\\DF\\L") + number + ".WAV"; }

// The runs: the sign-in screen and the hub stand-ins, the player's record
// written first.
class SeasonRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override { StandIns({kGameIdSignIn, kGameIdHub}); }
  void WritePlayer(const std::function<void(SeasonGameSection&)>& seasons = {}) {
    WriteRecord(kPlayer, [&](CPlayerStat& record) {
      if (seasons) seasons(record.m_SeasonGame);
    });
  }
  // The game's own lines of the debug log and the games' starts.
  std::vector<std::string> SeasonLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : DebugLogLines()) {
      if ((line.find("SEASONGAME") != std::string::npos || line.find("<<<") != std::string::npos) &&
          line.find("ProcessGame") == std::string::npos) {
        lines.push_back(line);
      } else if (line.find("TestGame") != std::string::npos || line.find(" now ") != std::string::npos) {
        lines.push_back(line);
      }
    }
    return lines;
  }
};

}  // namespace seasontest
