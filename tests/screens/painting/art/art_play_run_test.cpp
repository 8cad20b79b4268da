// A first-time player's whole first picture in the program, as a child
// plays it: the opening, the shapes found one by one (a click before the
// first has drawn itself gives the dud), the details, the demonstration,
// the day and the night colouring with the right pots (one wrong pot on the
// way), the rewards, the comparison, free painting with the paintbrush
// button offered, and its two clicks starting the second picture; Esc then
// leads through the brain screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/screens/painting/art/art_screen.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/private_cups.h"

namespace arttest {
namespace {

using demoset::art::kArtPictures;
using testsupport::Script;

// A shot's pixel against a table colour, as the 16-bit drawing keeps it.
bool Near(const std::array<int, 3>& drawn, const demoset::RgbColour& colour) {
  const int want[3] = {colour.red, colour.green, colour.blue};
  for (size_t k = 0; k < 3; ++k) {
    if (std::abs(drawn[k] - want[k]) > 8) return false;
  }
  return true;
}

// The pixels of `picture` that a shot does not show where the picture
// lies, centred on the screen.
int PixelsUnlikeCentred(const testsupport::PngImage& shot, const testsupport::DecodedJpeg& picture) {
  const int left = (640 - picture.width) / 2, top = (480 - picture.height) / 2;
  int unlike = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* p = &picture.samples[(static_cast<size_t>(y) * picture.width + x) * 3];
      const testsupport::Rgb c = shot.At(left + x, top + y);
      if (std::abs(c.r - p[0]) + std::abs(c.g - p[1]) + std::abs(c.b - p[2]) > 60) ++unlike;
    }
  }
  return unlike;
}

// The near-black pixels where "WAITING PRINT" is written.
int WaitingPrintPixels(const testsupport::PngImage& shot) {
  int dark = 0;
  for (int y = 20; y < 50; ++y) {
    for (int x = 0; x < 160; ++x) {
      const testsupport::Rgb c = shot.At(x, y);
      if (c.r + c.g + c.b < 120) ++dark;
    }
  }
  return dark;
}

class ArtPlayRun : public ArtRun {
 protected:
  void SetUp() override {
    StandIns({kGameIdSignIn, kGameIdHub, kGameIdBrain});
    SetEnv("WIMBEL2_MAX_MS", "600000");
  }
  // The drawing's colour at a point of a shot.
  std::array<int, 3> At(const std::string& shot, int x, int y) const {
    const auto image = ReadShot(shot);
    if (!image) return {-1, -1, -1};
    const auto p = image->At(x, y);
    return {p.r, p.g, p.b};
  }
};

