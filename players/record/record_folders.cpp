#include "players/record/record_folders.h"

#include "platform/files.h"

void CreateMissingFolder(const std::string& folder) {
  if (!platform::FileExists(folder)) platform::CreateDirectory(folder);
}
