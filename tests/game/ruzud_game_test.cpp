// The game base class's shared state: pause, escape delay, the picture
// carried between games, the background copy and the frame gate.
#include <gtest/gtest.h>

#include "display/raster/raster.h"
#include "display/vb/vb.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "players/record/player_stat.h"
#include "shell/game/game_ids.h"
#include "shell/game/ruzud_game.h"
#include "shell/game/screen_present.h"
#include "shell/game/shared_game_steps.h"
#include "tests/display/raster_fixture.h"

namespace {

TEST(RuzudGamePause, SwitchingOffNeverMarksAChangeTogglingAlwaysDoes) {
  struct Case {
    const char* what;
    int startPaused;
    int (*operation)();
    int paused;
    int changed;
  };
  const Case cases[] = {
      {"SetPaused(0) while paused", 1, [] { RuzudGame::SetPaused(0); return 0; }, 0, 0},
      {"SetPaused(0) while running", 0, [] { RuzudGame::SetPaused(0); return 0; }, 0, 0},
      {"SetPaused(1)", 0, [] { RuzudGame::SetPaused(1); return 1; }, 1, 1},
      {"SetPaused(1) while paused", 1, [] { RuzudGame::SetPaused(1); return 1; }, 1, 1},
      {"toggle on", 0, [] { return RuzudGame::TogglePause(); }, 1, 1},
      {"toggle off", 1, [] { return RuzudGame::TogglePause(); }, 0, 1},
  };
  for (const Case& c : cases) {
    RuzudGame::sPaused = c.startPaused;
    RuzudGame::sPauseChanged = 0;
    const int result = c.operation();
    EXPECT_EQ(RuzudGame::IsPaused(), c.paused) << c.what;
    EXPECT_EQ(RuzudGame::sPauseChanged, c.changed) << c.what;
    EXPECT_EQ(result, c.paused) << c.what;
  }
  RuzudGame::sPaused = 0;
  RuzudGame::sPauseChanged = 0;
}

TEST(RuzudGameEscapeDelay, ExpiresAfter334PassesAndNeverGoesNegative) {
  RuzudGame::ResetEscapeDelay();
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 5000);
  int passes = 0;
  while (!RuzudGame::EscapeDelayExpired()) {
    RuzudGame::LowerEscapeDelay();
    ++passes;
    ASSERT_LT(passes, 10000);
  }
  EXPECT_EQ(passes, 334);
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 0);
  RuzudGame::LowerEscapeDelay();
  EXPECT_EQ(RuzudGame::GetEscapeDelay(), 0);

  RuzudGame::sEscapeDelay = 1;
  EXPECT_FALSE(RuzudGame::EscapeDelayExpired());
  RuzudGame::sEscapeDelay = 0;
  EXPECT_TRUE(RuzudGame::EscapeDelayExpired());
}

TEST(RuzudGameBase, CannotInitialize) {
  RuzudGame game;
  EXPECT_EQ(game.Initialize(), 0);
}

// A blit display with a screen buffer and the statics set up on it.
class SavedScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    rastertest::StartDisplay({});
    screen_ = rl_createbuffer(640, 480);
    rl_setactivebuffer(screen_);
    g_bBlitMode = 1;
    RuzudGame::SetupStatics(nullptr, nullptr, screen_, nullptr, &record_);
    ASSERT_GE(RuzudGame::sSaveVB, 0);
  }
  void TearDown() override {
    RuzudGame::ReleaseStatics();
    g_bBlitMode = 0;
    rastertest::StopDisplay();
  }

  CPlayerStat record_;
  int screen_ = -1;
};

TEST_F(SavedScreenTest, ReportAndBrainScreensKeepTheirOwnPictures) {
  struct Case {
    int current;
    int next;
    bool saved;
  };
  const Case cases[] = {
      {kGameIdHub, kGameIdCrossword, true},
      {kGameIdCrossword, kGameIdBack, true},
      {kGameIdBrain1, kGameIdHub, true},  // the record never holds 9048
      {kGameIdProgressReport, kGameIdHub, false},
      {kGameIdBrain, kGameIdHub, false},
      {kGameIdBrain2, kGameIdHub, false},
      {kGameIdBrain3, kGameIdHub, false},
      {kGameIdHub, kGameIdProgressReport, false},
  };
  const uint16_t kOld = 0x1111, kNew = 0x2222;
  for (const Case& c : cases) {
    rastertest::FillSlot(RuzudGame::sSaveVB, kOld);
    rastertest::FillSlot(screen_, kNew);
    record_.SetCurrentGame(c.current);
    record_.SetNextGame(c.next);
    RuzudGame::SaveScreen();
    const uint16_t expected = c.saved ? kNew : kOld;
    EXPECT_EQ(rastertest::Pixel16(RuzudGame::sSaveVB, 0, 0), expected) << c.current << " -> " << c.next;
    EXPECT_EQ(rastertest::Pixel16(RuzudGame::sSaveVB, 639, 478), expected) << c.current << " -> " << c.next;
    // The bottom line is never carried over.
    EXPECT_EQ(rastertest::Pixel16(RuzudGame::sSaveVB, 0, 479), kOld) << c.current << " -> " << c.next;
  }
}

