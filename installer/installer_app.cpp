#include "installer/installer_app.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/script.h"
#include "platform/single_instance.h"
#include "installer/setup_dialog.h"

bool InstallerApp::InitInstance(int* exitCode) {
  *exitCode = 0;
  // The game is running: the lock is only looked at, never taken.
  if (platform::IsInstanceRunning(platform::UserProgramFolder())) {
    std::fprintf(stderr, "Installer: Wimbel2 is running; setup is not shown.\n");
    return false;
  }
  SetupDialog dialog;
  *exitCode = dialog.DoModal();
  return false;
}

int RunInstaller() {
  // A script that cannot be read ends the run before anything is shown.
  if (const std::optional<std::string> problem = platform::ScriptFileProblem()) {
    std::fprintf(stderr, "Installer: %s\n", problem->c_str());
    return platform::kExitScriptUnreadable;
  }
  InstallerApp app;
  int exitCode = 0;
  app.InitInstance(&exitCode);
  return exitCode;
}
