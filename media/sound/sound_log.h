// The sound log of scripted runs (WIMBEL2_SOUND_LOG=FILE): one line for
// every sound that starts, "TIME ID NAME", with the program's clock in
// milliseconds, the sound id or -1 for a sound played by name, and the file
// name as the sound layer holds it. Nothing is written without the variable.
#pragma once

#include <string>

void LogSoundStart(int id, const std::string& name);

// Tests: closes the log; the next line opens the run options' log again.
void ReopenSoundLogForTests();
