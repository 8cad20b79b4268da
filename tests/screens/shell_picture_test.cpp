// Scripted runs of the shell's own pictures: the paused picture and the
// loading clock, checked on shots.
#include "tests/screens/shell_run_fixture.h"

namespace shelltest {
namespace {

TEST_F(ShellRun, PauseShowsThePausedPictureCentredOncePerChange) {
  const auto run = Run(
      "wait 300\nkey f\nkey space\nwait 100\nshot paused.png\nwait 300\nkey f\n"
      "key space\nwait 300\nkey space\nwait 300\nkey f\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const auto log = DebugLogLines();
  // Drawn at each pause, not on every pass while paused; the game itself
  // stands still and never sees the space.
  EXPECT_EQ(CountLinesHolding(log, "paused picture shown"), 2);
  EXPECT_EQ(CountLinesHolding(log, "TestGame 9047 key 32"), 0);
  const std::vector<int> frames = FrameCounts(log);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], frames[0]);
  EXPECT_NEAR(frames[2] - frames[1], 6, 2);

  const auto shot = ReadShot("paused.png");
  ASSERT_TRUE(shot);
  const int left = (640 - kPauseWidth) / 2, top = (480 - kPauseHeight) / 2;
  const Colour game = kSignInColour;
  struct Probe {
    int x, y;
    Colour colour;
  };
  const Probe probes[] = {
      {left + 2, top + 2, kPauseColour},
      {left + kPauseWidth - 3, top + kPauseHeight - 3, kPauseColour},
      {320, 240, kPauseColour},
      {left - 3, top + 10, game},
      {left + 10, top - 3, game},
      {left + kPauseWidth + 2, top + kPauseHeight + 2, game},
      {10, 478, {0, 0, 0}},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(shot->At(p.x, p.y), p.colour))
        << p.x << "," << p.y << ": " << int(shot->At(p.x, p.y).r) << " " << int(shot->At(p.x, p.y).g) << " "
        << int(shot->At(p.x, p.y).b);
  }
}

// The loading clock turns in the middle of the screen while a game loads
// (the test game for 9041 draws it ten times, 100 ms apart), over the last
// picture of the game before.
TEST_F(ShellRun, TheLoadingClockTurnsOverThePreviousPictureWhileAGameLoads) {
  const auto run = Run("text 9045\nkey enter\nwait 300\ntext 9041\nkey enter\nwait 150\nshot clock1.png\n"
                       "wait 100\nshot clock2.png\nwait 1000\n");
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  const Colour hub = StandInColour(kGameIdHub);
  const int frames[] = {1, 2};
  for (int i = 0; i < 2; ++i) {
    const auto shot = ReadShot("clock" + std::to_string(i + 1) + ".png");
    ASSERT_TRUE(shot);
    const Colour clock = ClockFrameColour(frames[i]);
    const int left = (640 - kClockFrameSize) / 2, top = (480 - kClockFrameSize) / 2;
    struct Probe {
      int x, y;
      Colour colour;
    };
    const Probe probes[] = {
        {320, 240, clock},
        {left + 2, top + 2, clock},
        {left + kClockFrameSize - 3, top + kClockFrameSize - 3, clock},
        {left - 3, 240, hub},
        {100, 100, hub},
        {600, 400, hub},
        {10, 479, {0, 0, 0}},
    };
    for (const Probe& p : probes) {
      const testsupport::Rgb pixel = shot->At(p.x, p.y);
      EXPECT_TRUE(Near(pixel, p.colour)) << "shot " << i + 1 << " at " << p.x << "," << p.y << ": " << int(pixel.r)
                                         << " " << int(pixel.g) << " " << int(pixel.b);
    }
  }
  EXPECT_TRUE(InOrder(DebugLogLines(), {"TestGame 9041 Initialize", "TestGame 9041 Start"}));
  // The clock's sound starts once for the load.
  EXPECT_EQ(CountLinesHolding(testsupport::ReadLines(SoundLogPath()), "CLOCK.WAV"), 1)
      << testsupport::ReadText(SoundLogPath());
}

}  // namespace
}  // namespace shelltest
