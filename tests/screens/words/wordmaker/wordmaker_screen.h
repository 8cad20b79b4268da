// Where the word maker's pieces are on the demo set, and the script pieces
// its runs share. The runs come in through the sign-in screen's stand-in
// (the prepared record loaded) and the hub's, which puts the child in the
// hall (location 5) and hands over to the word maker as the hall's door
// does after its animation.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace wordmakertest {

inline constexpr const char* kPlayer = "Tester";
inline constexpr const char* kWordsFile = "data\\fw\\english\\words.dat";
inline constexpr const char* kSettingsFile = "data\\fw\\english\\param.dat";

// The field: seven columns 78 wide from x 49; the picture's bottom row at
// y 342, the buckets below it.
inline constexpr int kFieldLeft = 49, kColumnWidth = 78;
inline int ColumnCentreX(int column) { return kFieldLeft + kColumnWidth * column + kColumnWidth / 2; }
inline constexpr int kPictureBottomY = 342;
inline constexpr int kSoldierX = 600, kSoldierY = 430;
// The guide's home (its centre).
inline constexpr int kGuideX = 612, kGuideY = 182;

// Into the word maker from the sign-in stand-in through the hub's.
inline testsupport::Script IntoWordMaker() {
  return testsupport::Script()
      .Wait(300)
      .Key("l")
      .Text(std::to_string(kGameIdHub))
      .Key("enter")
      .Wait(300)
      .Text("5")
      .Key("h")
      .Text(std::to_string(kGameIdWordMaker))
      .Key("enter");
}

// Steers the falling pair from the middle column to `column` with relative
// mouse moves of one column each, then drops it with a click.
inline testsupport::Script SteerAndDrop(int column) {
  testsupport::Script script;
  for (int c = 3; c != column; c += column > 3 ? 1 : -1) script.MoveRelative(column > 3 ? 45 : -45, 0).Wait(60);
  script.Click(320, 240).Wait(60);
  return script;
}

// The answer columns of a question's items in the order they come, read
// from the debug log's "FWGAME::NextItem" lines from the `first`-th on.
std::vector<int> ItemColumns(const std::vector<std::string>& lines, size_t first = 0);

class WordMakerRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn, kGameIdHub});
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "11");
    // A whole game takes a few minutes of program clock.
    SetEnv("WIMBEL2_MAX_MS", "600000");
  }
  // The word maker's lines and the stand-ins' of the debug log.
  std::vector<std::string> GameLines() const;
  std::string GameLog() const;
};

}  // namespace wordmakertest
