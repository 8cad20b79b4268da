// Where the letter matching's pieces are on the demo set, and the script
// pieces its runs share.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace matchtest {

inline constexpr const char* kPlayer = "ANN";
inline constexpr int kStatsIndex = 6;

// The bird hovers at (0, 50) in 80 x 80 frames; the soldier stands at the
// bottom left.
inline constexpr int kBirdX = 40, kBirdY = 90;
inline constexpr int kSoldierX = 35, kSoldierY = 430;
inline constexpr int kRestX = 620, kRestY = 20;

// From the program's start to the game: the sign-in list, S signs the
// first name in, and the hub's stand-in stores the hall's location and
// hands over to the game, as the hall's spot does.
inline const testsupport::Script kIntoTheGame = testsupport::Script()
                                                    .Wait(600)
                                                    .Key("esc")
                                                    .Wait(2000)
                                                    .Key("s")
                                                    .Wait(200)
                                                    .Text("3")
                                                    .Key("h")
                                                    .Text(std::to_string(kGameIdLetterMatching))
                                                    .Key("enter");
inline constexpr int kIntoTheGameMs = 2800;

inline testsupport::Script ClickAndRest(int x, int y) {
  return testsupport::Script().Click(x, y).Move(kRestX, kRestY);
}

// A game as dealt, read back from the debug log: for each question, the
// asked pair's baby and mother places (their last positions logged).
struct Asked {
  int pair = -1;
  int slot = -1, sound = -1;
  int babyX = 0, babyY = 0, motherX = 0, motherY = 0;
};
// The questions the log shows, in order.
std::vector<Asked> AskedPairs(const std::vector<std::string>& log);
// Where the babies stood after the last walk out the log shows.
struct Place {
  int x = 0, y = 0, facing = 0;
};
std::vector<Place> BabyPlaces(const std::vector<std::string>& log);

// A baby's figure is 56 x 56 and a mother's 70 x 90: a click inside.
inline testsupport::Script ClickBaby(int x, int y) { return ClickAndRest(x + 28, y + 20); }
inline testsupport::Script ClickMother(int x, int y) { return ClickAndRest(x + 35, y + 30); }
// After a right click, time enough for the walk back, the voices, the
// yellow cards and the next question.
inline constexpr int kAfterRightMs = 13000;
// A question's lines, from the bird's first word to its last.
inline constexpr int kQuestionMs = 7000;

class MatchRun : public testsupport::ScreenRun {
 public:
  using Prepare = std::function<void(CPlayerStat&)>;

 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO", -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "3");
    SetEnv("WIMBEL2_MAX_MS", "400000");
    StandIns({kGameIdHub});
  }
  // `script` followed by right answers to the next `n` questions, each
  // found by a run up to it on the record `prepare` writes (written afresh
  // for the run that follows); `known` questions were asked before.
  testsupport::Script AnswerRight(testsupport::Script script, int n, size_t known, const Prepare& prepare);
  std::vector<int> SoundIds(long from = 0) const { return testsupport::SoundIdsFrom(Sounds(), from); }
  long StartOf(int id, int n = 0) const { return testsupport::SoundIdStart(Sounds(), id, n); }
};

using testsupport::InOrderIds;

}  // namespace matchtest
