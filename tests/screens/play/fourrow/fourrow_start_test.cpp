// Four in a row opens from the hub: its board, card and players show; Esc
// goes back to the hub with the record kept; a catalogue it cannot play
// on is refused with the program's message, and a tile picture that is
// missing leaves its tile empty while the game goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/screens/games/test_games.h"
#include "tests/screens/play/fourrow/fourrow_screen.h"
#include "tests/support/screen_run.h"

namespace fourrowtest {
namespace {

using testsupport::InOrder;
using testsupport::Rgb;
using testsupport::Script;

bool Near(const Rgb& a, const Rgb& b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A tile shows nothing but the panel under it.
bool IsEmptyTile(const testsupport::PngImage& shot, int row, int column) {
  const Rgb panel = shot.At(kPanelX, kPanelY);
  for (int y = TileCentreY(row) - kTileSize / 2 + 2; y < TileCentreY(row) + kTileSize / 2 - 2; y += 2) {
    for (int x = TileCentreX(column) - kTileSize / 2 + 2; x < TileCentreX(column) + kTileSize / 2 - 2; x += 2) {
      if (!Near(shot.At(x, y), panel)) return false;
    }
  }
  return true;
}

class FourRowStart : public testsupport::ScreenRun {
 protected:
  void SetUp() override {
    SetSetting(testsupport::kSettingsFile, signintest::kIntroRunsSetting, -1);
    SetSetting(testsupport::kSettingsFile, testsupport::kDebugKeysSetting, 1);
    SetEnv("WIMBEL2_SEED", "7");
    StandIns({kGameIdHub});
  }
};

TEST_F(FourRowStart, ShowsItsBoardAndEscGoesBackToTheHubWithTheRecordKept) {
  WriteRecord("ANN", [](CPlayerStat& record) {
    // Jar counts past the jar, and below it, are kept within it.
    record.m_FourRowGame.numCandiesEarnedByWimbel = 99;
    record.m_FourRowGame.numCandiesEarnedByPlayer2 = 4;
    record.m_FourRowGame.numCandiesEarnedByComputer = -3;
    record.m_FourRowGame.lastDifficulty = 3;
  });
  const auto run = Run(kToFourRow + Script().Wait(3000).Shot("board.png").Key("esc").Wait(500).Shot("back.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"=== FOURROWGAME::Initialize()", "END OF FOURROWGAME::Initialize() level 3",
                                        "now 9053 after 9045", "now 9045 after 9053"}));

  const auto board = ReadShot("board.png");
  ASSERT_TRUE(board);
  // Every tile of the 6 x 6 board shows its picture over the panel.
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) EXPECT_FALSE(IsEmptyTile(*board, r, c)) << r << c;
  }
  // The card and the first child's picture are there, not the background.
  const Rgb ground = board->At(630, 200);
  EXPECT_FALSE(Near(board->At(kCardX, kCardY), ground));
  EXPECT_FALSE(Near(board->At(kFirstChildX, kFirstChildY), ground));

  const auto back = ReadShot("back.png");
  ASSERT_TRUE(back);
  const TestGameColour hub = TestGameColourOf(kGameIdHub);
  EXPECT_TRUE(Near(back->At(320, 240), Rgb{static_cast<uint8_t>(hub.red), static_cast<uint8_t>(hub.green),
                                           static_cast<uint8_t>(hub.blue)}));

  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_FourRowGame.numCandiesEarnedByWimbel, 8);
  EXPECT_EQ(record->m_FourRowGame.numCandiesEarnedByPlayer2, 4);
  EXPECT_EQ(record->m_FourRowGame.numCandiesEarnedByComputer, 0);
  EXPECT_EQ(record->m_FourRowGame.lastDifficulty, 3);
}

TEST_F(FourRowStart, ACatalogueWithoutABoardIsRefused) {
  WriteRecord("ANN");
  Overlay(kCatalogue, "");
  const auto run = Run(kToFourRow + Script().Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 3u) << run.standardError;
  EXPECT_NE(boxes[0].find("needs at least 4 rows and 4 columns"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[1], "Failed to initialize game");
  EXPECT_EQ(boxes[2], "Error: could not initialize game");
  EXPECT_TRUE(InOrder(DebugLogLines(), {"FOURROWGAME::Initialize - the board cannot be played",
                                        "falling back to 9045", "now 9045 after"}));
}

TEST_F(FourRowStart, AMissingTilePictureLeavesItsTileEmpty) {
  WriteRecord("ANN");
  // A 4 x 4 board of the first 16 tile lines, one of whose pictures the
  // media lack.
  Overlay(kCatalogue, Catalogue(DemoData(kCatalogue), 4, 4));
  UseMediaWithout("bitmap\\fourrow\\t06.jpg");
  // The box of the missing picture waits through the script's next wait;
  // a move closes it.
  const auto run = Run(kToFourRow + Script().Wait(300).Move(1, 1).Wait(3000).Shot("board.png").Key("esc").Wait(300));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto boxes = testsupport::MessageBoxTexts(run.standardError);
  ASSERT_EQ(boxes.size(), 1u) << run.standardError;
  EXPECT_NE(boxes[0].find("t06.jpg"), std::string::npos) << boxes[0];
  const auto board = ReadShot("board.png");
  ASSERT_TRUE(board);
  int empty = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) empty += IsEmptyTile(*board, r, c) ? 1 : 0;
  }
  EXPECT_EQ(empty, 1);
  EXPECT_NE(DebugLog().find("now 9045 after 9053"), std::string::npos);
}

}  // namespace
}  // namespace fourrowtest
