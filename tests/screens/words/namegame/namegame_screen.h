// Where the name game's pieces are on the demo set, and the script pieces
// its runs share. The runs come in through the sign-in screen's stand-in
// (the record the test wrote is loaded with "l") and the hub's stand-in,
// which hands over to the name game as the town's spot does.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace nametest {

inline constexpr const char* kPlayer = "Tester";
inline constexpr const char* kNameData = "data\\name\\english\\name.dat";

// The map lies at (240, 70)-(600, 370). A point inside each area by its
// mask value: the island's three bands (values 1-3, a gap of value 0
// between the first two), the valley's five fields (values 4-8).
struct MapPoint {
  int x, y;
};
inline MapPoint AreaPoint(int value) {
  switch (value) {
    case 1: return {420, 110};
    case 2: return {420, 220};
    case 3: return {420, 320};
    case 4: return {330, 145};
    case 5: return {510, 145};
    case 6: return {300, 295};
    case 7: return {420, 295};
    case 8: return {540, 295};
    default: return {420, 170};  // the gap: value 0
  }
}
// The talking figures (x 40, rows 40, 150, 260; 100 x 100) and the letters
// written beside them.
inline MapPoint FigurePoint(int figure) { return {90, 90 + 110 * figure}; }
// The portrait, the moth at home (64 x 64 from (70, 380)), the soldier
// (60 x 120 from (0, 360)), the letter video's place.
inline constexpr MapPoint kPortrait{120, 170};
inline constexpr MapPoint kMothHome{102, 412};
inline constexpr MapPoint kSoldier{30, 440};
inline constexpr int kVideoX = 320, kVideoY = 145, kVideoWidth = 200, kVideoHeight = 150;

// From the sign-in stand-in into the hub's stand-in, then the name game.
inline testsupport::Script IntoTheNameGame() {
  return testsupport::Script()
      .Wait(300)
      .Key("l")
      .Text(std::to_string(kGameIdHub))
      .Key("enter")
      .Wait(300)
      .Text(std::to_string(kGameIdNameGame))
      .Key("enter")
      .Wait(200);
}

testsupport::Script ClickAt(const MapPoint& p);
// A new player on the island, from the first demonstration to the last map
// area (the seed's orders): the portrait stage's ALPS, BAY, COASTLINE with
// a hover, a click on the gap and a wrong area first; the letter stage's
// BAY (a wrong figure first) and ALPS after its demonstration on COASTLINE;
// the map stage's COASTLINE (a wrong area first, and a second click on it
// while its video plays), ALPS and BAY. Shots of each stage and of both
// videos.
testsupport::Script PlayTheIsland();

class NameRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn, kGameIdHub});
    SetEnv("WIMBEL2_SEED", "5");
    SetEnv("WIMBEL2_MAX_MS", "900000");
  }
  // The game's own lines of the debug log and the stand-ins' starts.
  std::vector<std::string> GameLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : DebugLogLines()) {
      if (line.find("NAMEGAME") != std::string::npos || line.find("CNameWorld") != std::string::npos ||
          line.find("TestGame") != std::string::npos || line.find("BRAINGAME::Start") != std::string::npos ||
          line.find("message box") != std::string::npos) {
        lines.push_back(line);
      }
    }
    return lines;
  }
  // The message boxes of the last run, answered or not, from the debug log
  // (each with the lines of its text that follow it).
  std::vector<std::string> Messages() const {
    std::vector<std::string> boxes;
    bool inBox = false;
    for (const std::string& line : DebugLogLines()) {
      if (line.rfind("message box: ", 0) == 0) {
        boxes.push_back(line);
        inBox = true;
      } else if (inBox && !line.empty() && line.rfind("===", 0) != 0 && line.find("::") == std::string::npos) {
        boxes.back() += "\n" + line;
      } else {
        inBox = false;
      }
    }
    return boxes;
  }
  std::string GameLog() const {
    std::string text;
    for (const std::string& line : GameLines()) text += line + "\n";
    return text;
  }
};

}  // namespace nametest
