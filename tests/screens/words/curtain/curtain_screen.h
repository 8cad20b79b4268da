// Where the Rored Azurado's pieces are on the demo set, and the script
// pieces its runs share.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/run_results.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace curtaintest {

using testsupport::InOrderIds;

// The player the runs sign in: the list's first name, signed in by the
// sign-in screen's debug key.
inline constexpr const char* kPlayer = "ANN";
// The game's statistics and brain index.
inline constexpr int kStatsIndex = 7;

// A point inside each session button (sessions 0-6, shown as 1-7).
inline constexpr std::array<int, 7> kSessionButtonX = {206, 268, 332, 393, 456, 518, 581};
inline constexpr int kSessionButtonY = 456;
inline constexpr int kBirdX = 40, kBirdY = 320;
inline constexpr int kSoldierX = 35, kSoldierY = 430;
// Inside the word frame, and a row's rectangle (the frame is 130 wide).
inline constexpr int kFrameX = 60;
inline constexpr int RowY(int row) { return 50 + 22 * row; }
// A card is 80 x 80; a point well inside it from its top left.
inline constexpr int kCardInset = 40;
// Where the hand rests between clicks: on nothing.
inline constexpr int kRestX = 620, kRestY = 300;

// The cells' letters, as the frame shows them once revealed: the frame's
// grid from (12, 44), 11 x 22 a cell.
inline constexpr int CellX(int column) { return 12 + 11 * column + 5; }
inline constexpr int CellY(int row) { return 44 + 22 * row + 9; }

// From the program's start to the game: the sign-in list, S signs the
// first name in, and the hub's stand-in stores the hall's location and
// hands over to the game, as the hall's spot does.
inline const testsupport::Script kIntoTheGame = testsupport::Script()
                                                    .Wait(600)
                                                    .Key("esc")
                                                    .Wait(2000)
                                                    .Key("s")
                                                    .Wait(200)
                                                    .Text("6")
                                                    .Key("h")
                                                    .Text(std::to_string(kGameIdCurtain))
                                                    .Key("enter");
// The same through the curriculum screen's stand-in: the hub's stand-in
// hands over to it, it sets the record's curriculum flag, as the screen
// does, and hands over to the game.
inline testsupport::Script IntoTheGameFromTheCurriculum() {
  testsupport::Script script = testsupport::Script()
                                   .Wait(600)
                                   .Key("esc")
                                   .Wait(2000)
                                   .Key("s")
                                   .Wait(200)
                                   .Text(std::to_string(kGameIdCurriculum))
                                   .Key("enter")
                                   .Wait(500);
  return script.Text("c").Text(std::to_string(kGameIdCurtain)).Key("enter");
}

inline testsupport::Script ClickAndRest(int x, int y) {
  return testsupport::Script().Click(x, y).Move(kRestX, kRestY);
}
inline testsupport::Script ClickSession(int session) {
  return ClickAndRest(kSessionButtonX[static_cast<size_t>(session)], kSessionButtonY);
}

// A session as the game dealt it, read back from its debug log: the order
// the letters are asked in and each card's top-left corner.
struct Deal {
  std::string order;
  std::map<char, std::array<int, 2>> cards;
  testsupport::Script Click(char letter) const {
    const std::array<int, 2>& at = cards.at(letter);
    return ClickAndRest(at[0] + kCardInset, at[1] + kCardInset);
  }
};
// The last session the log shows set up.
Deal LastDeal(const std::vector<std::string>& log);

// Every letter of `deal` clicked in order, `wait` ms after each.
inline testsupport::Script ClickAllInOrder(const Deal& deal, int wait) {
  testsupport::Script script;
  for (const char letter : deal.order) script = script + deal.Click(letter) + testsupport::Script().Wait(wait);
  return script;
}


// Whether the frame's cell (column, row) lies under its white mask in
// `shot`: most of the cell is near white.
bool CellCovered(const testsupport::PngImage& shot, int column, int row);


// The program's clock when kIntoTheGame has handed over to the game.
inline constexpr int kIntoTheGameMs = 2800;

// The fixture of the game's runs: a fixed seed, the debug keys on, the
// hub's stand-in, and helpers to read the sound log by the game's ids.
class CurtainRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "3");
    SetEnv("WIMBEL2_MAX_MS", "400000");
    StandIns({kGameIdHub});
  }
  // The session `start` chooses, as it is dealt: a run up to there, the
  // record written afresh by `prepare` before it and after it.
  Deal Probe(const testsupport::Script& start, const std::function<void(CPlayerStat&)>& prepare) {
    WriteRecord(kPlayer, prepare);
    const auto run = Run(start + testsupport::Script().Quit());
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    WriteRecord(kPlayer, prepare);
    return LastDeal(DebugLogLines());
  }
  std::vector<int> SoundIds(long from = 0) const {
    std::vector<int> ids;
    for (const auto& event : Sounds()) {
      if (static_cast<long>(event.time) >= from && event.id >= 0) ids.push_back(event.id);
    }
    return ids;
  }
  // The time sound `id` started for the `n`th time (from 0); -1 when never.
  long StartOf(int id, int n = 0) const {
    for (const auto& event : Sounds()) {
      if (event.id == id && n-- == 0) return event.time;
    }
    return -1;
  }
};

}  // namespace curtaintest
