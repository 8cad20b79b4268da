// Where the sorting machine's pieces are in the demo set, the catalogues
// its runs lay over the demo's, and the script pieces they share.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace sorttest {

using testsupport::Script;

inline constexpr const char* kCatalogue = "data\\sort\\english\\sort.dat";
// The demo catalogue's stage.
inline constexpr int kStageLeft = 70, kStageTop = 110, kStageWidth = 480, kStageHeight = 300;
// The done button, the bee's home, the soldier, a place away from everything.
inline constexpr int kDoneX = 598, kDoneY = 250;
inline constexpr int kBeeX = 582, kBeeY = 37;
inline constexpr int kSoldierX = 30, kSoldierY = 420;
inline constexpr int kAwayX = 600, kAwayY = 460;
inline constexpr int kStatsIndex = 5;
// The crane's picture (bitmap\sort\crane.jpg).
inline constexpr int kCraneWidth = 48, kCraneHeight = 56;

// One item of a catalogue.
struct Item {
  int cols = 2;
  std::string picture = "bitmap\\sort\\item2.jpg";
  std::string stage = "NONE";
  std::string hint = "NONE 0";
  std::string voices = "VOICE 2 audio\\srt2a.wav audio\\srt2b.wav";
};

// A catalogue with the demo's stage holding `items` as #ITEM1, 2, ...;
// "#NUMITEMS" is their count unless given.
std::string CatalogueText(const std::vector<Item>& items, int numItems = -1);

// The centre of the strip standing at `position` of `cols`.
int StripX(int position, int cols);
inline constexpr int kStripY = kStageTop + kStageHeight / 2;

// The runs: the opening video skippable, the debug keys on (S signs in the
// list's first name), rand seeded, and the hub, the curriculum screen and
// the brain screen stand-ins.
class SortRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;
};

// From the sign-in screen's list, its first child signed in: in the hub's stand-in.
Script SignInAChild();
// From the hub's (or another) stand-in into the sorting machine.
Script IntoTheMachine();
// The strip at `from` dragged step by step to `to` (of `cols`), then let
// go; with a `shot` name, a shot just before it is let go.
Script DragStrip(int from, int to, int cols, const std::string& shot = "");

// The positions of the strips after the last shuffle, in strip order, as
// the debug log tells them; empty when it does not.
std::vector<int> ShuffledPositions(const std::vector<std::string>& debugLog);
// Drags that put strips standing at `positions` in order, one strip at a
// time, each to its column.
Script SortFrom(std::vector<int> positions);

}  // namespace sorttest

namespace testsupport {
struct PngImage;
}

namespace sorttest {

// Pixels of the rectangle that look like the crane (green) or the picked
// mark (orange, 255 100 0).
int CranePixels(const testsupport::PngImage& shot, int left, int top, int width, int height);
int MarkPixels(const testsupport::PngImage& shot, int left, int top, int width, int height);
// Pixels of the rectangle that differ clearly between two shots.
inline constexpr int kClearDifference = 60;
// The crane above the strip standing at `position` of `cols`.
int CraneAbove(const testsupport::PngImage& shot, int position, int cols);

}  // namespace sorttest
