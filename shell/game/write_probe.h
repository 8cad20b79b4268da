// The program folder must be writable: players' records, PATHS.TXT and the
// debug log live there. A start that cannot write it hands over to the
// launcher, which probes the folder the same way and tells the parent why.
#pragma once

#include <string>

// Creates the probe file "_te$st$.$_1" in the current folder and deletes it
// again. False when it cannot be created (the file is then not touched).
bool CanWriteCurrentFolder();
// The launcher's path: "Installer" beside this program's executable.
std::string LauncherPath();
// Replaces this process with the launcher. Returns only when that fails.
void StartLauncherInPlaceOfProgram();
