/*
 * Finds out for the setup dialog what is installed and usable, and composes the paths of what it
 * starts or opens. Nothing is kept here between calls, so each call asks again. The path functions
 * do not check that the file they name exists.
 */
#include "installer/setup_programs.h"

#include <filesystem>
#include <string_view>

#include "platform/child_process.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace {

std::string_view TrimBlanks(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = s.find_first_not_of(kBlanks);
  // Blank or empty input must leave here, before npos enters the length sum below. For " ab\n"
  // that sum is 2 - 1 + 1 = 2.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string Join(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::optional<std::string> ReadInstallFolder() {
  std::optional<std::string> folder = platform::ReadRegistryString(kInstallKey, kInstallValue);
  // An empty folder names no installation, and one longer than the
  // dialog's buffer cannot be read into it.
  if (!folder || folder->empty() || folder->size() >= kInstallFolderSize) return std::nullopt;
  return folder;
}

bool IsPdfReaderPresent() {
  const std::optional<std::string> answer =
      platform::RunForOutput("xdg-mime", {"query", "default", "application/pdf"}, kReaderQueryTimeoutMs);
  // No result counts as no reader, and so does a bare newline, hence the trimming.
  return answer && !TrimBlanks(*answer).empty();
}

std::optional<FolderProblem> ProgramFolderProblem() {
  std::string reason;
  const std::string folder = platform::UserProgramFolder(&reason);
  // The probe runs only if getting the folder gave no reason, so the first failure's text is kept.
  if (reason.empty()) reason = platform::FolderWriteFailure(folder);
  if (reason.empty()) return std::nullopt;
  return FolderProblem{folder, reason};
}

std::string InstallScriptPath() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the bare script name is returned, without a folder.
  if (ec || self.empty()) return kInstallScriptName;
  return (self.parent_path() / kInstallScriptName).string();
}

std::string GamePath(const std::string& installFolder) { return Join(installFolder, kGameProgramName); }

std::string GuidePath() { return Join(Join(platform::InstalledDataFolder(), kGuideFolder), kGuideFileName); }
