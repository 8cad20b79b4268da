// Where the critter collection's pieces are in the demo set, the catalogue
// its runs lay over the demo's, and the script pieces they share.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/png_image.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace crittest {

using testsupport::Script;

inline constexpr const char* kCatalogue = "data\\crit\\english\\crit.dat";
inline constexpr int kStatsIndex = 2;
inline constexpr int kDemoCritters = 12;

struct Point {
  int x, y;
};
// The strips of the demo layout, one point in each (head, body, tail).
inline constexpr Point kStrip[] = {{227, 130}, {227, 230}, {227, 330}};
inline constexpr int kStripLeft = 77, kStripTop = 80, kStripWidth = 300, kStripHeight = 100;
// The step buttons beside them, the random button, the print icon.
inline constexpr Point kStepButton[] = {{440, 127}, {440, 227}, {440, 327}};
inline constexpr Point kRandomButton = {445, 390};
inline constexpr Point kPrintIcon = {420, 456};
// The title's start card, the soldier, a place away from everything.
inline constexpr Point kStart = {320, 240};
inline constexpr Point kSoldier = {30, 430};
inline constexpr Point kAway = {620, 420};
// The name box under the strips.
inline constexpr int kNameLeft = 77, kNameTop = 415, kNameWidth = 273, kNameHeight = 60;
// Album button i of the demo catalogue (3 columns of 45 x 40).
Point AlbumButton(int critter);

// The demo's critters, their keys in catalogue order.
extern const std::vector<std::string> kKeys;

// The runs: the opening video skippable, the debug keys on (S signs in the
// list's first name), rand seeded, every screen around the game a stand-in.
class CritRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;
  // The three orderings the last run's shuffle made: critter indices.
  std::vector<std::vector<int>> Orderings() const;
  // The clicks on `strip`'s button that bring the column from `from` to
  // the place of `critter`.
  int StepsTo(int strip, int from, int critter) const;
  int Logged(const std::string& text) const;
  // A catalogue with the demo's layout and its first `count` critters
  // ("#NUMCRITTERS" as given unless -1).
  static std::string CatalogueText(int count, int numCritters = -1);
};

// From the sign-in screen's list, its first child signed in: in the hub's stand-in.
Script SignInAChild();
// From a stand-in: into the game (its title takes clicks after two seconds)
// and on to the play screen.
Script IntoTheGame();
// Through a stand-in by id.
Script Through(int id);
// `times` clicks on a step button, each given time to play its click.
Script Press(int strip, int times);


// Whether the name box shows red letters (the syllable being said) and
// where: the columns holding red ink, -1/-1 when none.
struct Span {
  int left = -1, right = -1;
};
Span RedInk(const testsupport::PngImage& shot);
Span DarkInk(const testsupport::PngImage& shot);

}  // namespace crittest
