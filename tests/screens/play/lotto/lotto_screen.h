// Where the sound lotto's pieces are on the demo set, and the script pieces
// its runs share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"

namespace lottotest {

// The player the runs sign in (the list's first name, signed in by the
// sign-in screen's debug key) and the saved game in that player's folder.
inline constexpr const char* kPlayer = "ANN";
inline std::filesystem::path ProgressFile(const std::filesystem::path& playData) {
  return playData / "ANN.REC" / "seeSound.dat";
}

// "seeSound.dat" as its 110 numbers, in the file's order: the CD button,
// the categories finished, 4 x 12 card orders, 4 interrupted flags, 4 x 2
// reward states and 4 x 12 disc flags.
inline constexpr int kProgressValues = 110;
inline constexpr int kCDShownAt = 0, kCategoriesFinishedAt = 1;
inline constexpr int OrderAt(int category, int card) { return 2 + 12 * category + card; }
inline constexpr int InterruptedAt(int category) { return 50 + category; }
inline constexpr int RewardAt(int category, int set) { return 54 + 2 * category + set; }
inline constexpr int DiscAt(int category, int card) { return 62 + 12 * category + card; }
// A fresh game: no order drawn, nothing earned.
inline std::vector<int> ClearedProgress() {
  std::vector<int> values(kProgressValues, 0);
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k < 12; ++k) values[static_cast<size_t>(OrderAt(c, k))] = -1;
  }
  return values;
}
// The file's text and back ("%d\n" a value).
std::string ProgressText(const std::vector<int>& values);
std::vector<int> ProgressValues(const std::string& text);

// From the program's start to the lotto: the sign-in list, S signs the
// first name in, and the hub's stand-in hands over to the lotto.
inline const testsupport::Script kIntoTheLotto = testsupport::Script()
                                                     .Wait(600)
                                                     .Key("esc")
                                                     .Wait(2000)
                                                     .Key("s")
                                                     .Wait(200)
                                                     .Text(std::to_string(kGameIdSoundLotto))
                                                     .Key("enter");

// The lotto's messages about its saved game, as the runs see them.
inline constexpr const char* kCannotReadText = "The sound lotto could not read this player's saved game";
inline constexpr const char* kCannotSaveText = "The sound lotto could not save this player's game";

}  // namespace lottotest

namespace lottotest {

// A point inside each slot's card, and of the pieces along the bottom.
inline constexpr int SlotX(int slot) { return slot % 2 == 0 ? 170 : 460; }
inline constexpr int SlotY(int slot) { return 90 + 120 * (slot / 2); }
inline constexpr int kSoundButtonX = 543, kSoundButtonY = 449;
inline constexpr int kSoundButtonLeft = 515, kSoundButtonTop = 423, kSoundButtonWidth = 56, kSoundButtonHeight = 52;
inline constexpr int CategoryButtonX(int category) { return 30 + 76 * (category + 1) + 28; }
inline constexpr int kCategoryButtonY = 441;
inline constexpr int kCDButtonX = 428, kCDButtonY = 441;
inline constexpr int kExitGuideX = 30, kExitGuideY = 420;
inline constexpr int kBirdX = 577, kBirdY = 432;

}  // namespace lottotest
