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

void WriteOutLogLine(const std::string& line) {
  platform::NoteProgramLine(line);
  if (gOutLog == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), gOutLog.get());
  std::fputc('\n', gOutLog.get());
  std::fflush(gOutLog.get());
}
