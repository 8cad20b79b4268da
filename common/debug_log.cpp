/*
 * Keeps one log file for the whole process; LogLine fills a per-thread stream and passes the text
 * to WriteOutLogLine, which shows it to the platform before the file.
 */
#include "common/debug_log.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/script.h"

namespace {

platform::UniqueFile gOutLog;

}  // namespace

void InitOutLog(const std::string& name) { gOutLog.reset(platform::OpenFile(name, "w")); }

void CloseOutLog() { gOutLog.reset(); }

bool IsOutLogOpen() { return gOutLog != nullptr; }

bool OutLogTakesLines() { return gOutLog != nullptr || platform::ScriptAwaitsLine(); }

std::ostringstream& EmptyOutLogLineStream() {
  static thread_local std::ostringstream line;
  // str() resets neither error bits nor formatting, so a std::hex in one line would carry into the
  // next.
  line.str(std::string());
  line.clear();
  line.flags(std::ios_base::dec | std::ios_base::skipws);
  line.precision(6);
  line.width(0);
  line.fill(' ');
  return line;
}

void WriteOutLogLine(std::string_view line) {
  platform::NoteProgramLine(line);
  if (gOutLog == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), gOutLog.get());
  std::fputc('\n', gOutLog.get());
  std::fflush(gOutLog.get());
}
