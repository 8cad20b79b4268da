// Where the art corner's pieces are in the demo set, and the script pieces
// its runs share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "demo/set/media/painting/art_drawings.h"
#include "painting/art/art_sounds.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace arttest {

// The player the runs sign in through the sign-in screen's stand-in ("l"
// loads the record the test wrote).
inline constexpr const char* kPlayer = "Tester";
inline constexpr int kSoldierX = 30, kSoldierY = 420;
// The first picture's icon, the mop and print buttons.
inline constexpr int kIcon1X = 127, kIcon1Y = 448;
inline constexpr int kMopX = 600, kMopY = 304;
inline constexpr int kPrintX = 588, kPrintY = 174;

// From the sign-in stand-in straight into the art corner.
inline const testsupport::Script kIntoTheArtCorner =
    testsupport::Script().Wait(300).Key("l").Text(std::to_string(kGameIdArtCorner)).Key("enter").Wait(200);

// The bird's line `id` as the sound log names it.
inline std::string BirdLine(int id) {
  char name[40];
  std::snprintf(name, sizeof name, "AUDIO\\BIRD\\X37%03d.WAV", art::BirdLineNumber(id));
  return name;
}

// Every shape of `picture` (0-3) clicked in turn, each `clicks` times 3 s
// apart (the shape may still be drawing itself, or already found: those
// clicks only give the dud).
inline testsupport::Script ClickShapes(int picture, int clicks = 3) {
  const demoset::art::ArtPicture& p = demoset::art::kArtPictures[static_cast<size_t>(picture)];
  testsupport::Script script;
  for (const demoset::art::ArtShape& shape : p.shapeAreas) {
    const demoset::PaintArea& area = p.shapes->areas[static_cast<size_t>(shape.firstArea)];
    for (int i = 0; i < clicks; ++i) script.Click(area.seedX, area.seedY).Wait(3000);
  }
  return script;
}

// A click on the pot of `colour` in the day or night palette of `picture`.
inline testsupport::Script PickPot(int picture, const demoset::RgbColour& colour, bool night) {
  const demoset::PaintDrawing& d = *demoset::art::kArtPictures[static_cast<size_t>(picture)].drawing;
  for (const demoset::PaintPot& pot : night ? d.nightPots : d.dayPots) {
    if (pot.colour.red == colour.red && pot.colour.green == colour.green && pot.colour.blue == colour.blue) {
      const auto inside = demoset::PointInside(pot.shape);
      if (inside) return testsupport::Script().Click(inside->first, inside->second).Wait(300);
    }
  }
  return {};
}

// Every area of `picture` coloured by day or by night: its pot, then its
// seed, 1.5 s apart; `shot` names a shot after each fill ("" none).
inline testsupport::Script ColourAll(int picture, bool night, const std::string& shot = "") {
  const demoset::PaintDrawing& d = *demoset::art::kArtPictures[static_cast<size_t>(picture)].drawing;
  testsupport::Script script;
  int filled = 0;
  for (const demoset::PaintArea& area : d.areas) {
    const demoset::RgbColour c = night ? area.night : area.day;
    if (c.red == 0 && c.green == 0 && c.blue == 0) continue;
    script.Then(PickPot(picture, c, night)).Click(area.seedX, area.seedY).Wait(1500);
    if (!shot.empty()) script.Shot(shot + std::to_string(++filled) + ".png");
  }
  return script;
}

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
  // A player who has seen the corner: the voices of a first visit said.
  void WriteReturningPlayer(int picture) {
    WritePlayer([picture](ArtGameSection& art) {
      art.firstTime = art.openingVo = art.shapeVo = 0;
      art.picture = picture;
      art.showPic = {1, picture > 0 ? 1 : 0, 0, 0};
      art.picFini = {picture > 0 ? 1 : 0, 0, 0, 0};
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
