// The debug log "OutLog.dat": one file in the program folder that every
// part of the program writes its entry, exit and value lines to, flushed
// after each line so it is complete up to the last line even if the program
// dies. Writes to a closed log are ignored.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

inline constexpr const char* kOutLogName = "OutLog.dat";

// Opens the log (truncating) through the platform's file resolver: by
// default "OutLog.dat" in the current folder. The program calls it first
// thing, after changing to the per-user program folder.
void InitOutLog(const std::string& name = kOutLogName);
void CloseOutLog();
bool IsOutLogOpen();
// Whether a line is wanted at all: the log is open, or an input script
// awaits a line.
bool OutLogTakesLines();

// Writes one line, a line break after it, and flushes. An input script
// that awaits a line sees it too, whether or not the log is open.
void WriteOutLogLine(std::string_view line);

// The stream a line is put together in, empty and formatting as a new one
// does. It is kept from one line to the next: making a stream costs more
// than putting a short line together, and some screens log every frame.
std::ostringstream& EmptyOutLogLineStream();

// One line: the parts written one after another, then a line break and a flush.
template <typename... Parts>
void LogLine(const Parts&... parts) {
  if (!OutLogTakesLines()) return;
  std::ostringstream& line = EmptyOutLogLineStream();
  (line << ... << parts);
  WriteOutLogLine(line.view());
}
