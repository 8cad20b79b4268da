#include "common/dialog_exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/debug_log.h"

namespace {

std::function<void()>& ExitHook() {
  static std::function<void()> hook;
  return hook;
}

// Set while the hook runs, so an exit from inside it goes straight out.
bool gExitHookRunning = false;

}  // namespace

void SetDialogExitHook(std::function<void()> hook) { ExitHook() = std::move(hook); }

void ExitProgramFromDialog(int exitCode) {
  if (!gExitHookRunning && ExitHook()) {
    gExitHookRunning = true;
    // A copy: the hook may replace itself while it runs.
    std::function<void()> hook = ExitHook();
    hook();
  }
  LogLine("The program ends with exit code ", exitCode);
  CloseOutLog();
  std::fflush(nullptr);
  std::_Exit(exitCode);
}