TEST_F(ArtPlayRun, AFirstTimePlayerColoursTheHouseAndThePaintbrushStartsTheNextPicture) {
  const bool printing = testsupport::CupsdInstalled() && UsePrinter();
  WritePlayer();
  const demoset::PaintDrawing& house = *kArtPictures[0].drawing;
  const demoset::PaintArea& sun = house.areas[2];
  const demoset::PaintArea& tree = house.areas[12];
  const Script script =
      kIntoTheArtCorner + Script().Wait(20000).Click(300, 150).Wait(9000) + ClickShapes(0) +
      // An icon click during the demonstration: the dud, nothing else.
      Script().Wait(30000).Click(kIcon1X, kIcon1Y).Wait(9000).Shot("demo_fill.png").Wait(12000).Shot(
          "demo_over.png") +
      // The grass's pot on the sun: the wrong colour.
      PickPot(0, house.areas[1].day, false) + Script().Click(sun.seedX, sun.seedY).Wait(1500) +
      ColourAll(0, false, "day") + Script().Wait(15000).Shot("night_fade.png").Wait(7000) +
      ColourAll(0, true, "night") + Script().Wait(18000).Shot("compare.png") +
      // The day example chosen; free painting offers the paintbrush button
      // (beside the house's icon), clicked twice.
      // The sky painted red from the free palette and printed (two clicks);
      // the screen comes back 3 s on.
      Script().Click(200, 150).Wait(25000).Shot("free.png").Click(105, 356).Wait(300).Click(330, 16).Wait(500) +
      Script().Click(kPrintX, kPrintY).Wait(1000).Click(kPrintX, kPrintY).Wait(1000).Shot("printing.png").Wait(
          4000).Shot("printed.png") +
      Script().Click(201, 448).Wait(1000).Click(201, 448).Wait(3000) +
      Script().Shot("next.png").Key("esc").Wait(1000);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<std::string> log = DebugLogLines();

  // The opening's voices, then the dud of the click before the first shape.
  EXPECT_TRUE(testsupport::InOrder(SoundNames(), {BirdLine(art::kHelloLine), BirdLine(art::kOpeningLines),
                                                  BirdLine(art::kFindThePictureLine), "AUDIO\\BOINK02.WAV",
                                                  BirdLine(art::kShapesEverywhereLine)}));
  EXPECT_TRUE(testsupport::InOrder(
      log, {"MOUSE CLICK DISABLED", "<<< HIT RED SHAPE MASK >>>", "FINI CLICK PRIMITIVE SHAPES",
            // The house's details go straight to the pinged frames.
            "ADVANCE DETAIL FLIC FRAME", "BIRD: AND THE BACKGROUND", "BIRD: WOW", "BIRD CLICKS TREE TARGET",
            "<<< WRONG COLOR >>>", "COLOR FILLED ALL AREAS", "OpenReward - flic\\art\\p01\\reward01.fls",
            "FINISH NIGHT-COLORED FADEOUT FLIC", "COLOR FILLED ALL AREAS", "OpenReward - flic\\art\\p01\\reward02.fls",
            "COMPARE DRAWINGS", "ARTGAME::SetupNewGame - picture 2"}));
  EXPECT_EQ(testsupport::CountLinesHolding(log, "<<< HIT RED SHAPE MASK >>>"), 9);
  EXPECT_TRUE(testsupport::InOrder(log, {"BIRD START FLY TO GREEN TARGET", "clicked <PIC ICON[0]", "PLAYING DEMO",
                                         "BIRD CLICKS TREE TARGET"}));
  EXPECT_EQ(testsupport::CountLinesHolding(log, "ARTGAME::SetupNewGame - picture 1"), 1);
  EXPECT_EQ(testsupport::CountLinesHolding(log, "GOT NULL FILENAME"), 0);
  EXPECT_TRUE(testsupport::InOrder(
      SoundNames(), {BirdLine(art::kWatchMeLine), BirdLine(art::kDayColouringLine), BirdLine(art::kWrongColourLine),
                     BirdLine(art::kNightColouringLine), BirdLine(art::kCompareLine), BirdLine(art::kDayChosenLine), BirdLine(art::kPaintbrushOfferLine),
                     BirdLine(art::kPaintbrushPrompt), "mus\\ArtRabit.wav"}))
      << "voices, rewards and the second picture's tune";

  // The demonstration fills the tree with the green pot, then the drawing
  // is clean again.
  EXPECT_TRUE(Near(At("demo_fill.png", tree.seedX, tree.seedY), tree.day));
  EXPECT_EQ(At("demo_over.png", tree.seedX, tree.seedY), At("demo_fill.png", 330, 16)) << "the tree's area white again";
  // Each fill shows in the shot after it, by day and by night.
  for (const bool night : {false, true}) {
    int filled = 0;
    for (const demoset::PaintArea& area : house.areas) {
      const demoset::RgbColour c = night ? area.night : area.day;
      if (c.red == 0 && c.green == 0 && c.blue == 0) continue;
      const std::string shot = (night ? "night" : "day") + std::to_string(++filled) + ".png";
      SCOPED_TRACE(shot);
      // The last fill's shot has the reward over the middle of the pad.
      const bool underReward = area.seedX >= 206 && area.seedX < 446 && area.seedY >= 80 && area.seedY < 240;
      if (filled == (night ? 23 : 20) && underReward) continue;
      EXPECT_TRUE(Near(At(shot, area.seedX, area.seedY), c));
    }
    EXPECT_EQ(filled, night ? 23 : 20);
  }

  // The record: the house finished, the rabbit shown and next; Esc goes
  // through the brain screen back to the hub.
  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_ArtGame.picFini[0], 1);
  EXPECT_EQ(record->m_ArtGame.showPic[1], 1);
  EXPECT_EQ(record->m_ArtGame.firstTime, 0);
  EXPECT_EQ(record->GetProgress(8).totalCorrect, 43);
  EXPECT_EQ(record->GetProgress(8).totalIncorrect, 1);
  // Free painting shows the clean drawing, the night's reward gone.
  EXPECT_EQ(At("free.png", 320, 150), At("demo_over.png", 320, 150));
  EXPECT_TRUE(testsupport::InOrder(log, {"TestGame 9039 Start"}));

  // Printing: the prompt, one page, then free painting again at its
  // reminder step.
  EXPECT_TRUE(testsupport::InOrder(log, {"clicked <PRINT> = 1", "clicked <PRINT> = 2",
                                         "=== ARTGAME::PrintDrawing()", "NEW m_nGameStep = 2020",
                                         "ARTGAME::SetupNewGame - picture 2"}));
  EXPECT_GE(CountStarts(BirdLine(art::kPrintPrompt)), 1);
  // While it waits the screen shows the printing picture in its middle and
  // "WAITING PRINT" at its top left; back on free painting, neither.
  const auto waiting = ReadShot("printing.png"), printed = ReadShot("printed.png");
  ASSERT_TRUE(waiting && printed);
  const testsupport::DecodedJpeg picture = testsupport::ReadDemoJpeg("bitmap/common/printing.jpg");
  ASSERT_TRUE(picture.ok);
  EXPECT_LT(PixelsUnlikeCentred(*waiting, picture), 100);
  EXPECT_GT(PixelsUnlikeCentred(*printed, picture), 20000);
  EXPECT_GT(WaitingPrintPixels(*waiting), 100);
  EXPECT_EQ(WaitingPrintPixels(*printed), 0);
  if (!printing) GTEST_SKIP() << "cupsd is not installed (the cups package): the page is not checked";
  const std::string pdf = PrintedPdf("drawing.pdf");
  ASSERT_FALSE(pdf.empty());
  const auto info = testsupport::ReadPdfInfo(pdf);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->pages, 1);
  EXPECT_EQ(info->title, "Art Game Drawing");
  const auto page = testsupport::RenderFirstPage(pdf, 30);
  ASSERT_TRUE(page);
  // The pad's rectangle on the page: the red sky spans the pad's width and
  // its top down to the grass (448 by 206 pixels of the screen).
  int left = page->width, right = -1, top = page->height, bottom = -1;
  for (int y = 0; y < page->height; ++y) {
    for (int x = 0; x < page->width; ++x) {
      const uint8_t* p = &page->rgb[(static_cast<size_t>(y) * page->width + x) * 3];
      if (p[0] > 180 && p[1] < 90 && p[2] < 90) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GT(right, left);
  ASSERT_GT(bottom, top);
  EXPECT_NEAR(static_cast<double>(right - left + 1) / (bottom - top + 1), 448.0 / 206.0, 0.08);
  EXPECT_GE(testsupport::CountLinesHolding(log, "after-brain 10026"), 1);
}

}  // namespace
}  // namespace arttest
