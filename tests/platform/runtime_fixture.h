// A clean runtime for each test: given run options, a fresh clock, an empty
// queue, the cursor at the centre, no script, no window, no last frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/options.h"
#include "platform/present.h"
#include "platform/script.h"
#include "platform/window.h"

namespace testsupport {

inline void ResetRuntime(const platform::RunOptions& options) {
  platform::CloseWindow();
  platform::SetOptionsForTests(options);
  platform::ResetClockForTests(options.virtualClock);
  platform::ClearMessages();
  platform::ResetInputForTests();
  platform::ResetScriptForTests();
  platform::ForgetPresentedFrameForTests();
}

inline platform::RunOptions HeadlessOptions(bool virtualClock) {
  platform::RunOptions o;
  o.headless = true;
  o.virtualClock = virtualClock;
  return o;
}

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(HeadlessOptions(true)); }
  void TearDown() override { ResetRuntime(HeadlessOptions(true)); }
};

// Every message waiting in the queue now, in order.
inline std::vector<platform::Msg> TakeQueuedMessages() {
  std::vector<platform::Msg> out;
  platform::Msg msg;
  while (platform::PeekMessage()) {
    platform::PumpMessage(&msg);
    out.push_back(msg);
  }
  return out;
}

// A message as a test sees it, with the virtual time it was taken at.
struct Taken {
  uint32_t at = 0;
  platform::Msg msg;
};

// Runs a main loop without frames: takes every message until WM_QUIT or
// until `untilMs` of program clock, calling `onMessage` for each.
template <typename OnMessage>
std::vector<Taken> DrainUntil(uint32_t untilMs, OnMessage onMessage) {
  std::vector<Taken> taken;
  while (platform::timeGetTime() <= untilMs) {
    if (!platform::PeekMessage()) continue;
    platform::Msg msg;
    bool more = platform::PumpMessage(&msg);
    taken.push_back({platform::timeGetTime(), msg});
    onMessage(msg);
    if (!more) break;
  }
  return taken;
}

inline std::vector<Taken> DrainUntil(uint32_t untilMs) {
  return DrainUntil(untilMs, [](const platform::Msg&) {});
}

}  // namespace testsupport
