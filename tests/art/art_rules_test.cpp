// The art corner's painting rules on the game object, with the demo set's
// colour masks and drawings: finding a shape by its red, picking a colour
// (a dark pot refused), the forced colouring's counts, voices and ends of
// the day and night palettes, free painting and erasing, and what a visit
// writes back into the player record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/generator/media_maker.h"
#include "demo/set/demo_media_table.h"
#include "tests/art/art_fixture.h"
#include "tests/support/temp_dir.h"

namespace arttest {
namespace {

using demoset::MediaFile;
using demoset::MediaKind;
using demoset::PaintArea;
using demoset::PaintDrawing;

// A shape animation whose mask is red 100 on the left and red 101 on the
// right of the pad.
constexpr PaintArea kRedEdgeAreas[] = {
    {"rect 110 20 100 100", 160, 70, {100, 200, 200}, {}},
    {"rect 300 20 100 100", 350, 70, {101, 0, 0}, {}},
};
constexpr PaintDrawing kRedEdge{kRedEdgeAreas, {}, {}};

TEST_F(ArtGameTest, AShapeIsHitWhereItsMaskIsRedAbove100) {
  testsupport::TempDir flics("art-shapes");
  const MediaFile animation{
      "flic\\art\\p01\\shape01.flc", MediaKind::kPaintFlic, 560, 330, 3, "lines own; ground 0 0 0", &kRedEdge};
  const MediaFile script{
      "flic\\art\\p01\\shape01.fls", MediaKind::kFlicScript, 0, 0, 0, "flic\\art\\p01\\shape01.flc|transparent 0"};
  for (const MediaFile* file : {&animation, &script}) {
    std::string error;
    const std::vector<uint8_t> bytes = demogen::MakeMediaFile(*file, flics.Path().string(), &error);
    ASSERT_FALSE(bytes.empty()) << error;
    flics.Write(demoset::SetRelativePath(file->name).substr(std::string("demo-media/").size()),
                std::string(bytes.begin(), bytes.end()));
  }
  const std::string root = flics.Path().string() + "/";
  SetFlicPath(root.c_str());

  struct Case {
    const char* what;
    platform::Point point;
    bool hit;
  };
  const Case cases[] = {
      {"red 100", {160, 70}, false},
      {"red 101", {350, 70}, true},
      {"outside the shape, black", {250, 200}, false},
      {"outside the animation", {600, 400}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ARTGAME& g = *game_;
    g.m_nCurrentPicture = 0;
    g.m_nCurrentShape = 0;
    g.OpenShapeAnimation();
    g.m_Shape.m_bShow = 1;
    g.m_bShapeClickingEnabled = g.m_bMouseClicksEnabled = 1;
    g.m_Screen.SetMyTimerGameStep(8);
    const int duds = Starts("BOING5");
    g.ClickRedShapes(c.point);
    EXPECT_EQ(g.m_Screen.m_nGameStep, c.hit ? 2005 : 8);
    EXPECT_EQ(g.m_Shape.m_bAdvance, c.hit ? 1 : 0) << "a hit lets the shape draw itself to its end";
    EXPECT_EQ(g.m_bShapeClickingEnabled, c.hit ? 0 : 1);
    EXPECT_EQ(Starts("BOING5") - duds, c.hit ? 0 : 1);
  }
}

TEST_F(ArtGameTest, APotGivesTheBrushItsColourAndADarkPotIsRefused) {
  ColourPicture(0, ARTGAME::kDayPalette);
  ARTGAME& g = *game_;
  const demoset::RgbColour green = demoset::art::kHouseGreen;
  PickPot(green);
  EXPECT_EQ((PaintColour{g.m_Brush.m_nRed, g.m_Brush.m_nGreen, g.m_Brush.m_nBlue}),
            (PaintColour{green.red, green.green, green.blue}));
  EXPECT_EQ(g.m_bBrushCursor, 1);
  EXPECT_EQ(Starts("BLOOP"), 1);
  // Between the pots the mask is black: the dud, and the brush keeps green.
  g.GetPaletteColor({130, 375});
  EXPECT_EQ(Starts("BOING5"), 1);
  EXPECT_EQ((PaintColour{g.m_Brush.m_nRed, g.m_Brush.m_nGreen, g.m_Brush.m_nBlue}),
            (PaintColour{green.red, green.green, green.blue}));
  EXPECT_EQ(g.m_Screen.m_nGameStep, 2011) << "a colour picked restarts the day reminder";
}

TEST_F(ArtGameTest, ARightFillCountsOnceAndAWrongColourCountsWithTheBirdsTwoLines) {
  ColourPicture(0, ARTGAME::kDayPalette);
  ARTGAME& g = *game_;
  const int sky = 0, roof = 5;
  FillRight(sky);
  EXPECT_EQ(DrawingAt(SeedOf(Area(sky))), Packed(Area(sky).day));
  EXPECT_EQ(DrawingAt({400, 200}), Packed(Area(sky).day)) << "the whole sky, far from the seed";
  EXPECT_TRUE(IsLineColour(DrawingAt({104, 100}))) << "its outline stays";
  EXPECT_EQ(g.m_nCounterColorFillAreas, 1);
  EXPECT_EQ(g.m_nCorrectTotal, 1);
  EXPECT_EQ(g.m_bMopEnabled, 1);
  // The first fill of a palette is praised.
  EXPECT_EQ(QueuedClips(), (std::vector<std::string>{"AUDIO\\SILENT05.WAV", Line(33)}));

  // The sky again: already coloured, nothing counted.
  g.ForcedPaintObjects({400, 200});
  EXPECT_EQ(g.m_nCounterColorFillAreas, 1);
  EXPECT_EQ(g.m_nWrongClicks, 0);
  EXPECT_EQ(Starts("BOING5"), 1);

  // The sky's blue on the roof: a wrong click, 41; then again 42; the roof
  // stays unpainted.
  g.ForcedPaintObjects(SeedOf(Area(roof)));
  EXPECT_EQ(QueuedClips(), std::vector<std::string>{Line(31)});
  g.ForcedPaintObjects(SeedOf(Area(roof)));
  EXPECT_EQ(QueuedClips(), std::vector<std::string>{Line(32)});
  EXPECT_EQ(g.m_nWrongClicks, 2);
  EXPECT_EQ(g.m_nWrongTotal, 2);
  EXPECT_EQ(DrawingAt(SeedOf(Area(roof))), (PaintColour{0, 0, 0}));
  // A click beside the pad's drawing (outside the mask) is a miss as well.
  g.ForcedPaintObjects({600, 100});
  EXPECT_EQ(g.m_nWrongClicks, 3);
  EXPECT_EQ(g.m_nCounterColorFillAreas, 1);
}

TEST_F(ArtGameTest, TheLastDayFillEndsTheDayAndTheLastNightFillFinishesThePicture) {
  ColourPicture(0, ARTGAME::kDayPalette);
  ARTGAME& g = *game_;
  const std::vector<int> day = PaintableAreas();
  ASSERT_EQ(static_cast<int>(day.size()), 20);
  for (size_t i = 0; i < day.size(); ++i) {
    SCOPED_TRACE(day[i]);
    FillRight(day[i]);
    EXPECT_EQ(g.m_nCounterColorFillAreas, static_cast<int>(i) + 1);
    if (i + 1 < day.size()) {
      EXPECT_EQ(g.m_Screen.m_nGameStep, 2011);
    }
  }
  EXPECT_EQ(g.m_Screen.m_nGameStep, 2013) << "reward 1, then the night";
  EXPECT_EQ(g.m_bColoringEnabled, 0);
  EXPECT_EQ(g.m_bBrainPower, 0);
  EXPECT_EQ(record_.CountNewItems(ARTGAME::kStatsIndex), 0);

  ColourPicture(0, ARTGAME::kNightPalette);
  g.m_DrawBuffer.ResetOrigBuffer();
  const std::vector<int> night = PaintableAreas();
  ASSERT_EQ(static_cast<int>(night.size()), 23);
  for (const int area : night) FillRight(area);
  EXPECT_EQ(g.m_Screen.m_nGameStep, 2016) << "reward 2, then the comparison";
  EXPECT_EQ(g.m_bBrainPower, 1);
  EXPECT_EQ(record_.CountNewItems(ARTGAME::kStatsIndex), 1);
  EXPECT_EQ(g.m_nPictureFini[0], 1);
  EXPECT_EQ(g.m_nShowPicture[1], 1);
  EXPECT_EQ(g.m_nNextPicture, 1);
  EXPECT_EQ(DrawingAt(SeedOf(Area(20))), Packed(Area(20).night)) << "a star, coloured at night only";

  g.ExitPlayGameScreen();
  EXPECT_EQ(record_.m_ArtGame.picture, 1);
  EXPECT_EQ(record_.m_ArtGame.picFini, (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_EQ(record_.m_ArtGame.showPic, (std::array<int, 4>{1, 1, 0, 0}));
  EXPECT_EQ(record_.GetTotalCorrect(ARTGAME::kStatsIndex), 43);
  EXPECT_EQ(record_.GetTotalIncorrect(ARTGAME::kStatsIndex), 0);
}

TEST_F(ArtGameTest, FinishingTheFourthPictureLeadsBackToTheFirst) {
  game_->Release();
  record_.m_ArtGame.showPic = {1, 1, 1, 1};
  record_.m_ArtGame.picture = 3;
  StartGame();
  ARTGAME& g = *game_;
  EXPECT_EQ(g.m_nCurrentPicture, 3);
  ColourPicture(3, ARTGAME::kNightPalette);
  for (const int area : PaintableAreas()) FillRight(area);
  EXPECT_EQ(g.m_Screen.m_nGameStep, 2016);
  EXPECT_EQ(g.m_nPictureFini[3], 1);
  g.ExitPlayGameScreen();
  EXPECT_EQ(record_.m_ArtGame.picture, 0);
  EXPECT_EQ(record_.m_ArtGame.showPic, (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ(record_.m_ArtGame.picFini, (std::array<int, 4>{0, 0, 0, 1}));
}

TEST_F(ArtGameTest, FreePaintingNeedsAColourAndErasingNeedsPaint) {
  ColourPicture(0, ARTGAME::kFreePalette);
  ARTGAME& g = *game_;
  g.m_nScreenNumber = ARTGAME::kFreePaintingScreen;
  g.m_Brush.Reset();
  const platform::Point wall = SeedOf(Area(6)), line{200, 180};
  struct Step {
    const char* what;
    bool erase;
    platform::Point point;
    int duds;  // the dud plays for a refused click
  };
  // No colour yet: the dud; an unpainted area or a line erased: the dud.
  for (const Step& s :
       {Step{"free paint before a colour", false, wall, 1}, Step{"erase an unpainted area", true, wall, 1},
        Step{"erase a line", true, line, 1}, Step{"beside the drawing", false, {600, 100}, 1}}) {
    SCOPED_TRACE(s.what);
    const int before = Starts("BOING5");
    g.m_bEraseMode = s.erase;
    if (s.erase) {
      g.EraseColoredArea(s.point);
    } else {
      g.FreePaintObjects(s.point);
    }
    EXPECT_EQ(Starts("BOING5") - before, s.duds);
    EXPECT_EQ(DrawingAt(wall), (PaintColour{0, 0, 0}));
    EXPECT_EQ(g.m_Screen.m_nGameStep, 2020);
  }
  // A free colour from the mask picture paints any area, twice over.
  g.m_bEraseMode = 0;
  g.GetPaletteColor({105, 356});
  ASSERT_FALSE(IsDarkColour((PaintColour{g.m_Brush.m_nRed, g.m_Brush.m_nGreen, g.m_Brush.m_nBlue})));
  g.FreePaintObjects(wall);
  const PaintColour red = DrawingAt(wall);
  EXPECT_GT(red.red, 150);
  EXPECT_LT(red.green, 90);
  g.GetPaletteColor({305, 356});
  g.FreePaintObjects(wall);
  EXPECT_GT(DrawingAt(wall).green, 100);
  EXPECT_EQ(g.m_nCounterColorFillAreas, 0) << "free painting counts nothing";
  EXPECT_EQ(g.m_bMopEnabled, 1);
  // Erased: black (unpainted) again, with the wipe's sound.
  g.EraseColoredArea(wall);
  EXPECT_EQ(DrawingAt(wall), (PaintColour{0, 0, 0}));
  EXPECT_EQ(Starts("TURTSUC"), 1);
}

TEST_F(ArtGameTest, TheRecordsPictureIsTheOneToPlayAndADamagedOneStartsTheFirst) {
  struct Case {
    int picture;
    int expected;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{5, 3}, Case{-3, 0}}) {
    SCOPED_TRACE(c.picture);
    game_->Release();
    record_.m_ArtGame.picture = c.picture;
    StartGame();
    EXPECT_EQ(game_->m_nCurrentPicture, c.expected);
    EXPECT_EQ(game_->m_nNextPicture, c.expected);
  }
  // A visit left at once writes the picture it played, and no progress.
  game_->ExitPlayGameScreen();
  EXPECT_EQ(record_.m_ArtGame.picture, 0);
  EXPECT_EQ(record_.GetProgress(ARTGAME::kStatsIndex), GameProgress{});
}

}  // namespace
}  // namespace arttest
