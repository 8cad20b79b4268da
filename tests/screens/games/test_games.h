// The mixed test program's stand-ins: test games registered under the real
// ids of the screens they stand in for. They only exist in the screen
// tests' own program, which runs the same main body and game table as
// Wimbel2 and puts a stand-in under every game id that has no class yet,
// and under every id WIMBEL2_STAND_INS names ("9045,9044").
//
// Every stand-in fills the screen with its own colour every 50 ms and
// writes what happens to it to the debug log ("TestGame 9045 Start"); at
// its start it also logs the hand-over fields of the record it was given
// ("TestGame 9045 record hub 12 after-brain 9044 curriculum 1 areas 1 0 0",
// the last three the hub's ship, town and mine area flags). The
// sign-in screen's stand-in signs "Tester" in; the curtain game's loads
// slowly, drawing the loading clock; the art corner's cannot initialise.
// Typed characters drive it; a number typed first is what the next of
// Enter, h, a, i or w takes:
//   digits, then Enter   store the number as the next game and post 9024
//   digits, then h       store the number as the hub's location code
//   digits, then a       store the number as the game after the brain screen
//   digits, then i       award one brain item of that stats game index
//   digits, then w       store the number as the colouring book's picture
//                        (the word maker's game number)
//   l                    load the signed-in player's record file (a record
//                        the test prepared)
//   c                    switch the record's curriculum mode on
//   u                    switch the record's curriculum mode off
//   b                    post 10026 (back)
//   q                    post 1126 (leave the loop)
//   r                    let the sound device go and post 4026, as the recorder does
//   s                    play sound 0 ("audio\beep.wav")
//   p                    add one right answer to the record's first game
//   f                    log the number of frames drawn so far
//   e                    show the message box "Test game message"
//   o                    print a 64 x 48 picture of the game's colour ("Test game drawing")
//   z                    make the next stand-in to initialise load slowly, as
//                        the curtain game's does (a shot can see what the
//                        screen before it left behind)
//   anything else        logged
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"

class RuzudGame;

// The ids of WIMBEL2_STAND_INS (null or empty: none); false, with `error`
// saying why, when an entry is not a number.
bool ParseStandIns(const char* text, std::vector<int>* ids, std::string* error);
// Registers a stand-in under each game id that has no class yet, and under
// each of `named`.
void RegisterStandIns(const std::vector<int>& named);

// A new stand-in for `id`.
std::unique_ptr<RuzudGame> MakeTestGame(int id);

// The colour a test game fills the screen with, by its id.
struct TestGameColour {
  int red, green, blue;
};
constexpr TestGameColour TestGameColourOf(int id) {
  switch (id) {
    case kGameIdSignIn: return {200, 40, 40};
    case kGameIdHub: return {40, 200, 40};
    case kGameIdCurriculum: return {40, 40, 200};
    case kGameIdBrain: return {200, 200, 40};
    case kGameIdCrossword: return {200, 40, 200};
    case kGameIdCurtain: return {40, 200, 200};
    default: return {128, 128, 128};
  }
}
