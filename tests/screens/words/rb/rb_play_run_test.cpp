// A one-player game on a first visit, played as a child would: the
// introduction and the rules, a right move driven with the plus button, a
// wrong one and its correction, then the rest of the game on the debug
// key's auto-play to the result, the brain item and the hand-over to the
// brain screen with the prize as the game after it.
#include <gtest/gtest.h>

#include <string>

#include "players/record/player_stat.h"
#include "tests/screens/players/brain/brain_screen.h"
#include "tests/screens/words/rb/rb_screen.h"

namespace rbtest {
namespace {

using testsupport::InOrder;
using testsupport::Script;

const char* const kHint = "audio\\p33012.wav";

// The child's turn waits; its hint comes after 20 s of idle time while the
// car has not moved: a click 17 s after the turn began lands in the turn
// with no voice running.
Script UntilInTurn(const Script& sofar, long hintAt) {
  return Script().Wait(static_cast<int>(hintAt - 3000 - ScriptMs(sofar)));
}

TEST_F(RBRun, TheChildDrivesRightThenWrongAndTheGameEndsInTheBrainScreen) {
  WriteRecord(kPlayer);
  const Script start = IntoTheGame() + ClickAndRest(kOneBubbleX, kOneBubbleY);

  // The child's first turn: where its card sends the car.
  auto run = Run(start + Script().Wait(200000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const std::vector<Aim> firstAims = Aims(GameLines());
  ASSERT_GE(firstAims.size(), 3u) << GameLog();
  const Aim childAim = firstAims.back();
  ASSERT_EQ(childAim.car, 2) << GameLog();
  const long firstHint = ClipStart(Sounds(), kHint);
  ASSERT_GT(firstHint, 0) << GameLog();
  EXPECT_TRUE(InOrder(GameLines(), {"StartIntroduction - players 1 first time 1", "RBGAME::StartRules",
                                    "RBGAME::NewGame - players 1", "ActAimCar - car 1", "ActChildDrives - car 2"}))
      << GameLog();

  // A right move: plus up to the aimed square, then the happy face.
  Script right = start + UntilInTurn(start, firstHint);
  right = right + Drive(childAim.to - childAim.from);
  // The click's sounds start within the wait that follows it.
  const int rightAt = ScriptMs(right) - 200;
  WriteRecord(kPlayer);
  run = Run(right + Script().Wait(200000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(GameLines(), {"JudgeMove - car 2 right on " + std::to_string(childAim.to)})) << GameLog();
  const long secondHint = ClipStart(Sounds(), kHint, rightAt);
  ASSERT_GT(secondHint, 0) << GameLog();

  // A wrong move: the happy face at once, then the correction; then the
  // rest on auto-play.
  Script wrong = right + UntilInTurn(right, secondHint) + ClickAndRest(kHappyX, kHappyY);
  const int wrongAt = ScriptMs(wrong) - 200;
  WriteRecord(kPlayer);
  run = Run(wrong + Script().Wait(20000).Key("a").Wait(900000) + braintest::LeaveTheBrainScreen().Wait(3000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = GameLines();
  EXPECT_TRUE(InOrder(lines, {"JudgeMove - car 2 right", "JudgeMove - car 2 wrong", "RBGAME::StartCorrection - car 2",
                              "auto-play 1", "RBGAME::StartGameEnd", "ActMoveLevel - level 1 -> 2",
                              "brain item 1", "RBGAME::LeaveAfterGame", "=== BRAINGAME::Start"}))
      << GameLog();
  // The praise of the right move, and the wrong move's correction.
  const auto sounds = Sounds();
  bool praised = false;
  for (const testsupport::SoundEvent& event : sounds) {
    if (event.time >= static_cast<unsigned>(rightAt) && event.time < static_cast<unsigned>(rightAt + 3000)) {
      praised = praised || (event.id >= 11 && event.id <= 15);
    }
  }
  EXPECT_TRUE(praised);
  const long oops = ClipStart(sounds, "audio\\l33021.wav", wrongAt);
  const long together = ClipStart(sounds, "audio\\l33022.wav", wrongAt);
  const long rhymes = ClipStart(sounds, "audio\\l33026.wav", wrongAt);
  EXPECT_TRUE(oops > 0 && together > oops && rhymes > together) << oops << " " << together << " " << rhymes;
  // Slides and special cards came up on the way.
  EXPECT_GT(testsupport::CountLinesHolding(lines, "HelperActionHandleCarBeforeSliding - car"), 0) << GameLog();
  EXPECT_GT(testsupport::CountLinesHolding(lines, "RBGAME::ActAimSpecial"), 0) << GameLog();

  const auto record = ReadRecord(kPlayer);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_RBGame.hasSeenDemo, 1);
  EXPECT_EQ(record->m_RBGame.firstTimeEntering, 0);
  EXPECT_EQ(record->m_RBGame.lastLevelPlayed, 2);
  EXPECT_GE(record->GetTotalCorrect(0), 2);
  EXPECT_EQ(record->GetTotalIncorrect(0), 1);
  // The winner's square chose the prize, the brain screen's game after it.
  std::string prize;
  for (const std::string& line : lines) {
    const std::size_t at = line.find(" prize ");
    if (line.find("LeaveAfterGame") != std::string::npos && at != std::string::npos) prize = line.substr(at + 7, 4);
  }
  EXPECT_TRUE(prize == "9028" || prize == "9034") << GameLog();
  EXPECT_TRUE(InOrder(DebugLogLines(), {"RBGAME::LeaveAfterGame", "after-brain game " + prize})) << DebugLog();
}

// Once the car has moved, the hint after 18 s points at the happy face
// instead: no plus-and-minus clip.
TEST_F(RBRun, AMovedCarsHintPointsAtTheHappyFace) {
  WriteRecord(kPlayer);
  const Script start = IntoTheGame() + ClickAndRest(kOneBubbleX, kOneBubbleY);
  auto run = Run(start + Script().Wait(200000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const long firstHint = ClipStart(Sounds(), kHint);
  ASSERT_GT(firstHint, 0) << GameLog();

  const Script moved = start + UntilInTurn(start, firstHint) + ClickAndRest(kPlusX, kPlusY);
  const long movedAt = ScriptMs(moved);
  WriteRecord(kPlayer);
  run = Run(moved + Script().Wait(19500).Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(InOrder(GameLines(), {"ActChildDrives - car 2", "RBGAME::GameScreen - hint: the happy face"}))
      << GameLog();
  EXPECT_EQ(testsupport::CountLinesHolding(GameLines(), "hint: plus and minus"), 0) << GameLog();
  EXPECT_LT(ClipStart(Sounds(), kHint, movedAt), 0);
}

// The car still stands on its square after the first hint: 15 s later the
// hint animation plays again, the bee says the card's word once more after
// its line, and plus and minus blink; the card's hint comes again each 15 s.
TEST_F(RBRun, ACarThatWaitsAfterTheFirstHintHearsTheCardAgain) {
  WriteRecord(kPlayer);
  const Script start = IntoTheGame() + ClickAndRest(kOneBubbleX, kOneBubbleY);
  auto run = Run(start + Script().Wait(240000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto sounds = Sounds();
  const long firstHint = ClipStart(sounds, kHint);
  ASSERT_GT(firstHint, 0) << GameLog();
  const long cardHint = ClipStart(sounds, "audio\\l33003.wav", firstHint);
  ASSERT_GT(cardHint, 0) << GameLog();
  // 15 s of idle time after the first hint's line has been said.
  EXPECT_GE(cardHint - firstHint, 15000);
  EXPECT_LT(cardHint - firstHint, 19000);
  const Aim childAim = Aims(GameLines()).back();
  ASSERT_EQ(childAim.car, 2) << GameLog();
  const long word = ClipStart(sounds, "audio\\rb\\l" + childAim.card + ".wav", cardHint);
  EXPECT_GT(word, cardHint) << "the card's word after the line";
  EXPECT_LT(word, cardHint + 5000);
  EXPECT_GE(ClipStart(sounds, "audio\\l33003.wav", word), cardHint + 15000) << "again after 15 s more";
  EXPECT_EQ(ClipStart(sounds, kHint, firstHint + 1), -1) << "the first hint only once";
  EXPECT_TRUE(InOrder(GameLines(), {"ActChildDrives - car 2", "hint: plus and minus", "PlayFlic - flic\\rb\\clichint.fls",
                                    "hint: the card's word", "PlayFlic - flic\\rb\\clichint.fls"}))
      << GameLog();

  // Plus and minus blink while the card's hint plays: their pictures change
  // from one shot to the next, a sixth of a cycle apart.
  Script shots = start + Script().Wait(static_cast<int>(cardHint - ScriptMs(start)) + 200);
  for (int i = 0; i < 4; ++i) shots.Shot("blink" + std::to_string(i) + ".png").Wait(150);
  WriteRecord(kPlayer);
  run = Run(shots.Quit());
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::vector<testsupport::PngImage> pictures;
  for (int i = 0; i < 4; ++i) {
    const auto shot = ReadShot("blink" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    pictures.push_back(*shot);
  }
  for (const auto& [x, y] : {std::pair{kPlusX - 20, kPlusY - 20}, std::pair{kMinusX - 20, kMinusY - 20}}) {
    int changes = 0;
    for (int i = 1; i < 4; ++i) changes += testsupport::DifferingPixels(pictures[i - 1], pictures[i], x, y, 40, 40, 30) > 100;
    EXPECT_GE(changes, 2) << "the button at " << x << "," << y << " blinks";
  }
}

}  // namespace
}  // namespace rbtest
