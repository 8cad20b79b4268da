// The ship and train rides in the mixed test program: a stand-in (the
// hub's, after the sign-in screen's stand-in has signed a tester in) stores
// the ride's id, the ride plays its video at the video's rate, and its end
// leads back to the hub, or to the curriculum screen while the record's
// curriculum flag is set.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/games/test_games.h"
#include "tests/support/screen_run.h"

namespace ridetest {
namespace {

using testsupport::Script;

// The demo's ride videos: 45 frames at 15 a second.
constexpr int kRideMs = 3000;
// A point on the exit soldier, who stands at the bottom left.
constexpr int kSoldierX = 30, kSoldierY = 420;
// The window lets Esc through after 334 passes of its loop from a game's
// start; the ride's waits between video frames are not passes.
constexpr int kEscapeDelayMs = 700;

// From the hub's stand-in: the ride's id stored as the next game.
Script StartRide(int id) { return Script().Wait(300).Text(std::to_string(id)).Key("enter"); }

bool IsColour(const testsupport::PngImage& shot, int x, int y, const TestGameColour& colour) {
  const testsupport::Rgb p = shot.At(x, y);
  return std::abs(p.r - colour.red) < 12 && std::abs(p.g - colour.green) < 12 && std::abs(p.b - colour.blue) < 12;
}

// Pixels that differ between two shots, on a coarse grid.
class Ride : public testsupport::ScreenRun {
 protected:
  void SetUp() override { StandIns({kGameIdSignIn, kGameIdHub, kGameIdCurriculum}); }

  // Whether the shot shows the stand-in of `id`.
  bool Shows(const std::string& file, int id) const {
    const auto shot = ReadShot(file);
    return shot && IsColour(*shot, 320, 240, TestGameColourOf(id));
  }
};

TEST_F(Ride, EachRidePlaysItsVideoAtItsRateAndReturnsToTheHub) {
  for (const int id : {kGameIdShipRide, kGameIdTrainRide}) {
    SCOPED_TRACE(id);
    const auto run = Run(StartRide(id) + Script()
                                             .Wait(1000)
                                             .Shot("second1.png")
                                             .Wait(1000)
                                             .Shot("second2.png")
                                             .Wait(kRideMs - 2000 + 600)
                                             .Shot("after.png")
                                             .Key("q"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::MessageBoxTexts(run.standardError).empty()) << run.standardError;
    const std::string video = id == kGameIdShipRide ? "video\\ship.bik" : "video\\train.bik";
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"VIDEORIDEGAME::Start - " + video,
                                                       "now " + std::to_string(id) + " after",
                                                       "VIDEORIDEGAME::EndRide - exit message 10026",
                                                       "now 9045 after " + std::to_string(id)}));
    EXPECT_EQ(DebugLog().find("Bink Error"), std::string::npos);
    // Two seconds into a three-second video it still plays, a new frame.
    const auto first = ReadShot("second1.png");
    const auto second = ReadShot("second2.png");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(IsColour(*second, 320, 240, TestGameColourOf(kGameIdHub)));
    EXPECT_GT(testsupport::DifferingPixels(*first, *second, 0, 0, 640, 470, 0, 4), 50);
    EXPECT_TRUE(Shows("after.png", kGameIdHub));
  }
}

TEST_F(Ride, WithTheCurriculumFlagTheRideEndsInTheCurriculumScreen) {
  const auto run = Run(Script().Wait(300).Key("c") + StartRide(kGameIdShipRide) +
                       Script().Wait(kRideMs + 600).Shot("after.png").Key("q"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"VIDEORIDEGAME::EndRide", "now 9044 after 9031"}));
  EXPECT_TRUE(Shows("after.png", kGameIdCurriculum));
}

TEST_F(Ride, EscOrAClickOffTheSoldierEndsTheRideAtOnce) {
  struct Case {
    const char* name;
    Script act;
  };
  const Case cases[] = {
      {"Esc", Script().Key("esc")},
      {"a click", Script().Click(320, 240)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run =
        Run(StartRide(kGameIdTrainRide) + Script().Wait(kEscapeDelayMs) + c.act + Script().Wait(200).Shot("after.png").Key("q"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(testsupport::InOrder(DebugLogLines(), {"VIDEORIDEGAME::EndRide", "now 9045 after 9033"}));
    EXPECT_TRUE(Shows("after.png", kGameIdHub));
  }
}

TEST_F(Ride, AClickOnTheSoldierSendsHimOffAndTheRidePlaysOn) {
  SetEnv("WIMBEL2_SEED", "1");
  const auto run = Run(StartRide(kGameIdShipRide) + Script()
                                                       .Wait(500)
                                                       .Click(kSoldierX, kSoldierY)
                                                       .Wait(1000)
                                                       .Shot("playing.png")
                                                       .Wait(kRideMs)
                                                       .Shot("after.png")
                                                       .Key("q"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // He said one of his goodbyes; the ride went on to the end of its video.
  int goodbyes = 0;
  for (const char* clip : {"audio\\TS10034.WAV", "audio\\TS10035.WAV", "audio\\TS10036.WAV", "audio\\TS10037.WAV",
                           "audio\\TS10038.WAV"}) {
    goodbyes += CountStarts(clip);
  }
  EXPECT_EQ(goodbyes, 1);
  EXPECT_FALSE(Shows("playing.png", kGameIdHub));
  EXPECT_TRUE(Shows("after.png", kGameIdHub));
  EXPECT_EQ(testsupport::CountLinesHolding(DebugLogLines(), "VIDEORIDEGAME::EndRide"), 1);
}

TEST_F(Ride, AMissingVideoIsReportedAndTheRideEnds) {
  UseMediaWithout("video\\ship.bik");
  // The script's wait passes inside the message box; the move closes it.
  const auto run = Run(StartRide(kGameIdShipRide) + Script().Wait(100).Move(1, 1).Wait(600).Shot("after.png").Key("q"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(testsupport::MessageBoxTexts(run.standardError),
            std::vector<std::string>{"Bink Error, can't open\n" + MediaName("video\\ship.bik")});
  EXPECT_TRUE(Shows("after.png", kGameIdHub));
}

}  // namespace
}  // namespace ridetest
