// Where the curriculum screen's pieces are in the demo set, and the script
// pieces its runs share.
#pragma once

#include <array>

#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_script.h"

namespace curriculumtest {

// A point on each of the menu's four buttons, in the order of the categories.
inline constexpr int kMenuButtonX = 110;
inline constexpr std::array<int, 4> kMenuButtonY = {179, 225, 272, 317};
inline constexpr int kSoldierX = 30, kSoldierY = 420;
// Cursor places: one outside both scrolling bands (the hand stays right of
// x 560), one in the lower band, one in the upper band.
inline constexpr int kRestX = 600, kRestY = 250;
inline constexpr int kLowerBandX = 320, kLowerBandY = 450;
inline constexpr int kUpperBandX = 320, kUpperBandY = 50;
// The demo's page heads are 100 high over bodies of 800: the body's end is
// reached at offset 420, 53 frames of 8 pixels, 50 ms each.
inline constexpr int kHeadHeight = 100;
inline constexpr int kScrollAllTheWayMs = 3000;

// From the start of the program: the opening video skipped, the parents'
// list opened by two clicks on its button, a new parent "DAD" typed in, and
// the curriculum menu up.
inline const testsupport::Script kParentSignsIn =
    signintest::kSkipIntroToList + testsupport::Script()
                                       .Click(signintest::kCurriculumX, signintest::kCurriculumY)
                                       .Wait(500)
                                       .Click(signintest::kCurriculumX, signintest::kCurriculumY)
                                       .Wait(500)
                                       .Click(signintest::kBrushX, signintest::kBrushY)
                                       .Text("dad")
                                       .Key("enter")
                                       .Wait(1000)
                                       .Move(kRestX, kRestY)
                                       .Wait(200);

// The same for the first parent of the list, signed in by the debug key
// "s" (the debug keys on).
inline const testsupport::Script kFirstParentSignsIn =
    signintest::kSkipIntroToList + testsupport::Script()
                                       .Click(signintest::kCurriculumX, signintest::kCurriculumY)
                                       .Wait(500)
                                       .Click(signintest::kCurriculumX, signintest::kCurriculumY)
                                       .Wait(500)
                                       .Key("s")
                                       .Wait(1000)
                                       .Move(kRestX, kRestY)
                                       .Wait(200);

inline testsupport::Script OpenCategory(int category) {
  return testsupport::Script()
      .Click(kMenuButtonX, kMenuButtonY[static_cast<size_t>(category)])
      .Wait(200)
      .Move(kRestX, kRestY)
      .Wait(200);
}

// Esc, then as long as the window takes before it lets the next Esc through.
inline const testsupport::Script kEsc = testsupport::Script().Key("esc").Wait(400);

}  // namespace curriculumtest