TEST_F(SavedScreenTest, RestorePresentsTheSavedPictureExceptOnBrainAndReport) {
  const uint16_t kSaved = 0x3333, kScreen = 0x4444;
  for (int current : {kGameIdHub, kGameIdBrain, kGameIdProgressReport}) {
    rastertest::FillSlot(RuzudGame::sSaveVB, kSaved);
    rastertest::FillSlot(screen_, kScreen);
    record_.SetCurrentGame(current);
    RuzudGame::RestoreScreen();
    const bool restored = current == kGameIdHub;
    EXPECT_EQ(rastertest::Pixel16(screen_, 10, 10), restored ? kSaved : kScreen) << current;
    if (restored) {
      // Shown with the bottom rows black; the drawing page gets the picture
      // again afterwards, all but the bottom line.
      const platform::Surface* shown = raster::PrimarySurface();
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(rastertest::Pixel16(*shown, 10, 10), kSaved);
      EXPECT_EQ(rastertest::Pixel16(*shown, 10, 478), 0);
      EXPECT_EQ(rastertest::Pixel16(screen_, 10, 478), kSaved);
      EXPECT_EQ(rastertest::Pixel16(screen_, 10, 479), 0);
    }
  }
}

TEST_F(SavedScreenTest, SaveBufferOutlivesGamesThatCallTheBaseRelease) {
  const int save = RuzudGame::sSaveVB;
  RuzudGame game;
  game.Release();
  EXPECT_EQ(RuzudGame::sSaveVB, save);
  EXPECT_EQ(rl_getactivebuffer(), screen_);
  // A buffer made afterwards takes another slot, so saving the screen
  // cannot draw over it.
  const int next = rl_createbuffer(640, 480);
  EXPECT_NE(next, save);
  rastertest::FillSlot(next, 0x5555);
  record_.SetCurrentGame(kGameIdHub);
  RuzudGame::SaveScreen();
  EXPECT_EQ(rastertest::Pixel16(next, 5, 5), 0x5555);
  rl_releasebuffer(next);
}

TEST_F(SavedScreenTest, BackgroundCopyLeavesTheBottomLine) {
  sBackgroundVB = rl_createbuffer(640, 480);
  rastertest::FillSlot(sBackgroundVB, 0x0F0F);
  rastertest::FillSlot(screen_, 0x7777);
  CopyBackgroundToMainBuffer();
  EXPECT_EQ(rastertest::Pixel16(screen_, 0, 0), 0x0F0F);
  EXPECT_EQ(rastertest::Pixel16(screen_, 639, 478), 0x0F0F);
  EXPECT_EQ(rastertest::Pixel16(screen_, 320, 479), 0x7777);
  rl_releasebuffer(sBackgroundVB);
  sBackgroundVB = -1;
  rastertest::FillSlot(screen_, 0x7777);
  CopyBackgroundToMainBuffer();  // no background: nothing
  EXPECT_EQ(rastertest::Pixel16(screen_, 0, 0), 0x7777);
}

TEST_F(SavedScreenTest, TheSharedBackgroundBufferIsMadeOnceAndFreedByTheGameThatMadeIt) {
  ASSERT_EQ(sBackgroundVB, -1);
  ASSERT_EQ(CreateSharedBackgroundBuffer(), 1);
  const int background = sBackgroundVB;
  EXPECT_GE(background, 0);
  EXPECT_NE(background, screen_);
  EXPECT_EQ(rl_getactivebuffer(), screen_);  // the active buffer kept
  EXPECT_EQ(CreateSharedBackgroundBuffer(), 1);  // a second call keeps the one there is
  EXPECT_EQ(sBackgroundVB, background);
  // The whole buffer is drawn on and copied.
  rastertest::FillSlot(background, 0x0F0F);
  CopyBackgroundToMainBuffer();
  EXPECT_EQ(rastertest::Pixel16(screen_, 639, 0), 0x0F0F);

  // Released while it is the active buffer: the screen buffer takes over.
  rl_setactivebuffer(background);
  ReleaseSharedBackgroundBuffer();
  EXPECT_EQ(sBackgroundVB, -1);
  EXPECT_EQ(rl_getactivebuffer(), screen_);
  ReleaseSharedBackgroundBuffer();  // none: nothing
  // Its slot is free for the next game's buffer.
  EXPECT_EQ(CreateSharedBackgroundBuffer(), 1);
  EXPECT_EQ(sBackgroundVB, background);
  ReleaseSharedBackgroundBuffer();
}

