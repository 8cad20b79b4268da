#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/platform/runtime_fixture.h"

namespace {

using platform::AdvanceVirtualClock;
using platform::timeGetTime;

class ClockTest : public testsupport::RuntimeTest {};

TEST_F(ClockTest, VirtualClockMovesOnlyByEmptyPeeksAndWaits) {
  EXPECT_EQ(timeGetTime(), 0u);
  // A pass without a message is one millisecond; a pass that finds one is none.
  EXPECT_FALSE(platform::PeekMessage());
  EXPECT_EQ(timeGetTime(), 1u);
  platform::PostMessage(9024);
  EXPECT_TRUE(platform::PeekMessage());
  EXPECT_TRUE(platform::PeekMessage());
  EXPECT_EQ(timeGetTime(), 1u);
  platform::Msg msg;
  ASSERT_TRUE(platform::PumpMessage(&msg));
  EXPECT_EQ(msg.message, 9024u);
  EXPECT_EQ(timeGetTime(), 1u);

  platform::SleepMs(250);
  EXPECT_EQ(timeGetTime(), 251u);
  // Microsecond waits add up to whole milliseconds.
  for (int i = 0; i < 4; ++i) platform::SleepUs(300);
  EXPECT_EQ(timeGetTime(), 252u);
  platform::SleepUs(2500);
  EXPECT_EQ(timeGetTime(), 254u);
}

TEST_F(ClockTest, ListenersFollowEveryMoveAndCanLeave) {
  std::vector<uint32_t> seen;
  auto record = [](uint32_t now, void* ctx) { static_cast<std::vector<uint32_t>*>(ctx)->push_back(now); };
  platform::AddClockListener(record, &seen);
  platform::SleepMs(10);
  platform::PeekMessage();
  AdvanceVirtualClock(5);
  AdvanceVirtualClock(0);  // no move, no call
  platform::RemoveClockListener(record, &seen);
  platform::SleepMs(10);
  EXPECT_EQ(seen, (std::vector<uint32_t>{10, 11, 16}));
}

// A listener that waits (video pacing may) is not re-entered; every listener
// of a round sees the same time, and the time the wait added is reported in
// one more round.
TEST_F(ClockTest, WaitInsideListenerIsReportedAfterTheRound) {
  struct Log {
    std::vector<std::pair<int, uint32_t>> calls;
    int depth = 0;
    int maxDepth = 0;
  } log;
  auto sleeper = [](uint32_t now, void* ctx) {
    auto* l = static_cast<Log*>(ctx);
    l->maxDepth = std::max(l->maxDepth, ++l->depth);
    l->calls.push_back({1, now});
    if (now == 3) platform::SleepMs(4);
    --l->depth;
  };
  auto watcher = [](uint32_t now, void* ctx) { static_cast<Log*>(ctx)->calls.push_back({2, now}); };
  platform::AddClockListener(sleeper, &log);
  platform::AddClockListener(watcher, &log);
  AdvanceVirtualClock(3);
  platform::RemoveClockListener(sleeper, &log);
  platform::RemoveClockListener(watcher, &log);
  EXPECT_EQ(log.maxDepth, 1);
  EXPECT_EQ(log.calls, (std::vector<std::pair<int, uint32_t>>{{1, 3}, {2, 3}, {1, 7}, {2, 7}}));
  EXPECT_EQ(timeGetTime(), 7u);
}

TEST_F(ClockTest, ListenerRemovedDuringRoundIsNotCalledAgain) {
  struct Pair {
    int firstCalls = 0;
    int secondCalls = 0;
  } counts;
  static Pair* current = nullptr;
  current = &counts;
  auto second = [](uint32_t, void*) { ++current->secondCalls; };
  auto first = [](uint32_t, void* ctx) {
    ++current->firstCalls;
    // Removes the listener after it in this round.
    platform::RemoveClockListener(reinterpret_cast<platform::ClockListener>(ctx), nullptr);
  };
  platform::AddClockListener(first, reinterpret_cast<void*>(+second));
  platform::AddClockListener(second, nullptr);
  AdvanceVirtualClock(1);
  AdvanceVirtualClock(1);
  platform::RemoveClockListener(first, reinterpret_cast<void*>(+second));
  EXPECT_EQ(counts.firstCalls, 2);
  EXPECT_EQ(counts.secondCalls, 0);
}

TEST_F(ClockTest, RealClockIgnoresVirtualAdvancesAndSleeps) {
  testsupport::ResetRuntime(testsupport::HeadlessOptions(false));
  EXPECT_FALSE(platform::IsVirtualClock());
  const uint32_t before = timeGetTime();
  AdvanceVirtualClock(100000);
  EXPECT_LT(timeGetTime() - before, 100000u);
  platform::SleepMs(15);
  EXPECT_GE(timeGetTime() - before, 15u);
}

using ClockDeathTest = ClockTest;

// The limit ends a run that loops for ever, with exit code 124 and a line
// on stderr, whether it polls, waits, or sits in a dialog's waits.
TEST_F(ClockDeathTest, RunPastTheLimitEndsWith124) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto options = testsupport::HeadlessOptions(true);
  options.maxMs = 50;
  auto limited = [&] {
    testsupport::ResetRuntime(options);
  };
  EXPECT_EXIT(
      {
        limited();
        for (;;) platform::PeekMessage();
      },
      ::testing::ExitedWithCode(124), "WIMBEL2_MAX_MS");
  EXPECT_EXIT(
      {
        limited();
        platform::WaitMessage();
      },
      ::testing::ExitedWithCode(124), "WIMBEL2_MAX_MS");
  EXPECT_EXIT(
      {
        limited();
        platform::StartScript(platform::ParseScript("wait 1000\nanswer OK\n"), "limit");
        platform::RunDueScriptCommands();
        (void)platform::TakeDialogAnswer();
      },
      ::testing::ExitedWithCode(124), "WIMBEL2_MAX_MS");
}

TEST_F(ClockDeathTest, RunWithinTheLimitGoesOn) {
  auto options = testsupport::HeadlessOptions(true);
  options.maxMs = 50;
  testsupport::ResetRuntime(options);
  platform::SleepMs(50);  // exactly at the limit is still inside it
  EXPECT_EQ(timeGetTime(), 50u);
}

}  // namespace
