// Where the composition game's pieces are on the demo set, the records its
// runs start from, and the script pieces they share. The runs come in
// through the sign-in screen's stand-in (the record the test wrote is
// loaded with "l") and the hub's stand-in, which hands over to the game as
// the saloon's spot does.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/png_image.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace composittest {

using testsupport::Script;

inline constexpr const char* kPlayer = "Tester";
inline constexpr const char* kData = "data\\composit\\english\\composit.dat";
inline constexpr int kStatsIndex = 16;

struct Point {
  int x, y;
};

// The home: the scene icons (130 x 96, two rows of three), the movie button,
// the check picture in the lower left corner (240 x 152).
inline Point HomeIcon(int slot) { return {155 + 160 * (slot % 3), 128 + 130 * (slot / 3)}; }
inline constexpr Point kHomeMovie{492, 437};
inline constexpr int kCheckTop = 478 - 152;
// The guides.
inline constexpr Point kSoldier{30, 430};
inline constexpr Point kBird{570, 420};
// The scene screens: the picture at (114, 40), 412 x 340; the icons wait
// at (18, 190), 80 x 24; the buttons under the picture.
inline constexpr int kLeft = 114, kTop = 40, kWidth = 412, kHeight = 340;
inline constexpr Point kIcon{58, 202};
inline constexpr Point kGrow{384, 409};
inline constexpr Point kShrink{434, 409};
// The objects of scene 1 (160 x 48 at their places, from the icon's 80 x 24).
inline constexpr Point kSunPlace{kLeft + 240, kTop + 30};
inline constexpr Point kHousePlace{kLeft + 50, kTop + 240};
inline constexpr int kObjectWidth = 160, kObjectHeight = 48;
// The critic: its two choices, and a point on the paint of scene 1's two
// details on the bad picture (120 x 32 at (171, 164) and (91, 224)).
inline constexpr Point kBadChoice{187, 238};
inline constexpr Point kGoodChoice{447, 238};
inline constexpr Point kDetail[] = {{251, 180}, {171, 240}};
// The final screen's buttons.
inline constexpr Point kReplay{432, 444};
inline constexpr Point kFinalMovie{282, 414};

// Brain 3's games in brain.dat's order, by their stats index.
inline constexpr int kBrainGames[] = {9, 10, 11, 12, 13, 14, 15};
inline constexpr const char* kBrainKeys[] = {"ELECTRONIC_COLORING_BOOK", "TALKING_HEADS", "CROSSWORD", "CANDY_TIME",
                                             "NAME_GAME", "TALE_OF_FOUR_SEASONS", "SEE_A_SOUND"};

// From the sign-in stand-in into the hub's stand-in (switching curriculum
// mode on there when asked), then into the game.
Script IntoTheGame(bool curriculum = false);
// Through a stand-in by id (a typed number and Enter).
Script Through(int id);
// A click, given time.
Script ClickAt(Point p, int waitMs = 300);
// A drag from `from` to `to` in steps, the button held.
Script Drag(Point from, Point to, int steps = 8);

// Scene 1 played as a returning player who has seen the demonstration: from
// the home's first icon click to the story videos after the critic (the
// sun by drags and both buttons after a wrong drop, the house by a corner
// pulled), with shots along the way.
Script PlaySceneOne();

class CompositRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;
  // A record whose brain 3 games have these reward statuses (the items of
  // a rewarded game earned and seen), with these picture statuses and
  // sources, the demonstration seen or not.
  void WriteRewards(const std::vector<int>& rewards, const std::array<int, 6>& pictures,
                    const std::array<const char*, 6>& sources, bool demoSeen = true);
  // The game's own lines of the debug log and the stand-ins' starts.
  std::vector<std::string> GameLines() const;
  std::string GameLog() const;
  int Logged(const std::string& text) const;
};

// How many pixels of the rectangle are near the colour (each channel within 40).
int CountNear(const testsupport::PngImage& shot, int left, int top, int width, int height, int r, int g, int b);
// How many pixels of the rectangle differ between two shots.
int CountDiffering(const testsupport::PngImage& a, const testsupport::PngImage& b, int left, int top, int width,
                   int height);

}  // namespace composittest
