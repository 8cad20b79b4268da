#include "shell/game/write_probe.h"

#include <cstdio>
#include <filesystem>

#include "platform/child_process.h"
#include "platform/files.h"
#include "platform/options.h"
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
  const std::string folder = platform::GetCurrentDirectory();
  const std::string failure = platform::FolderWriteFailure(folder);
  if (!failure.empty()) {
    Tell(std::string("Cannot create ") + platform::kWriteProbeFileName + " in the program folder " + folder + ": " +
         failure);
    return false;
  }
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
  // The launcher runs in the folder this program was started in, not in the
  // program folder it has changed to, so the run's relative names (a
  // script's shots) mean there what they meant here. The instance lock and
  // its listener are close-on-exec: the launcher starts without them and
  // sees no program running.
  std::string folder = platform::Options().startFolder;
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) folder = platform::GetCurrentDirectory();
  const std::string reason = platform::ReplaceProcess(folder, path, {kLauncherProgramName});
  Tell("Cannot start " + path + ": " + reason);
}
