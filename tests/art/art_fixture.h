// The art corner's game object on the demo set: a started 16-bit display,
// the sound layer on a manual mixer (its sound log read back), the player
// record, and the game set up as the program sets it up (its sounds, its
// Initialize and Start) with its pictures, sounds and animations found in
// the build's demo media. Helpers open a picture's colour masks and drawing
// as the colouring screens have them, and click the seeds and pots of the
// demo's drawing tables (demo/set/media/painting/art_drawings.h).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/paths/data_paths.h"
#include "demo/set/media/painting/art_drawings.h"
#include "demo/set/paint_table.h"
#include "display/pictures/picture_paths.h"
#include "display/raster/raster.h"
#include "display/sprites/sprite.h"
#include "media/sound/audio_dir.h"
#include "media/sound/sound_queue.h"
#include "objects/paint/paint_rules.h"
#include "objects/sprite/game_object.h"
#include "painting/art/art_game.h"
#include "players/record/player_stat.h"
#include "shell/game/ruzud_game.h"
#include "tests/display/raster_fixture.h"
#include "tests/media/sound_fixture.h"
#include "tests/platform/runtime_fixture.h"

namespace arttest {

using demoset::art::kArtPictures;

inline std::filesystem::path DemoMedia() {
  const char* build = std::getenv("WIMBEL2_BUILD_DIR");
  return std::filesystem::path(build != nullptr ? build : "build") / "demo-media";
}

inline platform::Point SeedOf(const demoset::PaintArea& area) { return {area.seedX, area.seedY}; }

class ArtGameTest : public soundtest::SoundLayerTest {
 protected:
  void SetUp() override {
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
    SoundLayerTest::SetUp();
    media_ = DemoMedia().string() + "/";
    ASSERT_TRUE(std::filesystem::exists(DemoMedia() / "flic" / "art")) << "the demo set is built by the build";
    GAudioDir = media_;
    SetPictureFolderPrefix(media_);
    SetFlicPath(media_.c_str());
    rastertest::StartDisplay({});
    screen_ = rl_createbuffer(640, 480);
    rl_setactivebuffer(screen_);
    RuzudGame::SetupStatics(&sound_, nullptr, screen_, nullptr, &record_);
    CSprite::SetupStatics(screen_);
    CGameObject::SetupStatics(640, 480);
    record_.ResetToDefaults();
    record_.SetItemCount(ARTGAME::kStatsIndex, 30);
    // The lines said in turn start from the first, as in a fresh program.
    ARTGAME::sOpeningCounter = ARTGAME::sShapeIntroCounter = ARTGAME::sShapePromptCounter = -1;
    ARTGAME::sPraiseCounter = -1;
    StartGame();
  }
  void TearDown() override {
    game_->Release();
    game_.reset();
    RuzudGame::ReleaseStatics();
    rastertest::StopDisplay();
    SetFlicPath("");
    SetPictureFolderPrefix("");
    SoundLayerTest::TearDown();
    testsupport::ResetRuntime(testsupport::HeadlessOptions(true));
  }

  // The game as the program starts it, on the record as it stands.
  void StartGame() {
    game_ = std::make_unique<ARTGAME>();
    game_->SetupDirectSound(&sound_);
    ASSERT_EQ(game_->Initialize(), 1);
    game_->Start();
  }

  // Picture `picture` (0-3) on its forced-colouring screen with the palette
  // of `mode`: the details' last frame as the drawing to colour, the masks
  // open.
  void ColourPicture(int picture, int mode) {
    ARTGAME& g = *game_;
    g.m_nCurrentPicture = picture;
    g.OpenDetailAnimation();
    while (g.m_Detail.player.ReadNextFrame()) {
    }
    g.TakeDetailDrawing();
    if (mode == ARTGAME::kNightPalette) g.OpenNightFade();
    g.m_nPaletteMode = mode;
    g.m_nScreenNumber = ARTGAME::kForcedColouringScreen;
    g.m_nCounterColorFillAreas = 0;
    g.m_nWrongClicks = 0;
    g.m_bColoringEnabled = 1;
    g.m_bMouseClicksEnabled = 1;
  }
  const demoset::PaintDrawing& Drawing() const {
    return *kArtPictures[static_cast<size_t>(game_->m_nCurrentPicture)].drawing;
  }
  const demoset::PaintArea& Area(int area) const { return Drawing().areas[static_cast<size_t>(area)]; }
  // The colour an area has with the current palette.
  demoset::RgbColour ColourOf(int area) const {
    return game_->m_nPaletteMode == ARTGAME::kNightPalette ? Area(area).night : Area(area).day;
  }
  // Clicks the pot of `colour` in the current palette (day or night pots).
  void PickPot(const demoset::RgbColour& colour) {
    const auto pots = game_->m_nPaletteMode == ARTGAME::kNightPalette ? Drawing().nightPots : Drawing().dayPots;
    for (const demoset::PaintPot& pot : pots) {
      if (pot.colour.red == colour.red && pot.colour.green == colour.green && pot.colour.blue == colour.blue) {
        const auto inside = demoset::PointInside(pot.shape);
        ASSERT_TRUE(inside);
        game_->GetPaletteColor({inside->first, inside->second});
        return;
      }
    }
    FAIL() << "no pot of the colour " << colour.red << " " << colour.green << " " << colour.blue;
  }
  // Picks the area's colour and clicks its seed.
  void FillRight(int area) {
    PickPot(ColourOf(area));
    game_->ForcedPaintObjects(SeedOf(Area(area)));
  }
  // The areas coloured with the current palette (not black in its mask).
  std::vector<int> PaintableAreas() const {
    std::vector<int> areas;
    for (int a = 0; a < static_cast<int>(Drawing().areas.size()); ++a) {
      const demoset::RgbColour c = ColourOf(a);
      if (c.red != 0 || c.green != 0 || c.blue != 0) areas.push_back(a);
    }
    return areas;
  }
  PaintColour DrawingAt(const platform::Point& point) const {
    return ReadDrawingAt(game_->m_DrawBuffer, point.x, point.y);
  }
  // A colour as the 16-bit drawing holds it.
  static PaintColour Packed(const demoset::RgbColour& c) {
    return UnpackPixel16(static_cast<uint16_t>(rl_packrgb(c.red, c.green, c.blue)));
  }
  // The voice queue's clips, as the sound layer names them.
  static std::vector<std::string> QueuedClips() {
    std::vector<std::string> clips;
    for (int i = 0; i <= GetSoundQueueLast(); ++i) clips.push_back(GetSoundQueueItemName(i));
    return clips;
  }
  static std::string Line(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "AUDIO\\BIRD\\X37%03d.WAV", number);
    return name;
  }
  // How often the sound log says a sound started.
  int Starts(const std::string& name) const {
    const std::vector<std::string> starts = SoundLogStarts();
    return static_cast<int>(std::count_if(starts.begin(), starts.end(),
                                          [&](const std::string& s) { return s.find(name) != std::string::npos; }));
  }

  std::string media_;
  int screen_ = -1;
  CPlayerStat record_;
  std::unique_ptr<ARTGAME> game_;
};

}  // namespace arttest
