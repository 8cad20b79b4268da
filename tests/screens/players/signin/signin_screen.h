// Where the sign-in screen's pieces are in the demo set, and the script
// pieces its runs share.
#pragma once

#include <string>

#include "shell/game/game_ids.h"
#include "tests/support/run_script.h"

namespace signintest {

// A point inside each piece.
inline constexpr int kBrushX = 320, kBrushY = 25;
// Inside the 64 x 64 box that stands for the brush at (231, 0) when its
// picture is missing.
inline constexpr int kBrushPlaceholderX = 260, kBrushPlaceholderY = 30;
inline constexpr int kCurriculumX = 300, kCurriculumY = 78;
inline constexpr int kChildrenButtonX = 300, kChildrenButtonY = 80;
inline constexpr int kUpArrowX = 229, kUpArrowY = 450;
inline constexpr int kDownArrowX = 429, kDownArrowY = 450;
inline constexpr int kSoldierX = 35, kSoldierY = 420;
inline constexpr int kRowX = 355;
inline int RowY(int row) { return 165 + 30 * row; }
inline constexpr int kPencilX = 248;
inline int PencilY(int row) { return 170 + 30 * row; }

// How many runs must play the whole opening video (below 0: none must).
inline constexpr const char* kIntroRunsSetting = "#HOWMANYTIMESPLAYUNNINTERRUPATBLEINTRO";

// The opening video skipped with Esc where the settings allow it. Clicks
// count two seconds after a screen starts, and a second after its list
// opens.
inline const testsupport::Script kSkipIntroToList = testsupport::Script().Wait(600).Key("esc").Wait(2000);
// After a hand-over to the hub, its stand-in sends the child back to the
// sign-in screen, which opens on its list at once.
inline const testsupport::Script kBackToTheList =
    testsupport::Script().Wait(200).Text(std::to_string(kGameIdSignIn)).Key("enter").Wait(2300);

}  // namespace signintest
