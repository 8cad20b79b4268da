#include "shell/game/program_main.h"

#include "platform/files.h"
#include "shell/game/app_stub.h"

int RunWimbel2() {
  // First of all the per-user program folder becomes the current folder:
  // the lock, the debug log, settings and records are all found there.
  platform::SetCurrentDirectory(platform::UserProgramFolder());
  AppStub app;
  int exitCode = 0;
  if (!app.InitInstance(&exitCode)) return exitCode;
  return app.Run();
}