// The gate also tells how long the main loop may sleep before the next frame.
// The first frame after the start is due at once with nothing elapsed, and
// the frames after it keep the times they would have had without it.
TEST(FrameGate, FramesComeEveryIntervalAndTheClocksAdvanceByTheTimeThatPassed) {
  platform::ResetClockForTests(true);
  CFrameGate gate;
  gate.m_nFrameInterval = 50;
  gate.StartClock();
  EXPECT_EQ(gate.MillisecondsUntilDue(), 0u);
  EXPECT_EQ(gate.IsNextFrameDue(), 1);
  EXPECT_EQ(gate.m_nElapsed, 0u);
  EXPECT_EQ(gate.m_nStepClock, 0u);
  EXPECT_EQ(gate.MillisecondsUntilDue(), 50u);
  EXPECT_EQ(gate.IsNextFrameDue(), 0);
  struct Step {
    uint32_t advance;
    uint32_t until;  // before the look
    int due;
    uint32_t elapsed;
    uint32_t clock;
  };
  const Step steps[] = {
      {49, 1, 0, 49, 0},   // not yet: only the elapsed time is recorded
      {1, 0, 1, 50, 50},   // exactly the interval
      {10, 40, 0, 10, 50},
      {70, 0, 1, 80, 130}, // a late frame adds all the time that passed
      {0, 50, 0, 0, 130},
  };
  for (const Step& s : steps) {
    platform::AdvanceVirtualClock(s.advance);
    EXPECT_EQ(gate.MillisecondsUntilDue(), s.until) << "after " << s.advance;
    EXPECT_EQ(gate.IsNextFrameDue(), s.due) << "after " << s.advance;
    EXPECT_EQ(gate.m_nElapsed, s.elapsed);
    EXPECT_EQ(gate.m_nStepClock, s.clock);
    EXPECT_EQ(gate.m_nGameClock, s.clock);
  }
  platform::ResetClockForTests(false);
}

// A still screen leaves frames out ahead: the loop may sleep through them,
// and the frame after them stands for the ones whose times passed; a frame
// that only came late, or one after a message, stands for none, and a loop
// that looks every millisecond runs every frame as before.
TEST(FrameGate, FramesLeftOutAheadAreSleptThroughUntilAMessageIsTaken) {
  platform::ResetClockForTests(true);
  platform::ClearMessages();
  CFrameGate gate;
  gate.m_nFrameInterval = 50;
  gate.StartClock();
  ASSERT_EQ(gate.IsNextFrameDue(), 1);
  EXPECT_EQ(gate.m_nFramesLeftOut, 0u);
  struct Step {
    uint32_t ahead;       // left out ahead after the last frame
    uint32_t advance;     // then the clock moves on
    bool message;         // and a message is taken
    uint32_t until;       // what the gate then asks the loop to sleep
    int due;
    uint32_t leftOut;     // the frames the frame that runs stands for
    uint32_t clock;
  };
  const Step steps[] = {
      {2, 150, false, 0, 1, 2, 150},     // slept through two frames
      {2, 50, false, 100, 1, 0, 200},    // looked at every millisecond: each frame runs
      {3, 120, false, 80, 1, 1, 320},    // woken early: only the passed frame
      {2, 40, true, 10, 0, 0, 320},      // a message: the next frame is due as usual
      {0, 10, false, 0, 1, 0, 370},
      {0, 130, false, 0, 1, 0, 500},     // late, nothing left out: stands for none
      {1, 200, false, 0, 1, 1, 700},     // slept past them: stands for those left out only
      {1000, 0, false, 1000, 0, 0, 700}, // at most a second ahead
  };
  for (const Step& s : steps) {
    gate.LeaveOutFramesAhead(s.ahead);
    platform::AdvanceVirtualClock(s.advance);
    if (s.message) {
      platform::PostMessage(platform::WM_NULL);
      platform::Msg msg;
      ASSERT_TRUE(platform::PumpMessage(&msg));
    }
    EXPECT_EQ(gate.MillisecondsUntilDue(), s.until) << "after " << s.advance;
    EXPECT_EQ(gate.IsNextFrameDue(), s.due) << "after " << s.advance;
    if (s.due) {
      EXPECT_EQ(gate.m_nFramesLeftOut, s.leftOut) << "after " << s.advance;
    }
    EXPECT_EQ(gate.m_nStepClock, s.clock);
  }
  // A gate whose frames are a second apart or more leaves none out ahead.
  for (const uint32_t interval : {1000u, 1500u}) {
    CFrameGate slow;
    slow.m_nFrameInterval = interval;
    slow.StartClock();
    ASSERT_EQ(slow.IsNextFrameDue(), 1);
    slow.LeaveOutFramesAhead(3);
    EXPECT_EQ(slow.MostFramesAhead(), 0u);
    EXPECT_EQ(slow.MillisecondsUntilDue(), interval);
  }
  platform::ClearMessages();
  platform::ResetClockForTests(false);
}

}  // namespace
