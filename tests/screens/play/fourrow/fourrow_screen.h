// Where four in a row's pieces are on the demo set, the catalogues its runs
// lay over the demo's, and the script pieces they share.
#pragma once

#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/screens/players/signin/signin_screen.h"
#include "tests/support/run_script.h"

namespace fourrowtest {

inline constexpr const char* kCatalogue = "data\\fourrow\\english\\fourrow.dat";
inline constexpr const char* kDifficultyFile = "data\\fourrow\\english\\diff.dat";

// The demo board: tiles of 52 x 52, 6 apart, from (76, 96).
inline constexpr int kBoardLeft = 76, kBoardTop = 96, kTileSize = 52, kTilePitch = 58;
inline int TileCentreX(int column) { return kBoardLeft + column * kTilePitch + kTileSize / 2; }
inline int TileCentreY(int row) { return kBoardTop + row * kTilePitch + kTileSize / 2; }
// The panel the board stands on shows between the tiles.
inline constexpr int kPanelX = kBoardLeft - 3, kPanelY = kBoardTop - 3;
inline constexpr int kCardX = 264, kCardY = 42;
inline constexpr int kSoldierX = 470, kSoldierY = 420;
// The first child's picture.
inline constexpr int kFirstChildX = 555, kFirstChildY = 75;
// The butterfly's home on the start screen (its centre).
inline constexpr int kButterflyX = 32, kButterflyY = 382;
// The mode choice's bubbles.
inline constexpr int kOnePlayerX = 240, kOnePlayerY = 250;
inline constexpr int kTwoPlayersX = 423, kTwoPlayersY = 250;
// The mode choice opens 13 s after the start screen, and takes clicks 2 s
// later.
inline constexpr int kToModeChoice = 15500;

// The demo catalogue `demo` on a board of `rows` x `columns`, with the
// picture of tile line `missingLine` (from 0; -1 none) replaced by one the
// set lacks, and the card words `cards` ("" keeps the demo's).
inline constexpr const char* kMissingPicture = "bitmap\\fourrow\\gone.jpg";
std::string Catalogue(const std::string& demo, int rows, int columns, int missingLine = -1,
                      const std::string& cards = "");

// A 4 x 4 board of the demo's first 16 tile pictures, the first word of
// tile line i being `tileWords[i]`, with the card words `cards`, jars of
// `maxCandies` and two pop-ups.
std::string SmallCatalogue(const std::vector<std::string>& tileWords, const std::string& cards, int maxCandies = 8);
// A diff.dat of one level: the flags and the random percent.
std::string OneLevel(int win, int block, int longest, int randomPercent);

// The child signs in on the real sign-in screen (the list's first name, by
// the debug key) and the hub's stand-in hands over to four in a row.
inline const testsupport::Script kToFourRow =
    signintest::kSkipIntroToList + testsupport::Script()
                                       .Key("s")
                                       .Wait(300)
                                       .Text(std::to_string(kGameIdFourInARow))
                                       .Key("enter");

}  // namespace fourrowtest
