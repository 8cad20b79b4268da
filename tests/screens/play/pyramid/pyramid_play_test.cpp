// The block hunt played: a child clears a board by the classic rule and
// earns a sticker, goes through the brain screen and comes back; the turn
// timer runs out into a miss and the hint; two players take turns and the
// one with more pairs wins; the bird plays the demonstration by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/screens/play/pyramid/pyramid_screen.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/support/png_image.h"

namespace pyramidtest {
namespace {

using testsupport::InOrder;

class PyramidPlay : public PyramidRun {
 protected:
  // A child who has played before, at level 1.
  void WriteChild(int firstTime = 0) {
    WriteRecord("ANN", [firstTime](CPlayerStat& r) {
      r.m_PyramidGame.lastLevelPlayed = 1;
      r.m_PyramidGame.firstTimeEver1P = firstTime;
      r.m_PyramidGame.firstTimeEver2P = firstTime;
    });
  }
};

// The fruit names of a fixture board's faces.
std::string FaceClip(int face) {
  static const char* const kNames[] = {"apple", "pear", "plum", "lemon", "grape"};
  return std::string("audio\\pyramid\\") + kNames[face] + ".wav";
}

TEST_F(PyramidPlay, AClassicBoardClearedByClicksEarnsAStickerAndLeadsThroughTheBrainScreenBack) {
  FixtureBoard board;
  board.tiles = Pairs(4);
  Overlay(kCatalogue, BoardText(board));
  WriteChild();
  // Ctrl+M turns to the classic rule and deals the board again; a first run
  // tells how it was dealt (the seed deals it the same way again).
  const Script toTheBoard = IntoTheBlockHunt() + Choose(kOnePlayerX) + Script().Key("ctrl-m").Wait(300);
  const auto look = Run(toTheBoard);
  ASSERT_EQ(look.exitCode, 0) << look.standardError;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"rule 1", "rule 0"}));
  const std::vector<int> faces = DealtFaces();
  ASSERT_EQ(faces.size(), 4u);

  WriteChild();
  const auto run = Run(toTheBoard + Script().Shot("board.png") + ClearBoard(board, faces) +
                       Script().Wait(12000).Shot("brain.png") + braintest::LeaveTheBrainScreen() +
                       Script().Wait(1500).Shot("back.png"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
  // Each pair said its face, the last pair went with the pop and the fade,
  // the board's end, the sticker's voice, then through the brain screen
  // back to the block hunt.
  const std::vector<std::string> names = SoundNames();
  for (int face : faces) {
    EXPECT_EQ(CountStarts(FaceClip(face)), static_cast<int>(std::count(faces.begin(), faces.end(), face)) / 2)
        << "each pair says its face once";
  }
  EXPECT_TRUE(testsupport::SoundsInOrder(names, {"audio\\popsuck.wav", "audio\\disolve.wav"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  const StickerPair sticker = record->m_PyramidGame.stickers[0];
  EXPECT_EQ(sticker.second, 1);
  EXPECT_EQ(record->m_PyramidGame.stickers[1].second, -1);
  EXPECT_TRUE(testsupport::SoundsInOrder(names, {"audio\\disolve.wav", "audio\\p36013.wav", "audio\\p" +
                                        std::to_string(sticker.number + 36101) + ".wav", "audio\\doink.wav",
                                    "audio\\bing.wav"}))
      << "sticker " << sticker.number;
  EXPECT_TRUE(InOrder(DebugLogLines(), {"PYRAMIDGAME::BoardOver - cleared, misses 0 and 0, correct 2, incorrect 0",
                                        "sticker " + std::to_string(sticker.number) + " earned in slot 0",
                                        "PYRAMIDGAME::ExitFlow", "=== BRAINGAME::Start()",
                                        "=== PYRAMIDGAME::Start()"}));
  // No misses: the next level, its first alternate; one session of 2 right.
  EXPECT_EQ(record->m_PyramidGame.lastLevelPlayed, 2);
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0), 2);
  EXPECT_EQ(record->GetSessionIncorrect(kStatsIndex, 0), 0);
  EXPECT_EQ(record->CountSeenItems(kStatsIndex) + record->CountNewItems(kStatsIndex), 1);
}

TEST_F(PyramidPlay, WhenTheTimerMusicEndsTheTurnIsAMissAndTheHintTakesAPair) {
  FixtureBoard board;
  board.tiles = Pairs(4);
  Overlay(kCatalogue, BoardText(board));
  WriteChild();
  // The timer music lasts 10 s: the bar is long at first and shorter later.
  const auto run = Run(IntoTheBlockHunt() + Choose(kOnePlayerX, 3000) + Script().Move(kAwayX, kAwayY).Wait(500).Shot(
                                                                            "early.png")
                           .Wait(5000)
                           .Shot("later.png")
                           .Wait(14000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto early = ReadShot("early.png");
  const auto later = ReadShot("later.png");
  ASSERT_TRUE(early && later);
  const auto barLength = [](const testsupport::PngImage& shot) {
    int length = 0;
    while (length < 200) {
      const testsupport::Rgb c = shot.At(kTimerBarX + length, kTimerBarY);
      if (!(c.r > 170 && c.g > 225 && c.b < 60)) break;
      ++length;
    }
    return length;
  };
  EXPECT_GT(barLength(*early), 120);
  EXPECT_LT(barLength(*later), barLength(*early) - 40);
  EXPECT_GT(barLength(*later), 20);
  // The timeout: a miss, "let me help you", the takeable tiles blink with
  // the bird's line, then a pair is taken with the pop.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"PYRAMIDGAME::TimeOut - player 1, run 1", "matched tiles"}));
  EXPECT_TRUE(testsupport::SoundsInOrder(SoundNames(),
                            {"audio\\timer1.wav", "audio\\p36039.wav", "audio\\p36003.wav", "audio\\popsuck.wav"}));
}

TEST_F(PyramidPlay, TwoPlayersTakeTurnsAndTheOneWithMorePairsWins) {
  FixtureBoard board;
  board.tiles = Pairs(6);
  board.allowances = {2, 2, 2};
  Overlay(kCatalogue, BoardText(board));
  WriteChild(1);
  const Script toTheBoard = IntoTheBlockHunt() + Choose(kTwoPlayersX, 16000);
  const auto look = Run(toTheBoard);
  ASSERT_EQ(look.exitCode, 0) << look.standardError;
  const std::vector<int> faces = DealtFaces();
  ASSERT_EQ(faces.size(), 6u);

  WriteChild(1);
  const auto run = Run(toTheBoard + Script().Shot("two.png") + ClearBoard(board, faces, 4000) + Script().Wait(8000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The first two-player game: the rules, the arrow on the cards, and the
  // second player begins; three pairs: the second player takes two.
  const std::vector<std::string> names = SoundNames();
  EXPECT_TRUE(testsupport::SoundsInOrder(names, {"audio\\p36020.wav", "audio\\p36021.wav", "audio\\p36022.wav",
                                    "audio\\p36022A.wav", "audio\\p36026.wav", "audio\\p36041.wav",
                                    "audio\\p36041.wav", "audio\\p36027.wav", "audio\\p36030.wav"}));
  EXPECT_TRUE(InOrder(DebugLogLines(), {"StartTurn - player 2", "StartTurn - player 1", "StartTurn - player 2",
                                        "BoardOver - cleared"}));
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_PyramidGame.last2PlayersGameFirstTurnPlayer, 1);
  EXPECT_EQ(record->m_PyramidGame.firstTimeEver2P, 0);
  // No sticker in a two-player game.
  for (const StickerPair& sticker : record->m_PyramidGame.stickers) EXPECT_EQ(sticker.second, -1);
  // The second player's card and the band across the top.
  const auto shot = ReadShot("two.png");
  ASSERT_TRUE(shot);
  const testsupport::Rgb band = shot->At(100, 100);
  EXPECT_NEAR(band.r, 161, 12);
  EXPECT_NEAR(band.b, 255, 12);
}

TEST_F(PyramidPlay, TheBirdPlaysTheDemonstrationByItselfAndTheStartScreenComesBack) {
  FixtureBoard board;
  board.tiles = Pairs(4);
  Overlay(kCatalogue, BoardText(board));
  WriteRecord("ANN");  // a new player: level -9
  const auto run = Run(IntoTheBlockHunt() + Choose(kDemoX, 45000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::SoundsInOrder(SoundNames(),
                            {"audio\\p36004.wav", "audio\\p36005.wav", "audio\\p36006D.wav", "audio\\p36003.wav",
                             "audio\\popsuck.wav", "audio\\p36003.wav", "audio\\popsuck.wav", "audio\\p36013.wav"}));
  EXPECT_TRUE(InOrder(DebugLogLines(), {"BeginGame - players 1, the demonstration", "BoardOver - cleared",
                                        "PYRAMIDGAME::StartScreen"}));
  EXPECT_EQ(CountStarts("audio\\timer1.wav"), 0);
  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  // Nothing counts: no session, no sticker; the level is at least 1.
  EXPECT_EQ(record->GetSessionCorrect(kStatsIndex, 0) + record->GetSessionIncorrect(kStatsIndex, 0), 0);
  EXPECT_EQ(record->m_PyramidGame.stickers[0].second, -1);
  EXPECT_EQ(record->m_PyramidGame.lastLevelPlayed, 1);
}

}  // namespace
}  // namespace pyramidtest
