// Where the colouring book's pieces are on the demo set, and the script
// pieces its runs share. The runs come in through the word maker's
// stand-in, which stores the picture number (digits, then w) and hands
// over to the colouring book, as the word maker does after a game.
#pragma once

#include <string>
#include <utility>

#include "demo/set/media/painting/colpat_drawings.h"
#include "demo/set/paint_table.h"
#include "shell/game/game_ids.h"
#include "tests/support/png_image.h"
#include "tests/support/run_script.h"
#include "tests/support/screen_run.h"

namespace colpattest {

inline constexpr const char* kPlayer = "Tester";
inline constexpr const char* kColorsData = "data\\colpat\\english\\colors.dat";

// The controls' middles: the panel toggles, the pattern button, the eraser
// button, the print icon and the exit guide.
inline constexpr std::pair<int, int> kTopToggle{32, 365}, kRightToggle{617, 365}, kPatternButton{617, 412},
    kEraseButton{34, 412}, kPrintIcon{616, 458}, kSoldier{100, 430};
inline constexpr std::pair<int, int> kEraserSpot{demoset::colpat::kEraserX, demoset::colpat::kEraserY};
// The welcome and the way to paint are said by then (the pattern button
// waits for them).
inline constexpr int kVoicesMs = 9000;

// Pot `index` of the bar (0 red, 1 orange, ... as the table lists them).
inline std::pair<int, int> Pot(int index) {
  return *demoset::PointInside(demoset::colpat::kBarPots[index].shape);
}
inline const demoset::RgbColour& PotColour(int index) { return demoset::colpat::kBarPots[index].colour; }
// The seed of area `index` of picture 3 (the flowers): 0 the grass, 16 the
// middle flower's centre.
inline std::pair<int, int> FlowerSeed(int index) {
  const demoset::PaintArea& area = demoset::colpat::kFlowerAreas[index];
  return {area.seedX, area.seedY};
}
// The paper that unpainted areas show.
inline constexpr demoset::RgbColour kPaper{250, 248, 240};

inline testsupport::Script ClickAt(std::pair<int, int> point) {
  return testsupport::Script().Click(point.first, point.second).Wait(200);
}

// From the sign-in stand-in (the prepared record loaded) to the word
// maker's stand-in, and on to the colouring book with picture `picture`.
inline testsupport::Script IntoColouringBook(const std::string& picture) {
  return testsupport::Script()
      .Wait(300)
      .Key("l")
      .Text(std::to_string(kGameIdWordMaker))
      .Key("enter")
      .Wait(300)
      .Text(picture)
      .Key("w")
      .Text(std::to_string(kGameIdColouringBook))
      .Key("enter")
      .Wait(1500);
}

// Whether the shot's pixel is the colour, within the 16-bit screen's steps.
inline bool Near(const testsupport::Rgb& pixel, const demoset::RgbColour& colour, int tolerance = 12) {
  return std::abs(pixel.r - colour.red) <= tolerance && std::abs(pixel.g - colour.green) <= tolerance &&
         std::abs(pixel.b - colour.blue) <= tolerance;
}

class ColPatRun : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn, kGameIdWordMaker, kGameIdBrain});
    WriteRecord(kPlayer);
  }
  int Logged(const std::string& text) const { return testsupport::CountLinesHolding(DebugLogLines(), text); }
};

}  // namespace colpattest
