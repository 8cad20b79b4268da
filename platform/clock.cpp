#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/options.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct ClockState {
  bool initialised = false;
  bool isVirtual = false;
  uint32_t limitMs = 0;  // 0: no limit
  SteadyClock::time_point realStart = SteadyClock::now();
  uint32_t leftoverUs = 0;  // virtual SleepUs below one millisecond
  bool notifying = false;
};

struct ListenerEntry {
  ClockListener listener;
  void* context;
  bool alive;
};

std::mutex gStateMutex;
ClockState gState;
// Set once the state is configured: from then on the clock is read without
// the lock (it is read on every pass of the main loop, and more).
std::atomic<bool> gConfigured{false};
std::atomic<uint32_t> gVirtualNow{0};

std::mutex gListenerMutex;
std::vector<ListenerEntry> gListeners;

void ConfigureLocked(bool virtualClock) {
  const RunOptions& options = Options();
  gState.isVirtual = virtualClock;
  gState.limitMs = options.MaxMsApplies() ? options.maxMs : 0;
  gState.realStart = SteadyClock::now();
  gState.leftoverUs = 0;
  gState.initialised = true;
  gVirtualNow = 0;
  gConfigured.store(true, std::memory_order_release);
}

ClockState& State() {
  if (gConfigured.load(std::memory_order_acquire)) return gState;
  std::lock_guard lock(gStateMutex);
  if (!gState.initialised) ConfigureLocked(Options().virtualClock);
  return gState;
}

uint32_t RealNow(const ClockState& state) {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - state.realStart).count());
}

void NotifyListeners(uint32_t now) {
  size_t count;
  {
    std::lock_guard lock(gListenerMutex);
    count = gListeners.size();
  }
  for (size_t i = 0; i < count; ++i) {
    ListenerEntry entry;
    {
      std::lock_guard lock(gListenerMutex);
      if (i >= gListeners.size()) break;
      entry = gListeners[i];
    }
    if (entry.alive) entry.listener(now, entry.context);
  }
  std::lock_guard lock(gListenerMutex);
  std::erase_if(gListeners, [](const ListenerEntry& e) { return !e.alive; });
}

}  // namespace

uint32_t timeGetTime() {
  ClockState& state = State();
  return state.isVirtual ? gVirtualNow.load() : RealNow(state);
}

bool IsVirtualClock() { return State().isVirtual; }

void EnforceTimeLimit() {
  ClockState& state = State();
  if (state.limitMs == 0) return;
  uint32_t now = timeGetTime();
  if (now <= state.limitMs) return;
  std::fprintf(stderr, "WIMBEL2_MAX_MS: the run passed %u ms of program clock (now %u ms), ending it\n",
               state.limitMs, now);
  // Every file the program writes is flushed line by line; C streams are
  // flushed here. No static destructors run: sound and video threads may
  // still be using what they would destroy.
  std::fflush(nullptr);
  std::_Exit(124);
}

void AdvanceVirtualClock(uint32_t ms) {
  ClockState& state = State();
  if (!state.isVirtual || ms == 0) return;
  gVirtualNow += ms;
  EnforceTimeLimit();
  // A wait inside a listener only moves the time; the round below reports
  // it once the current listeners have run.
  if (state.notifying) return;
  state.notifying = true;
  uint32_t reported;
  do {
    reported = gVirtualNow.load();
    NotifyListeners(reported);
  } while (gVirtualNow.load() != reported);
  state.notifying = false;
}

void SleepMs(uint32_t ms) {
  if (IsVirtualClock()) {
    AdvanceVirtualClock(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  EnforceTimeLimit();
}

void SleepUs(uint32_t us) {
  ClockState& state = State();
  if (!state.isVirtual) {
    std::this_thread::sleep_for(std::chrono::microseconds(us));
    return;
  }
  uint64_t total = static_cast<uint64_t>(state.leftoverUs) + us;
  state.leftoverUs = static_cast<uint32_t>(total % 1000);
  AdvanceVirtualClock(static_cast<uint32_t>(total / 1000));
}

void AddClockListener(ClockListener listener, void* context) {
  if (listener == nullptr) return;
  std::lock_guard lock(gListenerMutex);
  gListeners.push_back({listener, context, true});
}

void RemoveClockListener(ClockListener listener, void* context) {
  const bool notifying = State().notifying;
  std::lock_guard lock(gListenerMutex);
  // Marked, not erased: a round of notifications may be walking the list.
  for (ListenerEntry& e : gListeners) {
    if (e.listener == listener && e.context == context) e.alive = false;
  }
  if (!notifying) {
    std::erase_if(gListeners, [](const ListenerEntry& e) { return !e.alive; });
  }
}

void ResetClockForTests(bool virtualClock) {
  std::lock_guard lock(gStateMutex);
  ConfigureLocked(virtualClock);
}

}  // namespace platform
