// Placeholder until the resolver lands: backslashes become slashes, nothing more.
#include "platform/files.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {
std::string Slashes(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}
}  // namespace
std::string ResolvePath(const std::string& name) { return Slashes(name); }
std::string ResolveWritePath(const std::string& name) { return Slashes(name); }
FILE* OpenFile(const std::string& name, const char* mode) { return std::fopen(Slashes(name).c_str(), mode); }
bool FileExists(const std::string& name) { return std::filesystem::exists(Slashes(name)); }
bool DeleteFile(const std::string& name) { return std::remove(Slashes(name).c_str()) == 0; }
bool CreateDirectory(const std::string& name) { return std::filesystem::create_directories(Slashes(name)); }
bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(Slashes(from).c_str(), Slashes(to).c_str()) == 0;
}
bool SetCurrentDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::current_path(Slashes(path), ec);
  return !ec;
}
std::string GetCurrentDirectory() { return std::filesystem::current_path().string(); }
std::string UserProgramFolder() { return GetCurrentDirectory(); }
std::string InstalledDataFolder() { return GetCurrentDirectory(); }
void SetInstalledDataFolder(const std::string&) {}
std::vector<Drive> GetDrives() { return {}; }
DriveType GetDriveType(char) { return DRIVE_NO_ROOT_DIR; }
void SetMountTableForTests(const std::string&) {}
std::vector<std::string> ResolverMisses() { return {}; }
void ClearResolverMisses() {}
}  // namespace platform
