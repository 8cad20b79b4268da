// Where the picture viewer's pieces are on the demo set, the script pieces
// its runs share, and which of the demo's pictures a shot shows.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/png_image.h"
#include "tests/support/run_script.h"

namespace dibviewtest {

inline constexpr const char* kCatalogue = "data\\dibview\\english\\dibview.dat";
// The demo list's pictures, in its order.
inline const std::vector<std::string> kDemoPictures = {
    "bitmap\\dibview\\picture1.jpg", "bitmap\\dibview\\picture2.bmp", "bitmap\\dibview\\picture3.jpg"};

// The two buttons, 64 x 48, side by side 25 pixels from the bottom right;
// the exit guide at the bottom left.
inline constexpr int kPreviousX = 519, kPreviousY = 456;
inline constexpr int kNextX = 583, kNextY = 456;
inline constexpr int kGuideX = 30, kGuideY = 420;
// The mouse rests here, its hand clear of the points the shots look at.
inline constexpr int kRestX = 320, kRestY = 470;

// A list of these picture names, with `count` as its count (-1: their number).
std::string PictureList(const std::vector<std::string>& names, int count = -1);

// The demo picture (1 to 3) a shot shows wherever neither the buttons,
// the guide, the hand nor the loading clock cover it; 0 when it shows none
// of them.
int ShownPicture(const testsupport::PngImage& shot);
// Whether the shot shows the colour of the stand-in for game `id` (the
// screen's 16 bits round it).
bool ShowsStandIn(const testsupport::PngImage& shot, int id);
// Whether the loading clock covers the middle of the shot, where demo
// picture `picture` is shown.
bool ShowsClock(const testsupport::PngImage& shot, int picture);
// Whether the shot shows the program's dark grey there, as a cleared screen
// and an empty page do.
bool ShowsDarkGrey(const testsupport::PngImage& shot);

// The child signs in on the real sign-in screen (the list's first name) and
// the hub's stand-in stores the viewer's id and switches, as a caller
// would; `beforeStart` is typed on the hub's stand-in first.
inline testsupport::Script IntoTheViewer(const testsupport::Script& beforeStart = testsupport::Script()) {
  return signintest::kSkipIntroToList + testsupport::Script()
                                            .Click(signintest::kRowX, signintest::RowY(0))
                                            .Wait(300)
                                            .Then(beforeStart)
                                            .Text(std::to_string(kGameIdPictureViewer))
                                            .Key("enter")
                                            .Wait(500)
                                            .Move(kRestX, kRestY)
                                            .Wait(200);
}

// A click on a button, and the frames that show the new picture.
inline testsupport::Script Next() { return testsupport::Script().Click(kNextX, kNextY).Wait(300); }
inline testsupport::Script Previous() { return testsupport::Script().Click(kPreviousX, kPreviousY).Wait(300); }

}  // namespace dibviewtest
