// Where the four seasons' pieces are in the demo set, and the script pieces
// its runs share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "demo/set/media/painting/season_drawings.h"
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
// In the palace a season's kid, and its paint button once it is finished,
// stand in its place.
inline int PalaceKidX(int season) { return season::KidX(season) + season::kKidWidth / 2; }
inline constexpr int kPalaceKidY = season::kKidsTop + season::kKidHeight / 2;
inline const int kSpringPaintX = PalaceKidX(season::kSpring);
inline constexpr int kSpringPaintY = kPalaceKidY;

// From the sign-in stand-in straight into the four seasons.
inline const testsupport::Script kIntoTheSeasons =
    testsupport::Script().Wait(300).Key("l").Text(std::to_string(kGameIdFourSeasons)).Key("enter").Wait(200);

// A voice of the bird as the sound log names it ("AUDIO\DF\L42010.WAV").
inline std::string Voice(const char* number) { return std::string("AUDIO\\DF\\L") + number + ".WAV"; }

// A click on pot `pot` (0-5) of the season's palette, then on each seed of
// `drawing`'s areas `first` to `last`, `gap` ms apart.
inline testsupport::Script Paint(const demoset::PaintDrawing& drawing, int pot, int first, int last, int gap = 600) {
  testsupport::Script script;
  const auto inside = demoset::PointInside(drawing.dayPots[static_cast<size_t>(pot)].shape);
  if (inside) script.Click(inside->first, inside->second).Wait(300);
  for (int a = first; a <= last; ++a) {
    const demoset::PaintArea& area = drawing.areas[static_cast<size_t>(a)];
    script.Click(area.seedX, area.seedY).Wait(gap);
  }
  return script;
}
// Each area of the meadow the child colours (3 to 8) with its own pot.
inline testsupport::Script PaintMeadow(const demoset::PaintDrawing& meadow) {
  testsupport::Script script;
  for (size_t a = 3; a < meadow.areas.size(); ++a) {
    for (size_t p = 0; p < meadow.dayPots.size(); ++p) {
      const demoset::RgbColour& pot = meadow.dayPots[p].colour;
      const demoset::RgbColour& area = meadow.areas[a].day;
      if (pot.red == area.red && pot.green == area.green && pot.blue == area.blue) {
        script.Then(Paint(meadow, static_cast<int>(p), static_cast<int>(a), static_cast<int>(a)));
        break;
      }
    }
  }
  return script;
}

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
