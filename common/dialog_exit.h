// Ending the program from one of its own dialogs (Quit, Esc, the data search
// giving up). The player record is saved on the way out through a hook the
// shell connects; nothing else of the running game is touched.
#pragma once

#include <functional>

// The hook runs once, before the program ends from a dialog. A dialog the
// hook opens (a failed save reporting itself) may end the program too; the
// hook is then not run a second time. An empty function removes it.
void SetDialogExitHook(std::function<void()> hook);

// Runs the exit hook (unless it is already running), writes the exit to the
// debug log, flushes the log and the C streams and ends the process with
// `exitCode`. No static destructors run: the sound and video threads may
// still be using what they would destroy.
[[noreturn]] void ExitProgramFromDialog(int exitCode);
