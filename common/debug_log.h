// The debug log "OutLog.dat": one stream in the program folder that every
// part of the program writes its entry, exit and value lines to, flushed
// after each line so it is complete up to the last line even if the program
// dies. Writes to a closed log are ignored.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

extern std::ofstream gOutLog;

// Opens "OutLog.dat" in the current folder (truncating). The program calls
// it first thing, after changing to the per-user program folder.
void InitOutLog();
void CloseOutLog();
bool IsOutLogOpen();

// One line: the parts written one after another, then a line break and a flush.
template <typename... Parts>
void LogLine(const Parts&... parts) {
  if (!gOutLog.is_open()) return;
  (gOutLog << ... << parts);
  gOutLog << '\n';
  gOutLog.flush();
}
