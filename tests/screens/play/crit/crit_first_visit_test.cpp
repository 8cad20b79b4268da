// The first visit: the title, the play screen and the bee's demonstration
// on the first critter of the file (five strip steps), which it earns with
// its sparkle; the record keeps the critter and that the demonstration was
// seen, and the next visit goes straight to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/play/crit/crit_screen.h"
#include "tests/support/run_results.h"

namespace crittest {
namespace {

using testsupport::InOrder;

// The sparkle's ball, (230, 60, 80), over the first critter's album button.
bool ShowsSparkle(const testsupport::PngImage& shot) {
  const Point at = AlbumButton(0);
  int near = 0;
  for (int y = at.y - 25; y < at.y + 25; ++y) {
    for (int x = at.x - 25; x < at.x + 25; ++x) {
      const testsupport::Rgb p = shot.At(x, y);
      near += std::abs(p.r - 230) + std::abs(p.g - 60) + std::abs(p.b - 80) < 60 ? 1 : 0;
    }
  }
  return near > 20;
}

TEST_F(CritRun, AFirstVisitShowsTheDemonstrationWhichEarnsTheFirstCritter) {
  WriteRecord("ANN");
  Script watch;
  constexpr int kShots = 120;
  for (int i = 0; i < kShots; ++i) watch.Wait(250).Shot("demo" + std::to_string(i) + ".png");
  const auto run = Run(SignInAChild() + IntoTheGame() + watch + Script().Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;

  // The title's voice and click, the opening, the bee's explanation, the
  // five presses, the first critter's name, the award and the random button.
  EXPECT_TRUE(InOrder(DebugLogLines(),
                      {"=== CRITGAME::Start()", "CRITGAME::StartDemo", "CRITGAME::DemoPress - column 0",
                       "CRITGAME::DemoPress - column 1", "CRITGAME::DemoPress - column 1",
                       "CRITGAME::DemoPress - column 1", "CRITGAME::DemoPress - column 2",
                       "CRITGAME::DemoAwardFirst - the strips match: 1", "CRITGAME::StartAward - critter 0 ZIPPO",
                       "CRITGAME::DemoDone"}));
  EXPECT_EQ(Logged("CRITGAME::DemoPress"), 5);
  EXPECT_TRUE(testsupport::SoundsInOrder(testsupport::SoundNames(Sounds()), {"audio\\l36042.wav", "#0", "audio\\l36044.wav", "audio\\l36001.wav", "#25", "#0",
                              "#25", "#0", "#26", "#0", "#26", "#0", "#26", "#0", "#4", "#1", "audio\\crit\\zippo0.wav",
                              "audio\\crit\\zippo1.wav", "audio\\crit\\zippo2.wav", "#21", "audio\\l36002.wav", "#0"}));
  EXPECT_GE(SoundIdStart(Sounds(), 2), 0);
  int sparkling = 0;
  for (int i = 0; i < kShots; ++i) {
    const auto shot = ReadShot("demo" + std::to_string(i) + ".png");
    ASSERT_TRUE(shot);
    sparkling += ShowsSparkle(*shot) ? 1 : 0;
  }
  EXPECT_GT(sparkling, 0);
  EXPECT_LT(sparkling, kShots / 2);

  const auto record = ReadRecord("ANN");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_CritGame.critEarned[0], 1);
  EXPECT_EQ(record->m_CritGame.hasSeenDemo, 1);
  for (int i = 1; i < kNumCritters; ++i) EXPECT_EQ(record->m_CritGame.critEarned[static_cast<size_t>(i)], 0) << i;
}

TEST_F(CritRun, WithTheDemonstrationSeenTheGameGoesStraightToPlay) {
  WriteRecord("ANN", [](CPlayerStat& r) { r.m_CritGame.hasSeenDemo = 1; });
  const auto run = Run(SignInAChild() + IntoTheGame() + Script().Wait(3000).Key("esc").Wait(500));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(Logged("CRITGAME::StartDemo"), 0);
  EXPECT_GE(FirstStart("audio\\l36044.wav"), 0);
  EXPECT_EQ(CountStarts("audio\\l36001.wav"), 0);
  // Nothing earned: Esc goes straight back to the hub.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"CRITGAME::PlainExit - message 10026", "TestGame 9045 Start"}));
}

}  // namespace
}  // namespace crittest
