#include "shell/game/program_main.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/script.h"
#include "shell/game/app_stub.h"

namespace {

// Says why the program cannot start, on standard error: the debug log is
// not open yet, and may have nowhere to go.
int CannotStart(const std::string& why) {
  std::fprintf(stderr, "Wimbel2: %s\n", why.c_str());
  return kExitCannotStart;
}

}  // namespace

int RunWimbel2() {
  // A script that cannot be read ends the run before anything is written.
  if (const auto problem = platform::ScriptFileProblem()) return CannotStart(*problem);
  // Then the per-user program folder becomes the current folder: the lock,
  // the debug log, settings and records are all found there. Without it the
  // records would land wherever the program was started.
  std::string failure;
  const std::string folder = platform::UserProgramFolder(&failure);
  if (!failure.empty()) return CannotStart("the program folder " + folder + " cannot be made: " + failure);
  errno = 0;
  if (!platform::SetCurrentDirectory(folder)) {
    return CannotStart("the program folder " + folder + " cannot be entered: " +
                       std::strerror(errno != 0 ? errno : EACCES));
  }
  AppStub app;
  int exitCode = 0;
  if (!app.InitInstance(&exitCode)) return exitCode;
  return app.Run();
}
