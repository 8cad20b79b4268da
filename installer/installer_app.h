// InstallerApp: the launcher's application object. It ends at once, showing
// nothing, while the game runs for this user (the game's lock in the
// per-user program folder is held); otherwise it shows the setup dialog
// until the dialog closes or this process becomes the game.
#pragma once

class InstallerApp {
 public:
  // Start-up and the dialog's whole run. False, as on Windows, when the
  // program is to end: always, once the dialog is over. The exit code in
  // `exitCode`.
  bool InitInstance(int* exitCode);
};

// The program's main body: the run options' checks, then InitInstance. The
// exit code.
int RunInstaller();
