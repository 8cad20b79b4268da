// Where the brain screen's pieces are in the demo set, the script pieces
// its runs share, and a look at what a shot shows of the brain.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/png_image.h"
#include "tests/support/run_results.h"
#include "tests/support/run_script.h"

namespace braintest {

// Stats indices of the activities the runs award (the game catalogue).
inline constexpr int kRhymeBuilder = 7;   // brain 1, values 1-6
inline constexpr int kMommies = 6;        // brain 1, values 7-12
inline constexpr int kArtCorner = 8;      // brain 1, values 13-16
inline constexpr int kWordMaker = 1;      // brain 1, values 17-22
inline constexpr int kBlockHunt = 4;      // brain 2
inline constexpr int kColouringBook = 9;  // brain 3
inline constexpr int kBrain1Games[] = {kRhymeBuilder, kMommies, kArtCorner, kWordMaker};
inline constexpr int kBrain3Games[] = {9, 10, 11, 12, 13, 14, 15};

// The middle of the rhyme builder's first items in brain 1's pictures (each
// item a tile 51 x 77 from y 54), and the point upside down from item 3.
struct Point {
  int x, y;
};
inline constexpr Point kItem[] = {{0, 0}, {179, 92}, {234, 92}, {289, 92}, {179, 173}, {234, 173}, {289, 173}};
inline constexpr Point kMirrorOfItem3 = {289, 479 - 92};

// The buttons along the bottom and the exit guide.
inline constexpr Point kNoteButton = {428, 446};
inline constexpr Point kCharacterButton = {588, 446};
inline constexpr Point kCertificateButton = {508, 446};
inline constexpr Point kSoldier = {30, 430};
// On the certificate: its name band, and a plain point to click.
inline constexpr Point kCertificate = {320, 300};

// Video lengths in the demo set (15 frames a second).
inline constexpr int kOpeningVideoMs = 2000;
inline constexpr int kLeavingVideoMs = 1000;

// The child ANN signs in on the real sign-in screen (which marks every item
// seen) and arrives at the hub's stand-in.
inline const testsupport::Script kSignIn =
    signintest::kSkipIntroToList + testsupport::Script().Click(signintest::kRowX, signintest::RowY(0)).Wait(400);
// Typed to a stand-in: award an item of `game`; the game after the brain
// screen; go to `id`.
inline testsupport::Script Award(int game) { return testsupport::Script().Text(std::to_string(game) + "i"); }
inline testsupport::Script AfterBrain(int id) { return testsupport::Script().Text(std::to_string(id) + "a"); }
inline testsupport::Script GoTo(int id) {
  return testsupport::Script().Text(std::to_string(id)).Key("enter").Wait(300);
}

// Leaves the brain screen whatever it shows first: Esc ends the opening
// video, a reward video and the blink, starts the leaving video from the
// browse screen and ends that too (each Esc after the key's delay).
inline testsupport::Script LeaveTheBrainScreen() {
  testsupport::Script script;
  for (int i = 0; i < 5; ++i) script = script + testsupport::Script().Key("esc").Wait(600);
  return script + testsupport::Script().Wait(kLeavingVideoMs + 500);
}

// The player list and the records start empty again, so each case of a
// table writes its own record for ANN, the list's only child.
void ForgetPlayers(const std::filesystem::path& playData);

// How often a video ("video\\brainout.bik") started: the sound log names
// videos with the media root in front.
int CountVideoStarts(const std::vector<testsupport::SoundEvent>& sounds, const std::string& video);

// What a shot shows at a point of brain 1: its line art, its colour, or the
// white of a blink; '?' when it is none of them.
char BrainPixel(const testsupport::PngImage& shot, Point at, int brain = 1);

}  // namespace braintest
