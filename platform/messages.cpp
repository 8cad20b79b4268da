#include "platform/messages.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/window.h"

namespace platform {
namespace {

// Longest real-clock wait between looks at the script and the time limit.
constexpr uint32_t kLongestRealWaitMs = 100;

std::mutex gQueueMutex;
std::condition_variable gReady;
std::deque<Msg> gQueue;
bool gWaitingInWindow = false;  // the main thread sleeps in the window's event wait
int gExitCode = 0;
uint64_t gMessagesTaken = 0;  // main thread only

bool QueueHasMessage() {
  std::lock_guard lock(gQueueMutex);
  return !gQueue.empty();
}

// Brings in what arrived since the last look: window input, then the
// script's due commands.
void Gather() {
  PumpWindowEvents();
  RunDueScriptCommands();
  if (!IsVirtualClock()) EnforceTimeLimit();
}

}  // namespace

void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  bool wakeWindow;
  {
    std::lock_guard lock(gQueueMutex);
    gQueue.push_back({message, wParam, lParam});
    wakeWindow = gWaitingInWindow;
  }
  gReady.notify_all();
  if (wakeWindow) WakeWindow();
}

void PostQuitMessage(int exitCode) {
  {
    std::lock_guard lock(gQueueMutex);
    gExitCode = exitCode;
  }
  PostMessage(WM_QUIT, static_cast<uintptr_t>(exitCode), 0);
}

bool PeekMessage(Msg* msg) {
  Gather();
  {
    std::lock_guard lock(gQueueMutex);
    if (!gQueue.empty()) {
      if (msg) *msg = gQueue.front();
      return true;
    }
  }
  // One main-loop pass without a message is one millisecond of virtual time.
  if (IsVirtualClock()) AdvanceVirtualClock(1);
  return false;
}

bool PumpMessage(Msg* msg) {
  WaitMessage();
  Msg taken;
  {
    std::lock_guard lock(gQueueMutex);
    taken = gQueue.front();
    gQueue.pop_front();
  }
  ++gMessagesTaken;
  // Key state follows the messages as the program takes them, so a key's
  // state while its WM_CHAR is handled is the state a keyboard gives.
  ApplyRetrievedMessage(taken);
  if (msg) *msg = taken;
  return taken.message != WM_QUIT;
}

void WaitMessage() {
  for (;;) {
    Gather();
    if (QueueHasMessage()) return;
    const std::optional<uint32_t> due = MillisecondsUntilScriptDue();
    if (IsVirtualClock()) {
      // Nothing to wait for in real time: the clock jumps to the script's
      // next command (or moves on by one millisecond).
      AdvanceVirtualClock(std::max<uint32_t>(1, due.value_or(1)));
      continue;
    }
    const uint32_t timeout = std::clamp<uint32_t>(due.value_or(kLongestRealWaitMs), 1, kLongestRealWaitMs);
    if (IsWindowOpen()) {
      {
        std::lock_guard lock(gQueueMutex);
        if (!gQueue.empty()) return;
        gWaitingInWindow = true;
      }
      WaitWindowEvent(static_cast<int>(timeout));
      std::lock_guard lock(gQueueMutex);
      gWaitingInWindow = false;
    } else {
      std::unique_lock lock(gQueueMutex);
      gReady.wait_for(lock, std::chrono::milliseconds(timeout), [] { return !gQueue.empty(); });
    }
  }
}

bool WaitMessageFor(uint32_t ms) {
  Gather();
  if (QueueHasMessage()) return true;
  if (IsVirtualClock() || ms == 0) return false;
  if (IsWindowOpen()) {
    {
      std::lock_guard lock(gQueueMutex);
      if (!gQueue.empty()) return true;
      gWaitingInWindow = true;
    }
    WaitWindowEvent(static_cast<int>(ms));
    {
      std::lock_guard lock(gQueueMutex);
      gWaitingInWindow = false;
    }
  } else {
    std::unique_lock lock(gQueueMutex);
    gReady.wait_for(lock, std::chrono::milliseconds(ms), [] { return !gQueue.empty(); });
  }
  Gather();
  return QueueHasMessage();
}

int QuitExitCode() {
  std::lock_guard lock(gQueueMutex);
  return gExitCode;
}

uint64_t MessagesTaken() { return gMessagesTaken; }

void ClearMessages() {
  std::lock_guard lock(gQueueMutex);
  gQueue.clear();
  gExitCode = 0;
}

}  // namespace platform
