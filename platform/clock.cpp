// Placeholder until the virtual clock lands: real time only.
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {
const auto gStart = std::chrono::steady_clock::now();
}
uint32_t timeGetTime() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - gStart).count());
}
void SleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
void SleepUs(uint32_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }
bool IsVirtualClock() { return false; }
void AdvanceVirtualClock(uint32_t) {}
void AddClockListener(ClockListener, void*) {}
void RemoveClockListener(ClockListener, void*) {}
void ResetClockForTests(bool) {}
}  // namespace platform
