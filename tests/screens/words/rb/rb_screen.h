// Where the rhyming road's pieces are on the demo set, and the script pieces
// its runs share. The runs come in through the real sign-in screen and the
// hub's stand-in, which stores the cabin's location (11) and hands over to
// the game as the cabin's spot does.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/run_results.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace rbtest {

inline constexpr const char* kPlayer = "ANN";
inline constexpr const char* kRhymeFile = "data\\rb\\english\\rhyme.dat";
inline constexpr int kCabinLocation = 11;

// The choice of players: two bubbles of 220 x 90 at (60, 120) and (60, 250).
inline constexpr int kOneBubbleX = 170, kOneBubbleY = 165;
inline constexpr int kTwoBubbleX = 170, kTwoBubbleY = 295;
// The three buttons, 40 x 40 from their corners.
inline constexpr int kPlusX = 220, kPlusY = 430;
inline constexpr int kMinusX = 262, kMinusY = 429;
inline constexpr int kHappyX = 311, kHappyY = 426;
inline constexpr int kSoldierX = 605, kSoldierY = 430;
inline constexpr int kRestX = 630, kRestY = 5;

// From the program's start to the game's choice of players.
inline testsupport::Script IntoTheGame() {
  return testsupport::Script()
      .Wait(600)
      .Key("esc")
      .Wait(2000)
      .Key("s")
      .Wait(200)
      .Text(std::to_string(kCabinLocation))
      .Key("h")
      .Text(std::to_string(kGameIdRhymeBoard))
      .Key("enter")
      .Wait(1500);
}

inline testsupport::Script ClickAndRest(int x, int y) {
  return testsupport::Script().Click(x, y).Wait(60).Move(kRestX, kRestY).Wait(60);
}

// One child's turn: `forward` clicks on plus (negative: on minus), then the
// happy face.
testsupport::Script Drive(int forward);

// What the debug log says of the game, read back.
struct Aim {
  int car = 0, from = 0, to = 0;
  std::string card;
};
// Every car's aim in order ("RBGAME::ActAimCar" lines).
std::vector<Aim> Aims(const std::vector<std::string>& lines);

class RBRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdHub, kGameIdCritters, kGameIdPicturePuzzle});
    SetSetting(testsupport::kSettingsFile, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "5");
    SetEnv("WIMBEL2_MAX_MS", "1500000");
  }
  // The game's lines and the stand-ins'.
  std::vector<std::string> GameLines() const;
  std::string GameLog() const;
};

}  // namespace rbtest

namespace rbtest {

// The virtual milliseconds a script's waits add up to.
int ScriptMs(const testsupport::Script& script);
// When the sound log first shows the clip (-1: never).
long ClipStart(const std::vector<testsupport::SoundEvent>& sounds, const std::string& name, long from = 0);

}  // namespace rbtest
