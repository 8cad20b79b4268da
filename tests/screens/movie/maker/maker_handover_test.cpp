// The ways into the movie maker and out of it: from the hub's saloon through
// the composition game, whose stand-in hands over as the composition will;
// Esc back to the composition; and from the curriculum screen, whose exit
// guide leads back there.
#include <gtest/gtest.h>

#include "tests/screens/movie/maker/maker_screen.h"
#include "tests/support/png_image.h"

namespace makertest {
namespace {

using testsupport::InOrder;

class MakerHandOver : public MakerRun {};

bool IsBlack(const testsupport::Rgb& c) { return c.r < 8 && c.g < 8 && c.b < 8; }

TEST_F(MakerHandOver, TheSaloonsSpotLeadsThroughTheCompositionToTheStageAndEscBack) {
  WriteMakerRecord(0);
  // From the town one page right to the saloon's door, in through it, and
  // right to the composition's spot.
  const Script script = Script()
                            .Wait(300)
                            .Key("l")
                            .Text("14")
                            .Key("h")
                            .Text(std::to_string(kGameIdHub))
                            .Key("enter")
                            .Wait(1700)
                            .Steer(20, 0, 1000)
                            .Wait(1500)
                            .Steer(20, 0, 650)
                            .Wait(100)
                            .Click(320, 240)
                            .Wait(4000)
                            .Steer(20, 0, 480)
                            .Wait(100)
                            .Click(320, 240)
                            .Wait(1500)
                            .Text(std::to_string(kGameIdMovieMaker))
                            .Key("enter")
                            .Wait(1500)
                            .Shot("stage.png")
                            .Key("esc")
                            .Wait(1000);
  const auto run = Run(script);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto lines = DebugLogLines();
  EXPECT_TRUE(InOrder(lines, {"SpotClick - value 89", "TestGame 9058 Start", "MTS5 exit guide message 10026",
                              "=== MTSCENARIO5GAME::Start()", "TestGame 9058 Start"}))
      << MakerLog();
  const auto shot = ReadShot("stage.png");
  ASSERT_TRUE(shot);
  // The frame round the stage, and the hand where the cursor starts.
  EXPECT_FALSE(IsBlack(shot->At(kFrameX, kFrameY)));
  EXPECT_FALSE(IsBlack(shot->At(kStageLeft - 4, kStageTop + 100)));
  EXPECT_NE(shot->At(kHandX + 10, kHandY + 10), shot->At(kHandX - 30, kHandY + 10));
}

TEST_F(MakerHandOver, FromTheCurriculumTheExitGuideLeadsBackToIt) {
  StandIns({kGameIdSignIn, kGameIdComposition, kGameIdCurriculum});
  WriteMakerRecord(0);
  const auto run = Run(Script()
                           .Wait(300)
                           .Key("l")
                           .Text(std::to_string(kGameIdCurriculum))
                           .Key("enter")
                           .Wait(300)
                           .Text(std::to_string(kGameIdMovieMaker))
                           .Key("enter")
                           .Wait(1000)
                           .Key("esc")
                           .Wait(1000));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // His message is 9024 with the curriculum as the next game; Esc still
  // goes to the composition.
  EXPECT_TRUE(InOrder(DebugLogLines(), {"TestGame 9044 Start", "MTS5 exit guide message 9024, next game 9044",
                                        "=== MTSCENARIO5GAME::Start()", "TestGame 9058 Start"}))
      << MakerLog();
}

}  // namespace
}  // namespace makertest
