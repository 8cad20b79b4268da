// Fuzz target: a mount table, then (after a line "--") program file names,
// one a line. Drives are listed and the names resolved for reading; nothing
// is written.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find("\n--\n");
  const std::string table = input.substr(0, split);
  const std::string names = split == std::string::npos ? std::string() : input.substr(split + 4);

  platform::SetMountTableForTests(table);
  for (const platform::Drive& drive : platform::GetDrives()) {
    (void)platform::GetDriveType(drive.letter);
    (void)platform::DriveMountPoint(drive.letter);
  }
  (void)platform::GetDriveType(table.substr(0, 3));
  std::istringstream lines(names);
  std::string name;
  while (std::getline(lines, name)) {
    (void)platform::ResolvePath(name);
    (void)platform::FileExists(name);
  }
  platform::ClearResolverMisses();
  platform::UseSystemMountTable();
  return 0;
}
