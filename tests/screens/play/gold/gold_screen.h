// The gold-cart game's runs: where its pieces are in the demo set, the
// catalogues the runs lay over the demo's, and the script pieces they share.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/game/game_ids.h"
#include "tests/support/png_image.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace goldtest {

using testsupport::Script;

inline constexpr const char* kPlayer = "Tester";
inline constexpr const char* kCatalogue = "data\\gold\\english\\gold.dat";
// The train's character at its start, 60 x 85, and the first cart (70 x
// 50) 65 right of and 35 below it; the carts side by side.
inline constexpr int kTrainX = 200, kTrainY = 390;
inline constexpr int kCharacterWidth = 60, kCharacterHeight = 85;
inline constexpr int kCartDX = 65, kCartDY = 35, kCartWidth = 70, kCartHeight = 50;
// Where the train stands for the wide GOLD cart: touching the soldier.
inline constexpr int kWideTrainX = -50;
// One frame of the game.
inline constexpr int kFrame = 50;

// One level of a catalogue.
struct Level {
  int minSpeed = 8, maxSpeed = 8, delay = 0, onScreen = 1, up = 100, down = 100, spiders = 0, notMiss = 0;
};
// The runs: the sign-in screen and the hub stand-ins, rand seeded, the
// debug keys on, the player's record written first by the test.
class GoldRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override;
  // A catalogue with the demo's pictures, `capacity` pieces to fill a cart
  // and `levels`; "#NUMLEVELS" is their count unless given.
  // With `wideGoldCart` the GOLD cart is 900 pixels wide (and 100 high):
  // from the train's place at kWideTrainX it takes every piece of its kind
  // wherever it falls, and the pieces of the other kinds bounce off it.
  static std::string CatalogueText(int capacity, const std::vector<Level>& levels, int numLevels = -1,
                                   bool wideGoldCart = false);
  void UseCatalogue(int capacity, const std::vector<Level>& levels, int numLevels = -1, bool wideGoldCart = false) {
    Overlay(kCatalogue, CatalogueText(capacity, levels, numLevels, wideGoldCart));
  }
  // The player's record with the level, the first-time flag off, and the
  // carts' pieces and filled carts.
  void WriteGoldRecord(int level, std::array<int, 3> pieces = {}, std::array<int, 3> chests = {});
  // The game's lines of the debug log.
  std::vector<std::string> GoldLines() const;
  std::string GoldLog() const;
  // The first line holding `text`, "" when none.
  std::string FirstLineHolding(const std::string& text) const;
  int CountIdStarts(int id) const;
};

// From the sign-in stand-in, the record loaded, into the game; the opening
// voice (when the record still has it) is over after `wait`.
Script IntoTheGame(int wait = 300);
// From the train's start to `x`, in one move.
Script SteerTrainTo(int x);

// The right edge of the rightmost cart's card in a shot, on the row
// through the carts; -1 when none is seen. The demo's cards stand
// kCardInset pixels inside their pictures.
inline constexpr int kCardInset = 6;
int RightmostCartEdge(const testsupport::PngImage& shot);

}  // namespace goldtest
