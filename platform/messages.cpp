// Placeholder until the window and script land: a plain thread-safe queue.
#include "platform/messages.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform {
namespace {
std::mutex gMutex;
std::condition_variable gReady;
std::deque<Msg> gQueue;
int gExitCode = 0;
}  // namespace
void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  std::lock_guard lock(gMutex);
  gQueue.push_back({message, wParam, lParam});
  gReady.notify_one();
}
void PostQuitMessage(int exitCode) {
  gExitCode = exitCode;
  PostMessage(WM_QUIT, static_cast<uintptr_t>(exitCode), 0);
}
bool PeekMessage(Msg* msg) {
  std::lock_guard lock(gMutex);
  if (gQueue.empty()) return false;
  if (msg) *msg = gQueue.front();
  return true;
}
bool PumpMessage(Msg* msg) {
  std::unique_lock lock(gMutex);
  gReady.wait(lock, [] { return !gQueue.empty(); });
  *msg = gQueue.front();
  gQueue.pop_front();
  return msg->message != WM_QUIT;
}
void WaitMessage() {
  std::unique_lock lock(gMutex);
  gReady.wait(lock, [] { return !gQueue.empty(); });
}
int QuitExitCode() { return gExitCode; }
void ClearMessages() {
  std::lock_guard lock(gMutex);
  gQueue.clear();
}
}  // namespace platform
