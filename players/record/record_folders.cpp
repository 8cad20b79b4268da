#include "players/record/record_folders.h"

#include "platform/files.h"

void CreateMissingFolder(const std::string& folder) {
  if (platform::FileExists(folder) || !platform::CreateDirectory(folder)) return;
  // The new folder's entry reaches the disk before anything names it.
  const std::size_t end = folder.find_last_not_of("\\/");
  const std::size_t separator = end == std::string::npos ? end : folder.find_last_of("\\/", end);
  if (separator == std::string::npos) {
    platform::SyncFolder(".");
  } else {
    platform::SyncFolder(separator == 0 ? folder.substr(0, 1) : folder.substr(0, separator));
  }
}
