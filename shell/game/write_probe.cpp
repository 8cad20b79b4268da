#include "shell/game/write_probe.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "platform/files.h"
#include "shell/game/app_stub.h"
#include "common/debug_log.h"

namespace {

// To the debug log; to standard error while the log is not open (a folder
// that cannot be written has no log either).
void Tell(const std::string& line) {
  if (IsOutLogOpen()) {
    LogLine(line);
  } else {
    std::fprintf(stderr, "Wimbel2: %s\n", line.c_str());
  }
}

}  // namespace

bool CanWriteCurrentFolder() {
  FILE* probe = platform::OpenFile(kWriteProbeFileName, "w+");
  if (probe == nullptr) {
    const int error = errno;
    Tell(std::string("Cannot create ") + kWriteProbeFileName + " in the program folder " +
         platform::GetCurrentDirectory() + ": " + std::strerror(error));
    return false;
  }
  std::fclose(probe);
  platform::DeleteFile(kWriteProbeFileName);
  return true;
}

std::string LauncherPath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return kLauncherProgramName;
  return (exe.parent_path() / kLauncherProgramName).string();
}

void StartLauncherInPlaceOfProgram() {
  const std::string path = LauncherPath();
  Tell("Starting " + path + " in place of the program");
  std::fflush(nullptr);
  // The instance lock and its listener are close-on-exec: the launcher
  // starts without them and sees no program running.
  execl(path.c_str(), kLauncherProgramName, static_cast<char*>(nullptr));
  Tell("Cannot start " + path + ": " + std::strerror(errno));
}
